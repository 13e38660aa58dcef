#include "draw/Losovani.h"

#include "draw/Nasazeni.h"
#include "draw/PametPrihlasek.h"
#include "draw/SeznamZavodniku.h"
#include "draw/Vyber.h"
#include "store/Dotaz.h"
#include "store/Prikaz.h"
#include "store/Zpravy.h"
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

bool Losovani::nasad(int idDiscipliny, int kategorieId, int rozlosovani) {
    if (m_nasazeni->RozlosujDisciplinu(idDiscipliny, kategorieId, rozlosovani))
        return true;
    Zpravy::varovani(ZpravaRozplavby);
    return false;
}

Losovani::Vysledek Losovani::RozlosujZavod(PrubehLosovani& prubeh) {
    struct Udalost {
        int id, kategorieId, rozlosovani;
    };
    QList<Udalost> udalosti;
    {
        // Events marked to be left out are drawn too.
        Prikaz q(m_data.cestaZavodu(),
                 "SELECT ID, KategorieID, Rozlosovani FROM RozpisDisciplin RD "
                 "WHERE EXISTS (SELECT 1 FROM Prihlasky P WHERE P.RozpDiscID = RD.ID) "
                 "ORDER BY ID");
        while (q.dalsi())
            udalosti.append({q.cislo(0), q.cislo(1), q.cislo(2)});
    }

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
    // A failure ends the draw: what is done stays, the dialog goes, the message comes.
    const auto chyba = [&](const char* zprava) {
        celek.potvrd();
        prubeh.skryj();
        Zpravy::varovani(zprava);
        return Vysledek::Chyba;
    };
    bool nasazeniSelhalo = false;
    prubeh.zobraz(PopisZavodnici);
    prubeh.NastavRozsah(int(udalosti.size()));
    for (int i = 0; i < udalosti.size(); ++i) {
        if (prubeh.Zruseno()) {
            prubeh.skryj();
            break;
        }
        prubeh.NastavPozici(i + 1);
        const Udalost& u = udalosti[i];
        if (!m_vyber->VyberDoDiscipliny(u.id, '*', 'Z', nullptr, true))
            return chyba(ZpravaZavodnici);
        // A failed seeding writes nothing; the selection before it stays stored. It is this
        // event's failure only (a draw file that cannot be read, say): the draw goes on.
        if (!m_nasazeni->RozlosujDisciplinu(u.id, u.kategorieId, u.rozlosovani)) {
            Zpravy::varovani(ZpravaRozplavby);
            nasazeniSelhalo = true;
        }
    }

    const SeznamZavodniku seznam = m_pamet->zavodnici();
    prubeh.nastavPopis(PopisNahradnici);
    for (int j = 0; j < udalosti.size(); ++j) {
        if (prubeh.Zruseno()) {
            celek.potvrd();
            prubeh.skryj();
            return Vysledek::Zruseno;
        }
        prubeh.NastavPozici(j + 1);
        if (!m_vyber->VyberDoDiscipliny(udalosti[j].id, '*', 'N', &seznam, false))
            return chyba(ZpravaNahradnici);
    }
    celek.potvrd();
    prubeh.skryj();
    return nasazeniSelhalo ? Vysledek::Chyba : Vysledek::Hotovo;
}

bool Losovani::RozlosujDisciplinu(int idDiscipliny) {
    const std::optional<ParametryDiscipliny> p = m_vyber->nactiDisciplinu(idDiscipliny);
    if (!p) {
        Zpravy::varovani(ZpravaZavodnici);
        return false;
    }
    PametPrihlasek::Krok krok(*m_pamet);
    const int vybrano = m_vyber->PocetVybranych(idDiscipliny, 'Z', 0) +
                        m_vyber->PocetVybranych(idDiscipliny, 'P', 0) +
                        m_vyber->PocetVybranych(idDiscipliny, 'N', 0);
    bool ok = true;
    if (vybrano > 0) {
        ok = nasad(idDiscipliny, p->kategorieId, p->rozlosovani);
    } else if (!m_vyber->VyberDoDiscipliny(idDiscipliny, '*', 'Z', nullptr, true)) {
        Zpravy::varovani(ZpravaZavodnici);
        ok = false;
    } else {
        const SeznamZavodniku seznam = m_pamet->zavodnici();
        if (!m_vyber->VyberDoDiscipliny(idDiscipliny, '*', 'N', &seznam, false)) {
            Zpravy::varovani(ZpravaNahradnici);
            ok = false;
        } else {
            ok = nasad(idDiscipliny, p->kategorieId, p->rozlosovani);
        }
    }
    krok.potvrd();
    return ok;
}

bool Losovani::DoplnDisciplinu(int idDiscipliny) {
    const std::optional<ParametryDiscipliny> p = m_vyber->nactiDisciplinu(idDiscipliny);
    if (!p) {
        Zpravy::varovani(ZpravaDoplneni);
        return false;
    }
    PametPrihlasek::Krok krok(*m_pamet);
    const QChar zdroj = p->pocetNahradniku() > 0 ? 'N' : '*';
    bool ok = m_vyber->VyberDoDiscipliny(idDiscipliny, zdroj, 'Z', nullptr, false);
    if (!ok)
        Zpravy::varovani(ZpravaDoplneni);
    else
        ok = nasad(idDiscipliny, p->kategorieId, p->rozlosovani);
    krok.potvrd();
    return ok;
}

void Losovani::ZrusRozlosovani(int idDiscipliny) {
    Dotaz::proved(m_data.cestaZavodu(),
                  "UPDATE Prihlasky SET VyslRozlos = '*', Draha = 0, Rozplavba = 0 "
                  "WHERE RozpDiscID = :ID AND VyslRozlos <> 'O'",
                  {{"ID", idDiscipliny}});
}
