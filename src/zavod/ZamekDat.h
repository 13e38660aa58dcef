#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Two copies of the program on one data directory (a second window of the secretary, a
// colleague on a shared folder) both write into it; the second one should know. The copy
// that starts first holds a lock file in the directory (process ID, host and program name)
// until it ends; a lock left by a copy that died on this computer is stale and taken over.
class ZamekDat {
public:
    explicit ZamekDat(const QString& adresarDat);
    ~ZamekDat();
    ZamekDat(const ZamekDat&) = delete;
    ZamekDat& operator=(const ZamekDat&) = delete;

    // Whether this copy holds the directory.
    bool drzi() const { return m_drzi; }
    // Whether another running copy holds it (a lock file that cannot be written at all, in a
    // read-only folder, is nobody's).
    bool drziJina() const { return m_drziJina; }
    // Who: "proces 1234 na počítači sekretariat", empty when not known.
    QString jinaKopie() const { return m_jinaKopie; }

    // The question to ask when another copy holds the directory.
    static QString otazka(const QString& jinaKopie);

    static constexpr const char* Soubor = "zelvon.lock";

private:
    std::unique_ptr<QLockFile> m_zamek;
    bool m_drzi = false;
    bool m_drziJina = false;
    QString m_jinaKopie;
};
