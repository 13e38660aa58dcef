// The read-only lists of the register and the entries: ordered by a click on a column title,
// searched by typing part of a name.
#include "OvladaniOken.h"
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/okna/TPrihlasky.h"
#include "register/okna/TDisciplinyForm.h"
#include "register/okna/TKategorie.h"
#include "register/okna/TKluby.h"

#include <QHeaderView>
#include <QtTest>

// Each test starts from the empty program made in init and fills it through Fixture. It then opens
// the window and reads the table view through its model, so sorting is seen as the row order the
// model gives.
class TestSeznamy : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    TData& d() { return m_program->data(); }

    // Texts of column s in the model's row order, which after a sort is the order the user sees.
    static QStringList sloupec(QTableView* m, int s) {
        QStringList texty;
        for (int r = 0; r < m->model()->rowCount(); ++r)
            texty << m->model()->index(r, s).data().toString();
        return texty;
    }
    // Text in column s of the current row, whichever column the current index points at.
    static QString aktualni(QTableView* m, int s) {
        return m->currentIndex().siblingAtColumn(s).data().toString();
    }

private slots:
    // A fresh program for each test, so rows added by one test never reach another.
    void init() { m_program = std::make_unique<DocasnyProgram>(); }
    void cleanup() { m_program.reset(); }

    void razeniKategorii() {
        Fixture::pridejKategorii(d(), "Žáci", 4, 2012);
        Fixture::pridejKategorii(d(), "Dorost", 4, 2008);
        Fixture::pridejKategorii(d(), "Chlapci", 4, 2016);
        TKategorie okno(d());
        okno.show();
        auto* m = prvek<QTableView>(okno, "dbgKategorie");
        QCOMPARE(sloupec(m, 0), (QStringList{"Dorost", "Chlapci", "Žáci"})); // the Part's order
        m->selectRow(2);
        QCOMPARE(aktualni(m, 0), "Žáci");
        // Emitting the header signal does what a click on the title does; the first click on
        // column 1 sorts the years upward.
        emit m->horizontalHeader()->sectionClicked(1);
        QCOMPARE(sloupec(m, 1), (QStringList{"2008", "2012", "2016"}));
        QCOMPARE(aktualni(m, 0), "Žáci"); // the current row stays
        // A second click on the same title turns the order round: 2016, 2012, 2008 gives Chlapci,
        // Žáci, Dorost.
        emit m->horizontalHeader()->sectionClicked(1);
        QCOMPARE(sloupec(m, 0), (QStringList{"Chlapci", "Žáci", "Dorost"}));
        QCOMPARE(m->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // Names in Czech order: "Ch" after "D".
        emit m->horizontalHeader()->sectionClicked(0);
        QCOMPARE(sloupec(m, 0), (QStringList{"Dorost", "Chlapci", "Žáci"}));
    }

    void razeniDisciplinPodleCisla() {
        Fixture::pridejDisciplinu(d(), 1500, 1, 0, "100;200;300");
        Fixture::pridejDisciplinu(d(), 200, 1, 0, "50;100;150;200");
        Fixture::pridejDisciplinu(d(), 100, 1);
        TDisciplinyForm okno(d());
        okno.show();
        auto* m = prvek<QTableView>(okno, "dbgDiscipliny");
        emit m->horizontalHeader()->sectionClicked(2); // "Počet mezičasů": numbers, not texts
        // The semicolon lists give the split-time counts: three for 1500, four for 200 and none
        // for 100, so the ascending order reads 0, 3, 4.
        QCOMPARE(sloupec(m, 2), (QStringList{"0", "3", "4"}));
    }

    // Each row pairs a typed text with the abbreviation of the club the current row must land on.
    // The cases are the start of the abbreviation, the start or inside of the name, and a
    // different letter case.
    void hledaniKlubu_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("klub");
        QTest::newRow("zacatek zkratky") << "kom"
                                         << "KOM";
        QTest::newRow("zacatek nazvu") << "plav"
                                       << "PKB";
        QTest::newRow("uvnitr nazvu") << "budějov"
                                      << "ČBU";
        QTest::newRow("velka pismena") << "SLAVIA"
                                       << "SLA";
    }

    void hledaniKlubu() {
        QFETCH(QString, text);
        QFETCH(QString, klub);
        Fixture::pridejKlub(d(), "ČBU", "PK České Budějovice");
        Fixture::pridejKlub(d(), "KOM", "Kometa Brno");
        Fixture::pridejKlub(d(), "PKB", "Plavecký klub Bohemians");
        Fixture::pridejKlub(d(), "SLA", "Slavia Praha");
        TKluby okno(d());
        okno.show();
        auto* m = prvek<QTableView>(okno, "dbgKluby");
        // Typing into eHledat moves the current row of the list to the matching club.
        napis(prvek<QLineEdit>(okno, "eHledat"), text);
        QCOMPARE(aktualni(m, 0), klub);
    }

    void hledaniPrihlasky() {
        const int klub = Fixture::pridejKlub(d(), "ABC");
        const int kat = Fixture::pridejKategorii(d(), "Žáci", 4, 1990);
        Fixture::zalozZavod(d());
        Fixture::pridejUdalost(d(), Fixture::pridejDisciplinu(d(), 100, 1), kat);
        for (const char* prijmeni : {"Adam", "Dvořák", "Novák", "Nováková"})
            Fixture::pridejPrihlasku(d(), 1, klub, prijmeni, "Jan", "1990");
        TPrihlasky okno(d());
        okno.show();
        auto* m = prvek<QTableView>(okno, "dbgPrihlasky");
        // Both Novák and Nováková contain nov; Novák is the one that must become current, and the
        // edit panel shows it.
        napis(prvek<QLineEdit>(okno, "eHledat"), "nov");
        QCOMPARE(aktualni(m, 1), "Novák");
        QCOMPARE(prvek<QLineEdit>(okno, "ePrijmeni")->text(), "Novák"); // the panel follows
        // The text may match inside the surname: řá is found in Dvořák.
        napis(prvek<QLineEdit>(okno, "eHledat"), "řá");
        QCOMPARE(aktualni(m, 1), "Dvořák");
        napis(prvek<QLineEdit>(okno, "eHledat"), "xyz"); // no match: stays
        QCOMPARE(aktualni(m, 1), "Dvořák");
        // Sorting the entries by a column title.
        emit m->horizontalHeader()->sectionClicked(1);
        // Two clicks on the surname title sort it downward, and all four entries are still listed
        // after the searches.
        emit m->horizontalHeader()->sectionClicked(1);
        QCOMPARE(sloupec(m, 1), (QStringList{"Nováková", "Novák", "Dvořák", "Adam"}));
    }
};

ZELVON_TEST_MAIN(TestSeznamy)
#include "test_seznamy.moc"
