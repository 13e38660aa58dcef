#include "draw/SeznamZavodniku.h"

#include "store/Dotaz.h"

SeznamZavodniku SeznamZavodniku::nacti(const QString& adresarZavodu) {
    Dotaz q(adresarZavodu, "SELECT DISTINCT KlubID, Prijmeni, Jmeno, Rocnik "
                           "FROM Prihlasky "
                           "WHERE VyslRozlos = 'Z' OR VyslRozlos = 'P'");
    q.otevri();
    SeznamZavodniku seznam;
    for (int i = 0; i < q.pocet(); ++i)
        seznam.pridej(q.hodnota(i, 0).toInt(), q.hodnota(i, 1).toString(),
                      q.hodnota(i, 2).toString(), q.hodnota(i, 3).toString());
    return seznam;
}

namespace {

bool stejne(const QString& a, const QString& b) {
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void SeznamZavodniku::pridej(int klubId, const QString& prijmeni, const QString& jmeno,
                             const QString& rocnik) {
    if (obsahuje(klubId, prijmeni, jmeno, rocnik))
        return;
    m_plavci[{klubId, rocnik.toCaseFolded()}].append({prijmeni, jmeno});
    ++m_pocet;
}

bool SeznamZavodniku::obsahuje(int klubId, const QString& prijmeni, const QString& jmeno,
                               const QString& rocnik) const {
    const auto kbelik = m_plavci.constFind({klubId, rocnik.toCaseFolded()});
    if (kbelik == m_plavci.cend())
        return false;
    for (const Jmeno& j : *kbelik)
        if (stejne(j.prijmeni, prijmeni) && stejne(j.jmeno, jmeno))
            return true;
    return false;
}

bool JeZavodnikem(int klubId, const QString& prijmeni, const QString& jmeno, const QString& rocnik,
                  const SeznamZavodniku* seznam) {
    return !seznam || seznam->obsahuje(klubId, prijmeni, jmeno, rocnik);
}
