#include "draw/PametPrihlasek.h"

#include "draw/SeznamZavodniku.h"
#include "store/Dotaz.h"
#include "store/Prikaz.h"

#include <QSet>
#include <algorithm>

namespace {

const char* const SqlPrihlasek = "SELECT ID, KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos, "
                                 "RozpDiscID FROM Prihlasky";
const char* const SqlUdalosti = "SELECT ID, KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos, "
                                "RozpDiscID FROM Prihlasky WHERE RozpDiscID = ?1";

// Equal entry times are taken in the order of entry.
bool drive(const PrihlaskaLosovani& a, const PrihlaskaLosovani& b) {
    return a.cas < b.cas || (a.cas == b.cas && a.id < b.id);
}

} // namespace

PametPrihlasek::PametPrihlasek(const QString& adresarZavodu) : m_adresar(adresarZavodu) {
    m_qKluby = std::make_unique<Dotaz>(
        m_adresar, "SELECT DISTINCT KlubID FROM Prihlasky P, RozpisDisciplin RD "
                   "WHERE P.RozpDiscID = RD.ID AND RD.KategorieID = :KategorieID "
                   "ORDER BY KlubID");
}

PametPrihlasek::~PametPrihlasek() = default;

void PametPrihlasek::nacti(Prikaz& q) {
    // Read with a plain statement: the whole-meet draw passes every entry of the meet here.
    QSet<int> nactene;
    while (q.dalsi()) {
        PrihlaskaLosovani p;
        p.id = q.cislo(0);
        p.klubId = q.cislo(1);
        p.prijmeni = q.text(2);
        p.jmeno = q.text(3);
        p.rocnik = q.text(4);
        p.cas = q.desetinne(5);
        p.stav = StavZKodu(q.text(6));
        const int udalost = q.cislo(7);
        m_udalosti[udalost].append(std::move(p));
        nactene.insert(udalost);
    }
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
        Prikaz q(m_adresar, SqlUdalosti);
        q.vaz(1, idDiscipliny);
        nacti(q);
    }
    return m_udalosti[idDiscipliny];
}

void PametPrihlasek::nactiVse() {
    m_udalosti.clear();
    Prikaz q(m_adresar, SqlPrihlasek);
    nacti(q);
    m_kategorieUdalosti.clear();
    Prikaz rozpis(m_adresar, "SELECT ID, KategorieID FROM RozpisDisciplin");
    while (rozpis.dalsi())
        m_kategorieUdalosti.insert(rozpis.cislo(0), rozpis.cislo(1));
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

void PametPrihlasek::nastavStav(int idDiscipliny, const QList<int>& pozice, StavPrihlasky stav) {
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
    if (m_zmeny.isEmpty())
        return;
    // One prepared statement, one step per changed row: the least work for the engine.
    Prikaz zmena(m_adresar, "UPDATE Prihlasky SET VyslRozlos = IFNULL(?1, VyslRozlos), "
                            "Rozplavba = IFNULL(?2, Rozplavba), Draha = IFNULL(?3, Draha) "
                            "WHERE ID = ?4");
    // In the order of the table, so that the engine walks its pages once.
    QList<int> idcka = m_zmeny.keys();
    std::sort(idcka.begin(), idcka.end());
    for (int id : std::as_const(idcka)) {
        const Zmena* z = &m_zmeny[id];
        if (!z->stav || *z->stav == StavPrihlasky::Neznamy)
            zmena.vazNull(1);
        else
            zmena.vaz(1, KodStavu(*z->stav));
        if (z->slot < 0)
            zmena.vazNull(2).vazNull(3);
        else
            zmena.vaz(2, z->slot / 1000).vaz(3, z->slot % 1000);
        zmena.vaz(4, id);
        zmena.proved();
        zmena.znovu();
    }
    m_zmeny.clear();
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
            if (p.stav == StavPrihlasky::Zavodnik || p.stav == StavPrihlasky::Postupujici)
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
