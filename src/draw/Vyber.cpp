/*
 * Selects an event's competitors and reserves. VyberDoDiscipliny reads the event's schedule row
 * and category, from the remembered schedule or by two prepared queries, then admits entries by
 * time limit or fills the places with the fastest candidates. Every read and status change goes
 * through the shared PametPrihlasek, and each public method opens a Krok, so nested calls join the
 * outer step.
 */
#include "draw/Vyber.h"

#include "draw/PametPrihlasek.h"
#include "draw/SeznamZavodniku.h"
#include "store/Casy.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <limits>

namespace {

// ctiDisciplinu reads these columns by index: 0 to 3 are the scalars, 4 to 6 the competitor
// places, 7 to 9 the reserve places.
const char* const SqlDisciplin =
    "SELECT ID, KategorieID, Rozlosovani, CasLimit, PocetZav1, PocetZav2, PocetZav3, "
    "PocetNahr1, PocetNahr2, PocetNahr3 FROM RozpisDisciplin";

} // namespace

Vyber::Vyber(TData& data, std::shared_ptr<PametPrihlasek> pamet)
    : m_data(data),
      m_pamet(pamet ? std::move(pamet) : std::make_shared<PametPrihlasek>(data.cestaZavodu())) {
    m_qDisciplina =
        std::make_unique<Dotaz>(data.cestaZavodu(), QString(SqlDisciplin) + " WHERE ID = :paramID");
    m_qKategorie = std::make_unique<Dotaz>(data.cestaObecne(),
                                           "SELECT Typ, Rocnik FROM Kategorie WHERE ID = :paramID");
}

Vyber::~Vyber() = default;

bool Vyber::prednostRocniku() const {
    return m_data.zavod().prednostRocniku != 0;
}

ParametryDiscipliny Vyber::ctiDisciplinu(const Dotaz& q, int radek) {
    ParametryDiscipliny p;
    p.id = q.hodnota(radek, 0).toInt();
    p.kategorieId = q.hodnota(radek, 1).toInt();
    p.zpusob = ZpusobLosovani::zUlozeneHodnoty(q.hodnota(radek, 2).toInt());
    p.casLimit = q.hodnota(radek, 3).toDouble();
    for (int i = 0; i < 3; ++i) {
        p.mistZavodniku[i] = q.hodnota(radek, 4 + i).toInt();
        p.mistNahradniku[i] = q.hodnota(radek, 7 + i).toInt();
    }
    return p;
}

std::optional<ParametryDiscipliny> Vyber::nactiDisciplinu(int idDiscipliny) {
    if (m_rozpis) {
        const auto i = m_rozpis->constFind(idDiscipliny);
        // With the schedule remembered, no query runs; an event missing from it, including one
        // whose category was missing, gives nothing.
        return i == m_rozpis->constEnd() ? std::nullopt : std::optional(*i);
    }
    Dotaz& q = *m_qDisciplina;
    q.nastavParametr("paramID", idDiscipliny);
    q.znovu();
    if (q.prazdny())
        return std::nullopt;
    ParametryDiscipliny p = ctiDisciplinu(q, 0);
    q.zavri();

    Dotaz& k = *m_qKategorie;
    k.nastavParametr("paramID", p.kategorieId);
    k.znovu();
    if (k.prazdny())
        return std::nullopt;
    p.typKategorie = k.cislo("Typ");
    p.rocnikKategorie = k.cislo("Rocnik");
    k.zavri();
    return p;
}

void Vyber::zapamatujRozpis() {
    Dotaz kategorie(m_data.cestaObecne(), "SELECT ID, Typ, Rocnik FROM Kategorie");
    kategorie.otevri();
    // Maps category ID to (Typ, Rocnik), read in one query so that the schedule rows need no query
    // each.
    QHash<int, QPair<int, int>> typy;
    for (int i = 0; i < kategorie.pocet(); ++i)
        typy.insert(kategorie.hodnota(i, 0).toInt(),
                    {kategorie.hodnota(i, 1).toInt(), kategorie.hodnota(i, 2).toInt()});
    Dotaz rozpis(m_data.cestaZavodu(), SqlDisciplin);
    rozpis.otevri();
    QHash<int, ParametryDiscipliny> udalosti;
    for (int i = 0; i < rozpis.pocet(); ++i) {
        ParametryDiscipliny p = ctiDisciplinu(rozpis, i);
        const auto typ = typy.constFind(p.kategorieId);
        if (typ == typy.constEnd())
            continue; // the category is missing: the event cannot be drawn
        p.typKategorie = typ->first;
        p.rocnikKategorie = typ->second;
        udalosti.insert(p.id, p);
    }
    m_rozpis = std::move(udalosti);
}

void Vyber::zapomenRozpis() {
    m_rozpis.reset();
}

int Vyber::PocetVybranych(int idDiscipliny, StavPrihlasky stav, int rocnik) {
    // The step gives the count the entries of the current step; nothing changes here, so the step
    // is not confirmed.
    PametPrihlasek::Krok krok(*m_pamet);
    const QString rok = QString::number(rocnik);
    int pocet = 0;
    for (const PrihlaskaLosovani& p : m_pamet->udalost(idDiscipliny))
        if (p.stav == stav && (rocnik == 0 || p.rocnik == rok))
            ++pocet;
    return pocet;
}

void Vyber::VyberNejlepsi(int idDiscipliny, StavPrihlasky zdroj, StavPrihlasky cil,
                          const SeznamZavodniku* seznam, bool odhlaseniBerouMista, int pocet,
                          int rocnik) {
    // Zero or negative places select nothing and open no step.
    if (pocet <= 0)
        return;
    PametPrihlasek::Krok krok(*m_pamet);
    const QList<PrihlaskaLosovani>& prihlasky = m_pamet->udalost(idDiscipliny);
    const QString rok = QString::number(rocnik);
    QList<int> vybrane;
    // The entries are in the order of entry time, then of entry.
    for (int i = 0; i < prihlasky.size() && pocet > 0; ++i) {
        const PrihlaskaLosovani& p = prihlasky[i];
        const bool odhlasena = p.stav == StavPrihlasky::Odhlaseny;
        if (p.stav != zdroj && !(odhlaseniBerouMista && odhlasena))
            continue;
        if (rocnik != 0 && p.rocnik != rok)
            continue;
        // Example with pocet 3 and odhlaseniBerouMista: candidates A, withdrawn B, C and D in time
        // order; A is chosen, B uses the second place without being chosen, C is chosen, and D is
        // left out.
        if (odhlasena) {
            // A withdrawn entry keeps the place its entry time earned.
            --pocet;
            continue;
        }
        // An entry that fails the list is skipped without using a place, so the next candidate
        // takes that place.
        if (!JeZavodnikem(p.klubId, p.prijmeni, p.jmeno, p.rocnik, seznam))
            continue;
        vybrane.append(i);
        --pocet;
    }
    m_pamet->nastavStav(idDiscipliny, vybrane, cil);
    krok.potvrd();
}

void Vyber::PrijmiVse(int idDiscipliny) {
    PrijmiDoLimitu(idDiscipliny, std::numeric_limits<double>::infinity());
}

void Vyber::PrijmiDoLimitu(int idDiscipliny, double casLimit) {
    PametPrihlasek::Krok krok(*m_pamet);
    const QList<PrihlaskaLosovani>& prihlasky = m_pamet->udalost(idDiscipliny);
    QList<int> prijate;
    for (int i = 0; i < prihlasky.size(); ++i)
        if (prihlasky[i].stav == StavPrihlasky::Neurceny && prihlasky[i].cas <= casLimit)
            prijate.append(i);
    m_pamet->nastavStav(idDiscipliny, prijate, StavPrihlasky::Zavodnik);
    krok.potvrd();
}

bool Vyber::VyberDoDiscipliny(int idDiscipliny, StavPrihlasky zdroj, StavPrihlasky cil,
                              const SeznamZavodniku* seznam, bool odhlaseniBerouMista) {
    const bool zavodnici = cil == StavPrihlasky::Zavodnik;
    // Only these two targets have places in the schedule; any other target returns false before a
    // step opens.
    if (!zavodnici && cil != StavPrihlasky::Nahradnik)
        return false;
    // The outer step: the nested calls below share its transaction and its entries, and their own
    // confirmations store nothing until this one confirms.
    PametPrihlasek::Krok krok(*m_pamet);
    const std::optional<ParametryDiscipliny> p = nactiDisciplinu(idDiscipliny);
    if (!p)
        return false;

    // A nonzero casLimit marks a time-limit event; competitors are admitted by time, while the
    // reserve call changes nothing but still returns true.
    if (p->casLimit != 0) {
        // Time-limit events have no reserves.
        if (zavodnici) {
            if (p->casLimit == BezCasu)
                PrijmiVse(idDiscipliny);
            else
                PrijmiDoLimitu(idDiscipliny, p->casLimit);
        }
        krok.potvrd();
        return true;
    }

    const int* mista = zavodnici ? p->mistZavodniku : p->mistNahradniku;
    const int celkem = mista[0] + mista[1] + mista[2];
    // With no competitor places given, every undrawn entry is admitted; with no reserve places,
    // nothing is chosen.
    if (celkem == 0) {
        if (zavodnici)
            PrijmiVse(idDiscipliny);
        krok.potvrd();
        return true;
    }

    // With the preference of years, each year of a two- or three-year category first gets
    // its own places, from the youngest year.
    if (prednostRocniku() && (p->typKategorie == 4 || p->typKategorie == 5)) {
        // Example: type 5, rocnikKategorie 2010, places {4,3,2}; year 2012 gets up to 2 places,
        // 2011 up to 3 and 2010 up to 4, each less the entries of that year that already hold the
        // target status.
        const int pocetRocniku = p->typKategorie == 4 ? 2 : 3;
        for (int i = pocetRocniku - 1; i >= 0; --i) {
            const int rocnik = p->rocnikKategorie + i;
            const int k = mista[i] - PocetVybranych(idDiscipliny, cil, rocnik);
            if (k > 0)
                VyberNejlepsi(idDiscipliny, zdroj, cil, seznam, odhlaseniBerouMista, k, rocnik);
        }
    }
    // The total is then filled from any year: with celkem 9 and 7 already selected, 2 more are
    // chosen regardless of year, so a year short of candidates leaves its places to the others.
    const int k = celkem - PocetVybranych(idDiscipliny, cil, 0);
    if (k > 0)
        VyberNejlepsi(idDiscipliny, zdroj, cil, seznam, odhlaseniBerouMista, k, 0);
    krok.potvrd();
    return true;
}
