// The entry editor driven through its controls: typing entries with the keyboard, the
// round-type rule, refusals, editing, deleting, the club pick and the new-club dialog.
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/okna/TPrihlasky.h"
#include "store/Casy.h"
#include "store/Dotaz.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

// Every test function starts from init: a fresh program with two entries and a shown, active
// editor window.
class TestTPrihlasky : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void otevreni();
    void zadaniKlavesnici();
    void stafeta();
    void semifinaleNelzeUlozit();
    void panelNaSemifinale();
    void odmitnutiPonechaRezim();
    void chybnyCasPriUlozeniZkratkou();
    void opravaZustaneNaPrihlasce();
    void zrusitObnoviPanel();
    void zrusitSChybnymCasem();
    void odstraneni_data();
    void odstraneni();
    void vyberKlubu();
    void klubPsanim_data();
    void klubPsanim();
    void novyKlub();
    void kontrolaUdaju();
    void pridatBezPlavce();
    void vykladCasu();
    void upozorneniNaLosovani();

private:
    TData& d() { return m_program->data(); }
    // Searches m_okno, so it works only after otevriZnovu has made a window.
    template <class T> T* prvek(const char* jmeno) {
        T* w = m_okno->findChild<T*>(QString::fromLatin1(jmeno));
        if (!w)
            qFatal("prvek %s chybí", jmeno);
        return w;
    }
    void klikni(const char* tlacitko) {
        QTest::mouseClick(prvek<QPushButton>(tlacitko), Qt::LeftButton);
    }
    void zvolUdalost(const QString& text);
    // Types the text key by key, Czech letters included.
    static void napis(QWidget* w, const QString& text);
    // Counts rows straight from the database, not from the grid, so it shows what was really
    // stored.
    int pocetPrihlasek();
    void otevriZnovu();

    std::unique_ptr<DocasnyProgram> m_program;
    // Declared after m_program, but cleanup still resets it first explicitly.
    std::unique_ptr<TPrihlasky> m_okno;
    int m_klubA = 0, m_klubB = 0;
};

void TestTPrihlasky::init() {
    m_program = std::make_unique<DocasnyProgram>();
    m_klubA = Fixture::pridejKlub(d(), "ABC", "Plavci Brno");
    m_klubB = Fixture::pridejKlub(d(), "BCD", "Bazén Děčín");
    const int zaci = Fixture::pridejKategorii(d(), "Žáci", 4, 1990);
    const int d100 = Fixture::pridejDisciplinu(d(), 100, 1);
    const int d50 = Fixture::pridejDisciplinu(d(), 50, 1);
    // Event 3 made from this discipline appears in the list as "3. 4x100 VZ Žáci" and takes the
    // semicolon-separated relay names.
    const int d4x100 = Fixture::pridejDisciplinu(d(), 400, 1, 4);
    Fixture::zalozZavod(d());
    Fixture::pridejUdalost(d(), d100, zaci); // 1
    // Event 2 is built field by field so that event 4 can copy it and differ only in
    // typDiscipliny; with 13 the save buttons are disabled.
    Fixture::Udalost kvalifikace;
    kvalifikace.disciplinaId = d50;
    kvalifikace.kategorieId = zaci;
    kvalifikace.typDiscipliny = 1;
    Fixture::pridejUdalost(d(), kvalifikace);  // 2
    Fixture::pridejUdalost(d(), d4x100, zaci); // 3
    Fixture::Udalost semifinale = kvalifikace;
    semifinale.typDiscipliny = 13;
    Fixture::pridejUdalost(d(), semifinale); // 4
    // Adam's 115.3 s shows as "1:15,30" in the grid and as "1:15,3" in the edit box, while Zelený
    // has no time and shows "bez času".
    Fixture::pridejPrihlasku(d(), 1, m_klubA, "Adam", "Eva", "1990", 115.3);
    Fixture::pridejPrihlasku(d(), 2, m_klubB, "Zelený", "Ota", "1991");

    // Opened last, so the window reads every fixture row made above.
    otevriZnovu();
}

void TestTPrihlasky::cleanup() {
    // The window goes first, while the program whose data it was built on still exists.
    m_okno.reset();
    m_program.reset();
}

// A fresh window on what the tables hold now.
void TestTPrihlasky::otevriZnovu() {
    // Replacing m_okno destroys the previous window.
    m_okno = std::make_unique<TPrihlasky>(d());
    m_okno->show();
    // The focus checks need an active window, so the test waits until the window manager activates
    // it.
    QVERIFY(QTest::qWaitForWindowActive(m_okno.get()));
}

int TestTPrihlasky::pocetPrihlasek() {
    return Dotaz::hodnota(d().cestaZavodu(), "SELECT COUNT(*) FROM Prihlasky").toInt();
}

// Each character is sent as a press and release with key code 0 and the character as text, so
// letters such as č reach the widget; sendEvent delivers them to w directly, whatever holds focus.
void TestTPrihlasky::napis(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent stisk(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &stisk);
        QKeyEvent uvolneni(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &uvolneni);
    }
}

// Types into the event list as the user does: the list completes the text.
void TestTPrihlasky::zvolUdalost(const QString& text) {
    // The old text is cleared first, so the typed text alone drives the window's completion.
    auto* box = prvek<QComboBox>("cbDisciplina");
    box->setFocus();
    box->lineEdit()->clear();
    napis(box->lineEdit(), text);
}

void TestTPrihlasky::otevreni() {
    QCOMPARE(m_okno->windowTitle(), "Přihlášky - detail");
    auto* grid = prvek<QTableView>("dbgPrihlasky");
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(grid->model()->rowCount(), 2);
    QStringList titulky;
    for (int i = 0; i < grid->model()->columnCount(); ++i)
        titulky.append(grid->model()->headerData(i, Qt::Horizontal).toString());
    QCOMPARE(titulky, (QStringList{"Klub", "Příjmení", "Jméno", "Ročník", "Disciplína", "Čas"}));
    QCOMPARE(grid->model()->index(0, 4).data().toString(), "1. 100 VZ Žáci");
    QCOMPARE(grid->model()->index(0, 5).data().toString(), "1:15,30");
    QCOMPARE(grid->model()->index(1, 5).data().toString(), "bez času");

    QVERIFY(prvek<QPushButton>("bOpravit")->isEnabled());
    QVERIFY(prvek<QPushButton>("bOdstranit")->isEnabled());
    QVERIFY(prvek<QPushButton>("bPridat")->isEnabled());
    QVERIFY(prvek<QPushButton>("bKontrola")->isEnabled());
    // The edit panel and the save-and-new button stay disabled until a mode is chosen.
    QVERIFY(!prvek<QWidget>("pBottom")->isEnabled());
    QVERIFY(!prvek<QPushButton>("bUlozNova")->isEnabled());

    // The panel shows the current entry.
    QCOMPARE(prvek<QLineEdit>("ceKlub")->text(), "ABC - Plavci Brno");
    QCOMPARE(prvek<QLineEdit>("ePrijmeni")->text(), "Adam");
    QCOMPARE(prvek<QLineEdit>("eCas")->text(), "1:15,3");
    auto* udalosti = prvek<QComboBox>("cbDisciplina");
    QCOMPARE(udalosti->count(), 4);
    QCOMPARE(udalosti->currentText(), "1. 100 VZ Žáci");
    QCOMPARE(udalosti->itemText(2), "3. 4x100 VZ Žáci");
}

void TestTPrihlasky::zadaniKlavesnici() {
    ZachytZpravy zpravy;
    klikni("bPridat");
    // Mode 1 is the one Přidat enters; Zrušit returns to 0, and a double-click on a row gives 2.
    QCOMPARE(m_okno->rezim(), 1);
    QVERIFY(prvek<QWidget>("pBottom")->isEnabled());
    QVERIFY(!prvek<QPushButton>("bPridat")->isEnabled());
    QVERIFY(!prvek<QPushButton>("bKontrola")->isEnabled());
    QVERIFY(!prvek<QTableView>("dbgPrihlasky")->isEnabled());
    // QTRY_ waits because focus moves through queued events.
    QTRY_COMPARE(QApplication::focusWidget(), prvek<QWidget>("ceKlub"));

    // Enter moves from box to box; names get their first letter raised.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), prvek<QWidget>("ePrijmeni"));
    auto* prijmeni = prvek<QLineEdit>("ePrijmeni");
    prijmeni->selectAll();
    napis(prijmeni, "čermák");
    QCOMPARE(prijmeni->text(), "Čermák");
    QTest::keyClick(prijmeni, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), prvek<QWidget>("eJmeno"));
    auto* jmeno = prvek<QLineEdit>("eJmeno");
    jmeno->selectAll();
    napis(jmeno, "jan");
    QCOMPARE(jmeno->text(), "Jan");
    QTest::keyClick(jmeno, Qt::Key_Return);
    auto* rocnik = prvek<QLineEdit>("eRocnik");
    QTRY_COMPARE(QApplication::focusWidget(), rocnik);
    rocnik->selectAll();
    napis(rocnik, "19 91"); // the blank is swallowed
    QCOMPARE(rocnik->text(), "1991");
    QTest::keyClick(rocnik, Qt::Key_Return);
    auto* udalost = prvek<QComboBox>("cbDisciplina");
    QTRY_VERIFY(udalost->hasFocus());
    udalost->lineEdit()->selectAll();
    napis(udalost->lineEdit(), "2");
    QCOMPARE(udalost->currentText(), "2. 50 VZ Žáci");
    QTest::keyClick(udalost->lineEdit(), Qt::Key_Return);
    auto* cas = prvek<QLineEdit>("eCas");
    QTRY_COMPARE(QApplication::focusWidget(), cas);
    // Entering the time box selects its whole text, so typing replaces it.
    QTRY_COMPARE(cas->selectedText(), cas->text());
    // The comma is the decimal separator: "112,5" is stored as 112.5.
    napis(cas, "112,5");
    // The Alt mnemonic saves while focus is still in the time box, without first leaving it.
    QTest::keyClick(cas, Qt::Key_U, Qt::AltModifier); // "&Ulož a nová"
    QTRY_COMPARE(pocetPrihlasek(), 3);
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));

    // Back in adding mode on the event list, the panel keeps the swimmer; the list shows
    // the new entry.
    QCOMPARE(m_okno->rezim(), 1);
    QTRY_VERIFY(udalost->hasFocus());
    QCOMPARE(prijmeni->text(), "Čermák");
    QCOMPARE(cas->text(), ""); // the next entry's time is typed afresh
    // Sorting by descending ID puts the newest entry first.
    Dotaz q(d().cestaZavodu(), "SELECT * FROM Prihlasky ORDER BY ID DESC");
    q.otevri();
    QCOMPARE(q.cislo("KlubID"), m_klubA);
    QCOMPARE(q.text("Rocnik"), "1991");
    QCOMPARE(q.desetinne("Cas"), 112.5);
    QCOMPARE(q.cislo("RozpDiscID"), 2);
    auto* grid = prvek<QTableView>("dbgPrihlasky");
    QCOMPARE(grid->currentIndex().siblingAtColumn(1).data().toString(), "Čermák");

    // The same swimmer into another event: only the event is typed.
    QTRY_COMPARE(udalost->lineEdit()->selectedText(), udalost->currentText());
    napis(udalost->lineEdit(), "1");
    QCOMPARE(udalost->currentText(), "1. 100 VZ Žáci");
    klikni("bUlozNova");
    QCOMPARE(pocetPrihlasek(), 4);
    // And again into the same event: a duplicate.
    klikni("bUlozNova");
    QCOMPARE(pocetPrihlasek(), 4);
    QCOMPARE(zpravy.texty(),
             QStringList{"Pokoušíte se zadat přihlášku, která už v databázi existuje. Nová "
                         "přihláška nebude uložena."});
    QTRY_VERIFY(prijmeni->hasFocus());

    klikni("bUlozKonec"); // refused again: stays in adding mode
    QCOMPARE(m_okno->rezim(), 1);
    klikni("bZrusit");
    QCOMPARE(m_okno->rezim(), 0);
    QVERIFY(!prvek<QWidget>("pBottom")->isEnabled());
    QVERIFY(grid->isEnabled());
    // Four rows: the two fixtures and the two saved entries.
    QCOMPARE(grid->model()->rowCount(), 4);
}

void TestTPrihlasky::stafeta() {
    ZachytZpravy zpravy;
    klikni("bPridat");
    zvolUdalost("3");
    // Two surnames against four first names are refused with the surname message.
    prvek<QLineEdit>("ePrijmeni")->setText("Adam;Bureš");
    prvek<QLineEdit>("eJmeno")->setText("Eva;Jan;Ota;Petr");
    prvek<QLineEdit>("eRocnik")->setText("1990;1991;1990;1991");
    prvek<QLineEdit>("eCas")->setText("0");
    klikni("bUlozKonec");
    QCOMPARE(zpravy.posledni(), "Chybně zadané příjmení! Pokud zadáváte členy štafety, oddělte "
                                "jejich příjmení středníkem.");
    QTRY_VERIFY(prvek<QLineEdit>("ePrijmeni")->hasFocus());
    prvek<QLineEdit>("ePrijmeni")->setText("Adam;Bureš;Cibula;Dostál");
    klikni("bUlozKonec");
    QCOMPARE(m_okno->rezim(), 0);
    QCOMPARE(pocetPrihlasek(), 3);
    Dotaz q(d().cestaZavodu(), "SELECT * FROM Prihlasky WHERE RozpDiscID = 3");
    q.otevri();
    QCOMPARE(q.text("Prijmeni"), "Adam;Bureš;Cibula;Dostál");
    // The time "0" is stored as 1000000.0, the same value an entry without a time gets.
    QCOMPARE(q.desetinne("Cas"), 1000000.0);
    QTRY_VERIFY(prvek<QTableView>("dbgPrihlasky")->hasFocus());
}

void TestTPrihlasky::semifinaleNelzeUlozit() {
    klikni("bPridat");
    QVERIFY(prvek<QPushButton>("bUlozNova")->isEnabled());
    // Event 4 disables both save buttons while cancelling stays possible; choosing event 2 enables
    // them again.
    zvolUdalost("4");
    QCOMPARE(prvek<QComboBox>("cbDisciplina")->currentText(), "4. 50 VZ Žáci");
    QVERIFY(!prvek<QPushButton>("bUlozNova")->isEnabled());
    QVERIFY(!prvek<QPushButton>("bUlozKonec")->isEnabled());
    QVERIFY(prvek<QPushButton>("bZrusit")->isEnabled());
    zvolUdalost("2");
    QVERIFY(prvek<QPushButton>("bUlozNova")->isEnabled());
    QVERIFY(prvek<QPushButton>("bUlozKonec")->isEnabled());
    // A text that begins no item falls back to the first event.
    zvolUdalost("x");
    QCOMPARE(prvek<QComboBox>("cbDisciplina")->currentIndex(), 0);
}

// The panel opened on an entry of a later round does not offer saving either.
void TestTPrihlasky::panelNaSemifinale() {
    // Aaron sorts before Adam within ABC, so the reopened panel shows his event 4 entry.
    Fixture::pridejPrihlasku(d(), 4, m_klubA, "Aaron", "Jan", "1990");
    otevriZnovu();
    QCOMPARE(prvek<QComboBox>("cbDisciplina")->currentText(), "4. 50 VZ Žáci");
    // Přidat keeps the shown event, so saving stays disabled until another event is chosen.
    klikni("bPridat");
    QVERIFY(!prvek<QPushButton>("bUlozNova")->isEnabled());
    QVERIFY(!prvek<QPushButton>("bUlozKonec")->isEnabled());
    zvolUdalost("1");
    QVERIFY(prvek<QPushButton>("bUlozNova")->isEnabled());
}

void TestTPrihlasky::odmitnutiPonechaRezim() {
    ZachytZpravy zpravy;
    klikni("bPridat");
    prvek<QLineEdit>("ePrijmeni")->setText("Nový");
    prvek<QLineEdit>("eJmeno")->setText("Jan");
    // 1988 is outside the category's years, as the message shows.
    prvek<QLineEdit>("eRocnik")->setText("1988");
    klikni("bUlozNova");
    QCOMPARE(zpravy.texty(), QStringList{"Zadaný ročník nespadá do dané kategorie! Kategorie je "
                                         "pro ročníky 1990 - 1991."});
    QTRY_VERIFY(prvek<QLineEdit>("eRocnik")->hasFocus());
    QCOMPARE(m_okno->rezim(), 1);
    QVERIFY(prvek<QWidget>("pBottom")->isEnabled());
    QCOMPARE(pocetPrihlasek(), 2);
}

void TestTPrihlasky::chybnyCasPriUlozeniZkratkou() {
    ZachytZpravy zpravy;
    klikni("bPridat");
    prvek<QLineEdit>("ePrijmeni")->setText("Nový");
    auto* cas = prvek<QLineEdit>("eCas");
    cas->setFocus();
    QTRY_VERIFY(cas->hasFocus());
    cas->selectAll();
    napis(cas, "161");
    // Saving by mnemonic makes the time check run on save, not on leaving the box; nothing is
    // stored and the mode stays 1.
    QTest::keyClick(cas, Qt::Key_K, Qt::AltModifier); // "Ulož a &konec" without leaving
    QTRY_COMPARE(zpravy.texty(), QStringList{ChybaZadaniCasu});
    QCOMPARE(pocetPrihlasek(), 2);
    QCOMPARE(m_okno->rezim(), 1);
}

void TestTPrihlasky::opravaZustaneNaPrihlasce() {
    ZachytZpravy zpravy;
    // Adam is listed first of ABC before Bureš; renamed to Zíka he moves after Bureš, and
    // the list follows him.
    Fixture::pridejPrihlasku(d(), 1, m_klubA, "Bureš", "Ota", "1990");
    otevriZnovu();
    auto* seznam = prvek<QTableView>("dbgPrihlasky");
    // One click selects the row and the double-click at the same point opens it for editing.
    const QPoint bod = seznam->visualRect(seznam->model()->index(0, 1)).center();
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(seznam->viewport(), Qt::LeftButton, {}, bod);
    QCOMPARE(m_okno->rezim(), 2);
    prvek<QLineEdit>("ePrijmeni")->setText("Zíka");
    klikni("bUlozKonec");
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    QCOMPARE(pocetPrihlasek(), 3);
    QCOMPARE(prvek<QLineEdit>("ePrijmeni")->text(), "Zíka");
    // Renamed to Zíka he sorts after Bureš, and the current row follows him to row 1.
    QCOMPARE(seznam->currentIndex().row(), 1);
    QCOMPARE(seznam->currentIndex().siblingAtColumn(1).data().toString(), "Zíka");
    QCOMPARE(m_okno->rezim(), 0);
}

void TestTPrihlasky::zrusitObnoviPanel() {
    klikni("bPridat");
    prvek<QLineEdit>("ePrijmeni")->setText("Rozepsaný");
    // Cancelling throws the typed text away and shows the current entry, Adam, again.
    klikni("bZrusit");
    QCOMPARE(prvek<QLineEdit>("ePrijmeni")->text(), "Adam");
    QCOMPARE(pocetPrihlasek(), 2);
}

// A faulty time in the box being typed does not keep the user from cancelling: "Zrušit"
// throws it away without the box's message.
void TestTPrihlasky::zrusitSChybnymCasem() {
    ZachytZpravy zpravy;
    klikni("bPridat");
    prvek<QLineEdit>("ePrijmeni")->setText("Rozepsaný");
    auto* cas = prvek<QLineEdit>("eCas");
    cas->setFocus();
    QTRY_VERIFY(cas->hasFocus());
    cas->selectAll();
    napis(cas, "161");
    klikni("bZrusit");
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    QCOMPARE(m_okno->rezim(), 0);
    QCOMPARE(prvek<QLineEdit>("ePrijmeni")->text(), "Adam");
    QCOMPARE(pocetPrihlasek(), 2);
}

void TestTPrihlasky::odstraneni_data() {
    QTest::addColumn<int>("radek");
    QTest::addColumn<bool>("oba");
    // Both rows start from row 1, Zelený; "oba" then also deletes the remaining entry.
    QTest::newRow("posledni") << 1 << false;
    QTest::newRow("oba") << 1 << true;
}

void TestTPrihlasky::odstraneni() {
    QFETCH(int, radek);
    QFETCH(bool, oba);
    ZachytZpravy zpravy;
    auto* grid = prvek<QTableView>("dbgPrihlasky");
    grid->setCurrentIndex(grid->model()->index(radek, 0));
    // The first answer is no; the second click has no answer queued, and the count shows the
    // deletion went through.
    zpravy.odpovedi = {false};
    klikni("bOdstranit");
    QCOMPARE(zpravy.texty(), QStringList{"Opravdu chcete odstranit vybranou přihlášku?"});
    QCOMPARE(pocetPrihlasek(), 2);
    klikni("bOdstranit");
    QCOMPARE(pocetPrihlasek(), 1);
    // Deleting the last row moves the current row to the new last row, 0, and the panel to Adam.
    QCOMPARE(grid->currentIndex().row(), 0); // the new last row
    QCOMPARE(prvek<QLineEdit>("ePrijmeni")->text(), "Adam");
    if (oba) {
        klikni("bOdstranit");
        QCOMPARE(pocetPrihlasek(), 0);
        // With no entries, only adding is offered.
        QVERIFY(!prvek<QPushButton>("bOpravit")->isEnabled());
        QVERIFY(!prvek<QPushButton>("bOdstranit")->isEnabled());
        QVERIFY(prvek<QPushButton>("bPridat")->isEnabled());
    }
}

void TestTPrihlasky::vyberKlubu() {
    klikni("bPridat");
    auto* klub = prvek<QLineEdit>("ceKlub");
    // "x" begins no club's abbreviation or name, so the text stays unchanged.
    napis(klub, "x");
    QCOMPARE(klub->text(), "ABC - Plavci Brno"); // no club completes it

    bool vybrano = false;
    // The F4 dialog is modal and keyClick waits until it closes, so the checks must run from a
    // zero timer inside the dialog's event loop; a failure there leaves the lambda early, and
    // vybrano stays false.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget* dialog = QApplication::activeModalWidget();
        QCOMPARE(dialog->windowTitle(), "Výběr klubu");
        auto* grid = dialog->findChild<QTableView*>();
        QVERIFY(grid);
        QCOMPARE(grid->model()->rowCount(), 2);
        // Row 1 of the two clubs is BCD.
        grid->setCurrentIndex(grid->model()->index(1, 0));
        QTest::mouseClick(dialog->findChild<QPushButton*>("bVybrat"), Qt::LeftButton);
        vybrano = true;
    });
    QTest::keyClick(klub, Qt::Key_F4);
    QVERIFY(vybrano);
    QCOMPARE(klub->text(), "BCD - Bazén Děčín");
    // The tag property holds the chosen club's id, and that id is what gets stored, as the query
    // below shows.
    QCOMPARE(klub->property("tag").toInt(), m_klubB);
    QCOMPARE(m_okno->focusWidget(), klub);

    prvek<QLineEdit>("ePrijmeni")->setText("Nový");
    prvek<QLineEdit>("eJmeno")->setText("Jan");
    prvek<QLineEdit>("eRocnik")->setText("1990");
    klikni("bUlozKonec");
    QCOMPARE(
        Dotaz::hodnota(d().cestaZavodu(), "SELECT KlubID FROM Prihlasky WHERE Prijmeni = 'Nový'")
            .toInt(),
        m_klubB);
}

void TestTPrihlasky::klubPsanim_data() {
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("zobrazeno"); // while typing
    QTest::addColumn<QString>("vybrany");   // the completed part, selected
    QTest::addColumn<bool>("druhy");
    // Columns: typed text, text shown while typing, the completed part left selected, and whether
    // club B is chosen; "bcq" keeps the completion made by "bc", and "q" keeps club A with its
    // whole text selected.
    QTest::newRow("abbreviation") << "bc"
                                  << "BCD - Bazén Děčín"
                                  << "D - Bazén Děčín" << true;
    QTest::newRow("name") << "baz"
                          << "Bazén Děčín"
                          << "én Děčín" << true;
    QTest::newRow("name in lower case") << "plavci b"
                                        << "Plavci Brno"
                                        << "rno" << false;
    QTest::newRow("letter that completes nothing") << "bcq"
                                                   << "BCD - Bazén Děčín"
                                                   << "D - Bazén Děčín" << true;
    QTest::newRow("nothing completes") << "q"
                                       << "ABC - Plavci Brno"
                                       << "ABC - Plavci Brno" << false;
}

// Typing part of a club's abbreviation or name completes it and chooses the club; leaving
// the box shows the club's whole text.
void TestTPrihlasky::klubPsanim() {
    QFETCH(QString, napsano);
    QFETCH(QString, zobrazeno);
    QFETCH(QString, vybrany);
    QFETCH(bool, druhy);
    klikni("bPridat");
    auto* klub = prvek<QLineEdit>("ceKlub");
    QTRY_COMPARE(QApplication::focusWidget(), klub);
    klub->selectAll();
    napis(klub, napsano);
    QCOMPARE(klub->text(), zobrazeno);
    QCOMPARE(klub->selectedText(), vybrany);
    const int id = druhy ? m_klubB : m_klubA;
    QCOMPARE(klub->property("tag").toInt(), id);
    // Return leaves the box, which then shows the full "abbreviation - name" text even when a name
    // was matched.
    QTest::keyClick(klub, Qt::Key_Return);
    QCOMPARE(klub->text(), druhy ? "BCD - Bazén Děčín" : "ABC - Plavci Brno");
    QTRY_COMPARE(QApplication::focusWidget(), prvek<QWidget>("ePrijmeni"));

    prvek<QLineEdit>("ePrijmeni")->setText("Nový");
    prvek<QLineEdit>("eJmeno")->setText("Jan");
    prvek<QLineEdit>("eRocnik")->setText("1990");
    klikni("bUlozKonec");
    QCOMPARE(
        Dotaz::hodnota(d().cestaZavodu(), "SELECT KlubID FROM Prihlasky WHERE Prijmeni = 'Nový'")
            .toInt(),
        id);
}

void TestTPrihlasky::novyKlub() {
    klikni("bPridat");
    QString titulek;
    // The same zero-timer approach; closing the dialog without creating a club keeps club A and
    // returns focus to the club box.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        titulek = QApplication::activeModalWidget()->windowTitle();
        QApplication::activeModalWidget()->close();
    });
    klikni("bNovyKlub");
    QCOMPARE(titulek, "Založení nového klubu");
    QCOMPARE(m_okno->focusWidget(), prvek<QLineEdit>("ceKlub"));
    QCOMPARE(prvek<QLineEdit>("ceKlub")->property("tag").toInt(), m_klubA);
}

void TestTPrihlasky::kontrolaUdaju() {
    ZachytZpravy zpravy;
    klikni("bKontrola");
    // The check button only reports that the function is not available.
    QCOMPARE(zpravy.texty(), QStringList{"Tato funkce není prozatím k dispozici."});
}

// "Přidat" starts from an empty swimmer of the club and event shown, without a time.
void TestTPrihlasky::pridatBezPlavce() {
    QCOMPARE(prvek<QLineEdit>("ePrijmeni")->text(), "Adam");
    klikni("bPridat");
    QCOMPARE(prvek<QLineEdit>("ceKlub")->text(), "ABC - Plavci Brno");
    QCOMPARE(prvek<QComboBox>("cbDisciplina")->currentText(), "1. 100 VZ Žáci");
    for (const char* box : {"ePrijmeni", "eJmeno", "eRocnik", "eCas"})
        QVERIFY2(prvek<QLineEdit>(box)->text().isEmpty(), box);
    // An entry without a time is stored as such, not refused for the empty box.
    ZachytZpravy zpravy;
    prvek<QLineEdit>("ePrijmeni")->setText("Bureš");
    prvek<QLineEdit>("eJmeno")->setText("Jan");
    prvek<QLineEdit>("eRocnik")->setText("1990");
    klikni("bUlozKonec");
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    // A missing time is stored as 1000000.0, and the time box shows this value as empty.
    QCOMPARE(Dotaz::hodnota(d().cestaZavodu(), "SELECT Cas FROM Prihlasky WHERE Prijmeni = 'Bureš'")
                 .toDouble(),
             1000000.0);
    // Shown again, the entry's time box stays empty.
    QCOMPARE(prvek<QLineEdit>("ePrijmeni")->text(), "Bureš");
    QCOMPARE(prvek<QLineEdit>("eCas")->text(), "");
}

// While typing, the label beside the time box shows the time to be stored; a time far from
// the base time of 100 m freestyle (44,84 s in a 25 m pool) is marked but stored.
void TestTPrihlasky::vykladCasu() {
    ZachytZpravy zpravy;
    klikni("bPridat");
    auto* cas = prvek<QLineEdit>("eCas");
    auto* vyklad = prvek<QLabel>("eCasVyklad");
    cas->setFocus();
    QTRY_VERIFY(cas->hasFocus());
    // "11950" reads as 1:19:50,00 and "119,5" as 1:19,50; only times far from the base time get
    // the mark.
    napis(cas, "11950");
    QCOMPARE(vyklad->text(), "= 1:19:50,00  \u26a0 neobvykle pomalý čas");
    cas->clear();
    napis(cas, "119,5");
    QCOMPARE(vyklad->text(), "= 1:19,50");
    cas->clear();
    napis(cas, "30");
    QCOMPARE(vyklad->text(), "= 30,00  \u26a0 neobvykle rychlý čas");
    prvek<QLineEdit>("ePrijmeni")->setText("Rychlý");
    prvek<QLineEdit>("eJmeno")->setText("Jan");
    prvek<QLineEdit>("eRocnik")->setText("1990");
    klikni("bUlozKonec");
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    QCOMPARE(pocetPrihlasek(), 3);
    // Not typing, the label keeps only the mark.
    QCOMPARE(prvek<QLineEdit>("ePrijmeni")->text(), "Rychlý");
    QCOMPARE(vyklad->text(), "\u26a0 neobvykle rychlý čas");
}

// Entries changed in a drawn event are announced: the heats do not follow them by themselves.
void TestTPrihlasky::upozorneniNaLosovani() {
    // Marking event 1's entries as drawn makes every change to that event produce the notice.
    Dotaz::proved(d().cestaZavodu(), "UPDATE Prihlasky SET VyslRozlos = 'Z' WHERE RozpDiscID = 1");
    const QString prvni = "Disciplína 1 je již rozlosovaná. Její rozplavby tuto změnu nezahrnují, "
                          "dokud disciplínu znovu nerozlosujete nebo nedoplníte.";
    ZachytZpravy zpravy;
    // Adds one swimmer to the typed event and saves with save-and-finish.
    const auto pridej = [&](const QString& prijmeni, const QString& udalost) {
        klikni("bPridat");
        zvolUdalost(udalost);
        prvek<QLineEdit>("ePrijmeni")->setText(prijmeni);
        prvek<QLineEdit>("eJmeno")->setText("Jan");
        prvek<QLineEdit>("eRocnik")->setText("1990");
        klikni("bUlozKonec");
    };
    // Added to the drawn event: the notice; to an event not drawn: none.
    pridej("Bureš", "1");
    QCOMPARE(zpravy.texty(), QStringList{prvni});
    // The notice is a plain message, not a question.
    QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Zprava);
    zpravy.vymaz();
    pridej("Cibula", "2");
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));

    // Moved from the drawn event into another: the event it left is named.
    QCOMPARE(prvek<QLineEdit>("ePrijmeni")->text(), "Cibula");
    auto* grid = prvek<QTableView>("dbgPrihlasky");
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, 1).data().toString() == "Adam")
            grid->selectRow(r);
    QCOMPARE(prvek<QLineEdit>("ePrijmeni")->text(), "Adam");
    klikni("bOpravit");
    // Moving Adam out of event 1 names event 1, the event he left, not event 2.
    zvolUdalost("2");
    klikni("bUlozKonec");
    QCOMPARE(zpravy.texty(), QStringList{prvni});
    zpravy.vymaz();

    // Removed from the drawn event (another competitor stays there): the notice again.
    Dotaz::proved(d().cestaZavodu(),
                  "UPDATE Prihlasky SET VyslRozlos = 'Z' WHERE Prijmeni = 'Bureš'");
    Dotaz::proved(d().cestaZavodu(), "UPDATE Prihlasky SET RozpDiscID = 1, VyslRozlos = 'Z' "
                                     "WHERE Prijmeni = 'Zelený'");
    otevriZnovu();
    grid = prvek<QTableView>("dbgPrihlasky");
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, 1).data().toString() == "Bureš")
            grid->selectRow(r);
    // The confirmation is answered yes; the notice comes after the question, hence last().
    zpravy.odpovedi = {true};
    klikni("bOdstranit");
    QCOMPARE(zpravy.texty().last(), prvni);
}

ZELVON_TEST_MAIN(TestTPrihlasky)
#include "test_tprihlasky.moc"
