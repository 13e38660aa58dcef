/*
 * Names a meet's directory and copies every file of one directory into another, overwriting; both
 * directories' database connections are closed first.
 */
#include "store/Adresare.h"

#include "store/Databaze.h"

#include <QDir>
#include <QFile>

QString NazevAdresareZavodu(int id) {
    // Id 7 gives "Zav007/"; wider ids keep all their digits.
    return QStringLiteral("Zav") + QString::number(id).rightJustified(3, u'0') + u'/';
}

bool KopirujSoubory(const QString& zdroj, const QString& cil) {
    // No connection may hold the files while they are copied.
    Databaze::odpoj(zdroj);
    Databaze::odpoj(cil);
    const QDir z(zdroj);
    const QDir c(cil);
    if (!z.exists() || !c.exists())
        return false;
    for (const QString& soubor : z.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        const QString cilovy = c.filePath(soubor);
        // QFile::copy refuses an existing target, so it is removed first.
        if (QFile::exists(cilovy) && !QFile::remove(cilovy))
            return false;
        if (!QFile::copy(z.filePath(soubor), cilovy))
            return false;
    }
    return true;
}
