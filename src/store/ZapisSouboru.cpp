/*
 * Replaces files whole by writing into a prefixed temporary file in the target folder, syncing it
 * to disk, giving it the target's permissions and renaming it onto the target. Each write first
 * removes stale temporary files from that folder.
 */
#include "store/ZapisSouboru.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

QString chybaSystemu() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

int UklidDocasneSoubory(const QString& slozka, qint64 stariSekund) {
    // With the default of 300, only files last modified over five minutes ago are removed. Hidden
    // files are listed because the prefix begins with a dot.
    const QDateTime mez = QDateTime::currentDateTimeUtc().addSecs(-stariSekund);
    int odstraneno = 0;
    const QFileInfoList soubory =
        QDir(slozka).entryInfoList({QLatin1String(PredponaDocasnehoSouboru) + u'*'},
                                   QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : soubory)
        if (f.lastModified().toUTC() < mez && QFile::remove(f.absoluteFilePath()))
            ++odstraneno;
    return odstraneno;
}

QString ZapisCelySoubor(const QString& cesta, const QByteArray& obsah) {
    const QFileInfo cil(cesta);
    if (!cil.absoluteDir().exists())
        return QStringLiteral("složka neexistuje");
    UklidDocasneSoubory(cil.absolutePath());
    QTemporaryFile docasny(cil.absoluteDir().filePath(QLatin1String(PredponaDocasnehoSouboru) +
                                                      cil.fileName() + QStringLiteral("-XXXXXX")));
    if (!docasny.open())
        return docasny.errorString();
    if (docasny.write(obsah) != obsah.size() || !docasny.flush())
        return docasny.errorString();
    // The content must reach the disk before the rename makes the target name point at it.
    if (::fsync(docasny.handle()) != 0)
        return chybaSystemu();
    // A new file gets owner read-write and read for group and others.
    const QFile::Permissions prava = cil.exists() ? QFile::permissions(cesta)
                                                  : QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadUser | QFile::WriteUser |
                                                        QFile::ReadGroup | QFile::ReadOther;
    if (!docasny.setPermissions(prava))
        return docasny.errorString();
    docasny.close();
    // rename() replaces the target in one step: readers see the old file or the new one.
    if (std::rename(QFile::encodeName(docasny.fileName()).constData(),
                    QFile::encodeName(cil.absoluteFilePath()).constData()) != 0)
        return chybaSystemu();
    // The file now lives under the target name. Turning auto-remove off stops the destructor from
    // removing it; the earlier failure returns leave it on, so their temporary file is removed.
    docasny.setAutoRemove(false);
    return {};
}
