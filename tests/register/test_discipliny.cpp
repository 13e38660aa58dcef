// The discipline editor TDisciplinyForm and the pick dialog TVyberDiscipliny.
#include "Fixture.h"
#include "OvladaniOken.h"
#include "TestProstredi.h"
#include "register/okna/TDisciplinyForm.h"
#include "register/okna/TVyberDiscipliny.h"
#include "store/Dotaz.h"
#include "store/Tabulky.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

namespace {

// One Discipliny row as read back by nacti. The default stafeta of -1 differs from the 0 stored
// for a non-relay row, so a missing row fails a comparison with 0 instead of passing it.
struct Disciplina {
    int delka = 0;
    QString delkaText;
    int stylId = 0;
    int stafeta = -1;
    int pocetMezicasu = 0;
    int pocetBodovanych = 0;
    QString mezicasy;
    bool odstranena = false;
};

// Reads the discipline with the given ID from the general database. An empty result gives a
// default Disciplina rather than stopping the test.
Disciplina nacti(TData& d, int id) {
    Dotaz q(d.cestaObecne(), "SELECT * FROM Discipliny WHERE ID = :id");
    q.nastavParametr("id", id);
    q.otevri();
    if (q.prazdny())
        return {};
    // The brace list fills Disciplina by position, so its order must match the member order.
    // Moving two int members would silently swap columns such as StylID and StafetaPocet.
    return {q.cislo("Delka"),        q.text("DelkaText"),      q.cislo("StylID"),
            q.cislo("StafetaPocet"), q.cislo("PocetMezicasu"), q.cislo("PocetBodovanych"),
            q.text("Mezicasy"),      q.logicka("Odstranena")};
}

// Counts every row, including rows flagged Odstranena, because the query has no WHERE clause.
int pocet(TData& d) {
    return Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Discipliny").toInt();
}

// Picks a track length by its exact item text, e.g. "200m". The QCOMPARE stops the test here if
// the text is not a list item, instead of letting a later save fail for an unclear reason.
void zvolDelku(QWidget& okno, const QString& delka) {
    auto* box = prvek<QComboBox>(okno, "cbDelkaTrate");
    box->setCurrentIndex(box->findText(delka));
    QCOMPARE(box->currentText(), delka);
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name without that suffix.
class TestDiscipliny : public QObject {
    Q_OBJECT
private slots:
    void ulozeni_data();
    void ulozeni();
    void bezMezicasuSeSeznamVyprazdni();
    void opusteniBoxu_data();
    void opusteniBoxu();
    void doplneniDelky_data();
    void doplneniDelky();
    void jinaDelkaZustane();
    void stylPodleZkratky();
    void zobrazeniStafety();
    void razeniSeznamu();
    void odstraneniPoslednihoRadku();
    void vyberDiscipliny();
};

// Each row types one new discipline. A non-empty varovani means exactly that warning is expected
// and nothing is stored. In such rows the three stored-value columns are not checked.
void TestDiscipliny::ulozeni_data() {
    QTest::addColumn<QString>("delka");
    QTest::addColumn<bool>("stafeta");
    QTest::addColumn<QString>("clenu");
    QTest::addColumn<QString>("pocetMezicasu");
    QTest::addColumn<QString>("mezicasy");
    QTest::addColumn<QString>("varovani");
    QTest::addColumn<int>("ulozenaDelka");
    QTest::addColumn<QString>("delkaText");
    QTest::addColumn<int>("ulozenaStafeta");

    const QString chyba = "Chyba v zadání mezičasů!";
    const QString nesouhlasi = "Počty mezičasů nesouhlasí!";
    const QString stafeta = "Špatná délka tratě nebo počet členů štafety!";
    // Three splits below 200 in rising order are accepted. The length is stored as 200, and
    // DelkaText as "200" without the unit.
    QTest::newRow("tri mezicasy") << "200m" << false << "4"
                                  << "3"
                                  << "50;100;150"
                                  << "" << 200 << "200" << 0;
    // Three splits are announced but only two are listed, so the count check fires rather than the
    // format check.
    QTest::newRow("pocty nesouhlasi") << "200m" << false << "4"
                                      << "3"
                                      << "50;100" << nesouhlasi << 0 << "" << 0;
    // An empty item between semicolons makes the list malformed.
    QTest::newRow("prazdna polozka") << "200m" << false << "4"
                                     << "3"
                                     << "50;;100" << chyba << 0 << "" << 0;
    // A trailing semicolon counts as an empty last item, so the list is rejected even though it
    // names two splits for a count of 2.
    QTest::newRow("strednik na konci") << "200m" << false << "4"
                                       << "2"
                                       << "50;100;" << chyba << 0 << "" << 0;
    // Splits must not go down: 100 followed by 50 is rejected.
    QTest::newRow("sestupne") << "200m" << false << "4"
                              << "2"
                              << "100;50" << chyba << 0 << "" << 0;
    // A split of 0 is rejected.
    QTest::newRow("nula") << "200m" << false << "4"
                          << "2"
                          << "0;50" << chyba << 0 << "" << 0;
    // A non-numeric item is rejected.
    QTest::newRow("pismena") << "200m" << false << "4"
                             << "2"
                             << "50;abc" << chyba << 0 << "" << 0;
    // Equal neighbours, 50;50, are saved, so only a decrease is refused.
    QTest::newRow("stejni sousede") << "100m" << false << "4"
                                    << "2"
                                    << "50;50"
                                    << "" << 100 << "100" << 0;
    // A 400m relay of 4 members is stored with DelkaText "4x100" (400 / 4 = 100) and StafetaPocet
    // 4.
    QTest::newRow("stafeta 4x100") << "400m" << true << "4"
                                   << "0"
                                   << ""
                                   << "" << 400 << "4x100" << 4;
    // 400 does not split evenly into 3 legs, and the relay warning is expected.
    QTest::newRow("stafeta 400 na 3") << "400m" << true << "3"
                                      << "0"
                                      << "" << stafeta << 0 << "" << 0;
    // 200 / 4 = 50 gives the DelkaText "4x50".
    QTest::newRow("stafeta 4x50") << "200m" << true << "4"
                                  << "0"
                                  << ""
                                  << "" << 200 << "4x50" << 4;
    // 800 / 8 = 100 gives "8x100". A relay may also carry splits, here one split at 400.
    QTest::newRow("stafeta s mezicasy") << "800m" << true << "8"
                                        << "1"
                                        << "400"
                                        << "" << 800 << "8x100" << 8;
    // Both the split list ("50;") and the relay (400 over 3) are wrong, but only the split message
    // appears, so splits are validated before the relay.
    QTest::newRow("mezicasy se testuji pred stafetou") << "400m" << true << "3"
                                                       << "2"
                                                       << "50;" << chyba << 0 << "" << 0;
    // A length of four digits with no splits, stored as 5000 and "5000".
    QTest::newRow("5000m") << "5000m" << false << "4"
                           << "0"
                           << ""
                           << "" << 5000 << "5000" << 0;
}

// Adds a discipline through the editor's own buttons and fields, then saves and closes. It then
// checks either the single warning, or the stored row together with the first grid row.
void TestDiscipliny::ulozeni() {
    QFETCH(QString, delka);
    QFETCH(bool, stafeta);
    QFETCH(QString, clenu);
    QFETCH(QString, pocetMezicasu);
    QFETCH(QString, mezicasy);
    QFETCH(QString, varovani);
    QFETCH(int, ulozenaDelka);
    QFETCH(QString, delkaText);
    QFETCH(int, ulozenaStafeta);

    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    TDisciplinyForm okno(d);
    okno.show();
    prvek<QPushButton>(okno, "bPridat")->click();
    zvolDelku(okno, delka);
    // Style index 2 is expected to be stored as StylID 3 and shown as "prsa" in the grid.
    prvek<QComboBox>(okno, "cbStyl")->setCurrentIndex(2);
    prvek<QCheckBox>(okno, "cbStafeta")->setChecked(stafeta);
    prvek<QLineEdit>(okno, "ePocetClenu")->setText(clenu);
    prvek<QLineEdit>(okno, "ePocetMezicasu")->setText(pocetMezicasu);
    prvek<QLineEdit>(okno, "eMezicasy")->setText(mezicasy);
    prvek<QPushButton>(okno, "bUlozKonec")->click();

    // A refused save must show exactly one message, of the Varovani kind, store no row and leave
    // the window in mode 1.
    if (!varovani.isEmpty()) {
        QCOMPARE(zpravy.texty(), QStringList{varovani});
        QCOMPARE(zpravy.zaznamy.first().druh, Zpravy::Druh::Varovani);
        QCOMPARE(pocet(d), 0);
        QCOMPARE(okno.rezim(), 1);
        return;
    }
    // The message text is printed if anything was reported, so an unexpected warning shows up in
    // the test log.
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.posledni()));
    // The highest ID is the row that was just added.
    const Disciplina k = nacti(d, NejvyssiID(d.cestaObecne(), "Discipliny"));
    QCOMPARE(k.delka, ulozenaDelka);
    QCOMPARE(k.delkaText, delkaText);
    QCOMPARE(k.stafeta, ulozenaStafeta);
    QCOMPARE(k.stylId, 3);
    QCOMPARE(k.pocetMezicasu, pocetMezicasu.toInt());
    QCOMPARE(k.mezicasy, mezicasy);
    auto* mrizka = prvek<QTableView>(okno, "dbgDiscipliny");
    // The grid shows DelkaText followed by "m", for example "4x100m".
    QCOMPARE(bunka(mrizka, 0, 0), delkaText + "m");
    QCOMPARE(bunka(mrizka, 0, 1), QStringLiteral("prsa"));
}

// Setting the split count back to 0 disables the split list and the scored-count box, and clears
// the list. The scored count of 1 typed earlier is still stored.
void TestDiscipliny::bezMezicasuSeSeznamVyprazdni() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    TDisciplinyForm okno(d);
    okno.show();
    prvek<QPushButton>(okno, "bPridat")->click();
    auto* pocetBox = prvek<QLineEdit>(okno, "ePocetMezicasu");
    auto* seznam = prvek<QLineEdit>(okno, "eMezicasy");
    auto* bodovanych = prvek<QLineEdit>(okno, "ePocetBodovanych");
    pocetBox->setText("2");
    QVERIFY(seznam->isEnabled());
    QVERIFY(bodovanych->isEnabled());
    seznam->setText("50;100");
    bodovanych->setText("1");
    // The boxes react to setText directly, without any focus change.
    pocetBox->setText("0");
    QVERIFY(!seznam->isEnabled());
    QVERIFY(!bodovanych->isEnabled());
    QCOMPARE(seznam->text(), QString());
    prvek<QPushButton>(okno, "bUlozKonec")->click();
    QVERIFY(zpravy.zaznamy.isEmpty());
    // The database starts empty here, so the first added discipline is expected to get ID 1.
    const Disciplina k = nacti(d, 1);
    QCOMPARE(k.pocetMezicasu, 0);
    QCOMPARE(k.mezicasy, QString());
    QCOMPARE(k.pocetBodovanych, 1);
}

// Values each box takes on once it is left. For the member count, 0, 1 and empty become 4 while 6
// stays. Empty counts become 0, leading zeros are dropped, and letters cannot be typed at all.
void TestDiscipliny::opusteniBoxu_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("zadano");
    QTest::addColumn<QString>("potom");
    QTest::newRow("clenu 1") << QByteArray("ePocetClenu") << "1"
                             << "4";
    QTest::newRow("clenu 0") << QByteArray("ePocetClenu") << "0"
                             << "4";
    QTest::newRow("clenu prazdne") << QByteArray("ePocetClenu") << ""
                                   << "4";
    QTest::newRow("clenu 6") << QByteArray("ePocetClenu") << "6"
                             << "6";
    QTest::newRow("mezicasu prazdne") << QByteArray("ePocetMezicasu") << ""
                                      << "0";
    QTest::newRow("mezicasu s nulami") << QByteArray("ePocetMezicasu") << "007"
                                       << "7";
    QTest::newRow("bodovanych prazdne") << QByteArray("ePocetBodovanych") << ""
                                        << "0";
    QTest::newRow("pismena nejdou napsat") << QByteArray("ePocetMezicasu") << "1a2"
                                           << "12";
}

// The relay box is checked and the split count is set to 1 first. This enables the member box,
// which needs a relay, and the scored box, which needs splits.
void TestDiscipliny::opusteniBoxu() {
    QFETCH(QByteArray, box);
    QFETCH(QString, zadano);
    QFETCH(QString, potom);
    DocasnyProgram program;
    TDisciplinyForm okno(program.data());
    okno.show();
    prvek<QPushButton>(okno, "bPridat")->click();
    prvek<QCheckBox>(okno, "cbStafeta")->setChecked(true);
    prvek<QLineEdit>(okno, "ePocetMezicasu")->setText("1");
    auto* e = prvek<QLineEdit>(okno, box.constData());
    // The text is typed as key events so that the box's input filtering applies, which setText
    // would bypass.
    napis(e, zadano);
    opust(e);
    QCOMPARE(e->text(), potom);
}

// Typing a prefix completes it to a list item and selects the completed tail. "15" becomes "1500m"
// with "00m" selected. "100" and "50" complete to "100m" and "50m", not to 10000m or 5000m,
// leaving only "m" selected.
void TestDiscipliny::doplneniDelky_data() {
    QTest::addColumn<QString>("psano");
    QTest::addColumn<QString>("polozka");
    QTest::addColumn<QString>("oznaceno");
    QTest::newRow("15") << "15"
                        << "1500m"
                        << "00m";
    // A "3" matches no item: the box keeps "50m", all of it selected.
    QTest::newRow("3 neni nikde") << "3"
                                  << "50m"
                                  << "50m";
    QTest::newRow("25") << "25"
                        << "25000m"
                        << "000m";
    QTest::newRow("10000") << "100"
                           << "100m"
                           << "m";
    QTest::newRow("50 z 5000") << "50"
                               << "50m"
                               << "m";
}

// selectAll comes first so that the typed text replaces the whole box text.
void TestDiscipliny::doplneniDelky() {
    QFETCH(QString, psano);
    QFETCH(QString, polozka);
    QFETCH(QString, oznaceno);
    DocasnyProgram program;
    TDisciplinyForm okno(program.data());
    okno.show();
    prvek<QPushButton>(okno, "bPridat")->click();
    auto* box = prvek<QComboBox>(okno, "cbDelkaTrate");
    box->lineEdit()->selectAll();
    napis(box->lineEdit(), psano);
    QCOMPARE(box->currentText(), polozka);
    QCOMPARE(box->lineEdit()->selectedText(), oznaceno);
    // Completion must also move the current index to the completed item, not only change the text.
    QCOMPARE(box->currentIndex(), box->findText(polozka));
}

// A stored length missing from the standard list, 1000, is shown while its row is current. Editing
// and saving keeps it, and the item disappears again on another row.
void TestDiscipliny::jinaDelkaZustane() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    const int id = Fixture::pridejDisciplinu(d, 1000, 1);
    Fixture::pridejDisciplinu(d, 100, 1);
    TDisciplinyForm okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgDiscipliny");
    // The grid sorts by length, so 100 is row 0 and 1000 is row 1.
    vyberRadek(mrizka, 1);
    auto* box = prvek<QComboBox>(okno, "cbDelkaTrate");
    QCOMPARE(box->currentText(), QStringLiteral("1000m"));
    prvek<QPushButton>(okno, "bOpravit")->click();
    prvek<QPushButton>(okno, "bUlozKonec")->click();
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(nacti(d, id).delka, 1000);
    QCOMPARE(nacti(d, id).delkaText, QStringLiteral("1000"));
    // Another row shows the standard list again.
    vyberRadek(mrizka, 0);
    QCOMPARE(box->currentText(), QStringLiteral("100m"));
    QCOMPARE(box->findText("1000m"), -1);
}

// Style is chosen by its combo item, whose text starts with an abbreviation. The two 200m rows
// sort by StylID, so row 0 is style 3 and row 1 is style 5.
void TestDiscipliny::stylPodleZkratky() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    Fixture::pridejDisciplinu(d, 200, 5);
    Fixture::pridejDisciplinu(d, 200, 3);
    TDisciplinyForm okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgDiscipliny");
    auto* styl = prvek<QComboBox>(okno, "cbStyl");
    QCOMPARE(styl->count(), 5);
    QCOMPARE(styl->itemText(0), QStringLiteral("VZ - volný způsob"));
    vyberRadek(mrizka, 0);
    QCOMPARE(styl->currentText(), QStringLiteral("P - prsa"));
    vyberRadek(mrizka, 1);
    QCOMPARE(styl->currentText(), QStringLiteral("PZ - polohový závod"));
    prvek<QPushButton>(okno, "bOpravit")->click();
    prvek<QPushButton>(okno, "bUlozKonec")->click();
    // ID 1 is the first-added style-5 row, the current row after selecting row 1. Saving it
    // unchanged must map "PZ" back to StylID 5.
    QCOMPARE(nacti(d, 1).stylId, 5);
}

// A relay row shows its member count and a checked relay box. A non-relay row shows 4 members. In
// edit mode the member box is enabled only while the relay box is checked.
void TestDiscipliny::zobrazeniStafety() {
    DocasnyProgram program;
    TData& d = program.data();
    Fixture::pridejDisciplinu(d, 100, 1);
    Fixture::pridejDisciplinu(d, 800, 1, 8);
    TDisciplinyForm okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgDiscipliny");
    auto* stafeta = prvek<QCheckBox>(okno, "cbStafeta");
    auto* clenu = prvek<QLineEdit>(okno, "ePocetClenu");
    vyberRadek(mrizka, 1);
    QVERIFY(stafeta->isChecked());
    QCOMPARE(clenu->text(), QStringLiteral("8"));
    vyberRadek(mrizka, 0);
    QVERIFY(!stafeta->isChecked());
    QCOMPARE(clenu->text(), QStringLiteral("4"));
    prvek<QPushButton>(okno, "bOpravit")->click();
    QVERIFY(!clenu->isEnabled());
    stafeta->setChecked(true);
    QVERIFY(clenu->isEnabled());
}

// The expected lists show the grid ordered by total length, then StylID. It lists 100m with styles
// 1 and 4, then 200m, then the two 400m relays with styles 1 and 5, then 800m.
void TestDiscipliny::razeniSeznamu() {
    DocasnyProgram program;
    TData& d = program.data();
    Fixture::pridejDisciplinu(d, 400, 1, 4);
    Fixture::pridejDisciplinu(d, 200, 2);
    Fixture::pridejDisciplinu(d, 100, 4);
    Fixture::pridejDisciplinu(d, 800, 1, 8);
    Fixture::pridejDisciplinu(d, 100, 1);
    Fixture::pridejDisciplinu(d, 400, 5, 4);
    TDisciplinyForm okno(d);
    // The tester is attached before any rows are read, so it checks the model through every later
    // call.
    QAbstractItemModelTester tester(prvek<QTableView>(okno, "dbgDiscipliny")->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto mrizka = prvek<QTableView>(okno, "dbgDiscipliny");
    QCOMPARE(sloupec(mrizka, 0),
             QStringList({"100m", "100m", "200m", "4x100m", "4x100m", "8x100m"}));
    QCOMPARE(sloupec(mrizka, 1), QStringList({"volný způsob", "motýlek", "znak", "volný způsob",
                                              "polohový závod", "volný způsob"}));
}

// Deleting the last row asks for confirmation. The current row then moves to the previous one,
// index 1. The row stays in the table flagged Odstranena, with its length kept.
void TestDiscipliny::odstraneniPoslednihoRadku() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    Fixture::pridejDisciplinu(d, 100, 1);
    Fixture::pridejDisciplinu(d, 200, 1);
    const int posledni = Fixture::pridejDisciplinu(d, 400, 1);
    TDisciplinyForm okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgDiscipliny");
    vyberRadek(mrizka, 2);
    // The queued answer true accepts the confirmation question that the delete button raises.
    zpravy.odpovedi = {true};
    prvek<QPushButton>(okno, "bOdstranit")->click();
    QCOMPARE(zpravy.texty(), QStringList{"Opravdu chcete odstranit vybranou disciplínu?"});
    QCOMPARE(aktualniRadek(mrizka), 1);
    QCOMPARE(bunka(mrizka, 1, 0), QStringLiteral("200m"));
    QVERIFY(nacti(d, posledni).odstranena);
    QCOMPARE(nacti(d, posledni).delka, 400);
}

// The pick dialog hides rows flagged Odstranena and sorts by length, so 200 comes before 4x100.
// Its first column shows DelkaText without "m". A double click accepts and exposes the picked
// row's fields.
void TestDiscipliny::vyberDiscipliny() {
    DocasnyProgram program;
    TData& d = program.data();
    Fixture::pridejDisciplinu(d, 400, 1, 4);
    const int prsa = Fixture::pridejDisciplinu(d, 200, 3, 0, "50;100;150");
    const int odstranena = Fixture::pridejDisciplinu(d, 50, 1);
    Dotaz::proved(d.cestaObecne(), "UPDATE Discipliny SET Odstranena = 1 WHERE ID = :id",
                  {{"id", odstranena}});
    TVyberDiscipliny vyber(d);
    QCOMPARE(vyber.windowTitle(), QStringLiteral("Výběr disciplíny"));
    auto* mrizka = prvek<QTableView>(vyber, "dbgDiscipliny");
    QAbstractItemModelTester tester(mrizka->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(sloupec(mrizka, 0), QStringList({"200", "4x100"}));
    QCOMPARE(sloupec(mrizka, 1), QStringList({"prsa", "volný způsob"}));
    vyber.show();
    // The double click needs the row's on-screen rectangle, so the window must be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&vyber));
    dvojklik(mrizka, 0);
    QCOMPARE(vyber.result(), int(QDialog::Accepted));
    QCOMPARE(vyber.ID(), prsa);
    QCOMPARE(vyber.text("DiscLText"), QStringLiteral("200 prsa"));
    QCOMPARE(vyber.cislo("PocetMezicasu"), 3);
    QCOMPARE(vyber.text("Mezicasy"), QStringLiteral("50;100;150"));
    // ID 1 is the 4x100 relay, the first discipline added. nastavID returns true for an existing
    // row that is not deleted.
    QVERIFY(vyber.nastavID(2 - 1));
    QCOMPARE(vyber.text("DiscLText"), QStringLiteral("4x100 volný způsob"));
}

ZELVON_TEST_MAIN(TestDiscipliny)
#include "test_discipliny.moc"
