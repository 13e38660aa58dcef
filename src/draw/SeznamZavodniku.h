#pragma once

#include <QPair>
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
    int pocet() const { return int(m_plavci.size()); }

private:
    // Club and the year text, surname and first name folded to one letter case, which is
    // how two entries are found to be one swimmer.
    using Klic = QPair<int, QString>;
    static Klic klic(int klubId, const QString& prijmeni, const QString& jmeno,
                     const QString& rocnik);
    QSet<Klic> m_plavci;
};

// Whether the swimmer may be chosen: always without a list, otherwise when the list holds
// the swimmer.
bool JeZavodnikem(int klubId, const QString& prijmeni, const QString& jmeno, const QString& rocnik,
                  const SeznamZavodniku* seznam);
