// Rules of the register that need no window: age limits, split plans and relays, club
// addresses, and the editors' shared storing step.
#include "TestProstredi.h"
#include "register/AdresaKlubu.h"
#include "register/Rocniky.h"
#include "register/Trate.h"
#include "store/Dotaz.h"
#include "store/Editace.h"

#include <QtTest>

// Each test below is data-driven: the slot ending in _data adds QtTest columns and named rows, and
// the slot of the same name runs once per row, reading the row's values with QFETCH.
class TestPravidlaRegistru : public QObject {
    Q_OBJECT
private slots:
    void doplnRok_data();
    void doplnRok();
    void rocnikText_data();
    void rocnikText();
    void rozsahRoku_data();
    void rozsahRoku();
    void bodovaTabulka_data();
    void bodovaTabulka();
    void pripusteneRocniky_data();
    void pripusteneRocniky();

    void mezicasy_data();
    void mezicasy();
    void stafeta_data();
    void stafeta();
    void vzdalenosti();

    void adresa_data();
    void adresa();

    void radekPoOdstraneni_data();
    void radekPoOdstraneni();
    void ulozeniHlasiChybuEnginu_data();
    void ulozeniHlasiChybuEnginu();
    void ulozeniUspesne();
};

// The rows fix how a two-digit year is completed against the current year rok: values up to (rok
// mod 100) - 2 go to the current century and the rest to the previous one. With rok 2010, 8 gives
// 2008 and 9 gives 1909; with 2026, 24 gives 2024 and 25 gives 1925; with 2002, 0 gives 2000 and 1
// gives 1901. Values of 100 and more, and negative values, come back unchanged.
void TestPravidlaRegistru::doplnRok_data() {
    QTest::addColumn<int>("rok");
    QTest::addColumn<int>("zadano");
    QTest::addColumn<int>("vysledek");
    QTest::newRow("2010: 7 do 2000") << 2010 << 7 << 2007;
    QTest::newRow("2010: 8 je hranice") << 2010 << 8 << 2008;
    QTest::newRow("2010: 9 do 1900") << 2010 << 9 << 1909;
    QTest::newRow("2010: 95") << 2010 << 95 << 1995;
    QTest::newRow("2010: 0") << 2010 << 0 << 2000;
    QTest::newRow("2010: 99") << 2010 << 99 << 1999;
    QTest::newRow("2010: 100 zustava") << 2010 << 100 << 100;
    QTest::newRow("2010: 1985 zustava") << 2010 << 1985 << 1985;
    QTest::newRow("2010: zaporny zustava") << 2010 << -3 << -3;
    QTest::newRow("2026: 24") << 2026 << 24 << 2024;
    QTest::newRow("2026: 25") << 2026 << 25 << 1925;
    QTest::newRow("2002: 0") << 2002 << 0 << 2000;
    QTest::newRow("2002: 1") << 2002 << 1 << 1901;
}

void TestPravidlaRegistru::doplnRok() {
    QFETCH(int, rok);
    QFETCH(int, zadano);
    QFETCH(int, vysledek);
    // The typed value comes first and the current year second, the reverse of the column order.
    QCOMPARE(Rocniky::DoplnRok(zadano, rok), vysledek);
}

// typ is the kind of age limit: 0 no limit, 1 the year and older, 2 the year and younger, 3 a
// single year, 4 two years, 5 three years. popisek is the label shown beside the year, and text is
// the whole line. Kind 0 gives an empty line even though its label is not empty. A single year
// keeps a trailing space, because its label is empty.
void TestPravidlaRegistru::rocnikText_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("rocnik");
    QTest::addColumn<QString>("popisek");
    QTest::addColumn<QString>("text");
    QTest::newRow("bez omezeni") << 0 << 1990 << "bez omezení"
                                 << "";
    QTest::newRow("horni limit") << 1 << 1985 << "a starší"
                                 << "1985 a starší";
    QTest::newRow("dolni limit") << 2 << 1995 << "a mladší"
                                 << "1995 a mladší";
    QTest::newRow("jeden rocnik") << 3 << 1992 << ""
                                  << "1992 ";
    QTest::newRow("dva rocniky") << 4 << 1990 << "- 1991"
                                 << "1990 - 1991";
    QTest::newRow("tri rocniky") << 5 << 1998 << "- 2000"
                                 << "1998 - 2000";
}

void TestPravidlaRegistru::rocnikText() {
    QFETCH(int, typ);
    QFETCH(int, rocnik);
    QFETCH(QString, popisek);
    QFETCH(QString, text);
    QCOMPARE(Rocniky::Popisek(typ, rocnik), popisek);
    QCOMPARE(Rocniky::RocnikText(typ, rocnik), text);
}

// With rok 2010 the accepted birth years are 1910 to 2008, both bounds included, so the limits are
// rok - 100 and rok - 2. Zero counts as out of range.
void TestPravidlaRegistru::rozsahRoku_data() {
    QTest::addColumn<int>("rok");
    QTest::addColumn<int>("rocnik");
    QTest::addColumn<bool>("platny");
    QTest::newRow("1910 dolni mez") << 2010 << 1910 << true;
    QTest::newRow("2008 horni mez") << 2010 << 2008 << true;
    QTest::newRow("1909 pod") << 2010 << 1909 << false;
    QTest::newRow("2009 nad") << 2010 << 2009 << false;
    QTest::newRow("0") << 2010 << 0 << false;
}

void TestPravidlaRegistru::rozsahRoku() {
    QFETCH(int, rok);
    QFETCH(int, rocnik);
    QFETCH(bool, platny);
    QCOMPARE(Rocniky::VRozsahu(rocnik, rok), platny);
    // The message is built for a fixed 2010, not for the row's year, so each row checks the same
    // text with the bounds traced above.
    QCOMPARE(Rocniky::TextMimoRozsah(2010), QStringLiteral("Ročník mimo rozsah (1910-2008)!"));
}

// The codes M, Z and V map to indexes 0, 1 and 2. An unknown or empty code gets index -1, while
// its text falls back to "masters".
void TestPravidlaRegistru::bodovaTabulka_data() {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("muzi") << "M"
                          << "muži" << 0;
    QTest::newRow("zeny") << "Z"
                          << "ženy" << 1;
    QTest::newRow("masters") << "V"
                             << "masters" << 2;
    QTest::newRow("neznamy kod") << "X"
                                 << "masters" << -1;
    QTest::newRow("prazdny") << ""
                             << "masters" << -1;
}

void TestPravidlaRegistru::bodovaTabulka() {
    QFETCH(QString, kod);
    QFETCH(QString, text);
    QFETCH(int, index);
    QCOMPARE(Rocniky::TextBodTabulky(kod), text);
    QCOMPARE(Rocniky::IndexBodTabulky(kod), index);
    // The reverse lookup is checked only for known codes, because index -1 has no code to come
    // back to.
    if (index >= 0)
        QCOMPARE(Rocniky::KodBodTabulky(index), kod);
}

// These are the allowed birth years as a closed range for the year 1990. "No limit" is 0 to
// 2147483647, the largest 32-bit int. An upper limit is open below and a lower limit is open
// above. One, two or three years end at 1990, 1991 or 1992. The unknown kind 9 falls back to the
// no-limit range.
void TestPravidlaRegistru::pripusteneRocniky_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<qint64>("od");
    QTest::addColumn<qint64>("doRoku");
    QTest::newRow("bez omezeni") << 0 << qint64(0) << qint64(2147483647);
    QTest::newRow("horni limit") << 1 << qint64(0) << qint64(1990);
    QTest::newRow("dolni limit") << 2 << qint64(1990) << qint64(2147483647);
    QTest::newRow("jeden") << 3 << qint64(1990) << qint64(1990);
    QTest::newRow("dva") << 4 << qint64(1990) << qint64(1991);
    QTest::newRow("tri") << 5 << qint64(1990) << qint64(1992);
    QTest::newRow("neznamy druh") << 9 << qint64(0) << qint64(2147483647);
}

void TestPravidlaRegistru::pripusteneRocniky() {
    QFETCH(int, typ);
    QFETCH(qint64, od);
    QFETCH(qint64, doRoku);
    const Rocniky::Rozsah r = Rocniky::PripusteneRocniky(typ, 1990);
    QCOMPARE(r.od, od);
    QCOMPARE(r.doRoku, doRoku);
}

// A split list is semicolon-separated and may have spaces around its items. An empty item, a
// semicolon at either end, a descending pair, a leading zero or letters make it an input error.
// Equal neighbours are allowed. A count of 0 skips the check entirely, even for garbage. A list of
// the wrong length is reported apart from malformed input, and an empty list with a count of 1 is
// a count mismatch.
void TestPravidlaRegistru::mezicasy_data() {
    QTest::addColumn<int>("pocet");
    QTest::addColumn<QString>("seznam");
    QTest::addColumn<int>("vysledek");
    // The enum values go through int because the data column is declared as int.
    const int ok = int(Trate::Mezicasy::Platne);
    const int chyba = int(Trate::Mezicasy::ChybaZadani);
    const int nesouhlasi = int(Trate::Mezicasy::PocetNesouhlasi);
    QTest::newRow("3 spravne") << 3 << "50;100;150" << ok;
    QTest::newRow("mezery kolem") << 3 << " 50; 100 ;150 " << ok;
    QTest::newRow("pocet nesouhlasi") << 3 << "50;100" << nesouhlasi;
    QTest::newRow("prazdna polozka") << 3 << "50;;100" << chyba;
    QTest::newRow("strednik na konci") << 2 << "50;100;" << chyba;
    QTest::newRow("strednik na zacatku") << 2 << ";50;100" << chyba;
    QTest::newRow("sestupne") << 2 << "100;50" << chyba;
    QTest::newRow("nula na zacatku") << 2 << "0;50" << chyba;
    QTest::newRow("pismena") << 2 << "50;abc" << chyba;
    QTest::newRow("stejne sousedni") << 2 << "50;50" << ok;
    QTest::newRow("bez mezicasu se netestuje") << 0 << "nesmysl" << ok;
    QTest::newRow("prazdny seznam pri poctu") << 1 << "" << nesouhlasi;
}

void TestPravidlaRegistru::mezicasy() {
    QFETCH(int, pocet);
    QFETCH(QString, seznam);
    QFETCH(int, vysledek);
    const Trate::Mezicasy v = Trate::KontrolaMezicasu(pocet, seznam);
    QCOMPARE(int(v), vysledek);
    // Only the two failing results have their message text checked; Platne has none checked here.
    if (v == Trate::Mezicasy::ChybaZadani)
        QCOMPARE(Trate::TextChyby(v), QStringLiteral("Chyba v zadání mezičasů!"));
    if (v == Trate::Mezicasy::PocetNesouhlasi)
        QCOMPARE(Trate::TextChyby(v), QStringLiteral("Počty mezičasů nesouhlasí!"));
}

// A relay is valid only when its total length divides evenly among its members, so 400 over 3 and
// 100 over 3 fail. Its text is members x leg, e.g. 200 over 8 gives "8x25". With 0 members it is
// an individual race, and the text is just the length.
void TestPravidlaRegistru::stafeta_data() {
    QTest::addColumn<int>("delka");
    QTest::addColumn<int>("clenu");
    QTest::addColumn<bool>("platna");
    QTest::addColumn<QString>("text");
    QTest::newRow("4x100") << 400 << 4 << true << "4x100";
    QTest::newRow("400 na 3 ne") << 400 << 3 << false << "";
    QTest::newRow("4x50") << 200 << 4 << true << "4x50";
    QTest::newRow("8x25") << 200 << 8 << true << "8x25";
    QTest::newRow("100 na 3 ne") << 100 << 3 << false << "";
    QTest::newRow("jednotlivec") << 1500 << 0 << true << "1500";
}

void TestPravidlaRegistru::stafeta() {
    QFETCH(int, delka);
    QFETCH(int, clenu);
    QFETCH(bool, platna);
    QFETCH(QString, text);
    QCOMPARE(Trate::PlatnaStafeta(delka, clenu), platna);
    // The text is compared only for valid rows, since invalid ones expect no text.
    if (platna)
        QCOMPARE(Trate::DelkaText(delka, clenu), text);
}

// The distances form a fixed list of nine, each suffixed "m". A stroke item joins its abbreviation
// and name with " - ".
void TestPravidlaRegistru::vzdalenosti() {
    const QStringList v = Trate::Vzdalenosti();
    QCOMPARE(v, QStringList(
                    {"50m", "100m", "200m", "400m", "800m", "1500m", "5000m", "10000m", "25000m"}));
    QCOMPARE(Trate::PolozkaStylu("VZ", "volný způsob"), QStringLiteral("VZ - volný způsob"));
}

// The full form is "street number, postcode city". An empty street drops the whole "street number,
// " part. A zero number or postcode is omitted. An empty city gives an empty address even when a
// street is known.
void TestPravidlaRegistru::adresa_data() {
    QTest::addColumn<QString>("ulice");
    QTest::addColumn<int>("cislo");
    QTest::addColumn<QString>("mesto");
    QTest::addColumn<int>("psc");
    QTest::addColumn<QString>("adresa");
    QTest::newRow("uplna") << "Kounicova" << 12 << "Brno" << 60200 << "Kounicova 12, 60200 Brno";
    QTest::newRow("bez ulice") << "" << 12 << "Brno" << 60200 << "60200 Brno";
    QTest::newRow("bez mesta") << "Kounicova" << 12 << "" << 60200 << "";
    QTest::newRow("bez cisla") << "Kounicova" << 0 << "Brno" << 60200 << "Kounicova, 60200 Brno";
    QTest::newRow("bez psc") << "Kounicova" << 12 << "Brno" << 0 << "Kounicova 12, Brno";
    QTest::newRow("jen mesto") << "" << 0 << "Plzeň" << 0 << "Plzeň";
}

void TestPravidlaRegistru::adresa() {
    QFETCH(QString, ulice);
    QFETCH(int, cislo);
    QFETCH(QString, mesto);
    QFETCH(int, psc);
    QFETCH(QString, adresa);
    QCOMPARE(AdresaKlubu(ulice, cislo, mesto, psc), adresa);
}

// In every row the result equals the smaller of radek and pocet - 1: for example 4 and 4 give 3, 2
// and 4 give 2, and 0 and 0 give -1.
void TestPravidlaRegistru::radekPoOdstraneni_data() {
    QTest::addColumn<int>("radek");
    QTest::addColumn<int>("pocet");
    QTest::addColumn<int>("vysledek");
    QTest::newRow("uprostred") << 2 << 4 << 2;
    QTest::newRow("posledni") << 4 << 4 << 3;
    QTest::newRow("jediny") << 0 << 0 << -1;
    QTest::newRow("prvni") << 0 << 3 << 0;
}

void TestPravidlaRegistru::radekPoOdstraneni() {
    QFETCH(int, radek);
    QFETCH(int, pocet);
    QFETCH(int, vysledek);
    QCOMPARE(Editace::RadekPoOdstraneni(radek, pocet), vysledek);
}

// The start of the message depends only on the mode: adding a new record or saving changes to an
// existing one.
void TestPravidlaRegistru::ulozeniHlasiChybuEnginu_data() {
    QTest::addColumn<int>("rezim");
    QTest::addColumn<QString>("zacatek");
    QTest::newRow("pridavani") << int(Editace::Pridavani)
                               << "Při ukládání nového záznamu se objevila chyba (";
    QTest::newRow("opravovani") << int(Editace::Opravovani)
                                << "Při ukládání změn se objevila chyba (";
}

void TestPravidlaRegistru::ulozeniHlasiChybuEnginu() {
    QFETCH(int, rezim);
    QFETCH(QString, zacatek);
    DocasnyProgram program;
    TData& data = program.data();
    // Captures any message the code would show, so the test can prove none is shown.
    ZachytZpravy zpravy;
    // A statement the engine refuses.
    Dotaz prikaz(data.cestaObecne(),
                 "INSERT INTO NeexistujiciTabulka (Zkratka) VALUES (:paramZkratka)");
    prikaz.nastavParametr("paramZkratka", "KOM");
    const VysledekOperace v = Editace::ProvedUlozeni(prikaz, rezim);
    QVERIFY(v.selhalo());
    // The failure is not shown to the user directly. It comes back inside the result as exactly
    // one warning, which the caller decides how to present.
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(v.hlaseni().size(), 1);
    QCOMPARE(v.hlaseni()[0].podani, VysledekOperace::Podani::Varovani);
    // The last text must start with the mode's wording, contain the engine's error text (which
    // names the missing table), and end with the fixed advice.
    const QString text = v.texty().last();
    QVERIFY2(text.startsWith(zacatek), qPrintable(text));
    QVERIFY2(text.contains("NeexistujiciTabulka"), qPrintable(text));
    QVERIFY2(text.endsWith("). \nPokud se bude problém opakovat, kontaktujte autory programu!"),
             qPrintable(text));
}

// A successful store returns hotovo, shows no message, and leaves exactly one matching row in the
// table.
void TestPravidlaRegistru::ulozeniUspesne() {
    DocasnyProgram program;
    TData& data = program.data();
    ZachytZpravy zpravy;
    Dotaz prikaz(data.cestaObecne(),
                 "INSERT INTO Kluby (Zkratka, Nazev, Odstranen) VALUES (:z, 'Kometa', 0)");
    prikaz.nastavParametr("z", "KOM");
    QVERIFY(Editace::ProvedUlozeni(prikaz, Editace::Pridavani).hotovo());
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(Dotaz::hodnota(data.cestaObecne(), "SELECT COUNT(*) FROM Kluby WHERE Zkratka = 'KOM'")
                 .toInt(),
             1);
}

ZELVON_TEST_MAIN(TestPravidlaRegistru)
#include "test_pravidla_registru.moc"
