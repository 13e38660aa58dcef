#include "PomocLenexu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace PomocLenexu {

QString cestaFixture(const QString& jmeno) {
    return QDir(QStringLiteral(ZELVON_LENEX_DATA)).filePath(jmeno);
}

QByteArray fixture(const QString& jmeno) {
    QFile f(cestaFixture(jmeno));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("Chybí testovací soubor %s", qPrintable(f.fileName()));
    return f.readAll();
}

QString zapis(const QString& adresar, const QString& jmeno, const QByteArray& obsah) {
    const QString cesta = QDir(adresar).filePath(jmeno);
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
        qFatal("Nelze zapsat %s", qPrintable(cesta));
    return cesta;
}

QString zapisZip(const QString& adresar, const QString& jmeno,
                 const QList<QPair<QString, QByteArray>>& polozky) {
    const QString cesta = QDir(adresar).filePath(jmeno);
    QuaZip zip(cesta);
    if (!zip.open(QuaZip::mdCreate))
        qFatal("Nelze založit archiv %s", qPrintable(cesta));
    for (const auto& [nazev, obsah] : polozky) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(nazev)) || f.write(obsah) != obsah.size())
            qFatal("Nelze zapsat %s do archivu", qPrintable(nazev));
        f.close();
    }
    zip.close();
    return cesta;
}

QString slozkaVzorku() {
    QString slozka = qEnvironmentVariable("ZELVON_LENEX_VZORKY");
    if (slozka.isEmpty())
        slozka = QStringLiteral(ZELVON_LENEX_VZORKY);
    return QFileInfo(slozka).isDir() ? QDir(slozka).absolutePath() : QString();
}

} // namespace PomocLenexu
