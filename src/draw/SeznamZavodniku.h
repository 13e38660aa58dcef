#pragma once

#include <QSet>
#include <QString>

// The swimmers who hold "Z" or "P" in any event of the meet: club, surname, first name and
// year text. Names compare without regard to letter case.
class SeznamZavodniku {
public:
    // Reads the list from the meet directory.
    static SeznamZavodniku nacti(const QString& adresarZavodu);

    void pridej(int klubId, const QString& prijmeni, const QString& jmeno, const QString& rocnik);
    bool obsahuje(int klubId, const QString& prijmeni, const QString& jmeno,
                  const QString& rocnik) const;
    int pocet() const { return int(m_klice.size()); }

private:
    static QString klic(int klubId, const QString& prijmeni, const QString& jmeno,
                        const QString& rocnik);
    QSet<QString> m_klice;
};

// Whether the swimmer may be chosen: always without a list, otherwise when the list holds
// the swimmer.
bool JeZavodnikem(int klubId, const QString& prijmeni, const QString& jmeno, const QString& rocnik,
                  const SeznamZavodniku* seznam);
