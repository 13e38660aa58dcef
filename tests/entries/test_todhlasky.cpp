// The withdrawal window and the withdrawn list driven through their controls.
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/StavLosovani.h"
#include "entries/okna/TOdhlaseni.h"
#include "entries/okna/TOdhlasky.h"
#include "store/Dotaz.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <memory>

// Each test function runs on the data that init builds afresh: two clubs, one category, two events
// and four entries whose draw state is read back through stav.
class TestTOdhlasky : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function and cleanup after it, so no test sees entries
    // another test withdrew.
    void init();
    void cleanup();

    void bezPrihlasekPrazdne();
    void otevreni();
    void druhy_data();
    void druhy();
    void otazkaJednaAVice_data();
    void otazkaJednaAVice();
    void posledniJednotlivecKlubuZmizi();
    void startSVysledkemSeNenabizi();
    void odhlaseniStartu();
    void seznamOdhlasenychAZruseni();

private:
    // Valid only between init and cleanup, because cleanup destroys the program that owns the
    // data.
    TData& d() { return m_program->data(); }
    // Looks a control up by object name; qFatal stops the whole run and names the control, instead
    // of letting a later call go through a null pointer.
    template <class T> T* prvek(QWidget* okno, const char* jmeno) {
        T* w = okno->findChild<T*>(QString::fromLatin1(jmeno));
        if (!w)
            qFatal("prvek %s chybí", jmeno);
        return w;
    }
    // Returns the texts of the tick list clbData from top to bottom.
    QStringList polozky(QWidget* okno);
    // Ticks rows by index; each index must be below the list's count, since QListWidget::item
    // returns null past the end.
    void zaskrtni(QWidget* okno, const QList<int>& radky);
    QString stav(int id);

    std::unique_ptr<DocasnyProgram> m_program;
    int m_klubA = 0, m_klubB = 0;
    // Entry ids in creation order: [0] Novák event 1 ABC, [1] Novák event 2 ABC, [2] Dvořák event
    // 1 ABC, [3] Svoboda event 1 BCD.
    QList<int> m_id;
};

void TestTOdhlasky::init() {
    m_program = std::make_unique<DocasnyProgram>();
    m_klubA = Fixture::pridejKlub(d(), "ABC", "Atlantida");
    m_klubB = Fixture::pridejKlub(d(), "BCD", "Plavci Brno");
    const int zaci = Fixture::pridejKategorii(d(), "Žáci", 4, 1990);
    Fixture::zalozZavod(d());
    Fixture::pridejUdalost(d(), Fixture::pridejDisciplinu(d(), 100, 1), zaci); // 1
    Fixture::pridejUdalost(d(), Fixture::pridejDisciplinu(d(), 50, 3), zaci);  // 2
    // Novák is entered twice, so the per-swimmer views see one swimmer with two starts.
    m_id = {
        Fixture::pridejPrihlasku(d(), 1, m_klubA, "Novák", "Jan", "1990"),
        Fixture::pridejPrihlasku(d(), 2, m_klubA, "Novák", "Jan", "1990"),
        Fixture::pridejPrihlasku(d(), 1, m_klubA, "Dvořák", "Petr", "1991"),
        Fixture::pridejPrihlasku(d(), 1, m_klubB, "Svoboda", "Karel", "1991"),
    };
    // Three entries get state "Z" with heat 1 and lanes 4, 5 and 3; m_id[1] gets "N" with zeros,
    // and stav reads them back as, for example, "Z/1/4".
    Fixture::nastavStav(d(), m_id[0], "Z", 1, 4);
    Fixture::nastavStav(d(), m_id[1], "N", 0, 0);
    Fixture::nastavStav(d(), m_id[2], "Z", 1, 5);
    Fixture::nastavStav(d(), m_id[3], "Z", 1, 3);
}

void TestTOdhlasky::cleanup() {
    m_program.reset();
}

QStringList TestTOdhlasky::polozky(QWidget* okno) {
    auto* seznam = prvek<QListWidget>(okno, "clbData");
    QStringList texty;
    for (int i = 0; i < seznam->count(); ++i)
        texty.append(seznam->item(i)->text());
    return texty;
}

void TestTOdhlasky::zaskrtni(QWidget* okno, const QList<int>& radky) {
    auto* seznam = prvek<QListWidget>(okno, "clbData");
    for (int i : radky)
        seznam->item(i)->setCheckState(Qt::Checked);
}

QString TestTOdhlasky::stav(int id) {
    // Joins the three columns with slashes so a single QCOMPARE checks the state, heat and lane of
    // one entry at once.
    Dotaz q(d().cestaZavodu(), "SELECT VyslRozlos, Rozplavba, Draha FROM Prihlasky WHERE ID = :ID");
    q("ID", id).otevri();
    return q.text("VyslRozlos") + "/" + q.text("Rozplavba") + "/" + q.text("Draha");
}

void TestTOdhlasky::bezPrihlasekPrazdne() {
    // State "*" on every entry leaves the window nothing to offer in any kind.
    for (int id : m_id)
        Fixture::nastavStav(d(), id, "*", 0, 0);
    TOdhlasky okno(d());
    QCOMPARE(okno.windowTitle(), "Odhlášky");
    QCOMPARE(prvek<QComboBox>(&okno, "cbKluby")->count(), 0);
    QCOMPARE(prvek<QComboBox>(&okno, "cbJednotlivci")->count(), 0);
    QVERIFY(polozky(&okno).isEmpty());
    QVERIFY(!prvek<QPushButton>(&okno, "bOdstranit")->isEnabled());
    prvek<QRadioButton>(&okno, "rbDiscipliny")->click();
    QVERIFY(polozky(&okno).isEmpty());
    prvek<QRadioButton>(&okno, "rbKluby")->click();
    QVERIFY(polozky(&okno).isEmpty());
    // Nothing is drawn yet: the window says why its lists are empty, for every kind.
    QCOMPARE(prvek<QLabel>(&okno, "lNapoveda")->text(), StavLosovani::PredLosovanim);
    prvek<QRadioButton>(&okno, "rbJednotlivce")->click();
    QCOMPARE(prvek<QLabel>(&okno, "lNapoveda")->text(), StavLosovani::PredLosovanim);

    // Everything withdrawn after a draw: empty lists, but no talk of a draw to come.
    for (int id : m_id)
        Fixture::nastavStav(d(), id, "O", 0, 0);
    TOdhlasky poLosovani(d());
    QVERIFY(polozky(&poLosovani).isEmpty());
    QCOMPARE(prvek<QLabel>(&poLosovani, "lNapoveda")->text(),
             "Vyberte jednotlivce, které chcete odstranit.");
}

void TestTOdhlasky::otevreni() {
    TOdhlasky okno(d());
    QVERIFY(prvek<QRadioButton>(&okno, "rbJednotlivce")->isChecked());
    QCOMPARE(prvek<QComboBox>(&okno, "cbKluby")->currentText(), "ABC - Atlantida");
    QCOMPARE(prvek<QComboBox>(&okno, "cbJednotlivci")->currentText(), "Dvořák, Petr, r.1991");
    QVERIFY(prvek<QComboBox>(&okno, "cbKluby")->isEnabled());
    QVERIFY(!prvek<QComboBox>(&okno, "cbJednotlivci")->isEnabled());
    // Sorted by surname, with Novák listed once although he has two entries.
    QCOMPARE(polozky(&okno), (QStringList{"Dvořák, Petr, r.1991", "Novák, Jan, r.1990"}));
    QCOMPARE(prvek<QListWidget>(&okno, "clbData")->toolTip(),
             "Vyberte jednotlivce, které chcete odstranit.");
    auto* odstranit = prvek<QPushButton>(&okno, "bOdstranit");
    QVERIFY(!odstranit->isEnabled());
    QVERIFY(odstranit->isDefault());
    // Row 1 is Novák; the button follows whether anything is ticked, on and then off again.
    zaskrtni(&okno, {1});
    QVERIFY(odstranit->isEnabled());
    prvek<QListWidget>(&okno, "clbData")->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(!odstranit->isEnabled());
}

void TestTOdhlasky::druhy_data() {
    QTest::addColumn<QString>("druh");
    QTest::addColumn<bool>("kluby");
    QTest::addColumn<bool>("jednotlivci");
    QTest::addColumn<QString>("napoveda");
    QTest::addColumn<QStringList>("polozky");
    // Columns: the radio button, whether the club and swimmer boxes are enabled, the tooltip, and
    // the expected ticks; in the discipline row the first swimmer, Dvořák, has only event 1.
    QTest::newRow("kluby") << "rbKluby" << false << false
                           << "Vyberte kluby, které chcete odstranit."
                           << QStringList{"ABC - Atlantida", "BCD - Plavci Brno"};
    QTest::newRow("jednotlivci") << "rbJednotlivce" << true << false
                                 << "Vyberte jednotlivce, které chcete odstranit."
                                 << QStringList{"Dvořák, Petr, r.1991", "Novák, Jan, r.1990"};
    QTest::newRow("discipliny") << "rbDiscipliny" << true << true
                                << "Vyberte disciplíny, které chcete odstranit."
                                << QStringList{"1 - 100 VZ Žáci"};
}

void TestTOdhlasky::druhy() {
    QFETCH(QString, druh);
    QFETCH(bool, kluby);
    QFETCH(bool, jednotlivci);
    QFETCH(QString, napoveda);
    QFETCH(QStringList, polozky);
    TOdhlasky okno(d());
    okno.show();
    // Starting from clubs makes every row a real switch of kind, except the clubs row, which
    // clicks the checked button again.
    prvek<QRadioButton>(&okno, "rbKluby")->click(); // from another kind
    okno.findChild<QRadioButton*>(druh)->click();
    QCOMPARE(prvek<QComboBox>(&okno, "cbKluby")->isEnabled(), kluby);
    QCOMPARE(prvek<QComboBox>(&okno, "cbJednotlivci")->isEnabled(), jednotlivci);
    QCOMPARE(prvek<QListWidget>(&okno, "clbData")->toolTip(), napoveda);
    // this-> is needed because the fetched local named polozky hides the member function.
    QCOMPARE(this->polozky(&okno), polozky);
    QVERIFY(!prvek<QPushButton>(&okno, "bOdstranit")->isEnabled());
}

void TestTOdhlasky::otazkaJednaAVice_data() {
    QTest::addColumn<QList<int>>("radky");
    QTest::addColumn<QString>("otazka");
    // One ticked row gives the singular question and two give the plural.
    QTest::newRow("jeden") << QList<int>{0} << "Opravdu chcete odstranit vybraného jednotlivce?";
    QTest::newRow("dva") << QList<int>{0, 1} << "Opravdu chcete odstranit vybrané jednotlivce?";
}

void TestTOdhlasky::otazkaJednaAVice() {
    QFETCH(QList<int>, radky);
    QFETCH(QString, otazka);
    ZachytZpravy zpravy;
    // The queued answer is no, so the click must leave both ABC swimmers' entries as they were.
    zpravy.odpovedi = {false};
    TOdhlasky okno(d());
    zaskrtni(&okno, radky);
    QTest::mouseClick(prvek<QPushButton>(&okno, "bOdstranit"), Qt::LeftButton);
    QCOMPARE(zpravy.texty(), QStringList{otazka});
    QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
    QCOMPARE(zpravy.zaznamy[0].nadpis, "Potvrzení");
    // No: nothing changes, the ticks stay.
    QCOMPARE(stav(m_id[0]), "Z/1/4");
    QCOMPARE(stav(m_id[2]), "Z/1/5");
    QVERIFY(prvek<QPushButton>(&okno, "bOdstranit")->isEnabled());
}

void TestTOdhlasky::posledniJednotlivecKlubuZmizi() {
    ZachytZpravy zpravy;
    TOdhlasky okno(d());
    // Ticking both ABC swimmers withdraws all three of their entries, including Novák's second
    // start, which was in state "N".
    zaskrtni(&okno, {0, 1});
    QTest::mouseClick(prvek<QPushButton>(&okno, "bOdstranit"), Qt::LeftButton);
    QCOMPARE(stav(m_id[0]), "O/0/0");
    QCOMPARE(stav(m_id[1]), "O/0/0");
    QCOMPARE(stav(m_id[2]), "O/0/0");
    // The BCD entry is untouched, so only ABC empties.
    QCOMPARE(stav(m_id[3]), "Z/1/3");
    // ABC has nothing left: the club list refilled, BCD offered first.
    auto* kluby = prvek<QComboBox>(&okno, "cbKluby");
    QCOMPARE(kluby->count(), 1);
    QCOMPARE(kluby->currentText(), "BCD - Plavci Brno");
    QCOMPARE(polozky(&okno), QStringList{"Svoboda, Karel, r.1991"});
    QVERIFY(!prvek<QPushButton>(&okno, "bOdstranit")->isEnabled());
}

void TestTOdhlasky::startSVysledkemSeNenabizi() {
    // The extra value gives Novák's event 1 entry a result, and such a start is left out of the
    // discipline list.
    Fixture::nastavStav(d(), m_id[0], "Z", 1, 4, 71.2); // Novák swam event 1
    TOdhlasky okno(d());
    prvek<QRadioButton>(&okno, "rbDiscipliny")->click();
    auto* plavci = prvek<QComboBox>(&okno, "cbJednotlivci");
    // setCurrentIndex does not emit activated, which Qt sends only on a user choice, so the test
    // emits it by hand; index 1 is Novák, after Dvořák.
    plavci->setCurrentIndex(1);
    emit plavci->activated(1);
    QCOMPARE(polozky(&okno), QStringList{"2 - 50 P Žáci"});
}

void TestTOdhlasky::odhlaseniStartu() {
    ZachytZpravy zpravy;
    TOdhlasky okno(d());
    prvek<QRadioButton>(&okno, "rbDiscipliny")->click();
    auto* plavci = prvek<QComboBox>(&okno, "cbJednotlivci");
    plavci->setCurrentIndex(1);
    emit plavci->activated(1);
    QCOMPARE(polozky(&okno), (QStringList{"1 - 100 VZ Žáci", "2 - 50 P Žáci"}));
    // Row 1 is event 2, that is Novák's entry m_id[1].
    zaskrtni(&okno, {1});
    QTest::mouseClick(prvek<QPushButton>(&okno, "bOdstranit"), Qt::LeftButton);
    QCOMPARE(zpravy.texty(), QStringList{"Opravdu chcete odstranit vybranou disciplínu?"});
    QCOMPARE(stav(m_id[1]), "O/0/0");
    QCOMPARE(stav(m_id[0]), "Z/1/4");
    // Not every start was ticked: the tick list refilled for the same swimmer.
    QCOMPARE(plavci->currentText(), "Novák, Jan, r.1990");
    QCOMPARE(polozky(&okno), QStringList{"1 - 100 VZ Žáci"});
    // The last start: the swimmers are refilled and Novák drops out.
    zaskrtni(&okno, {0});
    QTest::mouseClick(prvek<QPushButton>(&okno, "bOdstranit"), Qt::LeftButton);
    QCOMPARE(stav(m_id[0]), "O/0/0");
    // With no starts left Novák leaves the swimmer box, and Dvořák's start is then shown.
    QCOMPARE(plavci->count(), 1);
    QCOMPARE(polozky(&okno), QStringList{"1 - 100 VZ Žáci"}); // Dvořák's start
}

void TestTOdhlasky::seznamOdhlasenychAZruseni() {
    // Two withdrawn entries, m_id[0] in ABC and m_id[3] in BCD, fill the grid.
    Fixture::nastavStav(d(), m_id[0], "O", 0, 0);
    Fixture::nastavStav(d(), m_id[3], "O", 0, 0);
    TOdhlaseni okno(d());
    QCOMPARE(okno.windowTitle(), "Odhlášení");
    auto* grid = prvek<QTableView>(&okno, "dbgOdhlaseni");
    // The tester checks the model's consistency for as long as it lives and reports any breach as
    // a QtTest failure.
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList titulky;
    for (int i = 0; i < grid->model()->columnCount(); ++i)
        titulky.append(grid->model()->headerData(i, Qt::Horizontal).toString());
    QCOMPARE(titulky, (QStringList{"Zkratka", "Příjmení", "Jméno", "Ročník", "Disciplína"}));
    QCOMPARE(grid->model()->rowCount(), 2);
    // The grid writes events as "1. …", unlike the "1 - …" of the tick list.
    QCOMPARE(grid->model()->index(0, 4).data().toString(), "1. 100 VZ Žáci");

    // Cancel the last row: the new last row is selected.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    auto* zrusit = prvek<QPushButton>(&okno, "bZrusitOdhl");
    QTest::mouseClick(zrusit, Qt::LeftButton);
    QCOMPARE(stav(m_id[3]), "*/0/0");
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->currentIndex().row(), 0);
    QTest::mouseClick(zrusit, Qt::LeftButton);
    QCOMPARE(stav(m_id[0]), "*/0/0");
    QCOMPARE(grid->model()->rowCount(), 0);
    // With the grid empty, the cancel button is disabled.
    QVERIFY(!zrusit->isEnabled());
}

ZELVON_TEST_MAIN(TestTOdhlasky)
#include "test_todhlasky.moc"
