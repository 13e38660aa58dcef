/*
 * Drives the schedule window through its widgets and checks both what the grid shows and what ends
 * up in the meet's RozpisDisciplin table. Each test starts from a temporary programme that holds
 * two disciplines, two categories, a club and a meet. Modal dialogs are answered by handlers
 * queued with NaModalniOkno before the click that opens them, so the queue must follow the order
 * in which the window opens its dialogs. Stored rows are compared as compact strings built by
 * udalosti. Messages are caught by a ZachytZpravy, which can also supply the answers to questions.
 * The window is built lazily on first use and is destroyed before the programme after each test.
 */
#include "Modalni.h"
#include "OvladaniOken.h"
#include "app/okna/TMainForm.h"
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "programme/KontrolaUdalosti.h"
#include "programme/Vzory.h"
#include "programme/okna/NovyVzor.h"
#include "programme/okna/PrikazyRozpisu.h"
#include "programme/okna/TOtevritRD.h"
#include "programme/okna/TRozpisDisciplin.h"
#include "programme/okna/TVyberovyBox.h"
#include "store/Casy.h"
#include "store/Dotaz.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Columns of the schedule grid.
enum { Poradi, Disciplina, Kategorie, Typ, Rozlosovani, Limit, Zavodnici, Nahradnici };

// Chooses the row whose first column reads `text` in the pick dialog that opens next.
void vyberVDialogu(const QString& text) {
    // The handler is queued before the caller triggers the box button, so it runs once the pick
    // dialog is modal. If the text is missing from column 0, the failure message lists every text
    // in that column joined by '|'.
    NaModalniOkno([text](QWidget* okno) {
        auto* mrizka = okno->findChild<QTableView*>();
        const QStringList texty = sloupec(mrizka, 0);
        QVERIFY2(texty.contains(text), qPrintable(texty.join('|')));
        vyberRadek(mrizka, int(texty.indexOf(text)));
        // The row is selected first, so bVybrat picks up exactly the row that matches.
        prvek<QPushButton>(*okno, "bVybrat")->click();
    });
}

// Types the name into the template name dialog that opens next and confirms it.
void pojmenujVzor(const QString& jmeno) {
    NaModalniOkno([jmeno](QWidget* okno) {
        // Fails at once if some other modal, such as a message, opens ahead of the name form.
        QCOMPARE(okno->objectName(), QStringLiteral("TInputForm"));
        napis(prvek<QLineEdit>(*okno, "eJmeno"), jmeno);
        prvek<QPushButton>(*okno, "bOk")->click();
    });
}

// Turns each row of the table, in ID order, into one line of the form
// "ID:dDisc:kKat:tTyp:zPocetZav1:rRozlosovani:lCasLimit", so that a whole table compares in one
// QCOMPARE. The limit is printed with 'g' and 10 digits, so 1000000 prints as 1000000 and 105.5 as
// 105.5. The table defaults to the meet's schedule; template tables are passed by name, such as
// "RD001".
QStringList udalosti(const QString& adresar, const QString& tabulka = "RozpisDisciplin") {
    Dotaz q(adresar, QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(tabulka));
    QStringList v;
    for (q.otevri(); !q.konec(); q.dalsi())
        v << QStringLiteral("%1:d%2:k%3:t%4:z%5:r%6:l%7")
                 .arg(q.cislo("ID"))
                 .arg(q.cislo("DisciplinaID"))
                 .arg(q.cislo("KategorieID"))
                 .arg(q.cislo("TypDiscipliny"))
                 .arg(q.cislo("PocetZav1"))
                 .arg(q.cislo("Rozlosovani"))
                 .arg(q.desetinne("CasLimit"), 0, 'g', 10);
    return v;
}

} // namespace

// The schedule editor, the template dialogs and the menu commands, driven through their
// controls.
class TestOknoRozpisu : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    // Reset by a test whenever the data changed behind the window's back, so the next okno()
    // builds a window that reads the new state.
    std::unique_ptr<TRozpisDisciplin> m_okno;
    // These are the ids returned by Fixture in init; tests use them when they build the expected
    // stored rows.
    int m_d100 = 0, m_d200 = 0, m_kat = 0, m_kat3 = 0, m_klub = 0;

    TData& data() { return m_program->data(); }
    // Creates and shows the window on the first call only, over the current data() of the
    // programme.
    TRozpisDisciplin& okno() {
        if (!m_okno) {
            m_okno = std::make_unique<TRozpisDisciplin>(data());
            m_okno->show();
        }
        return *m_okno;
    }
    template <class T> T* p(const char* jmeno) { return prvek<T>(okno(), jmeno); }
    QTableView* mrizka() { return p<QTableView>("dbgRozpisDisciplin"); }

    // Adds one event in the category m_kat. Only the first competitor count is set, through zav;
    // all other fields keep the Fixture::Udalost defaults. Returns the id that Fixture gives back.
    int udalost(int disc, int typ = 0, double limit = 0, int zav = 0, int rozlos = 0,
                bool vynechat = false) {
        Fixture::Udalost u;
        u.disciplinaId = disc;
        u.kategorieId = m_kat;
        u.typDiscipliny = typ;
        u.casLimit = limit;
        u.zav[0] = zav;
        u.rozlosovani = rozlos;
        u.vynechat = vynechat;
        return Fixture::pridejUdalost(data(), u);
    }

private slots:
    // Runs before every test, so no test sees another test's rows. The meet is created after the
    // register entries it refers to.
    void init() {
        m_program = std::make_unique<DocasnyProgram>();
        m_d100 = Fixture::pridejDisciplinu(data(), 100, 1, 0, "50");
        m_d200 = Fixture::pridejDisciplinu(data(), 200, 3, 0, "50;100;150");
        m_kat = Fixture::pridejKategorii(data(), "Žáci", 4, 1990);
        m_kat3 = Fixture::pridejKategorii(data(), "Dorost", 5, 1998);
        m_klub = Fixture::pridejKlub(data(), "KPS");
        Fixture::zalozZavod(data());
    }
    // The window was constructed on data(), so it is destroyed before the programme that owns that
    // data.
    void cleanup() {
        m_okno.reset();
        m_program.reset();
    }

    // The five rows cover the display cases. A nonzero limit puts a row in time mode, and 1000000
    // reads "Neomezený". In count mode, a first count of 0 reads "Všichni" and the substitute
    // column reads "0". A draw of -1 reads "Družstva", and a draw of 3 adds "(3)". A limit of
    // 135.5 shows as 1:35,50.
    void textyMrizky() {
        udalost(m_d100, 0, 1000000);             // "Čas" with 0: unlimited
        udalost(m_d100, 0, 0, 0, 3);             // counts all 0, olympic 3
        udalost(m_d200, 1, 0, 16, -1, true);     // skipped qualification, teams
        udalost(m_d200, 15, 0, 8, 1);            // final A, olympic 1
        udalost(m_d200, 14, 135.5, 0, 0, false); // a real limit
        // The tester watches the model for the rest of the test and reports any inconsistency as a
        // QtTest failure.
        QAbstractItemModelTester tester(mrizka()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(sloupec(mrizka(), Poradi), (QStringList{"1.", "2.", "X 3.", "4.", "5."}));
        QCOMPARE(sloupec(mrizka(), Disciplina),
                 (QStringList{"100 VZ", "100 VZ", "200 P", "200 P", "200 P"}));
        QCOMPARE(sloupec(mrizka(), Kategorie), QStringList(5, "Žáci"));
        QCOMPARE(sloupec(mrizka(), Typ),
                 (QStringList{"Standard", "Standard", "Kvalifikace", "Finále A", "Finále B"}));
        QCOMPARE(
            sloupec(mrizka(), Rozlosovani),
            (QStringList{"Standardní", "Olympijské (3)", "Družstva", "Olympijské", "Standardní"}));
        // Rows in count mode leave the limit cell empty. Rows in time mode leave both count cells
        // empty.
        QCOMPARE(sloupec(mrizka(), Limit), (QStringList{"Neomezený", "", "", "", "1:35,50"}));
        QCOMPARE(sloupec(mrizka(), Zavodnici), (QStringList{"", "Všichni", "16", "8", ""}));
        QCOMPARE(sloupec(mrizka(), Nahradnici), (QStringList{"", "0", "0", "0", ""}));
        QCOMPARE(p<QPushButton>("bVynechat")->text(), QStringLiteral("Vynechat"));
        // Row 2 is the skipped event, so selecting it turns the skip button into "Zařadit".
        vyberRadek(mrizka(), 2);
        QCOMPARE(p<QPushButton>("bVynechat")->text(), QStringLiteral("Zařadit"));
    }

    // With no rows, only adding and loading from a template stay enabled. The edit panel shows its
    // defaults: time mode, 0,00 and 4.
    void prazdnyRozpis() {
        QCOMPARE(mrizka()->model()->rowCount(), 0);
        for (const char* b : {"bOpravit", "bOdstranit", "bVynechat", "bDoVzoru"})
            QVERIFY2(!p<QPushButton>(b)->isEnabled(), b);
        QVERIFY(!p<QToolButton>("bbNahoru")->isEnabled());
        QVERIFY(p<QPushButton>("bZeVzoru")->isEnabled());
        QVERIFY(p<QPushButton>("bPridat")->isEnabled());
        QCOMPARE(p<QLineEdit>("eCasLimit")->text(), QStringLiteral("0,00"));
        QCOMPARE(p<QLineEdit>("ePocOlympRozpl")->text(), QStringLiteral("4"));
        QVERIFY(p<QRadioButton>("rbCas")->isChecked());
        QVERIFY(!p<QLineEdit>("ePocetZav1")->isEnabled());
    }

    void pridaniPresPanel() {
        ZachytZpravy zpravy;
        p<QPushButton>("bPridat")->click();
        // rezim reads 1 while adding, 2 after bOpravit and 0 while browsing. While it is nonzero,
        // the grid and the template button are locked.
        QCOMPARE(okno().rezim(), 1);
        QVERIFY(!mrizka()->isEnabled());
        QVERIFY(!p<QPushButton>("bZeVzoru")->isEnabled());
        // The handler must be queued before the trigger below, because the trigger opens the pick
        // dialog modally.
        vyberVDialogu("200");
        p<TVyberovyBox>("ceDisciplina")->tlacitko()->trigger();
        QCOMPARE(p<QLineEdit>("ceDisciplina")->text(), QStringLiteral("200 prsa"));
        // The discipline's split plan comes with it.
        QCOMPARE(p<QLineEdit>("ePocetMezicasu")->text(), QStringLiteral("3"));
        QCOMPARE(p<QLineEdit>("eMezicasy")->text(), QStringLiteral("50;100;150"));
        vyberVDialogu("Žáci");
        p<TVyberovyBox>("ceKategorie")->tlacitko()->trigger();
        // The category's name, two blanks and its year text.
        QCOMPARE(p<QLineEdit>("ceKategorie")->text(), QStringLiteral("Žáci  1990"));
        p<QRadioButton>("rbPocet")->click();
        // Switching to count mode clears the limit to "0".
        QCOMPARE(p<QLineEdit>("eCasLimit")->text(), QStringLiteral("0"));
        napis(p<QLineEdit>("ePocetZav1"), "6");
        napis(p<QLineEdit>("ePocetZav2"), "4");
        p<QRadioButton>("rbOlympijskeRozlos")->click();
        napis(p<QLineEdit>("ePocOlympRozpl"), "0");
        // bUlozNovy stores the row and stays in adding mode, with the same values in the panel. A
        // heat count of 0 still stores Rozlosovani 1.
        p<QPushButton>("bUlozNovy")->click();
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
        // Still adding, with the values just saved; the list is on the new row.
        QCOMPARE(okno().rezim(), 1);
        QCOMPARE(aktualniRadek(mrizka()), 0);
        // The second row reuses the discipline, category and draw. In time mode its counts are
        // stored as 0, and the limit of 0 is stored as 1000000.
        p<QComboBox>("cbTypDiscipliny")->setCurrentIndex(0);
        p<QRadioButton>("rbCas")->click();
        p<QPushButton>("bUlozKonec")->click();
        QCOMPARE(okno().rezim(), 0);
        // d2 and k1 are the ids of the 200 discipline and of Žáci, made in init.
        QCOMPARE(udalosti(data().cestaZavodu()),
                 (QStringList{"1:d2:k1:t0:z6:r1:l0", "2:d2:k1:t0:z0:r1:l1000000"}));
        QCOMPARE(aktualniRadek(mrizka()), 1);
        // The grid adds the two year columns: 6 + 4 shows as 10.
        QCOMPARE(sloupec(mrizka(), Zavodnici), (QStringList{"10", ""}));
        QCOMPARE(sloupec(mrizka(), Limit), (QStringList{"", "Neomezený"}));
    }

    // Typing chooses a discipline by its text or its stroke and a category by its name, as
    // the pick dialogs do; a letter that completes to nothing is not taken.
    void vyberPsanim() {
        ZachytZpravy zpravy;
        // Without an active window, the focus-out that commits the typed text never reaches the
        // boxes.
        QVERIFY(QTest::qWaitForWindowActive(&okno()));       // focus changes reach the boxes
        QVERIFY(p<QLineEdit>("ceDisciplina")->isReadOnly()); // browsing
        p<QPushButton>("bPridat")->click();
        auto* disc = p<QLineEdit>("ceDisciplina");
        QVERIFY(!disc->isReadOnly());
        disc->setFocus();
        // "prs" completes to "prsa", and the completed tail "a" stays selected, so the next letter
        // replaces it.
        napis(disc, "prs");
        QCOMPARE(disc->text(), QStringLiteral("prsa"));
        QCOMPARE(disc->selectedText(), QStringLiteral("a"));
        // Leaving the box commits the match as "200 prsa" and loads that discipline's split plan.
        QTest::keyClick(disc, Qt::Key_Tab);
        QCOMPARE(disc->text(), QStringLiteral("200 prsa"));
        QCOMPARE(p<QLineEdit>("ePocetMezicasu")->text(), QStringLiteral("3"));
        QCOMPARE(p<QLineEdit>("eMezicasy")->text(), QStringLiteral("50;100;150"));
        disc->setFocus();
        // The '1' completes to a 100 discipline. The 'x' matches nothing and is dropped, leaving
        // everything after the '1' selected.
        napis(disc, "1x");
        QVERIFY2(disc->text().startsWith("100 "), qPrintable(disc->text()));
        QCOMPARE(disc->selectedText(), disc->text().mid(1));
        QCOMPARE(p<QLineEdit>("ePocetMezicasu")->text(), QStringLiteral("1"));

        auto* kat = p<QLineEdit>("ceKategorie");
        kat->setFocus();
        napis(kat, "do");
        // Lower-case "do" still matches "Dorost".
        QVERIFY2(kat->text().startsWith("Dorost"), qPrintable(kat->text()));
        QCOMPARE(kat->selectedText(), kat->text().mid(2));
        p<QRadioButton>("rbPocet")->click();
        // The year label comes from Dorost's 1998, written with two digits.
        QCOMPARE(p<QLabel>("lRocnik1")->text(), QStringLiteral("r.98"));
        napis(p<QLineEdit>("ePocetZav1"), "6");
        p<QPushButton>("bUlozKonec")->click();
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
        // The stored ids are those picked by typing, m_d100 and m_kat3, not the default category
        // m_kat.
        QCOMPARE(udalosti(data().cestaZavodu()),
                 QStringList{QStringLiteral("1:d%1:k%2:t0:z6:r0:l0").arg(m_d100).arg(m_kat3)});
        // Saving returns the box to read-only browsing.
        QVERIFY(disc->isReadOnly());
    }

    // The limit box shows while typing the time that will be stored.
    void vykladLimitu() {
        // Focus must really move for the label to clear and the text to be reformatted on leaving.
        QVERIFY(QTest::qWaitForWindowActive(&okno()));
        p<QPushButton>("bPridat")->click();
        auto* limit = p<QLineEdit>("eCasLimit");
        auto* vyklad = p<QLabel>("eCasLimitVyklad");
        QVERIFY(vyklad->isVisible());
        limit->setFocus();
        QTRY_VERIFY(limit->hasFocus());
        // Five digits read as hours, minutes and seconds: 11950 becomes 1:19:50,00, while 119,5
        // becomes 1:19,50.
        napis(limit, "11950");
        QCOMPARE(vyklad->text(), QStringLiteral("= 1:19:50,00"));
        napis(limit, "119,5");
        QCOMPARE(vyklad->text(), QStringLiteral("= 1:19,50"));
        p<QLineEdit>("ePocetMezicasu")->setFocus();
        QTRY_VERIFY(!limit->hasFocus());
        // Once focus leaves, the label empties and the box itself holds the formatted time.
        QCOMPARE(vyklad->text(), QString());
        QCOMPARE(limit->text(), QStringLiteral("1:19,50"));
    }

    // Each row is one refusal. Type 15 with a count of 0 lacks a count. Type 15 on the 100
    // discipline lacks a qualification, because the schedule holds only a Standard 200 event. Type
    // 1 on that same 200 discipline mixes types. The last column names the field that should get
    // focus.
    void odmitnutiVOkne_data() {
        QTest::addColumn<bool>("jinaDisciplina");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("pocet");
        QTest::addColumn<QString>("zprava");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("bez počtu")
            << true << 15 << "0" << TextyKontroly::ChybiPocet << "ePocetZav1";
        QTest::newRow("bez kvalifikace")
            << true << 15 << "8" << TextyKontroly::ChybiKvalifikace << "cbTypDiscipliny";
        QTest::newRow("smíšení") << false << 1 << "8" << TextyKontroly::SmesTypu
                                 << "cbTypDiscipliny";
    }
    // A refused save shows exactly one warning, stays in adding mode, moves focus to the field at
    // fault and stores nothing beyond the seeded row.
    void odmitnutiVOkne() {
        QFETCH(bool, jinaDisciplina);
        QFETCH(int, typ);
        QFETCH(QString, pocet);
        QFETCH(QString, zprava);
        QFETCH(QString, fokus);
        udalost(m_d200);
        ZachytZpravy zpravy;
        // Adding starts from the shown event (200 P, Standard).
        p<QPushButton>("bPridat")->click();
        if (jinaDisciplina) {
            vyberVDialogu("100");
            p<TVyberovyBox>("ceDisciplina")->tlacitko()->trigger();
        }
        p<QComboBox>("cbTypDiscipliny")->setCurrentIndex(typ);
        p<QRadioButton>("rbPocet")->click();
        napis(p<QLineEdit>("ePocetZav1"), pocet);
        p<QPushButton>("bUlozKonec")->click();
        QCOMPARE(zpravy.texty(), QStringList{zprava});
        QCOMPARE(zpravy.zaznamy.first().druh, Zpravy::Druh::Varovani);
        QCOMPARE(okno().rezim(), 1);
        // The window's focus child, active or not.
        QVERIFY(okno().focusWidget());
        QCOMPARE(okno().focusWidget()->objectName(), fokus);
        QCOMPARE(udalosti(data().cestaZavodu()).size(), 1);
    }

    void spatnyCasNeniUlozen() {
        ZachytZpravy zpravy;
        p<QPushButton>("bPridat")->click();
        // Set directly, with no focus change, so the raw text reaches the save. Read as the limit
        // box reads digits, the last two before the comma would be 61 seconds.
        p<QLineEdit>("eCasLimit")->setText("161,00");
        p<QPushButton>("bUlozKonec")->click();
        QCOMPARE(zpravy.texty(), QStringList{ChybaZadaniCasu});
        QVERIFY(udalosti(data().cestaZavodu()).isEmpty());
    }

    // Dorost shows three year columns, counting up from 1998; 2000 is written as "r.0".
    void rocniky() {
        p<QPushButton>("bPridat")->click();
        vyberVDialogu("Dorost");
        p<TVyberovyBox>("ceKategorie")->tlacitko()->trigger();
        p<QRadioButton>("rbPocet")->click();
        QStringList popisky;
        for (const char* l : {"lRocnik1", "lRocnik2", "lRocnik3"}) {
            QVERIFY(p<QLabel>(l)->isVisible());
            popisky << p<QLabel>(l)->text();
        }
        QCOMPARE(popisky, (QStringList{"r.98", "r.99", "r.0"}));
        napis(p<QLineEdit>("ePocetZav3"), "5");
        // A later round counts in one column.
        p<QComboBox>("cbTypDiscipliny")->setCurrentIndex(13);
        QVERIFY(!p<QLabel>("lRocnik1")->isVisible());
        QVERIFY(p<QLineEdit>("ePocetZav1")->isVisible());
        QVERIFY(!p<QLineEdit>("ePocetZav3")->isVisible());
        QCOMPARE(p<QLineEdit>("ePocetZav3")->text(), QStringLiteral("0"));
        // A two-year category of a stored event shows two columns.
        p<QPushButton>("bZrusit")->click();
        udalost(m_d100);
        m_okno.reset();
        vyberRadek(mrizka(), 0);
        QVERIFY(p<QLineEdit>("ePocetZav2")->isVisible());
        QVERIFY(!p<QLineEdit>("ePocetZav3")->isVisible());
        // The Žáci event shows two columns; the second is 1991, the year after 1990.
        QCOMPARE(p<QLabel>("lRocnik2")->text(), QStringLiteral("r.91"));
    }

    // A split count enables the split list. Clearing the count disables and empties the list, and
    // leaving the empty count box writes 0.
    void mezicasy() {
        p<QPushButton>("bPridat")->click();
        auto* pocet = p<QLineEdit>("ePocetMezicasu");
        auto* seznam = p<QLineEdit>("eMezicasy");
        napis(pocet, "2");
        QVERIFY(seznam->isEnabled());
        napis(seznam, "50;100");
        napis(pocet, "");
        QVERIFY(!seznam->isEnabled());
        QVERIFY(seznam->text().isEmpty());
        opust(pocet);
        QCOMPARE(pocet->text(), QStringLiteral("0"));
    }

    // The events are 100, 200, 100, and the entry belongs to event 2, the 200.
    void odstraneniAPosun() {
        for (int i = 0; i < 3; ++i)
            udalost(i == 1 ? m_d200 : m_d100);
        Fixture::pridejPrihlasku(data(), 2, m_klub, "Novák", "Jan", "1990");
        ZachytZpravy zpravy;
        // The first event cannot go up, the last cannot go down.
        vyberRadek(mrizka(), 0);
        // Moving past either end leaves the order unchanged, as the check below shows.
        p<QToolButton>("bbNahoru")->click();
        vyberRadek(mrizka(), 2);
        p<QToolButton>("bbDolu")->click();
        QCOMPARE(sloupec(mrizka(), Disciplina), (QStringList{"100 VZ", "200 P", "100 VZ"}));
        // Moving the event with the entry down takes the entry along; the selection follows.
        vyberRadek(mrizka(), 1);
        p<QToolButton>("bbDolu")->click();
        QCOMPARE(sloupec(mrizka(), Disciplina), (QStringList{"100 VZ", "100 VZ", "200 P"}));
        QCOMPARE(aktualniRadek(mrizka()), 2);
        // The entry follows its event from number 2 to number 3.
        QCOMPARE(Dotaz::hodnota(data().cestaZavodu(), "SELECT RozpDiscID FROM Prihlasky").toInt(),
                 3);
        // It cannot be removed while the entry is there.
        p<QPushButton>("bOdstranit")->click();
        QCOMPARE(zpravy.zaznamy.size(), 1);
        // The refusal names the event by its position, 3.
        QVERIFY(zpravy.posledni().startsWith("Disciplínu 3. nelze odstranit"));
        QCOMPARE(mrizka()->model()->rowCount(), 3);
        // Removing the middle one keeps the position; the entry's number goes down.
        vyberRadek(mrizka(), 1);
        p<QPushButton>("bOdstranit")->click();
        QCOMPARE(sloupec(mrizka(), Poradi), (QStringList{"1.", "2."}));
        QCOMPARE(aktualniRadek(mrizka()), 1);
        // Removing position 2 renumbers the 200 from 3 to 2, and the entry follows it.
        QCOMPARE(Dotaz::hodnota(data().cestaZavodu(), "SELECT RozpDiscID FROM Prihlasky").toInt(),
                 2);
        // Entries are deleted straight in the database, so the remaining removals are not refused.
        Dotaz::proved(data().cestaZavodu(), "DELETE FROM Prihlasky");
        p<QPushButton>("bOdstranit")->click();
        // Removing the last row moves the selection up to the new last row.
        QCOMPARE(aktualniRadek(mrizka()), 0);
        p<QPushButton>("bOdstranit")->click();
        QCOMPARE(mrizka()->model()->rowCount(), 0);
        QVERIFY(!p<QPushButton>("bOdstranit")->isEnabled());
        QVERIFY(!p<QToolButton>("bbDolu")->isEnabled());
    }

    void vynechani() {
        udalost(m_d100);
        udalost(m_d200);
        // The toggle keeps the row selected and flips both the "X" mark and the button text.
        vyberRadek(mrizka(), 1);
        p<QPushButton>("bVynechat")->click();
        QCOMPARE(sloupec(mrizka(), Poradi), (QStringList{"1.", "X 2."}));
        QCOMPARE(p<QPushButton>("bVynechat")->text(), QStringLiteral("Zařadit"));
        QCOMPARE(aktualniRadek(mrizka()), 1);
        p<QPushButton>("bVynechat")->click();
        QCOMPARE(sloupec(mrizka(), Poradi), (QStringList{"1.", "2."}));
        QCOMPARE(p<QPushButton>("bVynechat")->text(), QStringLiteral("Vynechat"));
    }

    void doVzoruAZeVzoru() {
        udalost(m_d100, 0, 65);
        udalost(m_d200, 0, 0, 8);
        ZachytZpravy zpravy;
        // Queued before bDoVzoru, because that click opens the name form.
        pojmenujVzor("Jarní pohár");
        p<QPushButton>("bDoVzoru")->click();
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
        // The first template is stored in the template file as table RD001, with the same rows as
        // the meet.
        QCOMPARE(udalosti(data().cestaDiscList(), "RD001"), udalosti(data().cestaZavodu()));
        // Storing a template leaves the window working on the meet's schedule.
        QCOMPARE(okno().CestaRozpisu, data().cestaZavodu());

        // Another meet gets the programme from the template.
        m_okno.reset();
        // A new, empty meet is opened, and the window rebuilt so that it shows that meet.
        Fixture::zalozZavod(data(), "Podzimní pohár");
        QCOMPARE(mrizka()->model()->rowCount(), 0);
        vyberVDialogu("Jarní pohár");
        p<QPushButton>("bZeVzoru")->click();
        QCOMPARE(sloupec(mrizka(), Disciplina), (QStringList{"100 VZ", "200 P"}));
        QVERIFY(p<QPushButton>("bOpravit")->isEnabled());
        // Loading copies the template's rows into the meet unchanged.
        QCOMPARE(udalosti(data().cestaZavodu()), udalosti(data().cestaDiscList(), "RD001"));

        // Not over a schedule that has entries.
        Fixture::pridejPrihlasku(data(), 1, m_klub, "Novák", "Jan", "1990");
        p<QPushButton>("bOdstranit")->click(); // refused: the entry
        // Drops the refusal from bOdstranit, so the count below measures only the template
        // refusal.
        zpravy.vymaz();
        vyberVDialogu("Jarní pohár");
        p<QPushButton>("bZeVzoru")->click();
        QCOMPARE(zpravy.zaznamy.size(), 1);
        QVERIFY(zpravy.posledni().startsWith("Rozpis disciplín nelze nahradit vzorem"));
        QCOMPARE(mrizka()->model()->rowCount(), 2);
    }

    // With no meet open, NovyRozpis asks for a name and then opens an editor on the new template.
    void novyAOtevritZMenu() {
        data().zavriZavod();
        ZachytZpravy zpravy;
        QString titulek;
        bool vzoryViditelne = true;
        // The name first; then the editor of the new template, where one event is added.
        NaModalniOkno([&](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("TInputForm"));
            napis(prvek<QLineEdit>(*w, "eJmeno"), "Mládež");
            // Queued inside the name handler, so it is armed before bOk opens the editor as the
            // next modal.
            NaModalniOkno([&](QWidget* e) {
                titulek = e->windowTitle();
                vzoryViditelne = prvek<QPushButton>(*e, "bDoVzoru")->isVisibleTo(e) ||
                                 prvek<QPushButton>(*e, "bZeVzoru")->isVisibleTo(e);
                prvek<QPushButton>(*e, "bPridat")->click();
                prvek<QPushButton>(*e, "bUlozKonec")->click();
                prvek<QPushButton>(*e, "bZavrit")->click();
            });
            prvek<QPushButton>(*w, "bOk")->click();
        });
        NovyRozpis(data(), nullptr);
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
        QCOMPARE(titulek, QStringLiteral("Rozpis disciplín - Mládež"));
        // The template editor hides both template buttons.
        QVERIFY(!vzoryViditelne);
        // An event added with nothing chosen is stored with 0 ids and an unlimited limit.
        QCOMPARE(udalosti(data().cestaDiscList(), "RD001"),
                 QStringList{"1:d0:k0:t0:z0:r0:l1000000"});

        // "Otevřít" opens it again by name.
        titulek.clear();
        // OtevritRozpis shows the template list; bVybrat opens the selected template's editor,
        // whose title carries the template name.
        NaModalniOkno([&](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("TOtevritRD"));
            QVERIFY(prvek<QPushButton>(*w, "bOdstranit")->isVisible());
            NaModalniOkno([&](QWidget* e) {
                titulek = e->windowTitle();
                prvek<QPushButton>(*e, "bZavrit")->click();
            });
            prvek<QPushButton>(*w, "bVybrat")->click();
        });
        OtevritRozpis(data(), nullptr);
        QCOMPARE(titulek, QStringLiteral("Rozpis disciplín - Mládež"));
    }

    void prikazyHlavnihoOkna() {
        udalost(m_d100);
        // With a meet open, the show command is visible and the new-template command is hidden.
        TMainForm hlavni(data());
        hlavni.otevriZavod(data().idZavodu());
        auto* zobrazit = hlavni.findChild<QAction*>("miZobrazitRozpis");
        QVERIFY(zobrazit);
        QVERIFY(zobrazit->isVisible());
        QVERIFY(!hlavni.findChild<QAction*>("miNovyRozpis")->isVisible());
        QString titulek;
        int radku = -1;
        NaModalniOkno([&](QWidget* w) {
            titulek = w->windowTitle();
            radku = prvek<QTableView>(*w, "dbgRozpisDisciplin")->model()->rowCount();
            QVERIFY(prvek<QPushButton>(*w, "bZeVzoru")->isVisibleTo(w));
            prvek<QPushButton>(*w, "bZavrit")->click();
        });
        // The menu command opens the editor modally on the meet's schedule. Its title has no name
        // suffix, and its template buttons are visible.
        zobrazit->trigger();
        QCOMPARE(titulek, QStringLiteral("Rozpis disciplín"));
        QCOMPARE(radku, 1);
    }

    void zruseniVraciZaznam() {
        udalost(m_d100, 0, 105.5);
        // The edit starts from the stored row: 105.5 seconds in time mode, type 0.
        p<QPushButton>("bOpravit")->click();
        QCOMPARE(okno().rezim(), 2);
        p<QRadioButton>("rbPocet")->click();
        p<QComboBox>("cbTypDiscipliny")->setCurrentIndex(15);
        // Cancelling restores the panel from the stored row, shows 105.5 as 1:05,50 and stores
        // nothing.
        p<QPushButton>("bZrusit")->click();
        QCOMPARE(okno().rezim(), 0);
        QVERIFY(p<QRadioButton>("rbCas")->isChecked());
        QCOMPARE(p<QLineEdit>("eCasLimit")->text(), QStringLiteral("1:05,50"));
        QCOMPARE(p<QComboBox>("cbTypDiscipliny")->currentIndex(), 0);
        QVERIFY(mrizka()->isEnabled());
        QCOMPARE(udalosti(data().cestaZavodu()), QStringList{"1:d1:k1:t0:z0:r0:l105.5"});
    }

    void bezDisciplinyAKategorie() {
        // Nothing chosen: 0 is stored, and the grid shows empty texts for it.
        ZachytZpravy zpravy;
        p<QPushButton>("bPridat")->click();
        p<QPushButton>("bUlozKonec")->click();
        QVERIFY(zpravy.zaznamy.isEmpty());
        // An empty limit box in time mode is stored as 1000000, the same as a limit of 0.
        QCOMPARE(udalosti(data().cestaZavodu()), QStringList{"1:d0:k0:t0:z0:r0:l1000000"});
        QCOMPARE(bunka(mrizka(), 0, Disciplina), QString());
        QCOMPARE(bunka(mrizka(), 0, Kategorie), QString());
        QCOMPARE(bunka(mrizka(), 0, Limit), QStringLiteral("Neomezený"));
    }

    void seznamVzoru() {
        ZachytZpravy zpravy;
        // Each callback supplies the name and returns true, so each call makes one template.
        for (const char* j : {"Alfa", "Beta", "Gama"})
            Vzory::NovyVzor(data(), data().cestaEmpty(), "RozpisDisciplin", [j](QString& s) {
                s = j;
                return true;
            });
        TOtevritRD dialog(data());
        dialog.show();
        auto* mrizka = prvek<QTableView>(dialog, "dbgRDList");
        QCOMPARE(sloupec(mrizka, 0), (QStringList{"Alfa", "Beta", "Gama"}));
        QAbstractItemModelTester tester(mrizka->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // No: nothing removed.
        zpravy.odpovedi = {false, true, true, true};
        vyberRadek(mrizka, 1);
        prvek<QPushButton>(dialog, "bOdstranit")->click();
        QCOMPARE(zpravy.posledni(), Vzory::Texty::OtazkaOdstranit);
        QCOMPARE(sloupec(mrizka, 0).size(), 3);
        // The middle one: the selection stays at the same position.
        prvek<QPushButton>(dialog, "bOdstranit")->click();
        QCOMPARE(sloupec(mrizka, 0), (QStringList{"Alfa", "Gama"}));
        QCOMPARE(aktualniRadek(mrizka), 1);
        QCOMPARE(dialog.FileName(), QStringLiteral("RD003"));
        prvek<QPushButton>(dialog, "bOdstranit")->click();
        // Removing the last row moves the selection up to row 0.
        QCOMPARE(aktualniRadek(mrizka), 0);
        prvek<QPushButton>(dialog, "bOdstranit")->click();
        QCOMPARE(mrizka->model()->rowCount(), 0);
        QVERIFY(!prvek<QPushButton>(dialog, "bVybrat")->isEnabled());
        QVERIFY(!prvek<QPushButton>(dialog, "bOdstranit")->isEnabled());
        // Each removal also deletes the template's line in RDList.
        QCOMPARE(Dotaz::hodnota(data().cestaDiscList(), "SELECT COUNT(*) FROM RDList").toInt(), 0);
    }

    void dialogJmena() {
        ZachytZpravy zpravy;
        // A name clash brings the dialog back with the typed name; then it is cancelled.
        Vzory::NovyVzor(data(), data().cestaEmpty(), "RozpisDisciplin", [](QString& s) {
            s = "Léto";
            return true;
        });
        QString znovu;
        bool okPrazdne = true;
        NaModalniOkno([&](QWidget* w) {
            napis(prvek<QLineEdit>(*w, "eJmeno"), "LÉTO");
            prvek<QPushButton>(*w, "bOk")->click();
            // Queued inside the first handler, so it answers the name form that reopens after the
            // clash message.
            NaModalniOkno([&](QWidget* w2) {
                auto* jmeno = prvek<QLineEdit>(*w2, "eJmeno");
                znovu = jmeno->text();
                QCOMPARE(jmeno->maxLength(), 30);
                jmeno->clear();
                // With the name cleared, Ok must be disabled.
                okPrazdne = prvek<QPushButton>(*w2, "bOk")->isEnabled();
                prvek<QPushButton>(*w2, "bZrusit")->click();
            });
        });
        // The clash brings the form back; cancelling it creates no template, so RDList still holds
        // one line.
        NovyRozpis(data(), nullptr);
        QCOMPARE(zpravy.texty(), QStringList{Vzory::Texty::StejneJmeno});
        QCOMPARE(znovu, QStringLiteral("LÉTO"));
        QVERIFY(!okPrazdne);
        QCOMPARE(Dotaz::hodnota(data().cestaDiscList(), "SELECT COUNT(*) FROM RDList").toInt(), 1);
    }
};

// Because the Q_OBJECT class is declared in this .cpp file, the moc output must be included after
// it.
ZELVON_TEST_MAIN(TestOknoRozpisu)
#include "test_okno_rozpisu.moc"
