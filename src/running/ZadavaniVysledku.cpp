/*
 * Holds the state of one event's results entry and passes each action on to the free functions
 * with the meet's paths, the chosen event's ID and the heat RadkyVysledku shows. nastavDisciplinu
 * has to come before the rest: it sets the event, split plan and points-table row that saving,
 * preview and the heat check use. m_zmena is set by each stored result and cleared by an event or
 * heat change or a check that lets the heat be left. While it is clear, the heat check does
 * nothing.
 */
#include "running/ZadavaniVysledku.h"

#include "store/Dotaz.h"
#include "store/TextoveSoubory.h"
#include "zavod/TData.h"

// The reasons of disqualification are read once, here, from the program's path.
ZadavaniVysledku::ZadavaniVysledku(TData& data, QObject* parent)
    : QObject(parent), m_data(data), m_radky(new RadkyVysledku(this)),
      m_duvody(NactiDiskvalifikace(data.cestaProgramu())) {}

int ZadavaniVysledku::desetinnaMista() const {
    return m_data.desetinnaMista();
}

int ZadavaniVysledku::pocetDrah() const {
    return m_data.zavod().pocetDrah;
}

void ZadavaniVysledku::nastavDisciplinu(const DisciplinaVysledku& d) {
    m_disciplina = d;
    m_plan = NactiPlanMezicasu(d.mezicasy, d.pocetMezicasu);
    // A newly taken event starts with the flag clear, so leaving it does not check the previous
    // event's heat.
    m_zmena = false;
    m_bodTabulka = NactiRadekBodTabulky(m_data.cestaObecne(), m_data.cestaZavodu(), d.id,
                                        m_data.zavod().delkaBazenu);
    m_radky->nastav(m_data.cestaZavodu(), m_data.cestaObecne(), d.id);
}

void ZadavaniVysledku::nastavRozplavbu(int rozplavba) {
    m_radky->nastavRozplavbu(rozplavba);
    m_zmena = false;
}

VysledekUlozeni ZadavaniVysledku::uloz(const ZadaniVysledku& z) {
    // Besides the entry, UlozVysledek gets the meet's lane count, the number of disqualification
    // reasons and the event's points-table row.
    const VysledekUlozeni v = UlozVysledek(m_data.cestaZavodu(), m_disciplina.id, z,
                                           {pocetDrah(), int(m_duvody.size())}, m_bodTabulka);
    if (v.ulozeno())
        m_zmena = true;
    return v;
}

NahledCasomiry ZadavaniVysledku::nahledCasomiry(const RozplavbaCasomiry& soubor) const {
    return SestavNahledCasomiry(
        soubor, NactiDrahyRozplavby(m_data.cestaZavodu(), m_disciplina.id, m_radky->rozplavba()),
        m_plan, desetinnaMista());
}

VysledekUlozeni ZadavaniVysledku::ulozCasomiru(const NahledCasomiry& n) {
    const VysledekUlozeni v =
        UlozNahledCasomiry(m_data.cestaZavodu(), m_disciplina.id, n, m_bodTabulka);
    if (v.ulozeno())
        m_zmena = true;
    return v;
}

VysledekCasomiry ZadavaniVysledku::nactiCasomiru(const QString& slozka,
                                                 CislovaniDrah cislovani) const {
    return NactiRozplavbuCasomiry(slozka, m_disciplina.id, m_radky->rozplavba(), pocetDrah(),
                                  cislovani);
}

CislovaniDrah ZadavaniVysledku::cislovaniDrah() const {
    return NactiCislovaniDrah(m_data.cestaZavody(), m_data.zavod().id);
}

void ZadavaniVysledku::ulozCislovaniDrah(CislovaniDrah cislovani) {
    UlozCislovaniDrah(m_data.cestaZavody(), m_data.zavod().id, cislovani);
}

VysledekKontroly ZadavaniVysledku::kontrolujRozplavbu(bool stejnePoradiPotvrzeno) {
    // With the flag clear, a default VysledekKontroly is returned and nothing is read from the
    // tables.
    if (!m_zmena)
        return {};
    ParametryKontroly p;
    p.adresarZavodu = m_data.cestaZavodu();
    p.rozpDiscId = m_disciplina.id;
    p.rozplavba = m_radky->rozplavba();
    p.desetinnaMista = desetinnaMista();
    p.automUpravaCasu = m_data.automUpravaCasu();
    p.bodTabulka = m_bodTabulka;
    p.stejnePoradiPotvrzeno = stejnePoradiPotvrzeno;
    const VysledekKontroly v = KontrolaRozplavby(p);
    // After an Otazka outcome the flag stays set, so the confirmed repeat call runs the check
    // again instead of returning at once.
    if (v.stav != VysledekKontroly::Stav::Otazka)
        m_zmena = !v.lzeOpustit();
    return v;
}

VysledekVyhodnoceni ZadavaniVysledku::vyhodnot() {
    return VyhodnotUdalost(m_data.cestaZavodu(), m_disciplina);
}

StavOvladaniVysledku ZadavaniVysledku::stavOvladani() const {
    // With no event taken (ID 0), the default control states are returned.
    if (m_disciplina.id == 0)
        return {};
    return StavOvladani(m_radky->rozplavba(), m_radky->dotaz()->pocet(), m_radky->pocetZavodniku(),
                        m_radky->pocetBezVysledku());
}
