/*
 * Tests the draw's progress dialog and the draw as started from the user interface. The dialog
 * cases check its label texts, progress bar and cancel button. They also check that pressing
 * Escape only raises the cancel flag. The menu case runs a full draw over three events and
 * compares the single summary message, including the list of events left unchanged. Zrusovac polls
 * for the modal dialog through a zero-interval timer and presses cancel at a chosen position. This
 * lets the test check what the first event keeps when the draw is cancelled.
 */
#include "PomocLosovani.h"
#include "app/okna/TMainForm.h"
#include "common/TestProstredi.h"
#include "draw/okna/TProgressDlg.h"
#include "draw/okna/TRozlosovani.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// A meet of three events, each with two entries that all get accepted.
struct TriDiscipliny {
    DocasnyProgram program;
    TData* d = nullptr;
    // One list of entry ids per event, in event order.
    QList<QList<int>> prihlasky;

    TriDiscipliny() {
        d = &program.data();
        const ZavodKLosovani z = ZalozZavodKLosovani(*d, 1);
        for (int i = 0; i < 3; ++i) {
            const int u = Fixture::pridejUdalost(*d, z.disciplina, z.kategorie);
            // Each event gets a 51 and a 50 entry from the same club.
            prihlasky << PridejPrihlasky(*d, u, z.kluby[0], {"51 1990", "50 1990"});
        }
    }
};

// Presses "&Zrušit" of the progress dialog once it shows the given position.
class Zrusovac : public QObject {
public:
    explicit Zrusovac(const QString& naPozici) : m_pozice(naPozici) {
        // A zero-interval timer fires on every event-loop pass, including those run while the draw
        // shows its modal dialog.
        connect(&m_casovac, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<TProgressDlg*>(QApplication::activeModalWidget());
            // Waits until the modal dialog exists and its statistics label reads the target text.
            if (!dialog || dialog->findChild<QLabel*>("lStatistika")->text() != m_pozice)
                return;
            dialog->findChild<QPushButton*>("bZrusit")->click();
            stisknuto = true;
            // Stopping ensures cancel is pressed exactly once.
            m_casovac.stop();
        });
        m_casovac.start(0);
    }
    bool stisknuto = false;

private:
    QString m_pozice;
    QTimer m_casovac;
};

} // namespace

class TestOknaLosovani : public QObject {
    Q_OBJECT
private slots:
    void dialogPrubehu_data();
    void dialogPrubehu();
    void zruseniTlacitkem();
    void escapeZrusiAleNezavre();
    void rozlosovaniZMenu();
    void zruseniBehemPrvniDiscipliny();
};

void TestOknaLosovani::dialogPrubehu_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("pozice");
    QTest::addColumn<QString>("text");
    // Rows cover both preposition forms that the label uses, plus position 0.
    QTest::newRow("z 12") << 12 << 3 << "(3. z 12)";
    QTest::newRow("ze 4") << 4 << 1 << "(1. ze 4)";
    QTest::newRow("ze 17") << 17 << 2 << "(2. ze 17)";
    QTest::newRow("začátek") << 12 << 0 << "(0. z 12)";
}

void TestOknaLosovani::dialogPrubehu() {
    QFETCH(int, maximum);
    QFETCH(int, pozice);
    QFETCH(QString, text);
    TProgressDlg dialog;
    dialog.zobraz("Probíhá rozlosování závodníků do disciplín ...");
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QString("Průběh rozlosování"));
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    auto* popis = dialog.findChild<QLabel*>("lPopis");
    QVERIFY(popis);
    QCOMPARE(popis->text(), QString("Probíhá rozlosování závodníků do disciplín ..."));
    QVERIFY(popis->font().bold());
    // The range is set before the position, so the position is never clamped by a smaller maximum.
    dialog.NastavRozsah(maximum);
    dialog.NastavPozici(pozice);
    QCOMPARE(dialog.findChild<QLabel*>("lStatistika")->text(), text);
    auto* pruh = dialog.findChild<QProgressBar*>("progBar");
    QCOMPARE(pruh->maximum(), maximum);
    QCOMPARE(pruh->value(), pozice);
    if (QTest::currentDataTag() == QByteArray("z 12"))
        dialog.grab().save("/tmp/e-TProgressDlg.png");
}

void TestOknaLosovani::zruseniTlacitkem() {
    TProgressDlg dialog;
    dialog.zobraz("x");
    auto* tlacitko = dialog.findChild<QPushButton*>("bZrusit");
    QCOMPARE(tlacitko->text(), QString("&Zrušit"));
    QVERIFY(!dialog.Zruseno());
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    QVERIFY(dialog.Zruseno());
    // Pressing only raises the flag; the draw hides the dialog itself.
    QVERIFY(dialog.isVisible());
}

void TestOknaLosovani::escapeZrusiAleNezavre() {
    TProgressDlg dialog;
    dialog.zobraz("x");
    // Escape sets the cancel flag like the button does; it neither closes nor hides the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.Zruseno());
    QVERIFY(dialog.isVisible());
    // close() is ignored too; only skryj hides the dialog.
    dialog.close();
    QVERIFY(dialog.isVisible());
    dialog.skryj();
    QVERIFY(!dialog.isVisible());
}

void TestOknaLosovani::rozlosovaniZMenu() {
    TriDiscipliny t;
    TMainForm okno(*t.d);
    QVERIFY(okno.otevriZavod(t.d->idZavodu()));
    ZachytZpravy zpravy;
    QAction* akce = okno.findChild<QAction*>("miPrihlaskyRozlosovani");
    QVERIFY(akce);
    QVERIFY(akce->isEnabled());
    // Triggering runs the whole draw before returning, so results can be checked at once.
    akce->trigger();
    // One message sums the draw up: three events of two competitors, one heat each.
    QCOMPARE(zpravy.texty(),
             QStringList{"Rozlosování je dokončeno. Rozlosované disciplíny: 3, závodníci: 6, "
                         "náhradníci: 0, rozplavby: 3."});
    QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Zprava);
    for (const QList<int>& id : t.prihlasky) {
        QCOMPARE(Stavy(*t.d, id), QString("ZZ"));
        // The faster 50 takes lane 4 and the 51 takes lane 5 in each event.
        QCOMPARE(Sloty(*t.d, id), QString("1/5 1/4"));
    }
    QVERIFY(!QApplication::activeModalWidget());

    // Once the second event has a result, drawing again leaves it and the message says so.
    Dotaz::proved(t.d->cestaZavodu(), "UPDATE Prihlasky SET VyslCas = 50.5 WHERE ID = :id",
                  {{"id", t.prihlasky[1][1]}});
    zpravy.vymaz();
    akce->trigger();
    QCOMPARE(zpravy.texty(),
             QStringList{"Rozlosování je dokončeno. Rozlosované disciplíny: 3, závodníci: 6, "
                         "náhradníci: 0, rozplavby: 3.\n\nBeze změny zůstaly disciplíny:\n"
                         "2. 100 VZ Dorost (má výsledky)"});
}

void TestOknaLosovani::zruseniBehemPrvniDiscipliny() {
    TriDiscipliny t;
    ZachytZpravy zpravy;
    Zrusovac zrusovac("(1. ze 3)");
    TRozlosovani rozlosovani(*t.d);
    // The draw runs inside this call. The timer cancels it when the dialog first shows position 1
    // of 3.
    rozlosovani.bRozlosovatClick();
    QVERIFY(zrusovac.stisknuto);
    QCOMPARE(zpravy.texty(), QStringList());
    // The first event is already fully drawn, while the entries of the other two keep the state
    // string "****" and no message is shown.
    QCOMPARE(Sloty(*t.d, t.prihlasky[0]), QString("1/5 1/4"));
    QCOMPARE(Stavy(*t.d, t.prihlasky[1] + t.prihlasky[2]), QString("****"));
}

ZELVON_TEST_MAIN(TestOknaLosovani)
#include "test_okna_losovani.moc"
