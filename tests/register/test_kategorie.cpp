// The category editor TKategorie and the pick dialog TVyberKategorie.
#include "Fixture.h"
#include "OvladaniOken.h"
#include "TestProstredi.h"
#include "register/okna/TKategorie.h"
#include "register/okna/TVyberKategorie.h"
#include "store/Dotaz.h"
#include "store/Tabulky.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The fixed clock time used by PevneHodiny. With it, the tests expect the valid year range
// 1910-2008 and the expansion of short years typed into eRocnik.
const QDateTime Rok2010(QDate(2010, 6, 1), QTime(12, 0));

// One Kategorie row as read back by nacti. The typ default of -1 differs from the real type 0, so
// a missing row cannot pass as an unlimited category.
struct Kategorie {
    QString nazev;
    int typ = -1;
    int rocnik = 0;
    QString rocnikText;
    QString bodTabulka;
    bool odstranena = false;
};

// Reads the category with the given ID from the general database. The brace list fills members by
// position in declaration order, and an empty result gives a default Kategorie.
Kategorie nacti(TData& d, int id) {
    Dotaz q(d.cestaObecne(), "SELECT * FROM Kategorie WHERE ID = :id");
    q.nastavParametr("id", id);
    q.otevri();
    if (q.prazdny())
        return {};
    return {q.text("Nazev"),      q.cislo("Typ"),       q.cislo("Rocnik"),
            q.text("RocnikText"), q.text("BodTabulka"), q.logicka("Odstranena")};
}

// Counts every row, including rows flagged Odstranena.
int pocetKategorii(TData& d) {
    return Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Kategorie").toInt();
}

} // namespace

// QtTest runs each private slot as a test, feeding each slot ending in _data into its namesake.
class TestKategorie : public QObject {
    Q_OBJECT
private slots:
    void ulozeni_data();
    void ulozeni();
    void doplneniRokuPriOpusteni();
    void popisekSledujeDruhARok();
    void nazevNejvyse30Znaku();
    void delsiUlozenyNazevSeNeorizne();
    void ulozANovaPoOprave();
    void ulozANovaPoPridaniNajdeNovyRadek();
    void ulozAKonecUkazeRadekNaPozici();
    void zrusitVratiHodnotyRadku();
    void dvojklikOpravuje();
    void odstraneni_data();
    void odstraneni();
    void odstraneniNeZrusi();
    void odstranenaZustavaDohledatelna();
    void bodovaTabulkaMasters();
    void ceskeRazeni();
    void modelMrizky();
    void vyberKategorie();
    void vyberPrazdnyNevraciNic();
};

// Each row adds one category. typ is the index of the age radio button and is stored as Typ.
// RocnikText depends on the type. Type 1 gives "1910 a starší", type 2 gives "2008 a mladší", type
// 3 gives the year and a space, type 4 spans two years, type 5 three, and type 0 leaves it empty.
void TestKategorie::ulozeni_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("rok");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("rocnikText");
    QTest::addColumn<int>("rocnik");
    QTest::newRow("dolni mez 1910") << 1 << "1910"
                                    << "Veteráni"
                                    << ""
                                    << "1910 a starší" << 1910;
    QTest::newRow("horni mez 2008") << 2 << "2008"
                                    << "Žáci"
                                    << ""
                                    << "2008 a mladší" << 2008;
    // 1909 is one below the lower bound and is refused with the range message.
    QTest::newRow("1909 mimo") << 1 << "1909"
                               << "Veteráni"
                               << "Ročník mimo rozsah (1910-2008)!"
                               << "" << 0;
    QTest::newRow("2009 mimo") << 3 << "2009"
                               << "Žáci"
                               << "Ročník mimo rozsah (1910-2008)!"
                               << "" << 0;
    // Type 0 stores the year as typed, 5, without a range check, and writes no RocnikText.
    QTest::newRow("bez omezeni rok netestuje") << 0 << "5"
                                               << "Open"
                                               << ""
                                               << "" << 5;
    // A name of spaces only is refused, while " Ab " below is stored untrimmed.
    QTest::newRow("jen mezery") << 3 << "1990"
                                << "   "
                                << "Zadejte platný název kategorie"
                                << "" << 0;
    // A bad year and an empty name together give only the year message, so the year is checked
    // first.
    QTest::newRow("rok se testuje pred nazvem") << 3 << "1800"
                                                << ""
                                                << "Ročník mimo rozsah (1910-2008)!"
                                                << "" << 0;
    QTest::newRow("mezery kolem zustanou") << 3 << "1992"
                                           << " Ab "
                                           << ""
                                           << "1992 " << 1992;
    // Type 4: 1990 gives "1990 - 1991" (1990 + 1). Type 5: 1998 gives "1998 - 2000" (1998 + 2).
    QTest::newRow("dva rocniky") << 4 << "1990"
                                 << "Dorost"
                                 << ""
                                 << "1990 - 1991" << 1990;
    QTest::newRow("tri rocniky") << 5 << "1998"
                                 << "Žactvo"
                                 << ""
                                 << "1998 - 2000" << 1998;
}

// Adds a category through the editor's controls and saves and closes. It then checks the refusal
// message and the mode, or the stored row and the first grid row.
void TestKategorie::ulozeni() {
    QFETCH(int, typ);
    QFETCH(QString, rok);
    QFETCH(QString, nazev);
    QFETCH(QString, zprava);
    QFETCH(QString, rocnikText);
    QFETCH(int, rocnik);

    DocasnyProgram program;
    TData& d = program.data();
    PevneHodiny hodiny(Rok2010);
    ZachytZpravy zpravy;
    TKategorie okno(d);
    okno.show();

    prvek<QPushButton>(okno, "bPridat")->click();
    QCOMPARE(okno.rezim(), 1);
    prvek<QLineEdit>(okno, "eNazev")->setText(nazev);
    volba(okno, "rgVekovaKategorie", typ)->click();
    // Table index 1 is expected to be stored as code "Z" and shown as "ženy" in the grid's third
    // column.
    volba(okno, "rgBodovaTabulka", 1)->click();
    prvek<QLineEdit>(okno, "eRocnik")->setText(rok);
    prvek<QPushButton>(okno, "bUlozKonec")->click();

    if (!zprava.isEmpty()) {
        QCOMPARE(zpravy.texty(), QStringList{zprava});
        QCOMPARE(pocetKategorii(d), 0);
        QCOMPARE(okno.rezim(), 1); // a failed save keeps the mode
        return;
    }
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.posledni()));
    // A successful save-and-close returns to mode 0.
    QCOMPARE(okno.rezim(), 0);
    const Kategorie k = nacti(d, NejvyssiID(d.cestaObecne(), "Kategorie"));
    QCOMPARE(k.nazev, nazev);
    QCOMPARE(k.typ, typ);
    QCOMPARE(k.rocnik, rocnik);
    QCOMPARE(k.rocnikText, rocnikText);
    QCOMPARE(k.bodTabulka, QStringLiteral("Z"));
    QVERIFY(!k.odstranena);
    auto* mrizka = prvek<QTableView>(okno, "dbgKategorie");
    QCOMPARE(bunka(mrizka, 0, 1), rocnikText);
    QCOMPARE(bunka(mrizka, 0, 2), QStringLiteral("ženy"));
}

// Leaving the year box expands short input, with the clock fixed in 2010. "7" becomes 2007 but "9"
// becomes 1909, "95" becomes 1995, four digits stay, and an empty box becomes 2000.
void TestKategorie::doplneniRokuPriOpusteni() {
    DocasnyProgram program;
    PevneHodiny hodiny(Rok2010);
    TKategorie okno(program.data());
    okno.show();
    prvek<QPushButton>(okno, "bPridat")->click();
    volba(okno, "rgVekovaKategorie", 3)->click();
    auto* rok = prvek<QLineEdit>(okno, "eRocnik");
    const QList<QPair<QString, QString>> pripady = {
        {"7", "2007"}, {"9", "1909"}, {"95", "1995"}, {"1985", "1985"}, {"", "2000"}};
    // The same box is retyped for every case, so each result comes only from the last typed text
    // and leaving the box.
    for (const auto& [zadano, ocekavano] : pripady) {
        napis(rok, zadano);
        opust(rok);
        QCOMPARE(rok->text(), ocekavano);
    }
}

// The label next to the year follows both the age type and the typed year. Type 0 hides the year
// box. Types 4 and 5 add 1 or 2 to the year, so 1990 gives "- 1991" or "- 1992". An empty year
// counts as 0, giving "- 2".
void TestKategorie::popisekSledujeDruhARok() {
    DocasnyProgram program;
    TKategorie okno(program.data());
    okno.show();
    prvek<QPushButton>(okno, "bPridat")->click();
    auto* rok = prvek<QLineEdit>(okno, "eRocnik");
    auto* popisek = prvek<QLabel>(okno, "lRocnik");
    volba(okno, "rgVekovaKategorie", 0)->click();
    QVERIFY(rok->isHidden());
    QCOMPARE(popisek->text(), QStringLiteral("bez omezení"));
    volba(okno, "rgVekovaKategorie", 4)->click();
    QVERIFY(!rok->isHidden());
    napis(rok, "1990");
    QCOMPARE(popisek->text(), QStringLiteral("- 1991"));
    volba(okno, "rgVekovaKategorie", 5)->click();
    QCOMPARE(popisek->text(), QStringLiteral("- 1992"));
    napis(rok, "");
    QCOMPARE(popisek->text(), QStringLiteral("- 2"));
    volba(okno, "rgVekovaKategorie", 1)->click();
    QCOMPARE(popisek->text(), QStringLiteral("a starší"));
    // Letters cannot be typed into the year.
    napis(rok, "19a8x5");
    QCOMPARE(rok->text(), QStringLiteral("1985"));
}

// The 30 characters are "Mladší žákyně a žáci 2012-2013". The trailing "X" is the 31st and must be
// refused while typing.
void TestKategorie::nazevNejvyse30Znaku() {
    DocasnyProgram program;
    TKategorie okno(program.data());
    okno.show();
    prvek<QPushButton>(okno, "bPridat")->click();
    auto* nazev = prvek<QLineEdit>(okno, "eNazev");
    // 30 characters go in whole, the 31st is not taken.
    napis(nazev, "Mladší žákyně a žáci 2012-2013X");
    QCOMPARE(nazev->text(), QStringLiteral("Mladší žákyně a žáci 2012-2013"));
}

// Opening a stored category for editing and saving it without change must store the name exactly
// as it was.
void TestKategorie::delsiUlozenyNazevSeNeorizne() {
    DocasnyProgram program;
    TData& d = program.data();
    PevneHodiny hodiny(Rok2010);
    ZachytZpravy zpravy;
    const int id = Fixture::pridejKategorii(d, "Mladší žákyně", 3, 1999);
    TKategorie okno(d);
    okno.show();
    QCOMPARE(prvek<QLineEdit>(okno, "eNazev")->text(), QStringLiteral("Mladší žákyně"));
    prvek<QPushButton>(okno, "bOpravit")->click();
    prvek<QPushButton>(okno, "bUlozKonec")->click();
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(nacti(d, id).nazev, QStringLiteral("Mladší žákyně"));
}

// Edit mode (2) disables the grid and the add button. "Save and new" writes the edit, keeps the
// same row position and switches to mode 1 with the saved values. The following save-and-close
// then inserts a fourth category.
void TestKategorie::ulozANovaPoOprave() {
    DocasnyProgram program;
    TData& d = program.data();
    PevneHodiny hodiny(Rok2010);
    ZachytZpravy zpravy;
    Fixture::pridejKategorii(d, "A", 3, 1990);
    const int b = Fixture::pridejKategorii(d, "B", 3, 1991);
    Fixture::pridejKategorii(d, "C", 3, 1992);
    TKategorie okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgKategorie");
    vyberRadek(mrizka, 1);
    QCOMPARE(prvek<QLineEdit>(okno, "eNazev")->text(), QStringLiteral("B"));

    prvek<QPushButton>(okno, "bOpravit")->click();
    QCOMPARE(okno.rezim(), 2);
    QVERIFY(!mrizka->isEnabled());
    QVERIFY(!prvek<QPushButton>(okno, "bPridat")->isEnabled());
    prvek<QLineEdit>(okno, "eNazev")->setText("Bb");
    prvek<QPushButton>(okno, "bUlozNova")->click();
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.posledni()));
    QCOMPARE(nacti(d, b).nazev, QStringLiteral("Bb"));
    // Back on the same row position, now adding, with the values just saved.
    QCOMPARE(aktualniRadek(mrizka), 1);
    QCOMPARE(okno.rezim(), 1);
    QCOMPARE(prvek<QLineEdit>(okno, "eNazev")->text(), QStringLiteral("Bb"));
    QVERIFY(prvek<QPushButton>(okno, "bUlozKonec")->isEnabled());
    // The next save adds a category.
    prvek<QLineEdit>(okno, "eNazev")->setText("D");
    prvek<QPushButton>(okno, "bUlozKonec")->click();
    QCOMPARE(pocetKategorii(d), 4);
    QCOMPARE(okno.rezim(), 0);
    // After the insert the current row is the new category "D", wherever it sorted.
    QCOMPARE(bunka(mrizka, aktualniRadek(mrizka), 0), QStringLiteral("D"));
    QVERIFY(mrizka->isEnabled());
    QVERIFY(prvek<QPushButton>(okno, "bOpravit")->isEnabled());
}

// Adding copies the selected row's values into the panel. After "save and new", the new row "A"
// sorts first and becomes the current row while the window stays in mode 1.
void TestKategorie::ulozANovaPoPridaniNajdeNovyRadek() {
    DocasnyProgram program;
    TData& d = program.data();
    PevneHodiny hodiny(Rok2010);
    ZachytZpravy zpravy;
    Fixture::pridejKategorii(d, "M", 3, 1990);
    Fixture::pridejKategorii(d, "N", 3, 1991);
    TKategorie okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgKategorie");
    vyberRadek(mrizka, 1);
    prvek<QPushButton>(okno, "bPridat")->click();
    // Adding starts from the selected row's values.
    QCOMPARE(prvek<QLineEdit>(okno, "eNazev")->text(), QStringLiteral("N"));
    prvek<QLineEdit>(okno, "eNazev")->setText("A");
    prvek<QPushButton>(okno, "bUlozNova")->click();
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.posledni()));
    // The new row sorts first and is the current one.
    QCOMPARE(aktualniRadek(mrizka), 0);
    QCOMPARE(bunka(mrizka, 0, 0), QStringLiteral("A"));
    QCOMPARE(okno.rezim(), 1);
}

// Renaming A to X moves it to the end. The current row stays at position 0, now holding B, and the
// panel reloads from B. B has year 1991, type 4 and code "Z", which is table index 1.
void TestKategorie::ulozAKonecUkazeRadekNaPozici() {
    DocasnyProgram program;
    TData& d = program.data();
    PevneHodiny hodiny(Rok2010);
    ZachytZpravy zpravy;
    Fixture::pridejKategorii(d, "A", 3, 1990, "M");
    Fixture::pridejKategorii(d, "B", 4, 1991, "Z");
    Fixture::pridejKategorii(d, "C", 3, 1992, "M");
    TKategorie okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgKategorie");
    vyberRadek(mrizka, 0);
    prvek<QPushButton>(okno, "bOpravit")->click();
    // The new name sorts last: the row position 0 now holds another category.
    prvek<QLineEdit>(okno, "eNazev")->setText("X");
    prvek<QPushButton>(okno, "bUlozKonec")->click();
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.posledni()));
    QCOMPARE(okno.rezim(), 0);
    QCOMPARE(aktualniRadek(mrizka), 0);
    QCOMPARE(bunka(mrizka, 0, 0), QStringLiteral("B"));
    // The panel shows the row the list is on, and adding starts from it.
    QCOMPARE(prvek<QLineEdit>(okno, "eNazev")->text(), QStringLiteral("B"));
    QCOMPARE(prvek<QLineEdit>(okno, "eRocnik")->text(), QStringLiteral("1991"));
    QVERIFY(volba(okno, "rgVekovaKategorie", 4)->isChecked());
    QVERIFY(volba(okno, "rgBodovaTabulka", 1)->isChecked());
    prvek<QPushButton>(okno, "bPridat")->click();
    QCOMPARE(prvek<QLineEdit>(okno, "eNazev")->text(), QStringLiteral("B"));
}

// Cancel returns to mode 0 and restores the panel from the row, with code "Z" back on index 1.
// Nothing is written.
void TestKategorie::zrusitVratiHodnotyRadku() {
    DocasnyProgram program;
    TData& d = program.data();
    Fixture::pridejKategorii(d, "Ženy", 1, 1990, "Z");
    TKategorie okno(d);
    okno.show();
    prvek<QPushButton>(okno, "bOpravit")->click();
    prvek<QLineEdit>(okno, "eNazev")->setText("Jiné");
    volba(okno, "rgBodovaTabulka", 0)->click();
    prvek<QPushButton>(okno, "bZrusit")->click();
    QCOMPARE(okno.rezim(), 0);
    QCOMPARE(prvek<QLineEdit>(okno, "eNazev")->text(), QStringLiteral("Ženy"));
    QVERIFY(volba(okno, "rgBodovaTabulka", 1)->isChecked());
    QCOMPARE(nacti(d, 1).nazev, QStringLiteral("Ženy"));
}

// The window must be exposed before dvojklik computes a row rectangle. A double click enters edit
// mode on that row, enables the bottom panel and disables the edit button.
void TestKategorie::dvojklikOpravuje() {
    DocasnyProgram program;
    TData& d = program.data();
    Fixture::pridejKategorii(d, "A", 3, 1990);
    Fixture::pridejKategorii(d, "B", 3, 1990);
    TKategorie okno(d);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    auto* mrizka = prvek<QTableView>(okno, "dbgKategorie");
    dvojklik(mrizka, 1);
    QCOMPARE(okno.rezim(), 2);
    QCOMPARE(prvek<QLineEdit>(okno, "eNazev")->text(), QStringLiteral("B"));
    QVERIFY(prvek<QWidget>(okno, "pBottom")->isEnabled());
    QVERIFY(!prvek<QPushButton>(okno, "bOpravit")->isEnabled());
}

// Expected current row after deleting one row. The last of 3 moves back to 1, the middle leaves
// the next row at 1, and the first leaves 0. The only row leaves none (-1), which disables edit
// and delete but keeps add.
void TestKategorie::odstraneni_data() {
    QTest::addColumn<int>("radku");
    QTest::addColumn<int>("odstranit");
    QTest::addColumn<int>("potom");
    QTest::newRow("posledni") << 3 << 2 << 1;
    QTest::newRow("uprostred") << 3 << 1 << 1;
    QTest::newRow("prvni") << 3 << 0 << 0;
    QTest::newRow("jediny") << 1 << 0 << -1;
}

void TestKategorie::odstraneni() {
    QFETCH(int, radku);
    QFETCH(int, odstranit);
    QFETCH(int, potom);
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    for (int i = 0; i < radku; ++i)
        Fixture::pridejKategorii(d, QString(QChar(u'A' + i)), 3, 1990);
    TKategorie okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgKategorie");
    vyberRadek(mrizka, odstranit);
    // The name is read before the delete, while the row still exists.
    const QString odstranena = bunka(mrizka, odstranit, 0);
    zpravy.odpovedi = {true};
    prvek<QPushButton>(okno, "bOdstranit")->click();
    QCOMPARE(zpravy.texty(), QStringList{"Opravdu chcete odstranit vybranou kategorii?"});
    QCOMPARE(zpravy.zaznamy.first().druh, Zpravy::Druh::Otazka);
    QCOMPARE(mrizka->model()->rowCount(), radku - 1);
    QVERIFY(!sloupec(mrizka, 0).contains(odstranena));
    if (potom < 0) {
        QVERIFY(!prvek<QPushButton>(okno, "bOpravit")->isEnabled());
        QVERIFY(!prvek<QPushButton>(okno, "bOdstranit")->isEnabled());
        QVERIFY(prvek<QPushButton>(okno, "bPridat")->isEnabled());
    } else {
        QCOMPARE(aktualniRadek(mrizka), potom);
        QCOMPARE(prvek<QLineEdit>(okno, "eNazev")->text(), bunka(mrizka, potom, 0));
        QVERIFY(prvek<QPushButton>(okno, "bOpravit")->isEnabled());
    }
}

// Answering false to the question leaves the grid and the stored row unchanged, with exactly one
// message shown.
void TestKategorie::odstraneniNeZrusi() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    Fixture::pridejKategorii(d, "A", 3, 1990);
    TKategorie okno(d);
    okno.show();
    zpravy.odpovedi = {false};
    prvek<QPushButton>(okno, "bOdstranit")->click();
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QCOMPARE(prvek<QTableView>(okno, "dbgKategorie")->model()->rowCount(), 1);
    QVERIFY(!nacti(d, 1).odstranena);
}

// The inner block destroys the editor before the checks. The deleted row keeps its name and only
// gains the flag. The pick dialog then lists one category, nastavID on the deleted ID returns
// false and leaves the current row on "Ženy", and a new editor lists only "Ženy".
void TestKategorie::odstranenaZustavaDohledatelna() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    const int id = Fixture::pridejKategorii(d, "Dorost", 4, 1990);
    Fixture::pridejKategorii(d, "Ženy", 1, 1990, "Z");
    {
        TKategorie okno(d);
        okno.show();
        zpravy.odpovedi = {true};
        prvek<QPushButton>(okno, "bOdstranit")->click();
    }
    const Kategorie k = nacti(d, id);
    QVERIFY(k.odstranena);
    QCOMPARE(k.nazev, QStringLiteral("Dorost"));
    TVyberKategorie vyber(d);
    QCOMPARE(vyber.pocet(), 1);
    QVERIFY(!vyber.nastavID(id));
    QCOMPARE(vyber.text("Nazev"), QStringLiteral("Ženy"));
    TKategorie znovu(d);
    QCOMPARE(sloupec(prvek<QTableView>(znovu, "dbgKategorie"), 0), QStringList{"Ženy"});
}

// Codes "V" and "X" both show as "masters" and "M" as "muži". Rows sort by name, A to C. Selecting
// V checks table index 2, X leaves the previous choice, and M checks index 0. Saving the V row
// keeps "V".
void TestKategorie::bodovaTabulkaMasters() {
    DocasnyProgram program;
    TData& d = program.data();
    Fixture::pridejKategorii(d, "A", 1, 1960, "V");
    Fixture::pridejKategorii(d, "B", 1, 1960, "X");
    Fixture::pridejKategorii(d, "C", 1, 1960, "M");
    TKategorie okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgKategorie");
    QCOMPARE(sloupec(mrizka, 2), QStringList({"masters", "masters", "muži"}));
    vyberRadek(mrizka, 0);
    QVERIFY(volba(okno, "rgBodovaTabulka", 2)->isChecked());
    // An unknown code leaves the choice as it was.
    vyberRadek(mrizka, 1);
    QVERIFY(volba(okno, "rgBodovaTabulka", 2)->isChecked());
    vyberRadek(mrizka, 2);
    QVERIFY(volba(okno, "rgBodovaTabulka", 0)->isChecked());
    // Masters is saved as such.
    vyberRadek(mrizka, 0);
    prvek<QPushButton>(okno, "bOpravit")->click();
    prvek<QPushButton>(okno, "bUlozKonec")->click();
    QCOMPARE(nacti(d, 1).bodTabulka, QStringLiteral("V"));
}

// The expected order follows Czech collation: Č after C, Ch after H, and Á with A. Type 0 and year
// 0 keep the year out of play.
void TestKategorie::ceskeRazeni() {
    DocasnyProgram program;
    TData& d = program.data();
    for (const char* n : {"Ženy", "Chlapci", "Hoši", "Dorost", "Čipera", "Cvrčci", "Áčka"})
        Fixture::pridejKategorii(d, QString::fromUtf8(n), 0, 0);
    TKategorie okno(d);
    QCOMPARE(sloupec(prvek<QTableView>(okno, "dbgKategorie"), 0),
             QStringList({"Áčka", "Cvrčci", "Čipera", "Dorost", "Hoši", "Chlapci", "Ženy"}));
}

// The tester is attached before show, so it also watches the row insert made by the save.
void TestKategorie::modelMrizky() {
    DocasnyProgram program;
    TData& d = program.data();
    Fixture::pridejKategorii(d, "A", 4, 1990, "M");
    Fixture::pridejKategorii(d, "B", 0, 0, "V");
    TKategorie okno(d);
    QAbstractItemModelTester tester(prvek<QTableView>(okno, "dbgKategorie")->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    okno.show();
    prvek<QPushButton>(okno, "bPridat")->click();
    prvek<QLineEdit>(okno, "eNazev")->setText("C");
    prvek<QPushButton>(okno, "bUlozKonec")->click();
    QCOMPARE(prvek<QTableView>(okno, "dbgKategorie")->model()->rowCount(), 3);
}

// RocnikText is overwritten directly in the table to show that the dialog displays the stored
// text. The dialog sorts by name, and KategLText joins the name, two spaces and RocnikText.
void TestKategorie::vyberKategorie() {
    DocasnyProgram program;
    TData& d = program.data();
    Fixture::pridejKategorii(d, "Muži", 1, 1990, "M");
    const int dorost = Fixture::pridejKategorii(d, "Dorost", 4, 1994, "Z");
    Dotaz::proved(d.cestaObecne(), "UPDATE Kategorie SET RocnikText = '1994 - 1995' WHERE ID = :id",
                  {{"id", dorost}});
    TVyberKategorie vyber(d);
    QCOMPARE(vyber.windowTitle(), QStringLiteral("Vyberte kategorii"));
    auto* mrizka = prvek<QTableView>(vyber, "dbgKategorie");
    QAbstractItemModelTester tester(mrizka->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(sloupec(mrizka, 0), QStringList({"Dorost", "Muži"}));
    vyber.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vyber));
    dvojklik(mrizka, 0);
    QCOMPARE(vyber.result(), int(QDialog::Accepted));
    QCOMPARE(vyber.ID(), dorost);
    QCOMPARE(vyber.text("RocnikText"), QStringLiteral("1994 - 1995"));
    QCOMPARE(vyber.cislo("Typ"), 4);
    QCOMPARE(vyber.KategLText(), QStringLiteral("Dorost  1994 - 1995"));
}

// With no categories the select button is disabled. Calling its handler directly must neither
// close the dialog nor set an ID. Close then rejects the dialog.
void TestKategorie::vyberPrazdnyNevraciNic() {
    DocasnyProgram program;
    TVyberKategorie vyber(program.data());
    vyber.show();
    auto* vybrat = prvek<QPushButton>(vyber, "bVybrat");
    QVERIFY(!vybrat->isEnabled());
    vyber.bVybratClick();
    QVERIFY(vyber.isVisible());
    QCOMPARE(vyber.ID(), 0);
    prvek<QPushButton>(vyber, "bZavrit")->click();
    QCOMPARE(vyber.result(), int(QDialog::Rejected));
}

ZELVON_TEST_MAIN(TestKategorie)
#include "test_kategorie.moc"
