#pragma once

#include <QHash>
#include <QList>
#include <QPair>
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
    int pocet() const { return m_pocet; }

private:
    struct Jmeno {
        QString prijmeni;
        QString jmeno;
    };
    // Swimmers by club and year text (letter case folded); within one, names compare
    // without regard to case.
    using Kbelik = QPair<int, QString>;
    QHash<Kbelik, QList<Jmeno>> m_plavci;
    int m_pocet = 0;
};

// Whether the swimmer may be chosen: always without a list, otherwise when the list holds
// the swimmer.
bool JeZavodnikem(int klubId, const QString& prijmeni, const QString& jmeno, const QString& rocnik,
                  const SeznamZavodniku* seznam);
