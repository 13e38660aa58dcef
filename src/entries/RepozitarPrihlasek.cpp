/*
 * Reads and writes rows of the meet's Prihlasky table. Each statement is a Dotaz made on first use
 * and kept by the repository, with named parameters bound by chained calls before each run. Full
 * reads all name the same columns and go through nacti, which turns rows into Prihlaska values.
 * The draw instead uses a reader and a writer built on positional Prikaz statements. The
 * renumbering methods move RozpDiscID and VyssiKolo together, so links to the next round follow
 * their events.
 */
#include "entries/RepozitarPrihlasek.h"

#include "store/Dotaz.h"
#include "store/Prikaz.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {

// One column list for every full read, so nacti finds each column by name; the trailing space
// keeps it apart from FROM.
#define ZELVON_SLOUPCE_PRIHLASKY                                                                   \
    "ID, RozpDiscID, KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos, VyssiKolo, Rozplavba, "     \
    "Draha, VyslCas, Mezicasy, RozplPoradi, DiscPoradi, WP, Body1, Body2, ZadanyCas, PlavecID "

const char* const SqlPodleId = "SELECT " ZELVON_SLOUPCE_PRIHLASKY "FROM Prihlasky WHERE ID = :id";
const char* const SqlVUdalosti =
    "SELECT " ZELVON_SLOUPCE_PRIHLASKY "FROM Prihlasky WHERE RozpDiscID = :udalost ORDER BY ID";
const char* const SqlVUdalostiSeStavem =
    "SELECT " ZELVON_SLOUPCE_PRIHLASKY "FROM Prihlasky WHERE RozpDiscID = :udalost "
    "AND VyslRozlos = :stav ORDER BY ID";
const char* const SqlZavodnici =
    "SELECT " ZELVON_SLOUPCE_PRIHLASKY "FROM Prihlasky WHERE RozpDiscID = :udalost "
    "AND VyslRozlos = :stav ORDER BY Rozplavba, Draha, ID";
const char* const SqlKlubu = "SELECT " ZELVON_SLOUPCE_PRIHLASKY
                             "FROM Prihlasky WHERE KlubID = :klub ORDER BY RozpDiscID, ID";
// Entries naming the swimmer as one item of their list of swimmers.
const char* const SqlSPlavcem =
    "SELECT " ZELVON_SLOUPCE_PRIHLASKY "FROM Prihlasky "
    "WHERE instr(';' || PlavecID || ';', ';' || :plavec || ';') > 0 ORDER BY RozpDiscID, ID";

#undef ZELVON_SLOUPCE_PRIHLASKY

// Compares the stored texts exactly; no trimming or case folding as in the register's matching.
const char* const SqlMaPlavce =
    "SELECT COUNT(*) FROM Prihlasky WHERE RozpDiscID = :udalost AND KlubID = :klub "
    "AND Prijmeni = :prijmeni AND Jmeno = :jmeno AND Rocnik = :rocnik";
// The same :udalost fills both conditions, so a row counts once even when both hold.
const char* const SqlPocetOdkazu =
    "SELECT COUNT(*) FROM Prihlasky WHERE RozpDiscID = :udalost OR VyssiKolo = :udalost";
const char* const SqlPocet = "SELECT COUNT(*) FROM Prihlasky";
// Read by vloz right after its insert to learn the new row's ID.
const char* const SqlPosledniId = "SELECT last_insert_rowid()";

// The draw's reads: plain statements with positional parameters, columns by number.
#define ZELVON_SLOUPCE_LOSOVANI                                                                    \
    "SELECT ID, RozpDiscID, KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos FROM Prihlasky"
// No condition: the draw reads every entry of the meet.
const char* const SqlCteniLosovani = ZELVON_SLOUPCE_LOSOVANI;
const char* const SqlCteniLosovaniUdalosti = ZELVON_SLOUPCE_LOSOVANI " WHERE RozpDiscID = ?1";
#undef ZELVON_SLOUPCE_LOSOVANI
// Column numbers of the two draw reads; the enum order must match the SELECT list, or each getter
// reads another column.
enum SloupecLosovani { LId, LUdalost, LKlub, LPrijmeni, LJmeno, LRocnik, LCas, LStav };
// A NULL parameter keeps the stored value. zapis(id, nullopt, 3, 5) sets heat 3 and lane 5 and
// leaves the letter as it is.
const char* const SqlZapisLosovani =
    "UPDATE Prihlasky SET VyslRozlos = IFNULL(?1, VyslRozlos), "
    "Rozplavba = IFNULL(?2, Rozplavba), Draha = IFNULL(?3, Draha) WHERE ID = ?4";

const char* const SqlVloz =
    "INSERT INTO Prihlasky (RozpDiscID, KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos, "
    "VyssiKolo, Rozplavba, Draha, VyslCas, Mezicasy, RozplPoradi, DiscPoradi, WP, Body1, Body2, "
    "ZadanyCas, PlavecID) VALUES (:udalost, :klub, :prijmeni, :jmeno, :rocnik, :cas, :stav, "
    ":vyssiKolo, :rozplavba, :draha, :vyslCas, :mezicasy, :rozplPoradi, :discPoradi, :wp, "
    ":body1, :body2, :zadany, :plavci)";
// A new entry starts undetermined, in its own event as its next round, with no heat, lane, result,
// splits, placing or points.
const char* const SqlVlozZadani =
    "INSERT INTO Prihlasky (KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos, RozpDiscID, "
    "VyssiKolo, Rozplavba, Draha, VyslCas, Mezicasy, RozplPoradi, DiscPoradi, WP, Body1, Body2) "
    "VALUES (:klub, :prijmeni, :jmeno, :rocnik, :cas, :neurceny, :udalost, :udalost, 0, 0, 0, "
    "'', 0, 0, 0, 0, 0)";
// SQLite evaluates every SET expression on the old row, so RozpDiscID is the old event in
// each of them.
const char* const SqlOpravZadani =
    "UPDATE Prihlasky SET KlubID = :klub, Prijmeni = :prijmeni, Jmeno = :jmeno, "
    "Rocnik = :rocnik, Cas = :cas, RozpDiscID = :udalost, VyssiKolo = :udalost, "
    "VyslRozlos = CASE WHEN RozpDiscID = :udalost THEN VyslRozlos ELSE :neurceny END, "
    "Rozplavba = CASE WHEN RozpDiscID = :udalost THEN Rozplavba ELSE 0 END, "
    "Draha = CASE WHEN RozpDiscID = :udalost THEN Draha ELSE 0 END, "
    "VyslCas = CASE WHEN RozpDiscID = :udalost THEN VyslCas ELSE 0 END, "
    "Mezicasy = CASE WHEN RozpDiscID = :udalost THEN Mezicasy ELSE '' END, "
    "RozplPoradi = CASE WHEN RozpDiscID = :udalost THEN RozplPoradi ELSE 0 END, "
    "DiscPoradi = CASE WHEN RozpDiscID = :udalost THEN DiscPoradi ELSE 0 END, "
    "WP = CASE WHEN RozpDiscID = :udalost THEN WP ELSE 0 END, "
    "Body1 = CASE WHEN RozpDiscID = :udalost THEN Body1 ELSE 0 END, "
    "Body2 = CASE WHEN RozpDiscID = :udalost THEN Body2 ELSE 0 END "
    "WHERE ID = :id";
// kod gives NULL for Neznamy, and the CASE then keeps the stored letter; every other field is
// written as given.
const char* const SqlUloz =
    "UPDATE Prihlasky SET RozpDiscID = :udalost, KlubID = :klub, Prijmeni = :prijmeni, "
    "Jmeno = :jmeno, Rocnik = :rocnik, Cas = :cas, "
    "VyslRozlos = CASE WHEN :stav IS NULL THEN VyslRozlos ELSE :stav END, "
    "VyssiKolo = :vyssiKolo, Rozplavba = :rozplavba, Draha = :draha, VyslCas = :vyslCas, "
    "Mezicasy = :mezicasy, RozplPoradi = :rozplPoradi, DiscPoradi = :discPoradi, WP = :wp, "
    "Body1 = :body1, Body2 = :body2, ZadanyCas = :zadany, PlavecID = :plavci WHERE ID = :id";
const char* const SqlStav = "UPDATE Prihlasky SET VyslRozlos = :stav WHERE ID = :id";
const char* const SqlRozplavba =
    "UPDATE Prihlasky SET Rozplavba = :rozplavba, Draha = :draha WHERE ID = :id";
// Writes only while the row is still in that event with the letter 'Z'. Placing, both points and
// the typed time are cleared, so the event must be evaluated again.
const char* const SqlVysledek =
    "UPDATE Prihlasky SET VyslCas = :vyslCas, RozplPoradi = :rozplPoradi, WP = :wp, "
    "Mezicasy = :mezicasy, DiscPoradi = 0, Body1 = 0, Body2 = 0, ZadanyCas = NULL "
    "WHERE ID = :id AND RozpDiscID = :udalost AND VyslRozlos = :stav";
// Clears only the placing; the points stay until the event is evaluated again.
const char* const SqlUpravenyCas =
    "UPDATE Prihlasky SET VyslCas = :vyslCas, WP = :wp, DiscPoradi = 0, ZadanyCas = :zadany "
    "WHERE ID = :id";
const char* const SqlUmisteni =
    "UPDATE Prihlasky SET DiscPoradi = :discPoradi, Body1 = :body1 WHERE ID = :id";
const char* const SqlBodyRocniku = "UPDATE Prihlasky SET Body2 = :body2 WHERE ID = :id";
// Resets the evaluation of a whole event, leaving times and results in place.
const char* const SqlZrusVyhodnoceni =
    "UPDATE Prihlasky SET DiscPoradi = 0, Body1 = 0, Body2 = 0 WHERE RozpDiscID = :udalost";
// Forgets the typed times of the event; the results adjusted from them stay.
const char* const SqlZapomenZadane = "UPDATE Prihlasky SET ZadanyCas = NULL "
                                     "WHERE RozpDiscID = :udalost AND ZadanyCas IS NOT NULL";
const char* const SqlUlozBody =
    "UPDATE Prihlasky SET Body1 = :body1, Body2 = :body2 WHERE ID = :id";
const char* const SqlZrusBody =
    "UPDATE Prihlasky SET Body1 = 0, Body2 = 0 WHERE RozpDiscID = :udalost";

// Points the entry at the event of the next round it goes to.
const char* const SqlOznacPostup = "UPDATE Prihlasky SET VyssiKolo = :cil WHERE ID = :id";
// T an entry of the next event, S the same swimmer's entry of the evaluated one.
const char* const SqlZrusKopiePostupu =
    "DELETE FROM Prihlasky WHERE ID IN (SELECT T.ID FROM Prihlasky T, Prihlasky S "
    "WHERE T.RozpDiscID = :cil AND S.RozpDiscID = :udalost AND (S.VyssiKolo = :cil OR "
    "T.VyslRozlos IN (:nahradnik, :neurceny)) AND S.KlubID = T.KlubID AND "
    "S.Prijmeni = T.Prijmeni AND S.Jmeno = T.Jmeno AND S.Rocnik = T.Rocnik)";
// Links back to the entry's own event, which is the value an entry holds before any advance.
const char* const SqlZrusOdkazyPostupu = "UPDATE Prihlasky SET VyssiKolo = RozpDiscID "
                                         "WHERE RozpDiscID = :udalost AND VyssiKolo = :cil";

// After event 3 is deleted, entries of 4 move to 3 and those of 5 to 4; rows of 3 itself are not
// touched.
const char* const SqlPosunUdalosti =
    "UPDATE Prihlasky SET RozpDiscID = RozpDiscID-1 WHERE RozpDiscID > :udalost";
const char* const SqlPosunVyssichKol =
    "UPDATE Prihlasky SET VyssiKolo = VyssiKolo-1 WHERE VyssiKolo > :udalost";
// One statement swaps both groups, so no row is moved twice. With a=2 and b=5, rows of 2 go to 5
// and rows of 5 go to 2.
const char* const SqlProhodUdalosti =
    "UPDATE Prihlasky SET RozpDiscID = CASE WHEN RozpDiscID = :a THEN :b ELSE :a END "
    "WHERE RozpDiscID = :a OR RozpDiscID = :b";
const char* const SqlProhodVyssichKol =
    "UPDATE Prihlasky SET VyssiKolo = CASE WHEN VyssiKolo = :a THEN :b ELSE :a END "
    "WHERE VyssiKolo = :a OR VyssiKolo = :b";

// Who may still be withdrawn: a competitor or reserve without a result.
#define ZELVON_ZBYVA_ODHLASIT "VyslCas = 0 AND VyslRozlos IN (:zavodnik, :nahradnik)"
// Every withdrawal sets the letter to 'O' and clears heat and lane; the conditions after WHERE
// differ.
#define ZELVON_ODHLASIT "UPDATE Prihlasky SET VyslRozlos = :odhlaseny, Draha = 0, Rozplavba = 0 "

const char* const SqlOdhlas = ZELVON_ODHLASIT "WHERE ID = :id AND " ZELVON_ZBYVA_ODHLASIT;
// Withdraws every competitor and reserve of the club without a result; returns how many rows
// changed.
const char* const SqlOdhlasKlub = ZELVON_ODHLASIT "WHERE KlubID = :klub AND " ZELVON_ZBYVA_ODHLASIT;
#define ZELVON_ODHLASIT_PLAVCE                                                                     \
    ZELVON_ODHLASIT "WHERE KlubID = :klub AND Prijmeni = :prijmeni AND Jmeno = :jmeno "            \
                    "AND Rocnik = :rocnik AND " ZELVON_ZBYVA_ODHLASIT
// Matches the swimmer by the stored club, names and year texts, in every event or, with the second
// form, in one.
const char* const SqlOdhlasPlavce = ZELVON_ODHLASIT_PLAVCE;
const char* const SqlOdhlasPlavceVUdalosti = ZELVON_ODHLASIT_PLAVCE " AND RozpDiscID = :udalost";

#undef ZELVON_ODHLASIT_PLAVCE
#undef ZELVON_ODHLASIT
#undef ZELVON_ZBYVA_ODHLASIT

// Only a withdrawn row returns to undetermined; any other letter is left as it is.
const char* const SqlZrusOdhlasku =
    "UPDATE Prihlasky SET VyslRozlos = :neurceny WHERE ID = :id AND VyslRozlos = :odhlaseny";
// Withdrawn entries keep their letter; every other row of the event, reserves and advancing ones
// included, becomes undetermined without heat or lane.
const char* const SqlZrusRozlosovani =
    "UPDATE Prihlasky SET VyslRozlos = :neurceny, Draha = 0, Rozplavba = 0 "
    "WHERE RozpDiscID = :udalost AND VyslRozlos <> :odhlaseny";
// An entry with a result is never deleted by this statement.
const char* const SqlOdstran = "DELETE FROM Prihlasky WHERE ID = :id AND VyslCas = 0";
const char* const SqlPlavci = "UPDATE Prihlasky SET PlavecID = :plavci WHERE ID = :id";
// Bound by the caller as :ID, with no condition on the result.
const char* const SqlOdstraneniEditoru = "DELETE FROM Prihlasky WHERE ID = :ID";

// The letters of the withdrawal's statements.
Dotaz& stavyOdhlaseni(Dotaz& q) {
    // Binds the three letters the withdrawal statements name and returns the same Dotaz, so
    // callers can chain further parameters.
    return q("odhlaseny", KodStavu(StavPrihlasky::Odhlaseny))(
        "zavodnik", KodStavu(StavPrihlasky::Zavodnik))("nahradnik",
                                                       KodStavu(StavPrihlasky::Nahradnik));
}

// The stored letter of a status; NULL for Neznamy, which has none.
QVariant kod(StavPrihlasky stav) {
    // A NULL binding, which SqlUloz turns into keeping the stored letter.
    const QString k = KodStavu(stav);
    return k.isEmpty() ? QVariant() : QVariant(k);
}

// The stored list of swimmers: their IDs joined by ";", an empty item for a member without
// one; no swimmer at all is an empty text.
QString textPlavcu(const QList<int>& plavci) {
    // [0, 0] and an empty list give ""; [12, 0, 7] gives "12;;7".
    if (std::all_of(plavci.begin(), plavci.end(), [](int id) { return id == 0; }))
        return QStringLiteral("");
    QStringList polozky;
    for (const int id : plavci)
        polozky.append(id > 0 ? QString::number(id) : QString());
    return polozky.join(u';');
}

// "12;;7" gives [12, 0, 7]; an item that is not a number, or is negative, gives 0; an empty or
// blank text gives an empty list, so stored [0, 0] reads back as [].
QList<int> plavciZTextu(const QString& text) {
    QList<int> plavci;
    if (text.trimmed().isEmpty())
        return plavci;
    for (const QString& polozka : text.split(u';'))
        plavci.append(qMax(0, polozka.trimmed().toInt()));
    return plavci;
}

// The fields of an entry as entered, as SqlVlozZadani and SqlOpravZadani name them.
void nastavZadani(Dotaz& q, const ZadaniPrihlasky& z) {
    // The undetermined letter is bound too; SqlOpravZadani uses it only when the event changes.
    q("klub", z.klubId)("prijmeni", z.prijmeni)("jmeno", z.jmeno)("rocnik", z.rocnik);
    q("cas", z.cas)("udalost", z.rozpDiscId)("neurceny", KodStavu(StavPrihlasky::Neurceny));
}

// "'Z'": a letter as SQL spells it. The letters are single characters without quotes.
QString literal(StavPrihlasky stav) {
    // Built into SQL text rather than bound, for conditions other queries embed.
    return QLatin1Char('\'') + KodStavu(stav) + QLatin1Char('\'');
}

// "X = 'Z'" or "X IN ('Z', 'P')", and their negations.
QString podminka(std::initializer_list<StavPrihlasky> stavy, const QString& sloupec, bool jiny) {
    // ({Zavodnik, Nahradnik}, "P.VyslRozlos", false) gives "P.VyslRozlos IN ('Z', 'N')";
    // ({Odhlaseny}, "VyslRozlos", true) gives "VyslRozlos <> 'O'".
    QStringList pismena;
    for (StavPrihlasky stav : stavy)
        if (stav != StavPrihlasky::Neznamy)
            pismena.append(literal(stav));
    // Neznamy has no letter: no row is of none of the statuses, every row is of another.
    if (pismena.isEmpty())
        return QLatin1String(jiny ? "1" : "0");
    if (pismena.size() == 1)
        return sloupec + QLatin1String(jiny ? " <> " : " = ") + pismena.first();
    return sloupec + QLatin1String(jiny ? " NOT IN (" : " IN (") +
           pismena.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QVariant volitelny(const std::optional<double>& hodnota) {
    // No value binds NULL, so ZadanyCas reads back as none.
    return hodnota ? QVariant(*hodnota) : QVariant();
}

// Every field but the ID, as SqlVloz and SqlUloz name them.
void nastavPole(Dotaz& q, const Prihlaska& p) {
    // Shared by vloz and uloz, so the two name every field the same way.
    q("udalost", p.rozpDiscId)("klub", p.klubId)("prijmeni", p.prijmeni)("jmeno", p.jmeno);
    q("rocnik", p.rocnik)("cas", p.cas)("stav", kod(p.stav))("vyssiKolo", p.vyssiKolo);
    q("rozplavba", p.rozplavba)("draha", p.draha)("vyslCas", p.vyslCas);
    // No splits are an empty text, never a missing one.
    q("mezicasy", p.mezicasy.isNull() ? QStringLiteral("") : p.mezicasy);
    q("rozplPoradi", p.rozplPoradi)("discPoradi", p.discPoradi)("wp", p.wp)("body1", p.body1);
    q("body2", p.body2)("zadany", volitelny(p.zadanyCas))("plavci", textPlavcu(p.plavci));
}

} // namespace

// Only the path is kept; no statement is made until its first use.
RepozitarPrihlasek::RepozitarPrihlasek(const QString& adresarZavodu) : m_adresar(adresarZavodu) {}

RepozitarPrihlasek::~RepozitarPrihlasek() = default;

Dotaz& RepozitarPrihlasek::prikaz(const char* sql) const {
    // Made once per statement and kept for the repository's life; later calls rebind and rerun the
    // same Dotaz.
    std::unique_ptr<Dotaz>& q = m_prikazy[sql];
    if (!q)
        q = std::make_unique<Dotaz>(m_adresar, QString::fromUtf8(sql));
    return *q;
}

// Opens, reads every row and closes again, so the cached statement can be rebound for the next
// call. A NULL ZadanyCas leaves zadanyCas empty.
QList<Prihlaska> RepozitarPrihlasek::nacti(Dotaz& q) const {
    q.otevri();
    QList<Prihlaska> prihlasky;
    prihlasky.reserve(q.pocet());
    for (bool je = q.prvni(); je; je = q.dalsi()) {
        Prihlaska p;
        p.id = q.cislo(QStringLiteral("ID"));
        p.rozpDiscId = q.cislo(QStringLiteral("RozpDiscID"));
        p.klubId = q.cislo(QStringLiteral("KlubID"));
        p.prijmeni = q.text(QStringLiteral("Prijmeni"));
        p.jmeno = q.text(QStringLiteral("Jmeno"));
        p.rocnik = q.text(QStringLiteral("Rocnik"));
        p.cas = q.desetinne(QStringLiteral("Cas"));
        p.stav = StavZKodu(q.text(QStringLiteral("VyslRozlos")));
        p.vyssiKolo = q.cislo(QStringLiteral("VyssiKolo"));
        p.rozplavba = q.cislo(QStringLiteral("Rozplavba"));
        p.draha = q.cislo(QStringLiteral("Draha"));
        p.vyslCas = q.desetinne(QStringLiteral("VyslCas"));
        p.mezicasy = q.text(QStringLiteral("Mezicasy"));
        p.rozplPoradi = q.cislo(QStringLiteral("RozplPoradi"));
        p.discPoradi = q.cislo(QStringLiteral("DiscPoradi"));
        p.wp = q.desetinne(QStringLiteral("WP"));
        p.body1 = q.desetinne(QStringLiteral("Body1"));
        p.body2 = q.desetinne(QStringLiteral("Body2"));
        const QVariant zadany = q.hodnota(QStringLiteral("ZadanyCas"));
        if (!zadany.isNull())
            p.zadanyCas = zadany.toDouble();
        p.plavci = plavciZTextu(q.text(QStringLiteral("PlavecID")));
        prihlasky.append(p);
    }
    q.zavri();
    return prihlasky;
}

// An empty result gives no value, so an ID with no row is not an error.
std::optional<Prihlaska> RepozitarPrihlasek::podleId(int id) const {
    Dotaz& q = prikaz(SqlPodleId);
    const QList<Prihlaska> p = nacti(q("id", id));
    if (p.isEmpty())
        return std::nullopt;
    return p.first();
}

QList<Prihlaska> RepozitarPrihlasek::vUdalosti(int rozpDiscId) const {
    return nacti(prikaz(SqlVUdalosti)("udalost", rozpDiscId));
}

QList<Prihlaska> RepozitarPrihlasek::vUdalosti(int rozpDiscId, StavPrihlasky stav) const {
    return nacti(prikaz(SqlVUdalostiSeStavem)("udalost", rozpDiscId)("stav", kod(stav)));
}

// Only 'Z' rows, ordered by heat, lane and ID.
QList<Prihlaska> RepozitarPrihlasek::zavodniciPodleDrah(int rozpDiscId) const {
    return nacti(
        prikaz(SqlZavodnici)("udalost", rozpDiscId)("stav", KodStavu(StavPrihlasky::Zavodnik)));
}

QList<Prihlaska> RepozitarPrihlasek::klubu(int klubId) const {
    return nacti(prikaz(SqlKlubu)("klub", klubId));
}

// The insert runs first; then the cached last_insert_rowid read gives the new row's ID.
int RepozitarPrihlasek::vloz(const Prihlaska& p) {
    Dotaz& q = prikaz(SqlVloz);
    nastavPole(q, p);
    q.proved();
    Dotaz& posledni = prikaz(SqlPosledniId);
    posledni.otevri();
    const int id = posledni.hodnota(0, 0).toInt();
    posledni.zavri();
    return id;
}

// True when proved() reports above 0 for the row of p.id; the ID itself is never written.
bool RepozitarPrihlasek::uloz(const Prihlaska& p) {
    Dotaz& q = prikaz(SqlUloz);
    nastavPole(q, p);
    return q("id", p.id).proved() > 0;
}

// Neznamy has no letter to store, so it is refused before any write.
bool RepozitarPrihlasek::nastavStav(int id, StavPrihlasky stav) {
    if (stav == StavPrihlasky::Neznamy)
        return false;
    return prikaz(SqlStav)("stav", KodStavu(stav))("id", id).proved() > 0;
}

bool RepozitarPrihlasek::nastavRozplavbu(int id, int rozplavba, int draha) {
    return prikaz(SqlRozplavba)("rozplavba", rozplavba)("draha", draha)("id", id).proved() > 0;
}

// True only when the row still met the withdrawal condition.
bool RepozitarPrihlasek::odhlas(int id) {
    return stavyOdhlaseni(prikaz(SqlOdhlas))("id", id).proved() > 0;
}

int RepozitarPrihlasek::odhlasKlub(int klubId) {
    return stavyOdhlaseni(prikaz(SqlOdhlasKlub))("klub", klubId).proved();
}

int RepozitarPrihlasek::odhlasPlavce(int klubId, const QString& prijmeni, const QString& jmeno,
                                     const QString& rocnik, std::optional<int> rozpDiscId) {
    // The event parameter is bound only for the statement that names it.
    Dotaz& q = stavyOdhlaseni(prikaz(rozpDiscId ? SqlOdhlasPlavceVUdalosti : SqlOdhlasPlavce));
    if (rozpDiscId)
        q("udalost", *rozpDiscId);
    return q("klub", klubId)("prijmeni", prijmeni)("jmeno", jmeno)("rocnik", rocnik).proved();
}

bool RepozitarPrihlasek::zrusOdhlasku(int id) {
    Dotaz& q = prikaz(SqlZrusOdhlasku);
    q("neurceny", KodStavu(StavPrihlasky::Neurceny))("odhlaseny",
                                                     KodStavu(StavPrihlasky::Odhlaseny));
    return q("id", id).proved() > 0;
}

bool RepozitarPrihlasek::odstran(int id) {
    return prikaz(SqlOdstran)("id", id).proved() > 0;
}

// Returns how many rows of the event were reset.
int RepozitarPrihlasek::zrusRozlosovani(int rozpDiscId) {
    Dotaz& q = prikaz(SqlZrusRozlosovani);
    q("neurceny", KodStavu(StavPrihlasky::Neurceny))("odhlaseny",
                                                     KodStavu(StavPrihlasky::Odhlaseny));
    return q("udalost", rozpDiscId).proved();
}

// False when the row has left the event or is no longer a competitor.
bool RepozitarPrihlasek::ulozVysledek(int id, int rozpDiscId, const VysledekPrihlasky& v) {
    Dotaz& q = prikaz(SqlVysledek);
    q("vyslCas", v.vyslCas)("rozplPoradi", v.rozplPoradi)("wp", v.wp);
    q("mezicasy", v.mezicasy.isNull() ? QStringLiteral("") : v.mezicasy);
    q("id", id)("udalost", rozpDiscId)("stav", KodStavu(StavPrihlasky::Zavodnik));
    return q.proved() > 0;
}

bool RepozitarPrihlasek::ulozUpravenyCas(int id, double vyslCas, double wp,
                                         std::optional<double> zadanyCas) {
    return prikaz(SqlUpravenyCas)("vyslCas", vyslCas)("wp", wp)("zadany",
                                                                volitelny(zadanyCas))("id", id)
               .proved() > 0;
}

bool RepozitarPrihlasek::ulozUmisteni(int id, int discPoradi, double body1) {
    return prikaz(SqlUmisteni)("discPoradi", discPoradi)("body1", body1)("id", id).proved() > 0;
}

bool RepozitarPrihlasek::ulozBodyRocniku(int id, double body2) {
    return prikaz(SqlBodyRocniku)("body2", body2)("id", id).proved() > 0;
}

int RepozitarPrihlasek::zrusVyhodnoceni(int rozpDiscId) {
    return prikaz(SqlZrusVyhodnoceni)("udalost", rozpDiscId).proved();
}

int RepozitarPrihlasek::zapomenZadaneCasy(int rozpDiscId) {
    return prikaz(SqlZapomenZadane)("udalost", rozpDiscId).proved();
}

// One query per swimmer, skipping IDs of 0 or below. An entry naming two of the listed swimmers is
// kept once, and the union is then sorted by event and ID, since each query is ordered only within
// itself.
QList<Prihlaska> RepozitarPrihlasek::sPlavci(const QList<int>& plavci) const {
    QList<Prihlaska> prihlasky;
    QSet<int> nalezene;
    for (const int plavec : plavci) {
        if (plavec <= 0)
            continue;
        for (const Prihlaska& p : nacti(prikaz(SqlSPlavcem)("plavec", plavec)))
            if (!nalezene.contains(p.id)) {
                nalezene.insert(p.id);
                prihlasky.append(p);
            }
    }
    std::sort(prihlasky.begin(), prihlasky.end(), [](const Prihlaska& a, const Prihlaska& b) {
        return std::pair(a.rozpDiscId, a.id) < std::pair(b.rozpDiscId, b.id);
    });
    return prihlasky;
}

bool RepozitarPrihlasek::nastavPlavce(int id, const QList<int>& plavci) {
    return prikaz(SqlPlavci)("plavci", textPlavcu(plavci))("id", id).proved() > 0;
}

// A one-off query on the table's columns; true when Prihlasky has a PlavecID column.
bool RepozitarPrihlasek::znaPlavce(const QString& adresarZavodu) {
    return Dotaz::hodnota(adresarZavodu, QStringLiteral("SELECT COUNT(*) FROM "
                                                        "pragma_table_info('Prihlasky') "
                                                        "WHERE name = 'PlavecID'"))
               .toInt() > 0;
}

bool RepozitarPrihlasek::maPlavce(int rozpDiscId, int klubId, const QString& prijmeni,
                                  const QString& jmeno, const QString& rocnik) const {
    Dotaz& q = prikaz(SqlMaPlavce);
    q("udalost", rozpDiscId)("klub", klubId)("prijmeni", prijmeni)("jmeno", jmeno)("rocnik",
                                                                                   rocnik);
    q.otevri();
    // COUNT(*) always gives one row, read from its first column.
    const bool je = q.hodnota(0, 0).toInt() > 0;
    q.zavri();
    return je;
}

int RepozitarPrihlasek::pocetOdkazu(int rozpDiscId) const {
    Dotaz& q = prikaz(SqlPocetOdkazu);
    q("udalost", rozpDiscId).otevri();
    const int n = q.hodnota(0, 0).toInt();
    q.zavri();
    return n;
}

int RepozitarPrihlasek::pocet() const {
    Dotaz& q = prikaz(SqlPocet);
    q.otevri();
    const int n = q.hodnota(0, 0).toInt();
    q.zavri();
    return n;
}

void RepozitarPrihlasek::vlozZadani(const ZadaniPrihlasky& z) {
    Dotaz& q = prikaz(SqlVlozZadani);
    nastavZadani(q, z);
    q.proved();
}

// True when the row of id exists and was changed; a change of event resets its draw and results
// through SqlOpravZadani.
bool RepozitarPrihlasek::opravZadani(int id, const ZadaniPrihlasky& z) {
    Dotaz& q = prikaz(SqlOpravZadani);
    nastavZadani(q, z);
    return q("id", id).proved() > 0;
}

// A new Dotaz owned by vlastnik as its QObject parent, outside the repository's cache.
Dotaz* RepozitarPrihlasek::prikazOdstraneni(const QString& adresarZavodu, QObject* vlastnik) {
    return new Dotaz(adresarZavodu, QString::fromUtf8(SqlOdstraneniEditoru), vlastnik);
}

bool RepozitarPrihlasek::ulozBody(int id, double body1, double body2) {
    return prikaz(SqlUlozBody)("body1", body1)("body2", body2)("id", id).proved() > 0;
}

int RepozitarPrihlasek::zrusBody(int rozpDiscId) {
    return prikaz(SqlZrusBody)("udalost", rozpDiscId).proved();
}

bool RepozitarPrihlasek::oznacPostup(int id, int cil) {
    return prikaz(SqlOznacPostup)("cil", cil)("id", id).proved() > 0;
}

// Copies go first: the DELETE finds them through S.VyssiKolo = :cil, which the second statement
// resets. Returns the number of copies deleted.
int RepozitarPrihlasek::zrusPostup(int rozpDiscId, int cil) {
    Dotaz& kopie = prikaz(SqlZrusKopiePostupu);
    kopie("cil", cil)("udalost", rozpDiscId)("nahradnik", KodStavu(StavPrihlasky::Nahradnik));
    const int n = kopie("neurceny", KodStavu(StavPrihlasky::Neurceny)).proved();
    prikaz(SqlZrusOdkazyPostupu)("udalost", rozpDiscId)("cil", cil).proved();
    return n;
}

// Both columns move, so links to the next round keep pointing at the same events.
void RepozitarPrihlasek::posunZaOdstranenouUdalost(int rozpDiscId) {
    prikaz(SqlPosunUdalosti)("udalost", rozpDiscId).proved();
    prikaz(SqlPosunVyssichKol)("udalost", rozpDiscId).proved();
}

// Both columns swap, so entries that advance keep their target across the swap.
void RepozitarPrihlasek::prohodUdalosti(int a, int b) {
    prikaz(SqlProhodUdalosti)("a", a)("b", b).proved();
    prikaz(SqlProhodVyssichKol)("a", a)("b", b).proved();
}

QString RepozitarPrihlasek::podminkaStavu(std::initializer_list<StavPrihlasky> stavy,
                                          const QString& sloupec) {
    return podminka(stavy, sloupec, false);
}

QString RepozitarPrihlasek::podminkaJinehoStavu(std::initializer_list<StavPrihlasky> stavy,
                                                const QString& sloupec) {
    return podminka(stavy, sloupec, true);
}

// With alias "P": "P.VyslCas = 0 AND P.VyslRozlos IN ('Z', 'N')"; with an empty alias the columns
// go bare. It is the withdrawal rule as literal text for other queries.
QString RepozitarPrihlasek::podminkaKOdhlaseni(const QString& alias) {
    const QString tecka = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return tecka + QStringLiteral("VyslCas = 0 AND ") +
           podminkaStavu({StavPrihlasky::Zavodnik, StavPrihlasky::Nahradnik},
                         tecka + QStringLiteral("VyslRozlos"));
}

// Owns the positional statement; it can be moved but not copied.
RepozitarPrihlasek::CteniLosovani::CteniLosovani(std::unique_ptr<Prikaz> prikaz)
    : m_prikaz(std::move(prikaz)) {}
RepozitarPrihlasek::CteniLosovani::CteniLosovani(CteniLosovani&&) noexcept = default;
RepozitarPrihlasek::CteniLosovani::~CteniLosovani() = default;

bool RepozitarPrihlasek::CteniLosovani::dalsi() {
    return m_prikaz->dalsi();
}
// Each getter reads its column by SloupecLosovani number from the row dalsi moved to.
int RepozitarPrihlasek::CteniLosovani::id() const {
    return m_prikaz->cislo(LId);
}
int RepozitarPrihlasek::CteniLosovani::rozpDiscId() const {
    return m_prikaz->cislo(LUdalost);
}
int RepozitarPrihlasek::CteniLosovani::klubId() const {
    return m_prikaz->cislo(LKlub);
}
QString RepozitarPrihlasek::CteniLosovani::prijmeni() const {
    return m_prikaz->text(LPrijmeni);
}
QString RepozitarPrihlasek::CteniLosovani::jmeno() const {
    return m_prikaz->text(LJmeno);
}
QString RepozitarPrihlasek::CteniLosovani::rocnik() const {
    return m_prikaz->text(LRocnik);
}
double RepozitarPrihlasek::CteniLosovani::cas() const {
    return m_prikaz->desetinne(LCas);
}
StavPrihlasky RepozitarPrihlasek::CteniLosovani::stav() const {
    return StavZKodu(m_prikaz->text(LStav));
}

// No event reads every entry; with one, ?1 is bound before the reader is returned.
RepozitarPrihlasek::CteniLosovani
RepozitarPrihlasek::cteniLosovani(std::optional<int> rozpDiscId) const {
    if (!rozpDiscId)
        return CteniLosovani(std::make_unique<Prikaz>(m_adresar, SqlCteniLosovani));
    auto q = std::make_unique<Prikaz>(m_adresar, SqlCteniLosovaniUdalosti);
    q->vaz(1, *rozpDiscId);
    return CteniLosovani(std::move(q));
}

RepozitarPrihlasek::ZapisLosovani::ZapisLosovani(std::unique_ptr<Prikaz> prikaz)
    : m_prikaz(std::move(prikaz)) {}
RepozitarPrihlasek::ZapisLosovani::ZapisLosovani(ZapisLosovani&&) noexcept = default;
RepozitarPrihlasek::ZapisLosovani::~ZapisLosovani() = default;

// A missing value, or Neznamy for the status, binds NULL, which the statement's IFNULL turns into
// keeping the stored one.
void RepozitarPrihlasek::ZapisLosovani::zapis(int id, std::optional<StavPrihlasky> stav,
                                              std::optional<int> rozplavba,
                                              std::optional<int> draha) {
    Prikaz& q = *m_prikaz;
    if (stav && *stav != StavPrihlasky::Neznamy)
        q.vaz(1, KodStavu(*stav));
    else
        q.vazNull(1);
    if (rozplavba)
        q.vaz(2, *rozplavba);
    else
        q.vazNull(2);
    if (draha)
        q.vaz(3, *draha);
    else
        q.vazNull(3);
    q.vaz(4, id);
    q.proved();
    // Called after every run, so the next zapis binds and runs the same statement again.
    q.znovu();
}

// One writer with one statement for a whole draw; each zapis rebinds all four parameters.
RepozitarPrihlasek::ZapisLosovani RepozitarPrihlasek::zapisLosovani() {
    return ZapisLosovani(std::make_unique<Prikaz>(m_adresar, SqlZapisLosovani));
}
