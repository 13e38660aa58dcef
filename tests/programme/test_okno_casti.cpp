// The sessions window reached from the schedule editor, and the times the editor shows.
#include "Modalni.h"
#include "OvladaniOken.h"
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "programme/RepozitarCasti.h"
#include "programme/okna/TCastiZavodu.h"
#include "programme/okna/TRozpisDisciplin.h"

#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

namespace {

// The schedule grid's columns of the session and the start, after the columns it always had.
enum { CastVMrizce = 11, ZacatekVMrizce = 12 };
// The sessions window's grids.
enum { Cislo, Datum, Rozcvicka, Zacatek, Nazev };
enum { Udalost, Cast, Prestavka };

void prepis(QTableWidget* m, int radek, int sloupec, const QString& text) {
    QVERIFY(m->item(radek, sloupec));
    m->item(radek, sloupec)->setText(text);
}

} // namespace

class TestOknoCasti : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;

    TData& data() { return m_program->data(); }

private slots:
    void init() {
        m_program = std::make_unique<DocasnyProgram>();
        const int d100 = Fixture::pridejDisciplinu(data(), 100, 1);
        const int kat = Fixture::pridejKategorii(data(), "Žáci", 4, 1990);
        Fixture::zalozZavod(data());
        for (int i = 0; i < 3; ++i)
            Fixture::pridejUdalost(data(), d100, kat);
    }
    void cleanup() { m_program.reset(); }

    // A second session on the next day takes event 2; both start times show in the editor.
    void castiZRozpisu() {
        TRozpisDisciplin rozpis(data());
        rozpis.show();
        auto* mrizka = prvek<QTableView>(rozpis, "dbgRozpisDisciplin");
        QCOMPARE(sloupec(mrizka, ZacatekVMrizce), QStringList(3, QString()));
        bool hotovo = false;
        NaModalniOkno([&](QWidget* okno) {
            QCOMPARE(okno->objectName(), QString("TCastiZavodu"));
            auto* casti = prvek<QTableWidget>(*okno, "sgCasti");
            auto* udalosti = prvek<QTableWidget>(*okno, "sgDiscipliny");
            QCOMPARE(casti->rowCount(), 1);
            QCOMPARE(casti->item(0, Datum)->text(), QString("17.09.2002"));
            QCOMPARE(udalosti->rowCount(), 3);
            QCOMPARE(udalosti->item(1, Udalost)->text(), QString("2. 100 VZ Žáci"));
            prepis(casti, 0, Rozcvicka, "8:00");
            prepis(casti, 0, Zacatek, "9:00");
            prvek<QPushButton>(*okno, "bPridatCast")->click();
            QCOMPARE(casti->rowCount(), 2);
            QCOMPARE(casti->item(1, Cislo)->text(), QString("2"));
            prepis(casti, 1, Datum, "18.09.2002");
            prepis(casti, 1, Zacatek, "15:30");
            prepis(casti, 1, Nazev, "neděle odpoledne");
            prepis(udalosti, 1, Cast, "2");
            prepis(udalosti, 0, Prestavka, "10");
            prvek<QPushButton>(*okno, "bOK")->click();
            hotovo = true;
        });
        prvek<QPushButton>(rozpis, "bCastiZavodu")->click();
        QVERIFY(hotovo);

        const QList<CastZavodu> casti =
            RepozitarCasti(data().cestaZavodu()).casti(data().zavod().datumOd);
        QCOMPARE(casti.size(), 2);
        QCOMPARE(casti[1].datum, QDate(2002, 9, 18));
        QCOMPARE(casti[1].zacatek, QTime(15, 30));
        QCOMPARE(casti[1].nazev, QString("neděle odpoledne"));
        QCOMPARE(casti[0].rozcvicka, QTime(8, 0));
        QCOMPARE(sloupec(mrizka, CastVMrizce), (QStringList{"1.", "2.", "1."}));
        // Event 1 without entries takes no time; the break of 10 min after it does.
        QCOMPARE(sloupec(mrizka, ZacatekVMrizce), (QStringList{"9:00", "15:30", "9:10"}));
    }

    // A cell that is no date is refused with a warning and nothing is stored; removing a
    // session gives its events to the one before.
    void chybnyUdajAOdebrani() {
        ZachytZpravy zpravy;
        TCastiZavodu okno(data());
        okno.show();
        auto* casti = prvek<QTableWidget>(okno, "sgCasti");
        auto* udalosti = prvek<QTableWidget>(okno, "sgDiscipliny");
        prvek<QPushButton>(okno, "bPridatCast")->click();
        prepis(udalosti, 2, Cast, "2");
        prepis(casti, 1, Datum, "32.13.2002");
        prvek<QPushButton>(okno, "bOK")->click();
        QCOMPARE(zpravy.texty(), QStringList{"Chybný údaj data v 2. řádku částí závodu."});
        QVERIFY(okno.isVisible());
        QCOMPARE(RepozitarCasti(data().cestaZavodu()).casti(data().zavod().datumOd).size(), 1);

        casti->setCurrentCell(1, Cislo);
        prvek<QPushButton>(okno, "bOdebratCast")->click();
        QCOMPARE(casti->rowCount(), 1);
        QCOMPARE(udalosti->item(2, Cast)->text(), QString("1"));
        prvek<QPushButton>(okno, "bOdebratCast")->click();
        QCOMPARE(casti->rowCount(), 1);
        QCOMPARE(zpravy.posledni(), QString("Závod musí mít alespoň jednu část."));
    }
};

ZELVON_TEST_MAIN(TestOknoCasti)
#include "test_okno_casti.moc"
