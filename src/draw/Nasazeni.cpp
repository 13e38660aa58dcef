/*
 * Seeds the accepted entries of one event into heats and lanes and records the places in the
 * shared entry memory. RozlosujDisciplinu opens a memory step and loads the "Z" entries in seeding
 * order. It then maps them one to one onto the slots of RozdelDoRozplaveb, or, for club teams,
 * lets zapisDruzstva place each team member. The club-team order comes from the category's draw
 * file, rotated by the event's place among the category's events, so each event starts with a
 * different club. Slots reach the memory only after every step succeeds.
 */
#include "draw/Nasazeni.h"

#include "draw/Drahy.h"
#include "draw/LosovaciSoubor.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QFileInfo>
#include <cmath>
#include <optional>

Nasazeni::Nasazeni(TData& data, std::shared_ptr<PametPrihlasek> pamet)
    : m_data(data),
      m_pamet(pamet ? std::move(pamet) : std::make_shared<PametPrihlasek>(data.cestaZavodu())) {
    const QString& zavod = data.cestaZavodu();
    // Prepared once here and rerun by poziceKlubu on each call.
    m_qDisciplinyKategorie = std::make_unique<Dotaz>(
        zavod, "SELECT ID FROM RozpisDisciplin WHERE KategorieID = :KategorieID ORDER BY ID");
}

Nasazeni::~Nasazeni() = default;

int Nasazeni::pocetDrah() const {
    return m_data.zavod().pocetDrah;
}

void Nasazeni::nactiPrijate(int idDiscipliny) {
    // In the order of entry time, then of entry.
    m_prijate.clear();
    // The memory keeps each event sorted by entry time, then id, so m_prijate[0] is the fastest
    // and index i matches slot i.
    for (const PrihlaskaLosovani& p : m_pamet->udalost(idDiscipliny))
        if (p.stav == StavPrihlasky::Zavodnik)
            m_prijate.append({p.id, p.klubId, p.cas});
}

int Nasazeni::nejvetsiDruzstvo(int idDiscipliny) {
    // Entries of any status count.
    QHash<int, int> pocty;
    int nejvetsi = 0;
    for (const PrihlaskaLosovani& p : m_pamet->udalost(idDiscipliny))
        nejvetsi = qMax(nejvetsi, ++pocty[p.klubId]);
    return nejvetsi;
}

VysledekOperace Nasazeni::RozlosujDisciplinu(int idDiscipliny, int kategorieId,
                                             ZpusobLosovani zpusob) {
    PametPrihlasek::Krok krok(*m_pamet);
    nactiPrijate(idDiscipliny);
    // A meet without lanes cannot seed anybody; that is no success.
    if (pocetDrah() < 1 && !m_prijate.isEmpty())
        return VysledekOperace::selhani();
    QList<Zapis> zapisy;
    if (zpusob.druh != ZpusobLosovani::Druh::Druzstva) {
        const std::vector<Slot> sloty =
            RozdelDoRozplaveb(int(m_prijate.size()), zpusob, pocetDrah());
        zapisy.reserve(int(sloty.size()));
        for (size_t i = 0; i < sloty.size(); ++i)
            zapisy.append({m_prijate[qsizetype(i)].id, sloty[i].rozplavba, sloty[i].draha});
    } else if (VysledekOperace v = zapisDruzstva(idDiscipliny, kategorieId, zapisy); !v.hotovo()) {
        return v;
    }
    m_pamet->nastavSloty(zapisy);
    krok.potvrd();
    return VysledekOperace::uspech();
}

VysledekOperace Nasazeni::zapisDruzstva(int idDiscipliny, int kategorieId, QList<Zapis>& zapisy) {
    const QList<int> klubyKategorie = m_pamet->klubyKategorie(kategorieId);
    const int pocetKlubu = int(klubyKategorie.size());

    const int velikostDruzstva = nejvetsiDruzstvo(idDiscipliny);

    // There is one place per member number of each club. Index = club position +
    // pocetKlubu*(member-1) - 1, so all the first members come first, then all the second members.
    // With 4 clubs, teams of 3 and 8 lanes, there are 2 heats of 6 in lanes 2..7. Member 3 of the
    // club at position 2 takes index 9: heat 2, lane 5.
    const std::vector<Slot> sloty =
        RozdelDoRozplaveb(pocetKlubu * velikostDruzstva, ZpusobLosovani::druzstva(), pocetDrah());
    // With no clubs nothing can be placed; the entries list stays empty.
    if (pocetKlubu == 0)
        return VysledekOperace::uspech();
    VysledekOperace vysledek;
    const QList<int> pozice = poziceKlubu(pocetKlubu, idDiscipliny, kategorieId, vysledek);
    if (!vysledek.hotovo())
        return vysledek;

    for (const Prijata& prihlaska : m_prijate) {
        // indexOf gives -1 for a club not in the list, which makes poradiKlubu 0 and is caught
        // below.
        const int poradiKlubu = int(klubyKategorie.indexOf(prihlaska.klubId)) + 1;
        // The entry time of a club-team event is the swimmer's number within the team.
        const double clenDruzstva = std::round(prihlaska.cas);
        if (poradiKlubu < 1 || clenDruzstva < 1 || clenDruzstva > velikostDruzstva) {
            // Not a member of the drawn teams: no heat and lane, so that none is left over
            // from an earlier draw to clash with this one.
            zapisy.append({prihlaska.id, 0, 0});
            continue;
        }
        const int pozicePrvniho = pozice[poradiKlubu - 1];
        // The bounds checks above keep this index within 0..pocetKlubu*velikostDruzstva-1.
        const Slot& slot = sloty[size_t(pozicePrvniho + pocetKlubu * (int(clenDruzstva) - 1) - 1)];
        zapisy.append({prihlaska.id, slot.rozplavba, slot.draha});
    }
    return VysledekOperace::uspech();
}

QList<int> Nasazeni::poziceKlubu(int pocetKlubu, int idDiscipliny, int kategorieId,
                                 VysledekOperace& vysledek) {
    Dotaz& q = *m_qDisciplinyKategorie;
    q.nastavParametr("KategorieID", kategorieId);
    q.znovu();
    int poradiUdalosti = 0;
    // poradiUdalosti is the 1-based place of this event among the category's events in ID order,
    // or 0 when it is not found there.
    for (int i = 0; i < q.pocet() && poradiUdalosti == 0; ++i)
        if (q.hodnota(i, 0).toInt() == idDiscipliny)
            poradiUdalosti = i + 1;
    q.zavri();
    if (poradiUdalosti == 0) {
        vysledek = VysledekOperace::varovani(ZpravaChybaVypoctu);
        return {};
    }

    const QString soubor = LosovaciSoubor::cesta(m_data.cestaZavodu(), kategorieId);
    const auto chybaPrace = [&vysledek](const QString& duvod) {
        vysledek =
            VysledekOperace::varovani("Při přípravě rozlosování se vyskytla chyba: " + duvod +
                                      "\nPokud by se chyba opakovala, kontaktujte autory "
                                      "programu.");
        return QList<int>();
    };
    QString chyba;
    // A missing file is created first, then read like any other.
    if (!QFileInfo::exists(soubor) && !LosovaciSoubor::vytvor(soubor, pocetKlubu, &chyba))
        return chybaPrace(chyba);
    std::optional<QStringList> radky = LosovaciSoubor::radky(soubor, &chyba);
    if (!radky)
        return chybaPrace(chyba);
    std::optional<QList<int>> poradi = LosovaciSoubor::poradi(*radky, pocetKlubu);
    if (!poradi) {
        // A file for another number of clubs, or a damaged one, gets a new club order.
        if (!LosovaciSoubor::vytvor(soubor, pocetKlubu, &chyba))
            return chybaPrace(chyba);
        radky = LosovaciSoubor::radky(soubor, &chyba);
        if (!radky)
            return chybaPrace(chyba);
        poradi = LosovaciSoubor::poradi(*radky, pocetKlubu);
    }
    // Reached only when even a newly written file fails the check.
    if (!poradi) {
        vysledek = VysledekOperace::varovani(ZpravaChybaSouboru);
        return {};
    }
    QList<int> pozice;
    for (int los : *poradi)
        pozice.append((los + poradiUdalosti) % pocetKlubu + 1);
    return pozice;
}

Nasazeni::Pozice Nasazeni::PoziceKlubu(int poradiKlubu, int pocetKlubu, int idDiscipliny,
                                       int kategorieId) {
    // Rejects the club number before any query or file work.
    if (poradiKlubu < 1 || poradiKlubu > pocetKlubu)
        return {-1, VysledekOperace::selhani()};
    Pozice p;
    const QList<int> pozice = poziceKlubu(pocetKlubu, idDiscipliny, kategorieId, p.vysledek);
    // On failure pozice stays -1 and the warning is in vysledek.
    if (p.vysledek.hotovo())
        p.pozice = pozice[poradiKlubu - 1];
    return p;
}
