// The checks of an entry that need no tables: years of a category, relay lists, the event
// number of a list item, capitalisation and the stored entry time.
#include "common/TestProstredi.h"
#include "entries/KontrolaPrihlasky.h"
#include "programme/Udalost.h"
#include "store/Casy.h"

#include <QtTest>

Q_DECLARE_METATYPE(PolePrihlasky)

namespace {
// Expected messages for the checks of one field, compared exactly.
const QString Prijmeni = QStringLiteral(
    "Chybně zadané příjmení! Pokud zadáváte členy štafety, oddělte jejich příjmení středníkem.");
const QString Jmeno = QStringLiteral("Chybně zadané jméno(jména)! Pokud zadáváte členy "
                                     "štafety, oddělte jejich jména středníkem.");
const QString Rocnik = QStringLiteral("Chybně zadaný ročník!");
// Relay form of the year message, used when a relay's year list is malformed.
const QString Rocniky = QStringLiteral("Chybně zadané ročníky! Pokud zadáváte členy štafety, "
                                       "oddělte jejich ročníky středníkem.");
// Out-of-category messages; where the category has limits, a sentence naming its years is
// appended.
const QString MimoKategorii = QStringLiteral("Zadaný ročník nespadá do dané kategorie!");
const QString MimoKategoriiStafeta = QStringLiteral("Zadané ročníky nespadají do dané kategorie!");
} // namespace

class TestKontrolaPrihlasky : public QObject {
    Q_OBJECT
private slots:
    void kontrolaUdaju_data();
    void kontrolaUdaju();
    void cisloUdalosti_data();
    void cisloUdalosti();
    void velkePrvniPismeno_data();
    void velkePrvniPismeno();
    void casPrihlasky_data();
    void casPrihlasky();
    void zadavaSeJenPrvniKolo();
};

void TestKontrolaPrihlasky::kontrolaUdaju_data() {
    // stafeta is the event's relay size, and katTyp and katRocnik give its category's kind and
    // first year. A klub of 0 means none was chosen.
    QTest::addColumn<int>("stafeta");
    QTest::addColumn<int>("katTyp");
    QTest::addColumn<int>("katRocnik");
    QTest::addColumn<int>("klub");
    QTest::addColumn<QString>("prijmeni");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("rocnik");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<PolePrihlasky>("pole");

    // A valid entry gives field Zadne with an empty message.
    const auto ok = PolePrihlasky::Zadne;
    const auto P = PolePrihlasky::Prijmeni;
    const auto J = PolePrihlasky::Jmeno;
    const auto R = PolePrihlasky::Rocnik;
    const QString Cl = QStringLiteral("Vyberte klub!");
    // Individual events: relay size 0 or 1.
    QTest::newRow("jednotlivec") << 0 << 0 << 0 << 1 << "Novák"
                                 << "Jan"
                                 << "1990"
                                 << "" << ok;
    QTest::newRow("bez klubu") << 0 << 0 << 0 << 0 << "Novák"
                               << "Jan"
                               << "1990" << Cl << PolePrihlasky::Klub;
    // The club is checked first: with no club, an empty name and a bad year still give only the
    // club message.
    QTest::newRow("bez klubu i jmena") << 0 << 0 << 0 << 0 << ""
                                       << ""
                                       << "x" << Cl << PolePrihlasky::Klub;
    // A relay size of 1 behaves like an individual event.
    QTest::newRow("stafeta 1 jako jednotlivec") << 1 << 0 << 0 << 1 << "Novák"
                                                << "Jan"
                                                << "1990"
                                                << "" << ok;
    // Blanks alone count as an empty surname.
    QTest::newRow("prazdne prijmeni") << 0 << 0 << 0 << 1 << "  "
                                      << "Jan"
                                      << "1990" << Prijmeni << P;
    // Outside a relay, a semicolon in a name or year field is rejected, even at the end.
    QTest::newRow("strednik v prijmeni") << 0 << 0 << 0 << 1 << "Novák;Dvořák"
                                         << "Jan"
                                         << "1990" << Prijmeni << P;
    QTest::newRow("strednik na konci prijmeni") << 0 << 0 << 0 << 1 << "Novák;"
                                                << "Jan"
                                                << "1990" << Prijmeni << P;
    QTest::newRow("strednik v jmenu") << 0 << 0 << 0 << 1 << "Novák"
                                      << "Jan;Petr"
                                      << "1990" << Jmeno << J;
    QTest::newRow("prazdne jmeno") << 0 << 0 << 0 << 1 << "Novák"
                                   << ""
                                   << "1990" << Jmeno << J;
    QTest::newRow("strednik v rocniku") << 0 << 0 << 0 << 1 << "Novák"
                                        << "Jan"
                                        << "1990;1991" << Rocnik << R;
    QTest::newRow("prazdny rocnik") << 0 << 0 << 0 << 1 << "Novák"
                                    << "Jan"
                                    << "" << Rocnik << R;
    // A non-numeric year gives the plain year message, not the out-of-category one.
    QTest::newRow("pismeno v rocniku") << 0 << 4 << 1990 << 1 << "Novák"
                                       << "Jan"
                                       << "19a0" << Rocnik << R;
    // Fields are checked surname first, so the bad surname list is reported before the year 1800
    // outside the category.
    QTest::newRow("prijmeni pred rocnikem") << 0 << 4 << 1990 << 1 << "A;B"
                                            << "Jan"
                                            << "1800" << Prijmeni << P;

    // Years of each kind of category: inside and just outside.
    struct Hranice {
        const char* nazev;
        int typ;
        int rocnik;
        const char* uvnitr;
        const char* venku;
        const char* pripustne; // the sentence naming the category's years
    };
    // Type 1 means 1990 and older, 2 means 1990 and younger, 3 means only 1990, 4 means 1990 to
    // 1991 and 5 means 1990 to 1992. Types 0 and 9 accept years as far apart as 1850 and 2030, yet
    // reject negative years with the bare message and no years sentence.
    const Hranice hranice[] = {
        {"bez omezeni", 0, 1990, "1850", "-1", ""},
        {"horni mez", 1, 1990, "1990", "1991", " Kategorie je pro ročníky 1990 a starší."},
        {"dolni mez", 2, 1990, "2010", "1989", " Kategorie je pro ročníky 1990 a mladší."},
        {"jeden rok", 3, 1990, "1990", "1991", " Kategorie je pro ročník 1990."},
        {"dva roky dole", 4, 1990, "1990", "1989", " Kategorie je pro ročníky 1990 - 1991."},
        {"dva roky nahore", 4, 1990, "1991", "1992", " Kategorie je pro ročníky 1990 - 1991."},
        {"tri roky", 5, 1990, "1992", "1993", " Kategorie je pro ročníky 1990 - 1992."},
        {"tri roky dole", 5, 1990, "1990", "1989", " Kategorie je pro ročníky 1990 - 1992."},
        {"neznamy typ", 9, 1990, "2030", "-5", ""},
    };
    for (const Hranice& h : hranice) {
        // Each kind of category gets two rows: one year inside and one just outside.
        QTest::addRow("%s uvnitr", h.nazev) << 0 << h.typ << h.rocnik << 1 << "Novák"
                                            << "Jan" << h.uvnitr << "" << ok;
        QTest::addRow("%s venku", h.nazev)
            << 0 << h.typ << h.rocnik << 1 << "Novák"
            << "Jan" << h.venku << MimoKategorii + QString::fromUtf8(h.pripustne) << R;
    }

    // Relays of four members.
    QTest::newRow("stafeta") << 4 << 4 << 1990 << 1 << "A;B;C;D"
                             << "E;F;G;H"
                             << "1990;1991;1990;1991"
                             << "" << ok;
    QTest::newRow("stafeta s mezerami") << 4 << 4 << 1990 << 1 << " A ; B ;C; D "
                                        << "E; F;G ;H"
                                        << "1990;1991;1990;1991"
                                        << "" << ok;
    // Three or five surnames for four members are both wrong.
    QTest::newRow("stafeta tri prijmeni") << 4 << 0 << 0 << 1 << "A;B;C"
                                          << "E;F;G;H"
                                          << "1990;1991;1990;1991" << Prijmeni << P;
    QTest::newRow("stafeta pet prijmeni") << 4 << 0 << 0 << 1 << "A;B;C;D;E"
                                          << "E;F;G;H"
                                          << "1990;1991;1990;1991" << Prijmeni << P;
    QTest::newRow("stafeta strednik na konci") << 4 << 0 << 0 << 1 << "A;B;C;D;"
                                               << "E;F;G;H"
                                               << "1990;1991;1990;1991" << Prijmeni << P;
    // An empty member, even one holding only a space, is rejected like a trailing semicolon.
    QTest::newRow("stafeta dva stredniky") << 4 << 0 << 0 << 1 << "A;;C;D"
                                           << "E;F;G;H"
                                           << "1990;1991;1990;1991" << Prijmeni << P;
    QTest::newRow("stafeta stredniky s mezerou") << 4 << 0 << 0 << 1 << "A; ;C;D"
                                                 << "E;F;G;H"
                                                 << "1990;1991;1990;1991" << Prijmeni << P;
    QTest::newRow("stafeta jedno jmeno") << 4 << 0 << 0 << 1 << "A;B;C;D"
                                         << "E"
                                         << "1990;1991;1990;1991" << Jmeno << J;
    // A wrong count of years, or a non-numeric year, gives Rocniky. A numeric year outside the
    // category, 1988 here, gives the relay out-of-category message with the years sentence.
    QTest::newRow("stafeta tri rocniky") << 4 << 4 << 1990 << 1 << "A;B;C;D"
                                         << "E;F;G;H"
                                         << "1990;1991;1990" << Rocniky << R;
    QTest::newRow("stafeta rocnik mimo kategorii")
        << 4 << 4 << 1990 << 1 << "A;B;C;D"
        << "E;F;G;H"
        << "1990;1991;1988;1991"
        << MimoKategoriiStafeta + QStringLiteral(" Kategorie je pro ročníky 1990 - 1991.") << R;
    QTest::newRow("stafeta pismeno v rocniku") << 4 << 4 << 1990 << 1 << "A;B;C;D"
                                               << "E;F;G;H"
                                               << "1990;x;1990;1991" << Rocniky << R;
    QTest::newRow("stafeta rocniky strednik na konci") << 4 << 4 << 1990 << 1 << "A;B;C;D"
                                                       << "E;F;G;H"
                                                       << "1990;1991;1990;1991;" << Rocniky << R;
}

void TestKontrolaPrihlasky::kontrolaUdaju() {
    QFETCH(int, stafeta);
    QFETCH(int, katTyp);
    QFETCH(int, katRocnik);
    QFETCH(int, klub);
    QFETCH(QString, prijmeni);
    QFETCH(QString, jmeno);
    QFETCH(QString, rocnik);
    QFETCH(QString, zprava);
    QFETCH(PolePrihlasky, pole);

    Udalost u;
    u.id = 3;
    u.stafetaPocet = stafeta;
    u.katTyp = katTyp;
    u.katRocnik = katRocnik;
    UdajePrihlasky p;
    p.klubId = klub;
    p.prijmeni = prijmeni;
    p.jmeno = jmeno;
    p.rocnik = rocnik;

    // plati() must be true exactly when the message is empty, and the refused field must be the
    // one the row names.
    const ZamitnutiPrihlasky z = ZkontrolujUdaje(p, u);
    QCOMPARE(z.zprava, zprava);
    QCOMPARE(z.pole, pole);
    QCOMPARE(z.plati(), zprava.isEmpty());
}

// The number is read only from a leading number followed by a dot and a space. Zero, text, a dot
// with no space or an empty string give 0, and later dots do not matter.
void TestKontrolaPrihlasky::cisloUdalosti_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cislo");
    QTest::newRow("polozka") << "12. 100 VZ Žáci" << 12;
    QTest::newRow("prvni") << "1. 4x100 PZ Dorost" << 1;
    QTest::newRow("tecka bez mezery") << "12.100 VZ" << 0;
    QTest::newRow("nula") << "0. 100 VZ" << 0;
    QTest::newRow("text") << "abc. 100 VZ" << 0;
    QTest::newRow("prazdny") << "" << 0;
    QTest::newRow("druha tecka") << "3. 4x50 VZ. Ml." << 3;
}

void TestKontrolaPrihlasky::cisloUdalosti() {
    QFETCH(QString, text);
    QFETCH(int, cislo);
    QCOMPARE(CisloUdalosti(text), cislo);
}

// Only the first character of the whole text becomes a capital, Czech letters included. The rest
// stays as typed, even after a relay semicolon, and a leading digit leaves the text unchanged.
void TestKontrolaPrihlasky::velkePrvniPismeno_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("vysledek");
    QTest::newRow("ascii") << "novák"
                           << "Novák";
    QTest::newRow("cesky") << "čermák"
                           << "Čermák";
    QTest::newRow("jen prvni") << "šťastný"
                               << "Šťastný";
    QTest::newRow("zbytek jak napsan") << "nOVÁK"
                                       << "NOVÁK";
    QTest::newRow("stafeta jen prvni") << "ňuk;dvořák"
                                       << "Ňuk;dvořák";
    QTest::newRow("uz velke") << "Novák"
                              << "Novák";
    QTest::newRow("cislice") << "1abc"
                             << "1abc";
    QTest::newRow("prazdny") << ""
                             << "";
}

void TestKontrolaPrihlasky::velkePrvniPismeno() {
    QFETCH(QString, text);
    QFETCH(QString, vysledek);
    QCOMPARE(VelkePrvniPismeno(text), vysledek);
}

// Both "112,23" and "1:12,23" give 112.23; zero, empty, non-numeric and negative texts give
// BezCasu.
void TestKontrolaPrihlasky::casPrihlasky_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("cas");
    QTest::newRow("cas") << "112,23" << 112.23;
    QTest::newRow("zobrazeny") << "1:12,23" << 112.23;
    QTest::newRow("nula") << "0" << BezCasu;
    QTest::newRow("nulovy text") << "0,0" << BezCasu;
    QTest::newRow("prazdny") << "" << BezCasu;
    QTest::newRow("necislo") << "abc" << BezCasu;
    QTest::newRow("zaporny") << "-5" << BezCasu;
}

void TestKontrolaPrihlasky::casPrihlasky() {
    QFETCH(QString, text);
    QFETCH(double, cas);
    QCOMPARE(CasPrihlasky(text), cas);
}

// Of types 0 to 15, only 0 and 1 accept entries.
void TestKontrolaPrihlasky::zadavaSeJenPrvniKolo() {
    for (int typ = 0; typ <= 15; ++typ)
        QCOMPARE(ZadavaSePrihlaska(typ), typ <= 1);
}

ZELVON_TEST_MAIN(TestKontrolaPrihlasky)
#include "test_kontrola_prihlasky.moc"
