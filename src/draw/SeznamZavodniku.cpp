/*
 * Reads the distinct (club, surname, first name, year) rows of entries with status Zavodnik or
 * Postupujici into a set of folded keys, which obsahuje() then looks up; in JeZavodnikem a null
 * list means no restriction.
 */
#include "draw/SeznamZavodniku.h"

#include "entries/RepozitarPrihlasek.h"
#include "store/Dotaz.h"

SeznamZavodniku SeznamZavodniku::nacti(const QString& adresarZavodu) {
    Dotaz q(
        adresarZavodu,
        QStringLiteral("SELECT DISTINCT KlubID, Prijmeni, Jmeno, Rocnik FROM Prihlasky WHERE ") +
            RepozitarPrihlasek::podminkaStavu(
                {StavPrihlasky::Zavodnik, StavPrihlasky::Postupujici}));
    q.otevri();
    SeznamZavodniku seznam;
    for (int i = 0; i < q.pocet(); ++i)
        seznam.pridej(q.hodnota(i, 0).toInt(), q.hodnota(i, 1).toString(),
                      q.hodnota(i, 2).toString(), q.hodnota(i, 3).toString());
    return seznam;
}

SeznamZavodniku::Klic SeznamZavodniku::klic(int klubId, const QString& prijmeni,
                                            const QString& jmeno, const QString& rocnik) {
    // The separator cannot be typed into a name.
    const QChar oddelovac(0x1f);
    // Year, surname and first name are joined by 0x1f so that no two different triples form the
    // same string, and toCaseFolded makes "Novák" and "NOVÁK" one key.
    return {klubId, (rocnik + oddelovac + prijmeni + oddelovac + jmeno).toCaseFolded()};
}

void SeznamZavodniku::pridej(int klubId, const QString& prijmeni, const QString& jmeno,
                             const QString& rocnik) {
    m_plavci.insert(klic(klubId, prijmeni, jmeno, rocnik));
}

bool SeznamZavodniku::obsahuje(int klubId, const QString& prijmeni, const QString& jmeno,
                               const QString& rocnik) const {
    return m_plavci.contains(klic(klubId, prijmeni, jmeno, rocnik));
}

bool JeZavodnikem(int klubId, const QString& prijmeni, const QString& jmeno, const QString& rocnik,
                  const SeznamZavodniku* seznam) {
    // A null list means the caller does not restrict the choice, so every swimmer passes.
    return !seznam || seznam->obsahuje(klubId, prijmeni, jmeno, rocnik);
}
