#include "draw/Vyber.h"

#include "app/TData.h"
#include "draw/Davka.h"
#include "draw/SeznamId.h"
#include "draw/SeznamZavodniku.h"
#include "store/Dotaz.h"

namespace {

constexpr double BezLimitu = 1000000;

const char* const SqlDisciplin =
    "SELECT ID, KategorieID, Rozlosovani, CasLimit, PocetZav1, PocetZav2, PocetZav3, "
    "PocetNahr1, PocetNahr2, PocetNahr3 FROM RozpisDisciplin";

QString textStavu(QChar stav) {
    return QString(stav);
}

// The candidates fastest first. Without a list of accepted swimmers no candidate is passed
// over, so no more than n rows are needed, and the names are not.
QString sqlKandidatu(bool seznam, bool odhlaseniBerouMista, bool rocnik) {
    QString sql = seznam ? "SELECT ID, VyslRozlos, KlubID, Prijmeni, Jmeno, Rocnik "
                         : "SELECT ID, VyslRozlos ";
    sql += "FROM Prihlasky WHERE ";
    sql += odhlaseniBerouMista ? "(VyslRozlos = :paramZdroj OR VyslRozlos = 'O') "
                               : "VyslRozlos = :paramZdroj ";
    sql += "AND RozpDiscID = :paramRozpDiscID ";
    if (rocnik)
        sql += "AND Rocnik = :paramRocnik ";
    // Equal entry times are taken in the order of entry, as the seeding orders them.
    sql += "ORDER BY Cas, ID";
    if (!seznam)
        sql += " LIMIT :paramPocet";
    return sql;
}

} // namespace

Vyber::Vyber(TData& data) : m_data(data) {
    const QString& zavod = data.CestaZavodu;
    m_qDisciplina = std::make_unique<Dotaz>(zavod, QString(SqlDisciplin) + " WHERE ID = :paramID");
    m_qKategorie = std::make_unique<Dotaz>(data.CestaObecne,
                                           "SELECT Typ, Rocnik FROM Kategorie WHERE ID = :paramID");
    const QString pocet = "SELECT COUNT(*) FROM Prihlasky "
                          "WHERE VyslRozlos = :paramStav AND RozpDiscID = :paramRozpDiscID";
    m_qPocet[0] = std::make_unique<Dotaz>(zavod, pocet);
    m_qPocet[1] = std::make_unique<Dotaz>(zavod, pocet + " AND Rocnik = :paramRocnik");
    for (int i = 0; i < 8; ++i)
        m_qKandidati[i] = std::make_unique<Dotaz>(zavod, sqlKandidatu(i & 4, i & 2, i & 1));
    m_qNastavStav =
        std::make_unique<Dotaz>(zavod, "UPDATE Prihlasky SET VyslRozlos = :paramStav "
                                       "WHERE ID IN (SELECT value FROM json_each(:paramSeznamID))");
    const QString prijmi = "UPDATE Prihlasky SET VyslRozlos = 'Z' "
                           "WHERE RozpDiscID = :paramRozpDiscID AND VyslRozlos = '*'";
    m_qPrijmiVse = std::make_unique<Dotaz>(zavod, prijmi);
    m_qPrijmiDoLimitu = std::make_unique<Dotaz>(zavod, prijmi + " AND Cas <= :paramCasLimit");
}

Vyber::~Vyber() = default;

int Vyber::typDoplnovani() const {
    return m_data.qZavody->cislo("TypDoplNahr");
}

ParametryDiscipliny Vyber::ctiDisciplinu(const Dotaz& q, int radek) {
    ParametryDiscipliny p;
    p.id = q.hodnota(radek, 0).toInt();
    p.kategorieId = q.hodnota(radek, 1).toInt();
    p.rozlosovani = q.hodnota(radek, 2).toInt();
    p.casLimit = q.hodnota(radek, 3).toDouble();
    for (int i = 0; i < 3; ++i) {
        p.zav[i] = q.hodnota(radek, 4 + i).toInt();
        p.nahr[i] = q.hodnota(radek, 7 + i).toInt();
    }
    return p;
}

std::optional<ParametryDiscipliny> Vyber::nactiDisciplinu(int idDiscipliny) {
    if (m_rozpis) {
        const auto i = m_rozpis->constFind(idDiscipliny);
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
    Dotaz kategorie(m_data.CestaObecne, "SELECT ID, Typ, Rocnik FROM Kategorie");
    kategorie.otevri();
    QHash<int, QPair<int, int>> typy;
    for (int i = 0; i < kategorie.pocet(); ++i)
        typy.insert(kategorie.hodnota(i, 0).toInt(),
                    {kategorie.hodnota(i, 1).toInt(), kategorie.hodnota(i, 2).toInt()});
    Dotaz rozpis(m_data.CestaZavodu, SqlDisciplin);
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

int Vyber::PocetVybranych(int idDiscipliny, QChar stav, int rocnik) {
    Dotaz& q = *m_qPocet[rocnik != 0 ? 1 : 0];
    q.nastavParametr("paramStav", textStavu(stav));
    q.nastavParametr("paramRozpDiscID", idDiscipliny);
    // The year is text: only an entry whose year text is exactly that number matches.
    if (rocnik != 0)
        q.nastavParametr("paramRocnik", QString::number(rocnik));
    q.znovu();
    const int pocet = q.prazdny() ? 0 : q.hodnota(0, 0).toInt();
    q.zavri();
    return pocet;
}

void Vyber::VyberNejlepsi(int idDiscipliny, QChar zdroj, QChar cil, const SeznamZavodniku* seznam,
                          bool odhlaseniBerouMista, int n, int rocnik) {
    if (n <= 0)
        return;
    Dotaz& q =
        *m_qKandidati[(seznam ? 4 : 0) + (odhlaseniBerouMista ? 2 : 0) + (rocnik != 0 ? 1 : 0)];
    q.nastavParametr("paramZdroj", textStavu(zdroj));
    q.nastavParametr("paramRozpDiscID", idDiscipliny);
    if (rocnik != 0)
        q.nastavParametr("paramRocnik", QString::number(rocnik));
    if (!seznam)
        q.nastavParametr("paramPocet", n);
    q.znovu();
    SeznamId vybrane;
    for (int i = 0; i < q.pocet() && n > 0; ++i) {
        if (q.hodnota(i, 1).toString() == "O") {
            // A withdrawn entry keeps the place its entry time earned.
            --n;
            continue;
        }
        if (seznam && !JeZavodnikem(q.hodnota(i, 2).toInt(), q.hodnota(i, 3).toString(),
                                    q.hodnota(i, 4).toString(), q.hodnota(i, 5).toString(), seznam))
            continue;
        vybrane.pridej(q.hodnota(i, 0).toInt());
        --n;
    }
    q.zavri();
    // The chosen entries get the target status together, by one statement.
    if (!vybrane.prazdny()) {
        m_qNastavStav->nastavParametr("paramStav", textStavu(cil));
        m_qNastavStav->nastavParametr("paramSeznamID", vybrane.text());
        m_qNastavStav->proved();
    }
}

void Vyber::PrijmiVse(int idDiscipliny) {
    m_qPrijmiVse->nastavParametr("paramRozpDiscID", idDiscipliny);
    m_qPrijmiVse->proved();
}

void Vyber::PrijmiDoLimitu(int idDiscipliny, double casLimit) {
    m_qPrijmiDoLimitu->nastavParametr("paramRozpDiscID", idDiscipliny);
    m_qPrijmiDoLimitu->nastavParametr("paramCasLimit", casLimit);
    m_qPrijmiDoLimitu->proved();
}

bool Vyber::VyberDoDiscipliny(int idDiscipliny, QChar zdroj, QChar cil,
                              const SeznamZavodniku* seznam, bool odhlaseniBerouMista) {
    if (cil != 'Z' && cil != 'N')
        return false;
    Davka davka(m_data.CestaZavodu);
    const std::optional<ParametryDiscipliny> p = nactiDisciplinu(idDiscipliny);
    if (!p)
        return false;

    if (p->casLimit != 0) {
        // Time-limit events have no reserves.
        if (cil == 'Z') {
            if (p->casLimit == BezLimitu)
                PrijmiVse(idDiscipliny);
            else
                PrijmiDoLimitu(idDiscipliny, p->casLimit);
        }
        davka.potvrd();
        return true;
    }

    const int* mista = cil == 'Z' ? p->zav : p->nahr;
    const int celkem = mista[0] + mista[1] + mista[2];
    if (celkem == 0) {
        if (cil == 'Z')
            PrijmiVse(idDiscipliny);
        davka.potvrd();
        return true;
    }

    // With the preference of years, each year of a two- or three-year category first gets
    // its own places, from the youngest year.
    if (typDoplnovani() != 0 && (p->typKategorie == 4 || p->typKategorie == 5)) {
        const int pocetRocniku = p->typKategorie == 4 ? 2 : 3;
        for (int i = pocetRocniku - 1; i >= 0; --i) {
            const int rocnik = p->rocnikKategorie + i;
            const int k = mista[i] - PocetVybranych(idDiscipliny, cil, rocnik);
            if (k > 0)
                VyberNejlepsi(idDiscipliny, zdroj, cil, seznam, odhlaseniBerouMista, k, rocnik);
        }
    }
    const int k = celkem - PocetVybranych(idDiscipliny, cil, 0);
    if (k > 0)
        VyberNejlepsi(idDiscipliny, zdroj, cil, seznam, odhlaseniBerouMista, k, 0);
    davka.potvrd();
    return true;
}
