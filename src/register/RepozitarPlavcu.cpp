/*
 * Reads and writes swimmer rows through Dotaz. Each SQL text is a constant whose %1 is filled with
 * the table name, prefixed by the attached schema when there is one. Reads go through nacti, which
 * turns the rows into Plavec records, and single look-ups take the first one through prvni. Writes
 * bind every field through nastavPole and report whether any row changed. Merging lives in the
 * SloucenDo column, which is NULL for a record that stands for itself; the list queries filter on
 * it, and podleId and totozni resolve it.
 */
#include "register/RepozitarPlavcu.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"

namespace {

// "%1" is the table with its schema ("Plavci" or "Obecne.Plavci").
#define ZELVON_SLOUPCE_PLAVCE                                                                      \
    "SELECT ID, KlubID, Prijmeni, Jmeno, DatumNarozeni, Rocnik, Pohlavi, RegCislo, Narodnost, "    \
    "Poznamka, Neaktivni FROM %1 "
// Names are ordered by Czech collation, with year and ID as tie-breaks, so swimmers with equal
// names keep a stable order.
#define ZELVON_PORADI_PLAVCU " ORDER BY Prijmeni COLLATE CZ, Jmeno COLLATE CZ, Rocnik, ID"

// The subquery maps a merged ID to the ID it was merged into, with COALESCE falling back to the ID
// itself. So a record 7 merged into 3 reads row 3, and an unknown ID yields no row.
const char* const SqlPodleId =
    ZELVON_SLOUPCE_PLAVCE "WHERE ID = (SELECT COALESCE(SloucenDo, ID) FROM %1 WHERE ID = :id)";
// Binding :klub = 0 switches the club filter off, and :neaktivni = 1 lets inactive swimmers
// through.
const char* const SqlKlubu =
    ZELVON_SLOUPCE_PLAVCE "WHERE SloucenDo IS NULL AND (:klub = 0 OR KlubID = :klub) "
                          "AND (:neaktivni = 1 OR Neaktivni = 0)" ZELVON_PORADI_PLAVCU;
// The prefix is matched by comparing the first length(:zacatek) characters in upper case. An empty
// prefix compares '' with '' and so matches every active swimmer.
const char* const SqlHledej = ZELVON_SLOUPCE_PLAVCE
    "WHERE SloucenDo IS NULL AND Neaktivni = 0 AND (:klub = 0 OR KlubID = :klub) "
    "AND substr(UPPER(Prijmeni), 1, length(:zacatek)) = UPPER(:zacatek)" ZELVON_PORADI_PLAVCU;
// Merged records have their number cleared by SqlSluc, which is why they do not appear here even
// without a SloucenDo filter. The first record by ID wins.
const char* const SqlPodleRegCisla =
    ZELVON_SLOUPCE_PLAVCE "WHERE RegCislo = :regCislo AND RegCislo <> '' ORDER BY ID";
// Stored names are trimmed and upper-cased in SQL and the bound ones are trimmed in podleJmena, so
// a stored " Novak" matches a typed "NOVAK ".
const char* const SqlPodleJmena =
    ZELVON_SLOUPCE_PLAVCE "WHERE SloucenDo IS NULL AND UPPER(TRIM(Prijmeni)) = UPPER(:prijmeni) "
                          "AND UPPER(TRIM(Jmeno)) = UPPER(:jmeno) AND Rocnik = :rocnik "
                          "AND (:klub = 0 OR KlubID = :klub) ORDER BY ID";

#undef ZELVON_PORADI_PLAVCU
#undef ZELVON_SLOUPCE_PLAVCE

// Rows that either are the root or point at it directly through SloucenDo.
const char* const SqlTotozni = "SELECT ID FROM %1 WHERE ID = :koren OR SloucenDo = :koren "
                               "ORDER BY ID";
const char* const SqlKoren = "SELECT COALESCE(SloucenDo, ID) FROM %1 WHERE ID = :id";
const char* const SqlVloz =
    "INSERT INTO %1 (KlubID, Prijmeni, Jmeno, DatumNarozeni, Rocnik, Pohlavi, RegCislo, "
    "Narodnost, Poznamka, Neaktivni) VALUES (:klub, :prijmeni, :jmeno, :datum, :rocnik, "
    ":pohlavi, :regCislo, :narodnost, :poznamka, :neaktivni)";
const char* const SqlUloz =
    "UPDATE %1 SET KlubID = :klub, Prijmeni = :prijmeni, Jmeno = :jmeno, DatumNarozeni = :datum, "
    "Rocnik = :rocnik, Pohlavi = :pohlavi, RegCislo = :regCislo, Narodnost = :narodnost, "
    "Poznamka = :poznamka, Neaktivni = :neaktivni WHERE ID = :id AND SloucenDo IS NULL";
const char* const SqlNeaktivni =
    "UPDATE %1 SET Neaktivni = :neaktivni WHERE ID = :id AND SloucenDo IS NULL";
// One statement deletes the record together with every row whose SloucenDo names it.
const char* const SqlOdstran = "DELETE FROM %1 WHERE ID = :id OR SloucenDo = :id";
// Repoints odchazi, and every record that pointed at it, straight at zustava, and clears their
// registration numbers.
const char* const SqlSluc = "UPDATE %1 SET SloucenDo = :zustava, RegCislo = '' "
                            "WHERE ID = :odchazi OR SloucenDo = :odchazi";

// Never NULL: an empty text is stored for an empty one.
QString text(const QString& t) {
    return t.isNull() ? QStringLiteral("") : t;
}

void nastavPole(Dotaz& q, const Plavec& p) {
    q("klub", p.klubId)("prijmeni", text(p.prijmeni))("jmeno", text(p.jmeno));
    // Without a valid date an empty QVariant is bound, which nacti reads back as a null date,
    // meaning a year-only birth.
    q("datum", p.datumNarozeni.isValid() ? QVariant(p.datumNarozeni) : QVariant());
    q("rocnik", p.rocnik)("pohlavi", KodPohlavi(p.pohlavi))("regCislo", text(p.regCislo));
    q("narodnost", text(p.narodnost))("poznamka", text(p.poznamka))("neaktivni", p.neaktivni);
}

// Opens the query, copies each row into a Plavec in query order and closes the query again; room
// is reserved up front from q.pocet().
QList<Plavec> nacti(Dotaz& q) {
    q.otevri();
    QList<Plavec> plavci;
    plavci.reserve(q.pocet());
    for (bool je = q.prvni(); je; je = q.dalsi()) {
        Plavec p;
        p.id = q.cislo(QStringLiteral("ID"));
        p.klubId = q.cislo(QStringLiteral("KlubID"));
        p.prijmeni = q.text(QStringLiteral("Prijmeni"));
        p.jmeno = q.text(QStringLiteral("Jmeno"));
        // A NULL DatumNarozeni keeps the default null QDate.
        if (!q.hodnota(QStringLiteral("DatumNarozeni")).isNull())
            p.datumNarozeni = q.datum(QStringLiteral("DatumNarozeni"));
        p.rocnik = q.cislo(QStringLiteral("Rocnik"));
        // An empty or unknown letter becomes Neurceno.
        p.pohlavi = PohlaviZKodu(q.text(QStringLiteral("Pohlavi")));
        p.regCislo = q.text(QStringLiteral("RegCislo"));
        p.narodnost = q.text(QStringLiteral("Narodnost"));
        p.poznamka = q.text(QStringLiteral("Poznamka"));
        p.neaktivni = q.logicka(QStringLiteral("Neaktivni"));
        plavci.append(p);
    }
    q.zavri();
    return plavci;
}

std::optional<Plavec> prvni(const QList<Plavec>& plavci) {
    if (plavci.isEmpty())
        return std::nullopt;
    return plavci.first();
}

} // namespace

RepozitarPlavcu::RepozitarPlavcu(const QString& adresarObecne) : m_adresar(adresarObecne) {}

RepozitarPlavcu::RepozitarPlavcu(const QString& adresarZavodu, const QString& adresarObecne)
    : m_adresar(adresarZavodu), m_schema(QStringLiteral("Obecne.")) {
    Databaze::pripoj(adresarZavodu, QStringLiteral("Obecne"), adresarObecne);
}

QString RepozitarPlavcu::sql(const char* text) const {
    // QString::arg fills every %1 in the text, so the subqueries in SqlPodleId and the other
    // statements get the same table name.
    return QString::fromUtf8(text).arg(m_schema + QStringLiteral("Plavci"));
}

std::optional<Plavec> RepozitarPlavcu::podleId(int id) const {
    Dotaz q(m_adresar, sql(SqlPodleId));
    return prvni(nacti(q("id", id)));
}

QList<Plavec> RepozitarPlavcu::klubu(int klubId, bool iNeaktivni) const {
    Dotaz q(m_adresar, sql(SqlKlubu));
    return nacti(q("klub", klubId)("neaktivni", iNeaktivni));
}

QList<Plavec> RepozitarPlavcu::hledej(const QString& zacatek, int klubId) const {
    Dotaz q(m_adresar, sql(SqlHledej));
    return nacti(q("klub", klubId)("zacatek", zacatek.trimmed()));
}

std::optional<Plavec> RepozitarPlavcu::podleRegCisla(const QString& regCislo) const {
    // A blank number is answered without a query, so empty registration numbers never match one
    // another.
    if (regCislo.trimmed().isEmpty())
        return std::nullopt;
    Dotaz q(m_adresar, sql(SqlPodleRegCisla));
    return prvni(nacti(q("regCislo", regCislo.trimmed())));
}

QList<Plavec> RepozitarPlavcu::podleJmena(const QString& prijmeni, const QString& jmeno, int rocnik,
                                          int klubId) const {
    Dotaz q(m_adresar, sql(SqlPodleJmena));
    q("prijmeni", prijmeni.trimmed())("jmeno", jmeno.trimmed())("rocnik", rocnik);
    return nacti(q("klub", klubId));
}

QList<int> RepozitarPlavcu::totozni(int id) const {
    // First finds the root, COALESCE(SloucenDo, ID), of the given row. An unknown ID gives no
    // valid value, and the result is then an empty list.
    const QVariant koren = Dotaz::hodnota(m_adresar, sql(SqlKoren), {{QStringLiteral("id"), id}});
    if (!koren.isValid())
        return {};
    Dotaz q(m_adresar, sql(SqlTotozni));
    // Example: after 7 was merged into 3, totozni(7) finds root 3 and then lists 3 and 7.
    q("koren", koren.toInt()).otevri();
    QList<int> vsechna;
    for (bool je = q.prvni(); je; je = q.dalsi())
        vsechna.append(q.cislo(QStringLiteral("ID")));
    return vsechna;
}

int RepozitarPlavcu::vloz(const Plavec& p) {
    Dotaz q(m_adresar, sql(SqlVloz));
    nastavPole(q, p);
    q.proved();
    // The new ID comes from SQLite's last_insert_rowid(), which reports the latest insert on the
    // connection.
    return Dotaz::hodnota(m_adresar, QStringLiteral("SELECT last_insert_rowid()")).toInt();
}

bool RepozitarPlavcu::uloz(const Plavec& p) {
    Dotaz q(m_adresar, sql(SqlUloz));
    nastavPole(q, p);
    // The SloucenDo IS NULL condition in SqlUloz makes a merged record change no row, so the
    // result is false for it.
    return q("id", p.id).proved() > 0;
}

bool RepozitarPlavcu::nastavNeaktivni(int id, bool neaktivni) {
    Dotaz q(m_adresar, sql(SqlNeaktivni));
    // Like uloz, a merged or unknown ID changes nothing and gives false.
    return q("neaktivni", neaktivni)("id", id).proved() > 0;
}

bool RepozitarPlavcu::odstran(int id) {
    Dotaz q(m_adresar, sql(SqlOdstran));
    return q("id", id).proved() > 0;
}

bool RepozitarPlavcu::sluc(int zustava, int odchazi) {
    // Merging a record into itself would make it point at itself, so it is refused without a
    // query.
    if (zustava == odchazi)
        return false;
    Dotaz q(m_adresar, sql(SqlSluc));
    return q("zustava", zustava)("odchazi", odchazi).proved() > 0;
}
