#include "store/Schema.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Field types: integer INTEGER, float REAL, text TEXT (lengths are kept by the windows),
// date TEXT 'yyyy-MM-dd', logical INTEGER 0/1.
const char* const SqlZavody = R"(CREATE TABLE Zavody (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  NazevZavodu TEXT,
  DatumOd TEXT,
  DatumDo TEXT,
  DelkaBazenu INTEGER,
  PocetDrah INTEGER,
  PocetDesMist INTEGER,
  TypDoplNahr INTEGER,
  Adresar TEXT))";

// Columns the meets register gained after its first version: a new register is created
// with them, an older one gets them added with these defaults when it is opened, so that
// its rows stay as they were. A column added to Zavody goes here, never into SqlZavody.
struct DoplnenySloupec {
    const char* jmeno;
    const char* definice;
};
const DoplnenySloupec DoplneneSloupceZavodu[] = {
    {"Misto", "TEXT NOT NULL DEFAULT ''"},   // the city where the meet is held
    {"Stat", "TEXT NOT NULL DEFAULT 'CZE'"}, // its nation as a three-letter code
    // The number of the pool's first lane in the files of its timing system, -1 not said.
    {"PrvniDrahaCasomiry", "INTEGER NOT NULL DEFAULT -1"},
    // The organiser's name and the kind of timing (as Lenex names it), for exchange files.
    {"Poradatel", "TEXT NOT NULL DEFAULT ''"},
    {"Casomira", "TEXT NOT NULL DEFAULT 'AUTOMATIC'"},
};

const char* const SqlKluby = R"(CREATE TABLE Kluby (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Zkratka TEXT,
  Nazev TEXT,
  Ulice TEXT,
  Cislo INTEGER,
  Mesto TEXT,
  PSC INTEGER,
  KontaktOsoba TEXT,
  Telefon1 TEXT,
  Telefon2 TEXT,
  Fax TEXT,
  Email TEXT,
  WWW TEXT,
  Poznamka TEXT,
  Odstranen INTEGER NOT NULL DEFAULT 0))";

// Columns the register's clubs gained for exchange files: the federation's club code and
// the club's nation (three letters), both '' when not known.
const DoplnenySloupec DoplneneSloupceKlubu[] = {
    {"Kod", "TEXT NOT NULL DEFAULT ''"},
    {"Narodnost", "TEXT NOT NULL DEFAULT ''"},
};

const char* const SqlKategorie = R"(CREATE TABLE Kategorie (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nazev TEXT,
  Typ INTEGER,
  Rocnik INTEGER,
  RocnikText TEXT,
  BodTabulka TEXT,
  Odstranena INTEGER NOT NULL DEFAULT 0))";

const char* const SqlDiscipliny = R"(CREATE TABLE Discipliny (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Delka INTEGER,
  DelkaText TEXT,
  StylID INTEGER,
  PocetMezicasu INTEGER,
  PocetBodovanych INTEGER,
  Mezicasy TEXT,
  StafetaPocet INTEGER,
  Odstranena INTEGER NOT NULL DEFAULT 0))";

const char* const SqlStyly = R"(CREATE TABLE Styly (
  ID INTEGER PRIMARY KEY,
  Zkratka TEXT,
  Popis TEXT))";

const char* const SqlBodTabulka = R"(CREATE TABLE BodTabulka (
  DelkaBazenu INTEGER,
  DelkaTrate INTEGER,
  Styl TEXT,
  Kategorie TEXT,
  BZ REAL,
  CasovyPredel REAL,
  BodHodnotaPredelu INTEGER,
  Mocnitel REAL,
  PRIMARY KEY (DelkaBazenu, DelkaTrate, Styl, Kategorie)))";

const char* const SqlRDList = R"(CREATE TABLE RDList (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nazev TEXT,
  FileName TEXT))";

const char* const SqlPrihlasky = R"(CREATE TABLE Prihlasky (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  KlubID INTEGER,
  Prijmeni TEXT,
  Jmeno TEXT,
  Rocnik TEXT,
  Cas REAL,
  VyslRozlos TEXT,
  RozpDiscID INTEGER,
  VyssiKolo INTEGER,
  Rozplavba INTEGER NOT NULL DEFAULT 0,
  Draha INTEGER NOT NULL DEFAULT 0,
  VyslCas REAL NOT NULL DEFAULT 0,
  Mezicasy TEXT NOT NULL DEFAULT '',
  RozplPoradi INTEGER NOT NULL DEFAULT 0,
  DiscPoradi INTEGER NOT NULL DEFAULT 0,
  WP REAL NOT NULL DEFAULT 0,
  Body1 REAL NOT NULL DEFAULT 0,
  Body2 REAL NOT NULL DEFAULT 0))";

// Columns the entries of a meet gained after their first version, as for Zavody above: a new
// meet database is created with them, an older one gets them when it is opened.
const DoplnenySloupec DoplneneSloupcePrihlasek[] = {
    // The time typed for a lane before the heat check's automatic adjustment changed it; NULL
    // when the stored time is the typed one. Cleared by a new save and by the evaluation.
    {"ZadanyCas", "REAL"},
    // The register's swimmers of the entry (Plavci.ID): one for a swimmer, a semicolon list
    // in member order for a relay, an empty item for a member without one. The entry keeps
    // its own names and years; the link only says who they are.
    {"PlavecID", "TEXT NOT NULL DEFAULT ''"},
};

const char* const SqlIndexPrihlasky =
    "CREATE INDEX PrihlaskyRozpDisc ON Prihlasky (RozpDiscID, VyslRozlos)";

// Columns a meet's schedule gained with sessions and start times; the templates keep
// the first version (sqlRozpisDisciplin).
const DoplnenySloupec DoplneneSloupceRozpisu[] = {
    // The number of the event's session; 0 is the last session (a new event, or a meet
    // without sessions).
    {"CastZavodu", "INTEGER NOT NULL DEFAULT 0"},
    {"Prestavka", "INTEGER NOT NULL DEFAULT 0"}, // a break after the event, in seconds
    // When its results were last saved or evaluated ('yyyy-MM-ddTHH:mm:ss'); NULL: never.
    {"Odplavano", "TEXT"},
};

// A meet's sessions, its change-over intervals (one row) and the standard swim times of
// heats without entry times. A meet without sessions is swum in one on its first day.
const char* const SqlCastiZavodu = R"(CREATE TABLE CastiZavodu (
  Cislo INTEGER PRIMARY KEY,
  Datum TEXT,
  Rozcvicka TEXT,
  Zacatek TEXT,
  Nazev TEXT NOT NULL DEFAULT ''))";

const char* const SqlIntervalyZavodu = R"(CREATE TABLE IntervalyZavodu (
  ID INTEGER PRIMARY KEY CHECK (ID = 1),
  MeziRozplavbami INTEGER NOT NULL DEFAULT 30,
  MeziDisciplinami INTEGER NOT NULL DEFAULT 60))";

const char* const SqlStandardniCasy = R"(CREATE TABLE StandardniCasy (
  Delka INTEGER PRIMARY KEY,
  Sekundy INTEGER NOT NULL))";

// The swimmers of the register. DatumNarozeni is the full date ('yyyy-MM-dd'), NULL where
// only the year (Rocnik, always given) is known; Pohlavi 'M', 'F' or '' (not known yet);
// RegCislo the registration number, '' when none, else unique. A record merged into
// another keeps its ID for the entries of other meets that still name it: SloucenDo points
// to the record that stands for it, and lists leave it out.
const char* const SqlPlavci = R"(CREATE TABLE Plavci (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  KlubID INTEGER NOT NULL DEFAULT 0,
  Prijmeni TEXT NOT NULL DEFAULT '',
  Jmeno TEXT NOT NULL DEFAULT '',
  DatumNarozeni TEXT,
  Rocnik INTEGER NOT NULL DEFAULT 0,
  Pohlavi TEXT NOT NULL DEFAULT '',
  RegCislo TEXT NOT NULL DEFAULT '',
  Narodnost TEXT NOT NULL DEFAULT 'CZE',
  Poznamka TEXT NOT NULL DEFAULT '',
  Neaktivni INTEGER NOT NULL DEFAULT 0,
  SloucenDo INTEGER))";

const char* const SqlIndexPlavciRegCislo =
    "CREATE UNIQUE INDEX PlavciRegCislo ON Plavci (RegCislo) WHERE RegCislo <> ''";
const char* const SqlIndexPlavciKlub = "CREATE INDEX PlavciKlub ON Plavci (KlubID)";

const char* const SqlUmisteniBody = R"(CREATE TABLE UmisteniBody (
  Umisteni INTEGER PRIMARY KEY,
  BodyKategorie INTEGER,
  BodySubkategorie INTEGER))";

void proved(const QString& adresar, const QString& sql, const QVariantMap& parametry = {}) {
    Dotaz::proved(adresar, sql, parametry);
}

// Creates the table (and what comes with it) only when the database lacks it.
bool zalozTabulku(const QString& adresar, const QString& tabulka, const QStringList& prikazy) {
    if (Databaze::maTabulku(adresar, tabulka))
        return false;
    for (const QString& sql : prikazy)
        proved(adresar, sql);
    return true;
}

void zalozStyly(const QString& adresar) {
    if (!zalozTabulku(adresar, QStringLiteral("Styly"), {QString::fromUtf8(SqlStyly)}))
        return;
    const QList<QPair<QString, QString>> styly = {
        {QStringLiteral("VZ"), QStringLiteral("volný způsob")},
        {QStringLiteral("Z"), QStringLiteral("znak")},
        {QStringLiteral("P"), QStringLiteral("prsa")},
        {QStringLiteral("M"), QStringLiteral("motýlek")},
        {QStringLiteral("PZ"), QStringLiteral("polohový závod")}};
    Dotaz q(adresar, QStringLiteral(
                         "INSERT INTO Styly (ID, Zkratka, Popis) VALUES (:id, :zkratka, :popis)"));
    for (int i = 0; i < styly.size(); ++i) {
        q.nastavParametr("id", i + 1);
        q.nastavParametr("zkratka", styly[i].first);
        q.nastavParametr("popis", styly[i].second);
        q.proved();
    }
}

QString zkratkaStylu(const QString& anglicky) {
    if (anglicky == QLatin1String("FREE"))
        return QStringLiteral("VZ");
    if (anglicky == QLatin1String("BACK"))
        return QStringLiteral("Z");
    if (anglicky == QLatin1String("BREAST"))
        return QStringLiteral("P");
    if (anglicky == QLatin1String("FLY"))
        return QStringLiteral("M");
    if (anglicky == QLatin1String("MEDLEY"))
        return QStringLiteral("PZ");
    return {};
}

// The points table from the shipped base times: BZ = 10 x base time in seconds, the
// threshold is the base time in the packed form, worth 1000 points, exponent 3.
void zalozBodTabulku(const QString& adresar) {
    if (!zalozTabulku(adresar, QStringLiteral("BodTabulka"), {QString::fromUtf8(SqlBodTabulka)}))
        return;
    QFile soubor(QStringLiteral(":/data/base_times.csv"));
    if (!soubor.open(QIODevice::ReadOnly))
        throw ChybaDb(QStringLiteral("Chybí vestavěná tabulka základních časů."));
    const QStringList radky = QString::fromUtf8(soubor.readAll()).split(u'\n', Qt::SkipEmptyParts);
    Dotaz q(adresar,
            QStringLiteral("INSERT INTO BodTabulka (DelkaBazenu, DelkaTrate, Styl, Kategorie, BZ, "
                           "CasovyPredel, BodHodnotaPredelu, Mocnitel) VALUES (:bazen, :trat, "
                           ":styl, :kat, :bz, :predel, 1000, 3)"));
    for (int i = 1; i < radky.size(); ++i) {
        const QStringList pole = radky.at(i).trimmed().split(u',');
        if (pole.size() < 5)
            continue;
        const QString styl = zkratkaStylu(pole.at(2));
        const double sekundy = pole.at(4).toDouble();
        if (styl.isEmpty() || sekundy <= 0)
            continue;
        const qint64 cele = qint64(sekundy);
        const double packed = double((cele / 60) * 100 + cele % 60) + (sekundy - double(cele));
        q.nastavParametr("bazen", pole.at(0).toInt());
        q.nastavParametr("trat", pole.at(1).toInt());
        q.nastavParametr("styl", styl);
        q.nastavParametr("kat", pole.at(3) == QLatin1String("F") ? QStringLiteral("Z")
                                                                 : QStringLiteral("M"));
        q.nastavParametr("bz", sekundy * 10.0);
        q.nastavParametr("predel", qRound64(packed * 100.0) / 100.0);
        q.proved();
    }
}

// Points for places 1 to 8 of an event, and within a year of birth.
void zalozUmisteniBody(const QString& adresar) {
    if (!zalozTabulku(adresar, QStringLiteral("UmisteniBody"),
                      {QString::fromUtf8(SqlUmisteniBody)}))
        return;
    const int body[] = {9, 7, 6, 5, 4, 3, 2, 1};
    Dotaz q(adresar,
            QStringLiteral("INSERT INTO UmisteniBody (Umisteni, BodyKategorie, BodySubkategorie) "
                           "VALUES (:misto, :body, :body)"));
    for (int i = 0; i < 8; ++i) {
        q.nastavParametr("misto", i + 1);
        q.nastavParametr("body", body[i]);
        q.proved();
    }
}

QStringList sloupceTabulky(const QString& adresar, const QString& tabulka) {
    Dotaz q(adresar, QStringLiteral("SELECT name FROM pragma_table_info(:tabulka)"));
    q("tabulka", tabulka).otevri();
    QStringList sloupce;
    for (bool je = q.prvni(); je; je = q.dalsi())
        sloupce.append(q.text(QStringLiteral("name")));
    return sloupce;
}

// The columns that the table of an older file lacks, added with their defaults; rows kept.
template <qsizetype N>
void doplnSloupce(const QString& adresar, const QString& tabulka,
                  const DoplnenySloupec (&doplnene)[N]) {
    const QStringList ma = sloupceTabulky(adresar, tabulka);
    for (const DoplnenySloupec& s : doplnene)
        if (!ma.contains(QLatin1String(s.jmeno), Qt::CaseInsensitive))
            proved(adresar, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                .arg(tabulka, QLatin1String(s.jmeno), QLatin1String(s.definice)));
}

// A missing table is created with the columns added later; an existing one gets those it
// lacks.
template <qsizetype N>
void zalozSDoplnenymi(const QString& adresar, const QString& tabulka, const char* sqlTabulky,
                      const DoplnenySloupec (&doplnene)[N], const QStringList& dalsiPrikazy = {}) {
    QString sql = QString::fromUtf8(sqlTabulky);
    sql.chop(1);
    for (const DoplnenySloupec& s : doplnene)
        sql += QStringLiteral(",\n  %1 %2").arg(QLatin1String(s.jmeno), QLatin1String(s.definice));
    sql += u')';
    if (!zalozTabulku(adresar, tabulka, QStringList{sql} + dalsiPrikazy))
        doplnSloupce(adresar, tabulka, doplnene);
}

// Sessions and start times: the schedule's columns and the tables, created or added.
void zalozCasti(const QString& adresar) {
    doplnSloupce(adresar, QStringLiteral("RozpisDisciplin"), DoplneneSloupceRozpisu);
    zalozTabulku(adresar, QStringLiteral("CastiZavodu"), {QString::fromUtf8(SqlCastiZavodu)});
    zalozTabulku(adresar, QStringLiteral("IntervalyZavodu"),
                 {QString::fromUtf8(SqlIntervalyZavodu)});
    zalozTabulku(adresar, QStringLiteral("StandardniCasy"), {QString::fromUtf8(SqlStandardniCasy)});
}

void zalozMeetTabulky(const QString& adresar) {
    zalozTabulku(adresar, QStringLiteral("RozpisDisciplin"),
                 {Schema::sqlRozpisDisciplin(QStringLiteral("RozpisDisciplin"))});
    zalozCasti(adresar);
    zalozSDoplnenymi(adresar, QStringLiteral("Prihlasky"), SqlPrihlasky, DoplneneSloupcePrihlasek,
                     {QString::fromUtf8(SqlIndexPrihlasky)});
    zalozUmisteniBody(adresar);
}

void zalozZavody(const QString& adresar) {
    zalozSDoplnenymi(adresar, QStringLiteral("Zavody"), SqlZavody, DoplneneSloupceZavodu);
}

void zajistiAdresar(const QString& cesta) {
    if (!QDir().mkpath(cesta))
        throw ChybaDb(
            QStringLiteral("Nelze vytvořit adresář %1.").arg(QDir::toNativeSeparators(cesta)));
}

void zkopirujNeexistujici(const QString& zdroj, const QString& cil) {
    if (QFileInfo::exists(cil))
        return;
    if (!QFile::copy(zdroj, cil))
        throw ChybaDb(
            QStringLiteral("Nelze vytvořit soubor %1.").arg(QDir::toNativeSeparators(cil)));
    QFile::setPermissions(cil, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                   QFile::ReadOther);
}

} // namespace

namespace Schema {

QString sqlRozpisDisciplin(const QString& tabulka) {
    return QStringLiteral(R"(CREATE TABLE %1 (
  ID INTEGER PRIMARY KEY,
  DisciplinaID INTEGER,
  KategorieID INTEGER,
  PocetZav1 INTEGER NOT NULL DEFAULT 0,
  PocetZav2 INTEGER NOT NULL DEFAULT 0,
  PocetZav3 INTEGER NOT NULL DEFAULT 0,
  PocetNahr1 INTEGER NOT NULL DEFAULT 0,
  PocetNahr2 INTEGER NOT NULL DEFAULT 0,
  PocetNahr3 INTEGER NOT NULL DEFAULT 0,
  TypDiscipliny INTEGER NOT NULL DEFAULT 0,
  Rozlosovani INTEGER NOT NULL DEFAULT 0,
  CasLimit REAL NOT NULL DEFAULT 0,
  PocetMezicasu INTEGER NOT NULL DEFAULT 0,
  PocetBodovanych INTEGER NOT NULL DEFAULT 0,
  Mezicasy TEXT NOT NULL DEFAULT '',
  Vynechat INTEGER NOT NULL DEFAULT 0))")
        .arg(tabulka);
}

void doplnDatabaziZavodu(const QString& adresarZavodu) {
    Transakce t(adresarZavodu);
    doplnSloupce(adresarZavodu, QStringLiteral("Prihlasky"), DoplneneSloupcePrihlasek);
    zalozCasti(adresarZavodu);
    t.potvrd();
}

void zalozData(const QString& program) {
    const QDir p(program);
    const QString obecne = p.filePath(QStringLiteral("Obecne"));
    const QString zavody = p.filePath(QStringLiteral("Zavody"));
    const QString empty = p.filePath(QStringLiteral("Empty"));
    const QString discList = p.filePath(QStringLiteral("DiscList"));
    for (const QString& a : {obecne, zavody, empty, discList}) {
        zajistiAdresar(a);
        Databaze::zalozDatabazi(a);
    }

    // Each database is laid out whole or not at all.
    {
        Transakce t(obecne);
        zalozSDoplnenymi(obecne, QStringLiteral("Kluby"), SqlKluby, DoplneneSloupceKlubu);
        zalozTabulku(obecne, QStringLiteral("Kategorie"), {QString::fromUtf8(SqlKategorie)});
        zalozTabulku(obecne, QStringLiteral("Discipliny"), {QString::fromUtf8(SqlDiscipliny)});
        // A register of an older version gains the swimmers when it is opened.
        zalozTabulku(obecne, QStringLiteral("Plavci"),
                     {QString::fromUtf8(SqlPlavci), QString::fromUtf8(SqlIndexPlavciRegCislo),
                      QString::fromUtf8(SqlIndexPlavciKlub)});
        zalozStyly(obecne);
        zalozBodTabulku(obecne);
        t.potvrd();
    }
    {
        Transakce t(zavody);
        zalozZavody(zavody);
        t.potvrd();
    }
    {
        Transakce t(empty);
        zalozMeetTabulky(empty);
        t.potvrd();
    }
    {
        Transakce t(discList);
        zalozTabulku(discList, QStringLiteral("RDList"), {QString::fromUtf8(SqlRDList)});
        // A template row without its table was left by an interrupted creation of an older
        // version; it cannot be opened and would keep its name taken.
        proved(discList, QStringLiteral("DELETE FROM RDList WHERE FileName IS NULL OR NOT EXISTS "
                                        "(SELECT 1 FROM sqlite_master WHERE type = 'table' "
                                        "AND name = RDList.FileName COLLATE NOCASE)"));
        t.potvrd();
    }

    // The help is shown from the program's resources; a help.htm an older version left here
    // is no longer read, and stays.
    zkopirujNeexistujici(QStringLiteral(":/data/diskvalifikace.dat"),
                         p.filePath(QStringLiteral("diskvalifikace.dat")));
}

} // namespace Schema
