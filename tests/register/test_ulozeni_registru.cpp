// Storing categories, disciplines and clubs with the register's rules, without windows: the
// refusals with their texts, boxes and focus, the stored rows, editing and engine failures.
#include "Fixture.h"
#include "TestProstredi.h"
#include "register/UlozeniRegistru.h"
#include "store/Dotaz.h"
#include "store/Editace.h"
#include "store/Tabulky.h"

#include <QtTest>

using namespace Registr;

namespace {

// A fixed moment for PevneHodiny; the category rows expect the year bounds 1910-2008 under this
// clock.
const QDateTime Rok2010(QDate(2010, 6, 1), QTime(12, 0));
// Expected refusal texts for clubs, compared character for character with the save's single
// warning.
const QString Duplicitni = "Stejná zkratka už je v databázi zadána. Zadejte novou zkratku.";
const QString BezZkratky = "Není zadána zkratka klubu, která je nutná pro založení záznamu.";

// Counts every row of the table, rows flagged as removed included, so a refused save shows up as
// an unchanged count.
int pocet(TData& d, const QString& tabulka) {
    return Dotaz::hodnota(d.cestaObecne(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabulka))
        .toInt();
}

// Reads the row with this ID from the shared database into a map keyed by the field names the
// query reports. Tests compare single columns of it, or whole snapshots taken before and after a
// save.
QVariantMap nacti(TData& d, const QString& tabulka, int id) {
    Dotaz q(d.cestaObecne(), QStringLiteral("SELECT * FROM %1 WHERE ID = :id").arg(tabulka));
    q.nastavParametr("id", id);
    q.otevri();
    QVariantMap r;
    for (const QString& p : q.pole())
        r.insert(p, q.hodnota(p));
    return r;
}

// A refusal: nothing stored, one warning with the text, the focus where asked.
void overOdmitnuti(const Ulozeni& u, const QString& text, Pole pole) {
    QVERIFY(!u.ulozeno());
    QVERIFY(u.vysledek.selhalo());
    QCOMPARE(u.vysledek.texty(), QStringList{text});
    // Reached only after the texts matched a one-item list, so first() has an entry to read.
    QCOMPARE(u.vysledek.hlaseni().first().podani, VysledekOperace::Podani::Varovani);
    QCOMPARE(u.pole, pole);
}

} // namespace

// Calls UlozKategorii, UlozDisciplinu and UlozKlub directly against a temporary database. Each
// test makes its own DocasnyProgram, and its checks rely only on the rows it adds itself.
class TestUlozeniRegistru : public QObject {
    Q_OBJECT
private slots:
    void kategorie_data();
    void kategorie();
    void opravaKategorie();
    void bezRezimuNicNeulozi();

    void disciplina_data();
    void disciplina();
    void opravaDiscipliny();

    void klub_data();
    void klub();
    void opravaKlubuSvouZkratkou();
    void kodANarodnostKlubu();
    void cislaATextyKlubu();

    void chybaEnginu_data();
    void chybaEnginu();
};

// Rows give the category type and year, the expected refusal text (empty when the save must
// succeed), the focus field, and the stored RocnikText and Rocnik; the last two are unused for
// refusals. Type 1 reads 'a starší', type 2 'a mladší', type 4 spans two years and type 5 three,
// so 1998 gives '1998 - 2000'.
void TestUlozeniRegistru::kategorie_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("rok");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("rocnikText");
    QTest::addColumn<int>("rocnik");
    // Pole values go in as int because the column is int; kategorie() turns them back with
    // Pole(pole).
    const int rocnik = int(Pole::Rocnik);
    const int nazev = int(Pole::Nazev);
    const int zadne = int(Pole::Zadne);
    QTest::newRow("dolni mez 1910") << 1 << 1910 << "Veteráni"
                                    << "" << zadne << "1910 a starší" << 1910;
    QTest::newRow("horni mez 2008") << 2 << 2008 << "Žáci"
                                    << "" << zadne << "2008 a mladší" << 2008;
    QTest::newRow("1909 mimo") << 1 << 1909 << "Veteráni"
                               << "Ročník mimo rozsah (1910-2008)!" << rocnik << "" << 0;
    QTest::newRow("2009 mimo") << 3 << 2009 << "Žáci"
                               << "Ročník mimo rozsah (1910-2008)!" << rocnik << "" << 0;
    // Type 0 skips the year check: year 5 is stored unchanged and RocnikText stays empty.
    QTest::newRow("bez omezeni rok netestuje") << 0 << 5 << "Open"
                                               << "" << zadne << "" << 5;
    QTest::newRow("jen mezery") << 3 << 1990 << "   "
                                << "Zadejte platný název kategorie" << nazev << "" << 0;
    // Year 1800 with an empty name yields the year text and the Rocnik focus, which shows that the
    // year is checked before the name.
    QTest::newRow("rok se testuje pred nazvem")
        << 3 << 1800 << ""
        << "Ročník mimo rozsah (1910-2008)!" << rocnik << "" << 0;
    // Blank-only names are refused, yet ' Ab ' is stored with its spaces, so trimming serves the
    // check only. Type 3 gives the year followed by a space.
    QTest::newRow("mezery kolem zustanou") << 3 << 1992 << " Ab "
                                           << "" << zadne << "1992 " << 1992;
    QTest::newRow("dva rocniky") << 4 << 1990 << "Dorost"
                                 << "" << zadne << "1990 - 1991" << 1990;
    QTest::newRow("tri rocniky") << 5 << 1998 << "Žactvo"
                                 << "" << zadne << "1998 - 2000" << 1998;
}

void TestUlozeniRegistru::kategorie() {
    QFETCH(int, typ);
    QFETCH(int, rok);
    QFETCH(QString, nazev);
    QFETCH(QString, zprava);
    QFETCH(int, pole);
    QFETCH(QString, rocnikText);
    QFETCH(int, rocnik);

    DocasnyProgram program;
    TData& d = program.data();
    // Keeps the clock at the same moment for the save in every row.
    PevneHodiny hodiny(Rok2010);
    // Collects any message the code would show to the user; the check below expects none.
    ZachytZpravy zpravy;
    UdajeKategorie k;
    k.nazev = nazev;
    k.typ = typ;
    k.rocnik = rok;
    k.bodTabulka = "Z";
    // Adding mode, so a successful save inserts one row.
    const Ulozeni u = UlozKategorii(d.cestaObecne(), Editace::Pridavani, k);
    // The logic never talks to the user.
    QVERIFY(zpravy.zaznamy.isEmpty());

    // A non-empty expected text means the save must be refused and the table must stay empty.
    if (!zprava.isEmpty()) {
        overOdmitnuti(u, zprava, Pole(pole));
        QCOMPARE(pocet(d, "Kategorie"), 0);
        return;
    }
    // On failure, the warning texts are printed joined by '|' to show why the save was refused.
    QVERIFY2(u.ulozeno(), qPrintable(u.vysledek.texty().join('|')));
    QVERIFY(u.vysledek.hlaseni().isEmpty());
    QCOMPARE(u.pole, Pole::Zadne);
    // The new row is the one with the highest ID, since the table started empty.
    const QVariantMap r = nacti(d, "Kategorie", NejvyssiID(d.cestaObecne(), "Kategorie"));
    QCOMPARE(r.value("Nazev").toString(), nazev);
    QCOMPARE(r.value("Typ").toInt(), typ);
    QCOMPARE(r.value("Rocnik").toInt(), rocnik);
    QCOMPARE(r.value("RocnikText").toString(), rocnikText);
    QCOMPARE(r.value("BodTabulka").toString(), QStringLiteral("Z"));
    QCOMPARE(r.value("Odstranena").toInt(), 0);
}

// Row b is flagged removed first. Saving it in editing mode must update that same row rather than
// add one, and must leave row a alone.
void TestUlozeniRegistru::opravaKategorie() {
    DocasnyProgram program;
    TData& d = program.data();
    PevneHodiny hodiny(Rok2010);
    const int a = Fixture::pridejKategorii(d, "A", 3, 1990);
    const int b = Fixture::pridejKategorii(d, "B", 3, 1991);
    Dotaz::proved(d.cestaObecne(), "UPDATE Kategorie SET Odstranena = 1 WHERE ID = :id",
                  {{"id", b}});
    // Fields in order are id, name, type, year and points table; type 1 with 1960 must give '1960
    // a starší'.
    const UdajeKategorie k{b, "Bb", 1, 1960, "V"};
    QVERIFY(UlozKategorii(d.cestaObecne(), Editace::Opravovani, k).ulozeno());
    // Still two rows, because editing rewrote row b in place.
    QCOMPARE(pocet(d, "Kategorie"), 2);
    const QVariantMap r = nacti(d, "Kategorie", b);
    QCOMPARE(r.value("Nazev").toString(), QStringLiteral("Bb"));
    QCOMPARE(r.value("Typ").toInt(), 1);
    QCOMPARE(r.value("RocnikText").toString(), QStringLiteral("1960 a starší"));
    QCOMPARE(r.value("BodTabulka").toString(), QStringLiteral("V"));
    // Saving a row brings it back into use.
    QCOMPARE(r.value("Odstranena").toInt(), 0);
    QCOMPARE(nacti(d, "Kategorie", a).value("Nazev").toString(), QStringLiteral("A"));
}

// Viewing mode must store nothing for any of the three kinds, even for an all-default discipline.
// Each save must report cancellation rather than a refusal, with no warning.
void TestUlozeniRegistru::bezRezimuNicNeulozi() {
    DocasnyProgram program;
    TData& d = program.data();
    PevneHodiny hodiny(Rok2010);
    const Ulozeni k =
        UlozKategorii(d.cestaObecne(), Editace::Prohlizeni, UdajeKategorie{0, "K", 0, 0, "M"});
    const Ulozeni s = UlozDisciplinu(d.cestaObecne(), Editace::Prohlizeni, UdajeDiscipliny{});
    UdajeKlubu klub;
    klub.zkratka = "KOM";
    const Ulozeni c = UlozKlub(d.cestaObecne(), Editace::Prohlizeni, klub);
    for (const Ulozeni* u : {&k, &s, &c}) {
        QVERIFY(!u->ulozeno());
        QVERIFY(u->vysledek.zruseno());
        QVERIFY(u->vysledek.hlaseni().isEmpty());
    }
    // The sum is zero only if no table got a row.
    QCOMPARE(pocet(d, "Kategorie") + pocet(d, "Discipliny") + pocet(d, "Kluby"), 0);
}

// Rows give length, relay flag, members, declared split count and split list, then the expected
// warning (empty for success), focus, stored DelkaText and StafetaPocet. Splits must be positive
// numbers separated by single semicolons, non-decreasing ('50;50' passes, '100;50' fails) and
// exactly as many as declared. A relay's length must divide evenly among its members: 400 on 4
// gives '4x100', while 400 on 3 is refused.
void TestUlozeniRegistru::disciplina_data() {
    QTest::addColumn<int>("delka");
    QTest::addColumn<bool>("stafeta");
    QTest::addColumn<int>("clenu");
    QTest::addColumn<int>("pocetMezicasu");
    QTest::addColumn<QString>("mezicasy");
    QTest::addColumn<QString>("varovani");
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("delkaText");
    QTest::addColumn<int>("ulozenaStafeta");

    const QString chyba = "Chyba v zadání mezičasů!";
    const QString nesouhlasi = "Počty mezičasů nesouhlasí!";
    const QString stafeta = "Špatná délka tratě nebo počet členů štafety!";
    // Pole values go in as int and are cast back in disciplina().
    const int mezi = int(Pole::Mezicasy);
    const int clenu = int(Pole::PocetClenu);
    const int zadne = int(Pole::Zadne);
    QTest::newRow("tri mezicasy") << 200 << false << 4 << 3 << "50;100;150"
                                  << "" << zadne << "200" << 0;
    QTest::newRow("pocty nesouhlasi")
        << 200 << false << 4 << 3 << "50;100" << nesouhlasi << mezi << "" << 0;
    QTest::newRow("prazdna polozka")
        << 200 << false << 4 << 3 << "50;;100" << chyba << mezi << "" << 0;
    QTest::newRow("strednik na konci")
        << 200 << false << 4 << 2 << "50;100;" << chyba << mezi << "" << 0;
    QTest::newRow("sestupne") << 200 << false << 4 << 2 << "100;50" << chyba << mezi << "" << 0;
    QTest::newRow("nula") << 200 << false << 4 << 2 << "0;50" << chyba << mezi << "" << 0;
    QTest::newRow("pismena") << 200 << false << 4 << 2 << "50;abc" << chyba << mezi << "" << 0;
    QTest::newRow("stejni sousede") << 100 << false << 4 << 2 << "50;50"
                                    << "" << zadne << "100" << 0;
    QTest::newRow("stafeta 4x100") << 400 << true << 4 << 0 << ""
                                   << "" << zadne << "4x100" << 4;
    QTest::newRow("stafeta 400 na 3") << 400 << true << 3 << 0 << "" << stafeta << clenu << "" << 0;
    QTest::newRow("stafeta 4x50") << 200 << true << 4 << 0 << ""
                                  << "" << zadne << "4x50" << 4;
    // 800 on 8 gives '8x100', and the single split '400' matches a declared count of 1.
    QTest::newRow("stafeta s mezicasy") << 800 << true << 8 << 1 << "400"
                                        << "" << zadne << "8x100" << 8;
    // This row has both a split error and a bad relay (400 on 3); the split warning is the one
    // reported.
    QTest::newRow("mezicasy se testuji pred stafetou")
        << 400 << true << 3 << 2 << "50;" << chyba << mezi << "" << 0;
    QTest::newRow("5000m") << 5000 << false << 4 << 0 << ""
                           << "" << zadne << "5000" << 0;
    // Below 2 counts as 4: never a relay of one.
    QTest::newRow("stafeta jednoho plati za ctyri") << 200 << true << 1 << 0 << ""
                                                    << "" << zadne << "4x50" << 4;
    // Not a relay, so the member count is ignored: StafetaPocet is stored as 0 and DelkaText is
    // the bare length.
    QTest::newRow("jednotlivec bez clenu") << 100 << false << 3 << 0 << ""
                                           << "" << zadne << "100" << 0;
}

void TestUlozeniRegistru::disciplina() {
    QFETCH(int, delka);
    QFETCH(bool, stafeta);
    QFETCH(int, clenu);
    QFETCH(int, pocetMezicasu);
    QFETCH(QString, mezicasy);
    QFETCH(QString, varovani);
    QFETCH(int, pole);
    QFETCH(QString, delkaText);
    QFETCH(int, ulozenaStafeta);

    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    UdajeDiscipliny s;
    s.delka = delka;
    // Style and scored count are fixed and are read back unchanged after each successful save.
    s.stylId = 3;
    s.stafeta = stafeta;
    s.pocetClenu = clenu;
    s.pocetMezicasu = pocetMezicasu;
    s.pocetBodovanych = 1;
    s.mezicasy = mezicasy;
    const Ulozeni u = UlozDisciplinu(d.cestaObecne(), Editace::Pridavani, s);
    QVERIFY(zpravy.zaznamy.isEmpty());

    // A non-empty warning means a refusal with no row stored.
    if (!varovani.isEmpty()) {
        overOdmitnuti(u, varovani, Pole(pole));
        QCOMPARE(pocet(d, "Discipliny"), 0);
        return;
    }
    QVERIFY2(u.ulozeno(), qPrintable(u.vysledek.texty().join('|')));
    const QVariantMap r = nacti(d, "Discipliny", NejvyssiID(d.cestaObecne(), "Discipliny"));
    QCOMPARE(r.value("Delka").toInt(), delka);
    QCOMPARE(r.value("DelkaText").toString(), delkaText);
    // 0 for individual races; for relays, the member count after raising values below 2 to 4.
    QCOMPARE(r.value("StafetaPocet").toInt(), ulozenaStafeta);
    QCOMPARE(r.value("StylID").toInt(), 3);
    QCOMPARE(r.value("PocetMezicasu").toInt(), pocetMezicasu);
    QCOMPARE(r.value("PocetBodovanych").toInt(), 1);
    QCOMPARE(r.value("Mezicasy").toString(), mezicasy);
    QCOMPARE(r.value("Odstranena").toInt(), 0);
}

// Editing b into a 4x100 relay rewrites that row: its length text comes out as '4x100', the row
// count stays 2 and a keeps its length.
void TestUlozeniRegistru::opravaDiscipliny() {
    DocasnyProgram program;
    TData& d = program.data();
    const int a = Fixture::pridejDisciplinu(d, 100, 1);
    const int b = Fixture::pridejDisciplinu(d, 200, 2);
    UdajeDiscipliny s;
    s.id = b;
    s.delka = 400;
    s.stylId = 4;
    s.stafeta = true;
    s.pocetClenu = 4;
    QVERIFY(UlozDisciplinu(d.cestaObecne(), Editace::Opravovani, s).ulozeno());
    QCOMPARE(pocet(d, "Discipliny"), 2);
    const QVariantMap r = nacti(d, "Discipliny", b);
    QCOMPARE(r.value("Delka").toInt(), 400);
    QCOMPARE(r.value("DelkaText").toString(), QStringLiteral("4x100"));
    QCOMPARE(r.value("StylID").toInt(), 4);
    QCOMPARE(nacti(d, "Discipliny", a).value("Delka").toInt(), 100);
}

// Each row saves a new club beside KOM, ČBU and a removed SLA. Duplicates are found regardless of
// letter case, Czech letters included, and after trimming (' KOM '). A removed club's abbreviation
// may be reused, and empty or blank ones get BezZkratky. Refusals always focus the abbreviation
// box.
void TestUlozeniRegistru::klub_data() {
    QTest::addColumn<QString>("zkratka");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("nova") << "PKO"
                          << "";
    QTest::newRow("jina velikost pismen") << "kom" << Duplicitni;
    QTest::newRow("ceska pismena jine velikosti") << "čbu" << Duplicitni;
    QTest::newRow("zkratka odstraneneho klubu") << "SLA"
                                                << "";
    QTest::newRow("jen mezery") << "   " << BezZkratky;
    QTest::newRow("prazdna") << "" << BezZkratky;
    QTest::newRow("mezery kolem zkratky existujiciho") << " KOM " << Duplicitni;
}

void TestUlozeniRegistru::klub() {
    QFETCH(QString, zkratka);
    QFETCH(QString, zprava);
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    Fixture::pridejKlub(d, "KOM", "Kometa Brno");
    Fixture::pridejKlub(d, "ČBU", "PK České Budějovice");
    // SLA is flagged removed, so its abbreviation must count as free.
    const int sla = Fixture::pridejKlub(d, "SLA", "Slavia Praha");
    Dotaz::proved(d.cestaObecne(), "UPDATE Kluby SET Odstranen = 1 WHERE ID = :id", {{"id", sla}});
    // Row count before the save, compared with the count after a refusal.
    const int pred = pocet(d, "Kluby");

    UdajeKlubu k;
    k.zkratka = zkratka;
    k.nazev = "Nový klub";
    const Ulozeni u = UlozKlub(d.cestaObecne(), Editace::Pridavani, k);
    QVERIFY(zpravy.zaznamy.isEmpty());
    if (!zprava.isEmpty()) {
        overOdmitnuti(u, zprava, Pole::Zkratka);
        QCOMPARE(pocet(d, "Kluby"), pred);
        return;
    }
    QVERIFY2(u.ulozeno(), qPrintable(u.vysledek.texty().join('|')));
    const QVariantMap r = nacti(d, "Kluby", NejvyssiID(d.cestaObecne(), "Kluby"));
    // Stored as typed; the rows that succeed have no surrounding spaces.
    QCOMPARE(r.value("Zkratka").toString(), zkratka);
    QCOMPARE(r.value("Nazev").toString(), QStringLiteral("Nový klub"));
    QCOMPARE(r.value("Odstranen").toInt(), 0);
}

// Saving a club with its own unchanged abbreviation is not a duplicate; only other clubs'
// abbreviations are.
void TestUlozeniRegistru::opravaKlubuSvouZkratkou() {
    DocasnyProgram program;
    TData& d = program.data();
    const int id = Fixture::pridejKlub(d, "KOM", "Kometa");
    Fixture::pridejKlub(d, "SLA", "Slavia");
    UdajeKlubu k;
    k.id = id;
    k.zkratka = "KOM";
    k.nazev = "Kometa Brno";
    QVERIFY(UlozKlub(d.cestaObecne(), Editace::Opravovani, k).ulozeno());
    QCOMPARE(nacti(d, "Kluby", id).value("Nazev").toString(), QStringLiteral("Kometa Brno"));
    // Another club's abbreviation is refused.
    k.zkratka = "sla";
    overOdmitnuti(UlozKlub(d.cestaObecne(), Editace::Opravovani, k), Duplicitni, Pole::Zkratka);
    // The refused edit left the stored abbreviation as it was.
    QCOMPARE(nacti(d, "Kluby", id).value("Zkratka").toString(), QStringLiteral("KOM"));
}

// The federation's code and the nation for exchange files: trimmed, the nation in capitals;
// a nation that is no three-letter code is refused, an empty one is "not known".
void TestUlozeniRegistru::kodANarodnostKlubu() {
    DocasnyProgram program;
    TData& d = program.data();
    UdajeKlubu k;
    k.zkratka = "KOM";
    k.nazev = "Kometa";
    // The save drops the code's surrounding spaces and puts the nation in capitals, so 'cze'
    // becomes 'CZE'.
    k.kod = " 0602 ";
    k.narodnost = "cze";
    QVERIFY(UlozKlub(d.cestaObecne(), Editace::Pridavani, k).ulozeno());
    const int id = NejvyssiID(d.cestaObecne(), "Kluby");
    QCOMPARE(nacti(d, "Kluby", id).value("Kod").toString(), QStringLiteral("0602"));
    QCOMPARE(nacti(d, "Kluby", id).value("Narodnost").toString(), QStringLiteral("CZE"));
    // From here on the same row is edited.
    k.id = id;
    k.narodnost = "CZ";
    // A two-letter nation is refused with no field to focus, and the stored nation stays 'CZE'.
    overOdmitnuti(UlozKlub(d.cestaObecne(), Editace::Opravovani, k),
                  "Národnost klubu se zadává kódem ze tří písmen, například CZE, nebo se nechá "
                  "prázdná.",
                  Pole::Zadne);
    QCOMPARE(nacti(d, "Kluby", id).value("Narodnost").toString(), QStringLiteral("CZE"));
    // Clearing both fields stores empty texts, which for the nation means 'not known'.
    k.narodnost.clear();
    k.kod.clear();
    QVERIFY(UlozKlub(d.cestaObecne(), Editace::Opravovani, k).ulozeno());
    QCOMPARE(nacti(d, "Kluby", id).value("Narodnost").toString(), QString(""));
    QCOMPARE(nacti(d, "Kluby", id).value("Kod").toString(), QString(""));
}

// Every other club field is written as given; the remark with a quote, a semicolon and '--' must
// come back unchanged.
void TestUlozeniRegistru::cislaATextyKlubu() {
    DocasnyProgram program;
    TData& d = program.data();
    UdajeKlubu k;
    k.zkratka = " PKO ";
    k.nazev = "Plavecký klub";
    k.ulice = "Dlouhá";
    // Number and postcode are ints and are stored as numbers.
    k.cislo = 12;
    k.mesto = "Olomouc";
    k.psc = 77900;
    k.kontaktOsoba = "Jana Nová";
    k.telefon1 = "123";
    k.telefon2 = "456";
    k.fax = "789";
    k.email = "pko@example.cz";
    k.www = "pko.example.cz";
    k.poznamka = "O'Brien; -- poznámka";
    QVERIFY(UlozKlub(d.cestaObecne(), Editace::Pridavani, k).ulozeno());
    const QVariantMap r = nacti(d, "Kluby", NejvyssiID(d.cestaObecne(), "Kluby"));
    // Texts as typed, the abbreviation's blanks included; the check trims it only.
    QCOMPARE(r.value("Zkratka").toString(), QStringLiteral(" PKO "));
    QCOMPARE(r.value("Ulice").toString(), QStringLiteral("Dlouhá"));
    QCOMPARE(r.value("Cislo").toInt(), 12);
    QCOMPARE(r.value("Mesto").toString(), QStringLiteral("Olomouc"));
    QCOMPARE(r.value("PSC").toInt(), 77900);
    QCOMPARE(r.value("KontaktOsoba").toString(), QStringLiteral("Jana Nová"));
    QCOMPARE(r.value("Telefon1").toString(), QStringLiteral("123"));
    QCOMPARE(r.value("Telefon2").toString(), QStringLiteral("456"));
    QCOMPARE(r.value("Fax").toString(), QStringLiteral("789"));
    QCOMPARE(r.value("Email").toString(), QStringLiteral("pko@example.cz"));
    QCOMPARE(r.value("WWW").toString(), QStringLiteral("pko.example.cz"));
    QCOMPARE(r.value("Poznamka").toString(), QStringLiteral("O'Brien; -- poznámka"));
}

// An engine failure of the statement comes back as the save's warning; nothing is stored.
void TestUlozeniRegistru::chybaEnginu_data() {
    // Rows give the locked table, the editing mode as int, and the start the warning must have:
    // one text for adding, another for editing.
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<int>("rezim");
    QTest::addColumn<QString>("zacatek");
    const QString nova = "Při ukládání nového záznamu se objevila chyba (";
    const QString zmeny = "Při ukládání změn se objevila chyba (";
    QTest::newRow("kategorie nova") << "Kategorie" << int(Editace::Pridavani) << nova;
    QTest::newRow("kategorie oprava") << "Kategorie" << int(Editace::Opravovani) << zmeny;
    QTest::newRow("disciplina nova") << "Discipliny" << int(Editace::Pridavani) << nova;
    QTest::newRow("disciplina oprava") << "Discipliny" << int(Editace::Opravovani) << zmeny;
    QTest::newRow("klub novy") << "Kluby" << int(Editace::Pridavani) << nova;
    QTest::newRow("klub oprava") << "Kluby" << int(Editace::Opravovani) << zmeny;
}

// One row goes into each table, then two triggers abort every INSERT and UPDATE on the chosen
// table with the text 'tabulka zamcena'. The save must come back as one warning that wraps the
// engine text. It must have no focus and show no message to the user, and it must add no row and
// change none of the three rows.
void TestUlozeniRegistru::chybaEnginu() {
    QFETCH(QString, tabulka);
    QFETCH(int, rezim);
    QFETCH(QString, zacatek);
    DocasnyProgram program;
    TData& d = program.data();
    PevneHodiny hodiny(Rok2010);
    const int kategorie = Fixture::pridejKategorii(d, "K", 3, 1990);
    const int disciplina = Fixture::pridejDisciplinu(d, 100, 1);
    const int klub = Fixture::pridejKlub(d, "KOM", "Kometa");
    // %1 appears twice, so for Kluby and INSERT the statement creates trigger zamekINSERT BEFORE
    // INSERT ON Kluby.
    for (const char* udalost : {"INSERT", "UPDATE"})
        Dotaz::proved(d.cestaObecne(),
                      QStringLiteral("CREATE TRIGGER zamek%1 BEFORE %1 ON %2 BEGIN "
                                     "SELECT RAISE(ABORT, 'tabulka zamcena'); END")
                          .arg(QLatin1String(udalost), tabulka));
    // Snapshots of all three rows, compared after the save so that a stray write to any table
    // would show.
    const QList<QVariantMap> pred{nacti(d, "Kategorie", kategorie),
                                  nacti(d, "Discipliny", disciplina), nacti(d, "Kluby", klub)};
    ZachytZpravy zpravy;

    Ulozeni u;
    if (tabulka == "Kategorie") {
        u = UlozKategorii(d.cestaObecne(), rezim, UdajeKategorie{kategorie, "Nová", 3, 1995, "Z"});
    } else if (tabulka == "Discipliny") {
        UdajeDiscipliny s;
        s.id = disciplina;
        // Only the length is set; the data passes the checks, so the failure has to come from the
        // trigger.
        s.delka = 200;
        u = UlozDisciplinu(d.cestaObecne(), rezim, s);
    } else {
        UdajeKlubu k;
        // Editing needs the existing club's ID; adding uses 0.
        k.id = rezim == Editace::Opravovani ? klub : 0;
        k.zkratka = "PKO";
        u = UlozKlub(d.cestaObecne(), rezim, k);
    }
    QVERIFY(zpravy.zaznamy.isEmpty());
    QVERIFY(u.vysledek.selhalo());
    QCOMPARE(u.pole, Pole::Zadne);
    QCOMPARE(u.vysledek.hlaseni().size(), 1);
    QCOMPARE(u.vysledek.hlaseni().first().podani, VysledekOperace::Podani::Varovani);
    const QString text = u.vysledek.texty().first();
    QVERIFY2(text.startsWith(zacatek), qPrintable(text));
    QVERIFY2(text.contains("tabulka zamcena"), qPrintable(text));
    QVERIFY2(text.endsWith("). \nPokud se bude problém opakovat, kontaktujte autory programu!"),
             qPrintable(text));
    // Still just the one row added before the triggers, so the failed insert stored nothing.
    QCOMPARE(pocet(d, tabulka), 1);
    const QList<QVariantMap> po{nacti(d, "Kategorie", kategorie),
                                nacti(d, "Discipliny", disciplina), nacti(d, "Kluby", klub)};
    QCOMPARE(po, pred);
}

ZELVON_TEST_MAIN(TestUlozeniRegistru)
#include "test_ulozeni_registru.moc"
