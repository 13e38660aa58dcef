/*
 * Writes bytes to a named file in one process-lifetime temporary directory; an open or write
 * failure aborts.
 */
#include "Vstup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QString SouborSBajty(const QByteArray& obsah, const QString& jmeno) {
    static QTemporaryDir adresar;
    const QString cesta = QDir(adresar.path()).filePath(jmeno);
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size())
        std::abort();
    return cesta;
}
