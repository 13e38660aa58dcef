#include "draw/Losovani.h"

#include "draw/Nasazeni.h"
#include "draw/PametPrihlasek.h"
#include "draw/SeznamZavodniku.h"
#include "draw/Vyber.h"
#include "draw/ZadaneVysledky.h"
#include "entries/RepozitarPrihlasek.h"
#include "store/Dotaz.h"
#include "store/Prikaz.h"
#include "zavod/TData.h"

QString TextPrubehu(int pozice, int maximum) {
    const bool ze = maximum < 5 || maximum == 7 || maximum == 17;
    return QString("(%1.%2%3)").arg(pozice).arg(ze ? " ze " : " z ").arg(maximum);
}

Losovani::Losovani(TData& data)
    : m_data(data), m_pamet(std::make_shared<PametPrihlasek>(data.cestaZavodu())),
      m_vyber(std::make_unique<Vyber>(data, m_pamet)),
      m_nasazeni(std::make_unique<Nasazeni>(data, m_pamet)) {}

Losovani::~Losovani() = default;

VysledekOperace Losovani::nasad(int idDiscipliny, int kategorieId, ZpusobLosovani zpusob) {
    VysledekOperace v = m_nasazeni->RozlosujDisciplinu(idDiscipliny, kategorieId, zpusob);
    if (!v.hotovo())
        v.pridej(VysledekOperace::Podani::Varovani, ZpravaRozplavby);
    return v;
}

VysledekOperace Losovani::RozlosujZavod(PrubehLosovani& prubeh) {
    struct Udalost {
        int id, kategorieId;
        ZpusobLosovani zpusob;
    };
    QList<Udalost> udalosti;
    {
        // Events marked to be left out are drawn too.
        Prikaz q(m_data.cestaZavodu(),
                 "SELECT ID, KategorieID, Rozlosovani FROM RozpisDisciplin RD "
                 "WHERE EXISTS (SELECT 1 FROM Prihlasky P WHERE P.RozpDiscID = RD.ID) "
                 "ORDER BY ID");
        while (q.dalsi())
            udalosti.append({q.cislo(0), q.cislo(1), ZpusobLosovani::zUlozeneHodnoty(q.cislo(2))});
    }
    // An event with a result keeps its draw as it was swum: a new heat or lane, or a swimmer
    // turned back, would no longer match its stored heat places and times. Its competitors
    // still count as swimming in the meet when the reserves are chosen.
    m_vynechane.clear();
    udalosti.removeIf([this](const Udalost& u) {
        if (!MaVysledky(m_data.cestaZavodu(), u.id))
            return false;
        m_vynechane.append({u.id, QString::fromUtf8(DuvodMaVysledky)});
        return true;
    });

    // The whole draw is one transaction: the meet is stored with every event drawn so far
    // (also after "&Zrušit" or a failed event), or, after an engine failure, as it was.
    PametPrihlasek::Krok celek(*m_pamet);
    // The schedule stays as it is while the draw runs; the entries change only by the draw.
    m_vyber->zapamatujRozpis();
    m_pamet->nactiVse();
    struct Zapomen {
        Vyber& vyber;
        ~Zapomen() { vyber.zapomenRozpis(); }
    } zapomen{*m_vyber};
    // The warnings of the whole draw, in order.
    VysledekOperace vysledek;
    // A failure ends the draw: what is done stays, the dialog goes, the message comes.
    const auto chyba = [&](const char* zprava) {
        celek.potvrd();
        prubeh.skryj();
        vysledek.pripoj(VysledekOperace::varovani(zprava));
        return vysledek;
    };
    prubeh.zobraz(PopisZavodnici);
    prubeh.NastavRozsah(int(udalosti.size()));
    for (int i = 0; i < udalosti.size(); ++i) {
        if (prubeh.Zruseno()) {
            prubeh.skryj();
            break;
        }
        prubeh.NastavPozici(i + 1);
        const Udalost& u = udalosti[i];
        if (!m_vyber->VyberDoDiscipliny(u.id, StavPrihlasky::Neurceny, StavPrihlasky::Zavodnik,
                                        nullptr, true))
            return chyba(ZpravaZavodnici);
        // A failed seeding writes nothing; the selection before it stays stored. It is this
        // event's failure only (a draw file that cannot be read, say): the draw goes on.
        vysledek.pripoj(nasad(u.id, u.kategorieId, u.zpusob));
    }

    const SeznamZavodniku seznam = m_pamet->zavodnici();
    prubeh.nastavPopis(PopisNahradnici);
    for (int j = 0; j < udalosti.size(); ++j) {
        if (prubeh.Zruseno()) {
            celek.potvrd();
            prubeh.skryj();
            vysledek.nastavStav(VysledekOperace::Stav::Zruseno);
            return vysledek;
        }
        prubeh.NastavPozici(j + 1);
        if (!m_vyber->VyberDoDiscipliny(udalosti[j].id, StavPrihlasky::Neurceny,
                                        StavPrihlasky::Nahradnik, &seznam, false))
            return chyba(ZpravaNahradnici);
    }
    celek.potvrd();
    prubeh.skryj();
    return vysledek;
}

VysledekOperace Losovani::RozlosujDisciplinu(int idDiscipliny) {
    const std::optional<ParametryDiscipliny> p = m_vyber->nactiDisciplinu(idDiscipliny);
    if (!p)
        return VysledekOperace::varovani(ZpravaZavodnici);
    PametPrihlasek::Krok krok(*m_pamet);
    const int vybrano = m_vyber->PocetVybranych(idDiscipliny, StavPrihlasky::Zavodnik, 0) +
                        m_vyber->PocetVybranych(idDiscipliny, StavPrihlasky::Postupujici, 0) +
                        m_vyber->PocetVybranych(idDiscipliny, StavPrihlasky::Nahradnik, 0);
    VysledekOperace v;
    if (vybrano > 0) {
        v = nasad(idDiscipliny, p->kategorieId, p->zpusob);
    } else if (!m_vyber->VyberDoDiscipliny(idDiscipliny, StavPrihlasky::Neurceny,
                                           StavPrihlasky::Zavodnik, nullptr, true)) {
        v = VysledekOperace::varovani(ZpravaZavodnici);
    } else {
        const SeznamZavodniku seznam = m_pamet->zavodnici();
        if (!m_vyber->VyberDoDiscipliny(idDiscipliny, StavPrihlasky::Neurceny,
                                        StavPrihlasky::Nahradnik, &seznam, false))
            v = VysledekOperace::varovani(ZpravaNahradnici);
        else
            v = nasad(idDiscipliny, p->kategorieId, p->zpusob);
    }
    krok.potvrd();
    return v;
}

VysledekOperace Losovani::DoplnDisciplinu(int idDiscipliny) {
    const std::optional<ParametryDiscipliny> p = m_vyber->nactiDisciplinu(idDiscipliny);
    if (!p)
        return VysledekOperace::varovani(ZpravaDoplneni);
    PametPrihlasek::Krok krok(*m_pamet);
    const StavPrihlasky zdroj =
        p->nahradnikuCelkem() > 0 ? StavPrihlasky::Nahradnik : StavPrihlasky::Neurceny;
    VysledekOperace v =
        m_vyber->VyberDoDiscipliny(idDiscipliny, zdroj, StavPrihlasky::Zavodnik, nullptr, false)
            ? nasad(idDiscipliny, p->kategorieId, p->zpusob)
            : VysledekOperace::varovani(ZpravaDoplneni);
    krok.potvrd();
    return v;
}

void Losovani::ZrusRozlosovani(int idDiscipliny) {
    RepozitarPrihlasek(m_data.cestaZavodu()).zrusRozlosovani(idDiscipliny);
}
