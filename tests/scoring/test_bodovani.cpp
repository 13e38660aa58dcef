// The place points window: resizing, points, walking (TBodovani).
#include "OvladaniOken.h"
#include "PomocBodovani.h"
#include "TestProstredi.h"
#include "scoring/okna/TBodovani.h"
#include "store/Dotaz.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QPushButton>
#include <QtTest>

using namespace PomocBodovani;

// Each slot builds its own DocasnyProgram and meet, so the slots share no state. A _data slot
// feeds its rows to the slot of the same name through QFETCH, so each row runs the test once.
class TestBodovani : public QObject {
    Q_OBJECT
private slots:
    void oknoZmenaPoctu_data();
    void oknoZmenaPoctu();
    void stejnyPocetNicNemeni();
    void nulaOdstraniVse();
    void prepnutiOknaPocetNemeni();
    void chybaPriZmene();
    void body_data();
    void body();
    void pismenaSeNenapisou();
    void prechodNaMisto_data();
    void prechodNaMisto();
    void posunChodiTamAZpet();
    void jedenRadek();
    void modelMrizky();
};

// pred is the number of places before the change, and vybrane is the 1-based row selected first (0
// for none). n is the text entered, radku the row count expected and misto the place expected in
// the place box. In "5 na 2 pri 4. miste", row 4 no longer exists after the table shrinks to 2, so
// the selection lands on the last place, "2". In "5 na 4" the 4th row survives and stays selected.
void TestBodovani::oknoZmenaPoctu_data() {
    QTest::addColumn<int>("pred");
    QTest::addColumn<int>("vybrane");
    QTest::addColumn<QString>("n");
    QTest::addColumn<int>("radku");
    QTest::addColumn<QString>("misto");
    QTest::newRow("3 na 5 vybere prvni") << 3 << 1 << "5" << 5 << "1";
    QTest::newRow("5 na 2 pri 4. miste") << 5 << 4 << "2" << 2 << "2";
    QTest::newRow("5 na 4 pri 4. miste") << 5 << 4 << "4" << 4 << "4";
    QTest::newRow("prazdna na 3") << 0 << 0 << "3" << 3 << "1";
}

// The count box must start at pred. After the new count is entered and the box is left, there must
// be no message. The database and the grid must agree on radku rows, the place box and the grid's
// current row must agree on misto, and the point box and the button must be enabled.
void TestBodovani::oknoZmenaPoctu() {
    QFETCH(int, pred);
    QFETCH(int, vybrane);
    QFETCH(QString, n);
    QFETCH(int, radku);
    QFETCH(QString, misto);
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    zavodSMisty(d, pred);
    TBodovani okno(d);
    okno.show();
    auto* pocet = prvek<QLineEdit>(okno, "ePocetMist");
    QCOMPARE(pocet->text(), QString::number(pred));
    auto* mrizka = prvek<QTableView>(okno, "dbgUmisteniBody");
    // With vybrane 0 the grid is left as the window opened it, which is needed for the empty-table
    // row where there is no row to pick.
    if (vybrane > 0)
        vyberRadek(mrizka, vybrane - 1);
    napis(pocet, n);
    opust(pocet);
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(tabulka(d).size(), radku);
    QCOMPARE(mrizka->model()->rowCount(), radku);
    QCOMPARE(prvek<QLineEdit>(okno, "eUmisteni")->text(), misto);
    // misto is a 1-based place and the grid row is 0-based, so place "2" must be row 1.
    QCOMPARE(aktualniRadek(mrizka), misto.toInt() - 1);
    QVERIFY(prvek<QLineEdit>(okno, "eBodyKategorie")->isEnabled());
    QVERIFY(prvek<QPushButton>(okno, "bPosun")->isEnabled());
    // The last row shows whether the table grew or shrank. Growing from 3 to 5 ends in a new place
    // with no points, "5:0/0". Shrinking from 5 to 2 ends in a kept place with its original points
    // from zavodSMisty, "2:20/2".
    QCOMPARE(tabulka(d).last(), radku > pred
                                    ? QStringLiteral("%1:0/0").arg(radku)
                                    : QStringLiteral("%1:%2/%1").arg(radku).arg(10 * radku));
}

// Entering the count the table already has must leave every row and its points as they were, and
// must keep the selection on row 2 instead of moving it.
void TestBodovani::stejnyPocetNicNemeni() {
    DocasnyProgram program;
    TData& d = program.data();
    zavodSMisty(d, 4);
    TBodovani okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgUmisteniBody");
    vyberRadek(mrizka, 2);
    auto* pocet = prvek<QLineEdit>(okno, "ePocetMist");
    napis(pocet, "4");
    opust(pocet);
    QCOMPARE(tabulka(d), QStringList({"1:10/1", "2:20/2", "3:30/3", "4:40/4"}));
    QCOMPARE(aktualniRadek(mrizka), 2);
}

// An emptied count box is taken as zero. Every row is deleted without a message, the box is
// rewritten to "0", and both point boxes and the button are disabled because there is no row left
// to edit or move to.
void TestBodovani::nulaOdstraniVse() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    zavodSMisty(d, 3);
    TBodovani okno(d);
    okno.show();
    auto* pocet = prvek<QLineEdit>(okno, "ePocetMist");
    pocet->clear();
    opust(pocet);
    QVERIFY(zpravy.zaznamy.isEmpty());
    QVERIFY(tabulka(d).isEmpty());
    QCOMPARE(pocet->text(), QStringLiteral("0"));
    QVERIFY(!prvek<QLineEdit>(okno, "eBodyKategorie")->isEnabled());
    QVERIFY(!prvek<QLineEdit>(okno, "eBodySubkategorie")->isEnabled());
    QVERIFY(!prvek<QPushButton>(okno, "bPosun")->isEnabled());
}

void TestBodovani::prepnutiOknaPocetNemeni() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    zavodSMisty(d, 4);
    TBodovani okno(d);
    okno.show();
    auto* pocet = prvek<QLineEdit>(okno, "ePocetMist");
    // "1" typed on the way to "12", then another window is activated.
    napis(pocet, "1");
    // This FocusOut carries ActiveWindowFocusReason, as when another window is activated, so the
    // count must not be applied yet and the table stays at 4 rows. Only the later leaving of the
    // box applies the count, here 2, which keeps places 1 and 2.
    QFocusEvent deaktivace(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(pocet, &deaktivace);
    QCOMPARE(tabulka(d), QStringList({"1:10/1", "2:20/2", "3:30/3", "4:40/4"}));
    napis(pocet, "2");
    opust(pocet);
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(tabulka(d), QStringList({"1:10/1", "2:20/2"}));
}

void TestBodovani::chybaPriZmene() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    zavodSMisty(d, 2);
    TBodovani okno(d);
    okno.show();
    // A table the engine refuses to extend: a place 3 already there under another key.
    Dotaz::proved(d.cestaZavodu(), "UPDATE UmisteniBody SET Umisteni = 3 WHERE Umisteni = 2");
    auto* pocet = prvek<QLineEdit>(okno, "ePocetMist");
    napis(pocet, "4");
    opust(pocet);
    // A refused change gives exactly one message: the fixed prefix, then the engine's text, then
    // the advice on its own line.
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QVERIFY2(zpravy.posledni().startsWith("Při úpravě tabulky s body se objevila chyba: "),
             qPrintable(zpravy.posledni()));
    QVERIFY(zpravy.posledni().endsWith(
        "\nZavřete formulář a zkuste znovu upravit tabulku a pokud by se chyba opakovala, "
        "kontaktujte autory programu."));
    // Stored whole or not at all.
    QCOMPARE(tabulka(d), QStringList({"1:10/1", "3:20/2"}));
    // The failure must not close the window.
    QVERIFY(okno.isVisible());
}

// box is the object name of the point box to edit, text is what is entered, and radek is the
// expected text of place 2. An emptied box stores 0, so "" gives "2:0/2". Only the edited column
// changes: category 15 gives "2:15/2", and subcategory 7 gives "2:20/7".
void TestBodovani::body_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("radek");
    QTest::newRow("kategorie") << QByteArray("eBodyKategorie") << "15"
                               << "2:15/2";
    QTest::newRow("subkategorie") << QByteArray("eBodySubkategorie") << "7"
                                  << "2:20/7";
    QTest::newRow("prazdny je nula") << QByteArray("eBodyKategorie") << ""
                                     << "2:0/2";
}

// The edit is made on the second row. After the box is left, the database row and the grid cell
// must both show the new value, and the grid must stay on row 1.
void TestBodovani::body() {
    QFETCH(QByteArray, box);
    QFETCH(QString, text);
    QFETCH(QString, radek);
    DocasnyProgram program;
    TData& d = program.data();
    zavodSMisty(d, 3);
    TBodovani okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgUmisteniBody");
    vyberRadek(mrizka, 1);
    auto* e = prvek<QLineEdit>(okno, box.constData());
    napis(e, text);
    opust(e);
    QCOMPARE(tabulka(d).at(1), radek);
    QCOMPARE(aktualniRadek(mrizka), 1);
    // The grid shows category points with a "b" suffix. The expected cell is cut from radek:
    // "2:15/2" after ':' is "15/2", and before '/' that is "15", so "15b". Column 0 shows the
    // place followed by a dot.
    const QString kategorie = radek.section(':', 1).section('/', 0, 0) + "b";
    QCOMPARE(bunka(mrizka, 1, 1), kategorie);
    QCOMPARE(bunka(mrizka, 1, 0), QStringLiteral("2."));
}

// Each of the four number boxes takes digits only. "1a-2č " keeps "12", dropping the letters, the
// minus sign and the space, and pasting "x9y" keeps "9".
void TestBodovani::pismenaSeNenapisou() {
    DocasnyProgram program;
    TData& d = program.data();
    zavodSMisty(d, 3);
    TBodovani okno(d);
    okno.show();
    for (const char* jmeno : {"ePocetMist", "eUmisteni", "eBodyKategorie", "eBodySubkategorie"}) {
        auto* e = prvek<QLineEdit>(okno, jmeno);
        napis(e, "1a-2č ");
        QCOMPARE(e->text(), QStringLiteral("12"));
        // Pasted text goes the same way as typed text.
        e->clear();
        QGuiApplication::clipboard()->setText("x9y");
        e->paste();
        QCOMPARE(e->text(), QStringLiteral("9"));
    }
}

// text is entered into the place box and radek is the expected 0-based row among 10 places. 99 is
// beyond the table and goes to the last row, 9. Both 0 and an empty box go to the first row, and
// "5" goes to row 4.
void TestBodovani::prechodNaMisto_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("radek");
    QTest::newRow("99 je posledni") << "99" << 9;
    QTest::newRow("0 je prvni") << "0" << 0;
    QTest::newRow("prazdne je prvni") << "" << 0;
    QTest::newRow("5") << "5" << 4;
}

// The grid starts on row 6, so every row proves a move. After the box is left, the grid row must
// follow and the box must be rewritten with the place actually reached, so "99" shows "10".
void TestBodovani::prechodNaMisto() {
    QFETCH(QString, text);
    QFETCH(int, radek);
    DocasnyProgram program;
    TData& d = program.data();
    zavodSMisty(d, 10);
    TBodovani okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgUmisteniBody");
    vyberRadek(mrizka, 6);
    auto* misto = prvek<QLineEdit>(okno, "eUmisteni");
    napis(misto, text);
    opust(misto);
    QCOMPARE(aktualniRadek(mrizka), radek);
    QCOMPARE(misto->text(), QString::number(radek + 1));
}

// The button walks down to the last row, and there its label turns to "Předchozí". It then walks
// up to the first row, where the label turns back to "Další". Each value 100+i is stored in the
// row current before that click. 100 goes to place 1, 101 to place 2 and 102 to place 3. 103
// overwrites place 2, then 104 overwrites place 1 and 105 overwrites place 2, which gives the
// final table.
void TestBodovani::posunChodiTamAZpet() {
    DocasnyProgram program;
    TData& d = program.data();
    zavodSMisty(d, 3);
    TBodovani okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgUmisteniBody");
    auto* posun = prvek<QPushButton>(okno, "bPosun");
    auto* kategorie = prvek<QLineEdit>(okno, "eBodyKategorie");
    QStringList cesta;
    for (int i = 0; i < 6; ++i) {
        // What was typed is stored when the box is left for the button.
        napis(kategorie, QString::number(100 + i));
        opust(kategorie);
        posun->click();
        cesta.append(QStringLiteral("%1 %2").arg(aktualniRadek(mrizka) + 1).arg(posun->text()));
    }
    QCOMPARE(cesta, QStringList({"2 Další", "3 Předchozí", "2 Předchozí", "1 Další", "2 Další",
                                 "3 Předchozí"}));
    QCOMPARE(tabulka(d), QStringList({"1:104/1", "2:105/2", "3:102/3"}));
}

// With a single row there is nowhere to move. A click keeps row 0, and the label stays "Další"
// instead of flipping.
void TestBodovani::jedenRadek() {
    DocasnyProgram program;
    TData& d = program.data();
    zavodSMisty(d, 1);
    TBodovani okno(d);
    okno.show();
    auto* posun = prvek<QPushButton>(okno, "bPosun");
    QCOMPARE(posun->text(), QStringLiteral("Další"));
    posun->click();
    QCOMPARE(aktualniRadek(prvek<QTableView>(okno, "dbgUmisteniBody")), 0);
    QCOMPARE(posun->text(), QStringLiteral("Další"));
}

// The QAbstractItemModelTester is attached before the window is shown, so it watches the model
// through the growth to 5 and the shrink to 1 and reports inconsistencies as QtTest failures.
// Column 0 shows the place with a dot, and column 2 shows the subcategory points, p, with "b".
void TestBodovani::modelMrizky() {
    DocasnyProgram program;
    TData& d = program.data();
    zavodSMisty(d, 3);
    TBodovani okno(d);
    auto* mrizka = prvek<QTableView>(okno, "dbgUmisteniBody");
    QAbstractItemModelTester tester(mrizka->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(sloupec(mrizka, 0), QStringList({"1.", "2.", "3."}));
    QCOMPARE(sloupec(mrizka, 2), QStringList({"1b", "2b", "3b"}));
    okno.show();
    auto* pocet = prvek<QLineEdit>(okno, "ePocetMist");
    napis(pocet, "5");
    opust(pocet);
    napis(pocet, "1");
    opust(pocet);
    QCOMPARE(mrizka->model()->rowCount(), 1);
}

ZELVON_TEST_MAIN(TestBodovani)
#include "test_bodovani.moc"
