#include "draw/PametPrihlasek.h"

#include "draw/SeznamId.h"
#include "draw/SeznamZavodniku.h"
#include "store/Dotaz.h"

#include <QSet>
#include <algorithm>

namespace {

const char* const SqlPrihlasek = "SELECT ID, KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos, "
                                 "RozpDiscID FROM Prihlasky ";

// Equal entry times are taken in the order of entry.
bool drive(const PrihlaskaLosovani& a, const PrihlaskaLosovani& b) {
    return a.cas < b.cas || (a.cas == b.cas && a.id < b.id);
}

} // namespace

PametPrihlasek::PametPrihlasek(const QString& adresarZavodu) : m_adresar(adresarZavodu) {
    m_qUdalost = std::make_unique<Dotaz>(m_adresar, QString(SqlPrihlasek) +
                                                        "WHERE RozpDiscID = :paramRozpDiscID");
    m_qKluby = std::make_unique<Dotaz>(
        m_adresar, "SELECT DISTINCT KlubID FROM Prihlasky P, RozpisDisciplin RD "
                   "WHERE P.RozpDiscID = RD.ID AND RD.KategorieID = :KategorieID "
                   "ORDER BY KlubID");
    m_qStav = std::make_unique<Dotaz>(m_adresar,
                                      "UPDATE Prihlasky SET VyslRozlos = :paramStav "
                                      "WHERE ID IN (SELECT value FROM json_each(:paramSeznamID))");
    // Heat and lane travel as one number, heat * 1000 + lane (lanes are at most 100).
    const QString sloty = "Rozplavba = S.value / 1000, Draha = S.value % 1000 "
                          "FROM json_each(:paramSloty) AS S "
                          "WHERE Prihlasky.ID = CAST(S.key AS INTEGER)";
    m_qSloty = std::make_unique<Dotaz>(m_adresar, "UPDATE Prihlasky SET " + sloty);
    m_qStavASloty = std::make_unique<Dotaz>(
        m_adresar, "UPDATE Prihlasky SET VyslRozlos = :paramStav, " + sloty);
}

PametPrihlasek::~PametPrihlasek() = default;

void PametPrihlasek::nacti(Dotaz& q) {
    q.znovu();
    QSet<int> nactene;
    for (int i = 0; i < q.pocet(); ++i) {
        PrihlaskaLosovani p;
        p.id = q.hodnota(i, 0).toInt();
        p.klubId = q.hodnota(i, 1).toInt();
        p.prijmeni = q.hodnota(i, 2).toString();
        p.jmeno = q.hodnota(i, 3).toString();
        p.rocnik = q.hodnota(i, 4).toString();
        p.cas = q.hodnota(i, 5).toDouble();
        const QString stav = q.hodnota(i, 6).toString();
        p.stav = stav.isEmpty() ? QChar() : stav.at(0);
        const int udalost = q.hodnota(i, 7).toInt();
        m_udalosti[udalost].append(std::move(p));
        nactene.insert(udalost);
    }
    q.zavri();
    // Sorted here rather than by the engine: fifty entries of an event sort in no time.
    for (int udalost : std::as_const(nactene)) {
        QList<PrihlaskaLosovani>& prihlasky = m_udalosti[udalost];
        std::sort(prihlasky.begin(), prihlasky.end(), drive);
    }
}

QList<PrihlaskaLosovani>& PametPrihlasek::udalost(int idDiscipliny) {
    auto i = m_udalosti.find(idDiscipliny);
    if (i != m_udalosti.end())
        return *i;
    if (!m_vse) {
        m_qUdalost->nastavParametr("paramRozpDiscID", idDiscipliny);
        nacti(*m_qUdalost);
    }
    return m_udalosti[idDiscipliny];
}

void PametPrihlasek::nactiVse() {
    m_udalosti.clear();
    Dotaz q(m_adresar, SqlPrihlasek);
    nacti(q);
    m_kategorieUdalosti.clear();
    Dotaz rozpis(m_adresar, "SELECT ID, KategorieID FROM RozpisDisciplin");
    rozpis.otevri();
    for (int i = 0; i < rozpis.pocet(); ++i)
        m_kategorieUdalosti.insert(rozpis.hodnota(i, 0).toInt(), rozpis.hodnota(i, 1).toInt());
    m_vse = true;
}

QList<int> PametPrihlasek::klubyKategorie(int kategorieId) {
    QList<int> kluby;
    if (!m_vse) {
        m_qKluby->nastavParametr("KategorieID", kategorieId);
        m_qKluby->znovu();
        for (int i = 0; i < m_qKluby->pocet(); ++i)
            kluby.append(m_qKluby->hodnota(i, 0).toInt());
        m_qKluby->zavri();
        return kluby;
    }
    QSet<int> videne;
    for (auto u = m_udalosti.cbegin(); u != m_udalosti.cend(); ++u) {
        const auto k = m_kategorieUdalosti.constFind(u.key());
        if (k == m_kategorieUdalosti.cend() || *k != kategorieId)
            continue;
        for (const PrihlaskaLosovani& p : *u)
            if (!videne.contains(p.klubId)) {
                videne.insert(p.klubId);
                kluby.append(p.klubId);
            }
    }
    std::sort(kluby.begin(), kluby.end());
    return kluby;
}

void PametPrihlasek::nastavStav(int idDiscipliny, const QList<int>& pozice, QChar stav) {
    QList<PrihlaskaLosovani>& prihlasky = udalost(idDiscipliny);
    for (int i : pozice) {
        prihlasky[i].stav = stav;
        m_zmeny[prihlasky[i].id].stav = stav;
    }
}

void PametPrihlasek::nastavSloty(const QList<Slot>& sloty) {
    for (const Slot& s : sloty)
        m_zmeny[s.id].slot = s.rozplavba * 1000 + s.draha;
}

void PametPrihlasek::zapisZmeny() {
    // One statement per new status with its rows' heats and lanes, one per status alone,
    // one for heats and lanes alone.
    QHash<QChar, MapaId> stavASloty;
    QHash<QChar, SeznamId> jenStav;
    MapaId jenSloty;
    for (auto z = m_zmeny.cbegin(); z != m_zmeny.cend(); ++z) {
        if (!z->stav.isNull() && z->slot >= 0)
            stavASloty[z->stav].pridej(z.key(), z->slot);
        else if (!z->stav.isNull())
            jenStav[z->stav].pridej(z.key());
        else
            jenSloty.pridej(z.key(), z->slot);
    }
    m_zmeny.clear();
    for (auto i = stavASloty.cbegin(); i != stavASloty.cend(); ++i) {
        m_qStavASloty->nastavParametr("paramStav", QString(i.key()));
        m_qStavASloty->nastavParametr("paramSloty", i->text());
        m_qStavASloty->proved();
    }
    for (auto i = jenStav.cbegin(); i != jenStav.cend(); ++i) {
        m_qStav->nastavParametr("paramStav", QString(i.key()));
        m_qStav->nastavParametr("paramSeznamID", i->text());
        m_qStav->proved();
    }
    if (!jenSloty.prazdna()) {
        m_qSloty->nastavParametr("paramSloty", jenSloty.text());
        m_qSloty->proved();
    }
}

SeznamZavodniku PametPrihlasek::zavodnici() {
    if (!m_vse) {
        // The table is to show this step's choices too.
        zapisZmeny();
        return SeznamZavodniku::nacti(m_adresar);
    }
    SeznamZavodniku seznam;
    for (const QList<PrihlaskaLosovani>& prihlasky : std::as_const(m_udalosti))
        for (const PrihlaskaLosovani& p : prihlasky)
            if (p.stav == 'Z' || p.stav == 'P')
                seznam.pridej(p.klubId, p.prijmeni, p.jmeno, p.rocnik);
    return seznam;
}

PametPrihlasek::Krok::Krok(PametPrihlasek& pamet) : m_pamet(pamet), m_davka(pamet.m_adresar) {
    if (m_pamet.m_hloubka++ == 0)
        m_pamet.vymaz();
}

void PametPrihlasek::Krok::potvrd() {
    if (m_pamet.m_hloubka == 1)
        m_pamet.zapisZmeny();
    m_davka.potvrd();
}

PametPrihlasek::Krok::~Krok() {
    if (--m_pamet.m_hloubka == 0)
        m_pamet.vymaz();
}

void PametPrihlasek::vymaz() {
    m_udalosti.clear();
    m_zmeny.clear();
    m_kategorieUdalosti.clear();
    m_vse = false;
}
