/*
 * Keeps the entries of events in memory during a draw and collects their changes for one write.
 * Entries are loaded per event on first request, or all at once by nactiVse, each event sorted
 * fastest first. Status and slot changes gather in m_zmeny by entry id until zapisZmeny writes
 * them in id order. Steps nest: only the outermost one clears the memory on entry and exit, and
 * only its potvrd writes the changes. m_vse decides whether club lists and competitor lists come
 * from queries or from the loaded memory.
 */
#include "draw/PametPrihlasek.h"

#include "draw/SeznamZavodniku.h"
#include "entries/RepozitarPrihlasek.h"
#include "programme/RepozitarUdalosti.h"
#include "store/Dotaz.h"

#include <QSet>
#include <algorithm>

namespace {

// Equal entry times are taken in the order of entry.
bool drive(const PrihlaskaLosovani& a, const PrihlaskaLosovani& b) {
    // A smaller time means a faster entry, so sorted lists start with the fastest.
    return a.cas < b.cas || (a.cas == b.cas && a.id < b.id);
}

} // namespace

PametPrihlasek::PametPrihlasek(const QString& adresarZavodu)
    : m_adresar(adresarZavodu), m_repozitar(std::make_unique<RepozitarPrihlasek>(adresarZavodu)) {
    m_qKluby = std::make_unique<Dotaz>(
        m_adresar, "SELECT DISTINCT KlubID FROM Prihlasky P, RozpisDisciplin RD "
                   "WHERE P.RozpDiscID = RD.ID AND RD.KategorieID = :KategorieID "
                   "ORDER BY KlubID");
}

PametPrihlasek::~PametPrihlasek() = default;

void PametPrihlasek::nacti(std::optional<int> udalost) {
    // The whole-meet draw passes every entry of the meet here.
    RepozitarPrihlasek::CteniLosovani c = m_repozitar->cteniLosovani(udalost);
    QSet<int> nactene;
    while (c.dalsi()) {
        PrihlaskaLosovani p;
        p.id = c.id();
        p.klubId = c.klubId();
        p.prijmeni = c.prijmeni();
        p.jmeno = c.jmeno();
        p.rocnik = c.rocnik();
        p.cas = c.cas();
        p.stav = c.stav();
        const int id = c.rozpDiscId();
        // Appends without clearing. udalost calls this only for an event missing from the map, and
        // nactiVse clears the map first, so no entry is loaded twice.
        m_udalosti[id].append(std::move(p));
        nactene.insert(id);
    }
    // Sorted here rather than by the engine: fifty entries of an event sort in no time.
    for (int id : std::as_const(nactene)) {
        QList<PrihlaskaLosovani>& prihlasky = m_udalosti[id];
        // Only the events loaded by this call are sorted again.
        std::sort(prihlasky.begin(), prihlasky.end(), drive);
    }
}

QList<PrihlaskaLosovani>& PametPrihlasek::udalost(int idDiscipliny) {
    auto i = m_udalosti.find(idDiscipliny);
    if (i != m_udalosti.end())
        return *i;
    // Once everything is loaded, an event missing from the map has no entries, so it is not
    // queried again.
    if (!m_vse)
        nacti(idDiscipliny);
    // Inserts an empty list for an event without entries, so the next call finds it in the map.
    return m_udalosti[idDiscipliny];
}

void PametPrihlasek::nactiVse() {
    m_udalosti.clear();
    nacti(std::nullopt);
    m_kategorieUdalosti.clear();
    for (const Udalost& u : RepozitarUdalosti(m_adresar).vsechny())
        m_kategorieUdalosti.insert(u.id, u.kategorieId);
    m_vse = true;
}

QList<int> PametPrihlasek::klubyKategorie(int kategorieId) {
    QList<int> kluby;
    // Until everything is loaded, the clubs come from the prepared query, ordered by KlubID.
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
    // Ascending like the query's ORDER BY, so both paths give each club the same index.
    std::sort(kluby.begin(), kluby.end());
    return kluby;
}

void PametPrihlasek::nastavStav(int idDiscipliny, const QList<int>& pozice, StavPrihlasky stav) {
    QList<PrihlaskaLosovani>& prihlasky = udalost(idDiscipliny);
    for (int i : pozice) {
        // pozice holds indices into the event's sorted list, not entry ids. Both the list and the
        // pending change are updated, so later reads see the new status before anything is
        // written.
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
    RepozitarPrihlasek::ZapisLosovani zapis = m_repozitar->zapisLosovani();
    // In the order of the table, so that the engine walks its pages once.
    QList<int> idcka = m_zmeny.keys();
    std::sort(idcka.begin(), idcka.end());
    for (int id : std::as_const(idcka)) {
        const Zmena& z = m_zmeny[id];
        // A negative slot means no slot was set, and heat and lane are written as null.
        if (z.slot < 0)
            zapis.zapis(id, z.stav, std::nullopt, std::nullopt);
        else
            zapis.zapis(id, z.stav, z.slot / 1000, z.slot % 1000);
    }
    // Cleared so that a later call does not write the same rows again.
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
    // Only the outermost step starts from an empty memory, so an inner step, such as the seeding
    // inside the whole-meet draw, works on the entries the outer step loaded.
    if (m_pamet.m_hloubka++ == 0)
        m_pamet.vymaz();
}

void PametPrihlasek::Krok::potvrd() {
    // An inner step confirms only its own m_davka and leaves the pending changes for the outermost
    // step.
    if (m_pamet.m_hloubka == 1)
        m_pamet.zapisZmeny();
    m_davka.potvrd();
}

PametPrihlasek::Krok::~Krok() {
    // Leaving the outermost step, confirmed or not, drops the loaded entries and any changes not
    // yet written.
    if (--m_pamet.m_hloubka == 0)
        m_pamet.vymaz();
}

void PametPrihlasek::vymaz() {
    m_udalosti.clear();
    m_zmeny.clear();
    m_kategorieUdalosti.clear();
    // With m_vse false, the next reads query the database again.
    m_vse = false;
}
