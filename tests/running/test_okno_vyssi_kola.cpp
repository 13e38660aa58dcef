// "Vyšší kola" of the meet control window: the dialog of advancing swimmers and reserves.
#include "Modalni.h"
#include "OvladaniOken.h"
#include "TestProstredi.h"
#include "draw/PomocLosovani.h"
#include "running/PomocVysledku.h"
#include "running/Vyhodnoceni.h"
#include "running/okna/TRizeniZavodu.h"
#include "running/okna/TVyssiKola.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

namespace {

// Heats (event 1) of eleven swimmers of one club, evaluated, with č8 and č9 tied for 8th in
// different heats; then the finals given as "type/places/reserves".
struct Rozplavby {
    // Temporary program that holds the meet; d points into it, so d is usable only while this
    // object lives.
    DocasnyProgram p;
    TData* d = nullptr;
    ZavodKLosovani z;
    // IDs of the finals in the order the constructor got them, so finale[0] belongs to the first
    // description.
    QList<int> finale;

    // The heats event is added first and is addressed as event 1 below. The same Fixture::Udalost
    // is reused for each final, so every final shares the heats' discipline and category and only
    // its type, places and reserves change. For example, "15/8/2" gives type 15 with 8 places and
    // 2 reserves.
    explicit Rozplavby(const QStringList& finales) {
        d = &p.data();
        z = ZalozZavodKLosovani(*d, 1);
        Fixture::Udalost u;
        u.disciplinaId = z.disciplina;
        u.kategorieId = z.kategorie;
        u.typDiscipliny = 1;
        Fixture::pridejUdalost(*d, u);
        for (const QString& f : finales) {
            const QStringList c = f.split('/');
            u.typDiscipliny = c.at(0).toInt();
            u.zav[0] = c.at(1).toInt();
            u.nahr[0] = c.at(2).toInt();
            finale << Fixture::pridejUdalost(*d, u);
        }
        // Times of č1 to č11. The two 47s are č8 (i = 7, heat 2) and č9 (i = 8, heat 1), so the
        // tie spans two heats and no place within a heat can settle it.
        const QList<double> casy = {40, 41, 42, 43, 44, 45, 46, 47, 47, 48, 49};
        for (int i = 0; i < casy.size(); ++i) {
            const int id = Fixture::pridejPrihlasku(*d, 1, z.kluby[0], "Plavec",
                                                    QString("č%1").arg(i + 1), "1990", 100);
            // Every entry gets status Z, its time and heat i % 2 + 1, alternating between heats 1
            // and 2; the heats are then evaluated once, after all entries are written.
            Dotaz::proved(d->cestaZavodu(),
                          "UPDATE Prihlasky SET VyslRozlos = 'Z', VyslCas = :c, Rozplavba = :r "
                          "WHERE ID = :id",
                          {{"c", casy[i]}, {"r", i % 2 + 1}, {"id", id}});
        }
        VyhodnotUdalost(d->cestaZavodu(), Udalost(1));
    }

    // Entries of the event as "first name:status". Z comes before N because statuses sort
    // descending, then entries go by entry time and ID. An event with no entries gives an empty
    // string.
    QString prihlasky(int udalost) {
        Dotaz q(d->cestaZavodu(), "SELECT Jmeno, VyslRozlos FROM Prihlasky WHERE RozpDiscID = :u "
                                  "ORDER BY VyslRozlos DESC, Cas, ID");
        q("u", udalost).otevri();
        QStringList t;
        for (bool je = q.prvni(); je; je = q.dalsi())
            t << q.text("Jmeno") + ':' + q.text("VyslRozlos");
        return t.join(' ');
    }
};

// Joins one column's texts from top to bottom with '|'. A cell with empty text leaves an empty
// field, as the status column does for swimmers who neither advance nor stand in reserve.
QString sloupecTabulky(QTableWidget* t, int sloupec) {
    QStringList s;
    for (int r = 0; r < t->rowCount(); ++r)
        s << t->item(r, sloupec)->text();
    return s.join('|');
}

} // namespace

class TestOknoVyssiKola : public QObject {
    Q_OBJECT
private slots:
    // Qt runs init before each test function, and clearing this settings store gives every test
    // the same starting state for the dialog.
    void init() { QSettings("Zelvon", "Zelvon").clear(); }
    void shodaRozhodnutaUzivatelem();
    void volbaFinaleAOdmitnuti();
    void bezDalsihoKola();
};

void TestOknoVyssiKola::shodaRozhodnutaUzivatelem() {
    Rozplavby t({"15/8/2"});
    TRizeniZavodu rizeni(*t.d);
    QCOMPARE(prvek<QLabel>(rizeni, "lPrijato")->text(), QString("11"));
    QVERIFY(prvek<QPushButton>(rizeni, "bVyssiKola")->isEnabled());
    ZachytZpravy zpravy;
    bool probehlo = false;
    // The callback runs on the modal dialog opened by the click below. A failing QVERIFY or
    // QCOMPARE inside it only returns from the lambda, so probehlo is what proves the whole
    // callback ran.
    NaModalniOkno([&](QWidget* w) {
        auto* okno = qobject_cast<TVyssiKola*>(w);
        QVERIFY(okno);
        QCOMPARE(okno->windowTitle(), QString("Vyšší kola - 100 VZ Dorost Kvalifikace"));
        QCOMPARE(prvek<QComboBox>(*okno, "cbDalsiKolo")->currentText(),
                 QString("2. Finále A (míst 8, náhradníků 2)"));
        auto* tabulka = prvek<QTableWidget>(*okno, "dbgPostup");
        // č8 and č9 share rank 8., so the rank after them is 10.
        QCOMPARE(sloupecTabulky(tabulka, 0), QString("1.|2.|3.|4.|5.|6.|7.|8.|8.|10.|11."));
        QCOMPARE(sloupecTabulky(tabulka, 1).split('|').mid(6, 3),
                 (QStringList{"Plavec č7", "Plavec č8", "Plavec č9"}));
        // Row 7 is č8, and its time is shown with a decimal comma.
        QCOMPARE(sloupecTabulky(tabulka, 3).split('|').at(7), QString("47,00"));
        QCOMPARE(prvek<QLabel>(*okno, "lStav")->text(),
                 QString("Shoda na 8. místě: zaškrtněte 1 z 2 plavců, kteří postupují (podle "
                         "rozplavání nebo rozhodnutí)."));
        // Before any choice, both tied swimmers show as reserves. With only 2 reserves none is
        // left for č10, so č10 and č11 have empty statuses.
        QCOMPARE(sloupecTabulky(tabulka, 4),
                 QString("postupuje|postupuje|postupuje|postupuje|postupuje|postupuje|postupuje|"
                         "náhradník|náhradník||"));
        // Saves a picture of the dialog; the file is written and never compared.
        okno->grab().save("/tmp/e-TVyssiKola.png");

        // Not by entry order: nothing ticked is refused.
        QTest::mouseClick(prvek<QPushButton>(*okno, "bProvest"), Qt::LeftButton);
        QCOMPARE(zpravy.posledni(),
                 QString("Ze shodného umístění na posledním postupovém místě vyberte přesně 1 "
                         "plavce."));
        // The refusal keeps the dialog open for another try.
        QVERIFY(okno->isVisible());
        // č9 won the swim-off: č8 becomes the first reserve, č10 the second.
        tabulka->item(8, 4)->setCheckState(Qt::Checked);
        QCOMPARE(sloupecTabulky(tabulka, 4).split('|').mid(7),
                 (QStringList{"náhradník", "postupuje", "náhradník", ""}));
        QTest::mouseClick(prvek<QPushButton>(*okno, "bProvest"), Qt::LeftButton);
        QVERIFY(!okno->isVisible());
        probehlo = true;
    });
    QTest::mouseClick(prvek<QPushButton>(rizeni, "bVyssiKola"), Qt::LeftButton);
    QVERIFY(probehlo);
    // The refusal, then what was done.
    QCOMPARE(zpravy.texty().size(), 2);
    QCOMPARE(zpravy.zaznamy.last().druh, Zpravy::Druh::Zprava);
    QCOMPARE(zpravy.posledni(), QString("Do finále A postupuje 8 plavců, 2 náhradníci"));
    // č9 is listed before č8 because Z sorts before N, not because of their times.
    QCOMPARE(t.prihlasky(t.finale[0]),
             QString("č1:Z č2:Z č3:Z č4:Z č5:Z č6:Z č7:Z č9:Z č8:N č10:N"));
    // Those who advanced still count as accepted in the heats.
    QCOMPARE(prvek<QLabel>(rizeni, "lPrijato")->text(), QString("11"));
}

void TestOknoVyssiKola::volbaFinaleAOdmitnuti() {
    // Final B is added before final A, yet final A is offered first.
    Rozplavby t({"14/8/0", "15/8/2"});
    TRizeniZavodu rizeni(*t.d);
    ZachytZpravy zpravy;
    bool probehlo = false;
    NaModalniOkno([&](QWidget* okno) {
        auto* kolo = prvek<QComboBox>(*okno, "cbDalsiKolo");
        QCOMPARE(kolo->count(), 2);
        // The leading number is the event's number: heats 1, final B 2, final A 3, following the
        // order they were added.
        QCOMPARE(kolo->itemText(0), QString("3. Finále A (míst 8, náhradníků 2)"));
        QCOMPARE(kolo->itemText(1), QString("2. Finále B (míst 8, náhradníků 0)"));
        kolo->setCurrentIndex(1);
        QCOMPARE(prvek<QLabel>(*okno, "lStav")->text(),
                 QString("Nejprve proveďte postup do finále A, do finále B postupují další v "
                         "pořadí."));
        QVERIFY(!prvek<QPushButton>(*okno, "bProvest")->isEnabled());
        QCOMPARE(prvek<QTableWidget>(*okno, "dbgPostup")->rowCount(), 0);
        okno->grab().save("/tmp/e-TVyssiKola-odmitnuti.png");
        kolo->setCurrentIndex(0);
        QVERIFY(prvek<QPushButton>(*okno, "bProvest")->isEnabled());
        QCOMPARE(prvek<QTableWidget>(*okno, "dbgPostup")->rowCount(), 11);
        probehlo = true;
    });
    QTest::mouseClick(prvek<QPushButton>(rizeni, "bVyssiKola"), Qt::LeftButton);
    QVERIFY(probehlo);
    // No messages and no entries, because the callback only switched the combo box and never
    // executed the advancement.
    QCOMPARE(zpravy.texty(), QStringList());
    QCOMPARE(t.prihlasky(t.finale[0]), QString());
    QCOMPARE(t.prihlasky(t.finale[1]), QString());
}

// With no later round in the schedule, the button gives only the error message and opens no modal
// dialog.
void TestOknoVyssiKola::bezDalsihoKola() {
    Rozplavby t({});
    TRizeniZavodu rizeni(*t.d);
    ZachytZpravy zpravy;
    QTest::mouseClick(prvek<QPushButton>(rizeni, "bVyssiKola"), Qt::LeftButton);
    QCOMPARE(zpravy.texty(),
             QStringList{"V rozpisu není žádná disciplína dalšího kola této disciplíny a "
                         "kategorie!"});
}

ZELVON_TEST_MAIN(TestOknoVyssiKola)
#include "test_okno_vyssi_kola.moc"
