/*
 * Takes the data directory's lock file without waiting and records three things: whether this copy
 * holds it, whether another running copy does, and, when the lock's owner can be read, a text
 * naming its process and computer.
 */
#include "zavod/ZamekDat.h"

#include <QDir>
#include <QLockFile>

ZamekDat::ZamekDat(const QString& adresarDat)
    : m_zamek(std::make_unique<QLockFile>(QDir(adresarDat).filePath(QLatin1String(Soubor)))) {
    // A live copy keeps its lock however long it runs: only a dead one's lock is stale.
    m_zamek->setStaleLockTime(0);
    m_drzi = m_zamek->tryLock(0);
    // Only LockFailedError means another holder; any other error leaves both flags false.
    m_drziJina = !m_drzi && m_zamek->error() == QLockFile::LockFailedError;
    if (!m_drziJina)
        return;
    qint64 pid = 0;
    QString pocitac, program;
    // When the owner cannot be read, m_jinaKopie stays empty and otazka says "neznámý proces".
    if (m_zamek->getLockInfo(&pid, &pocitac, &program))
        m_jinaKopie = pocitac.isEmpty()
                          ? QStringLiteral("proces %1").arg(pid)
                          : QStringLiteral("proces %1 na počítači %2").arg(pid).arg(pocitac);
}

ZamekDat::~ZamekDat() = default;

QString ZamekDat::otazka(const QString& jinaKopie) {
    return QStringLiteral("Adresář dat už používá jiná spuštěná kopie programu Zelvon (%1). "
                          "Pokračovat?")
        .arg(jinaKopie.isEmpty() ? QStringLiteral("neznámý proces") : jinaKopie);
}
