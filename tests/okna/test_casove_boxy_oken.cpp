#include "Modalni.h"
#include "OvladaniOken.h"
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/okna/TPrihlasky.h"
#include "programme/okna/TRozpisDisciplin.h"
#include "store/Casy.h"
#include "store/Dotaz.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Every window with a time box, driven as a user does: into the box, type, leave it, save by
// a click or by the shortcut; the stored value is what was typed. Times of a minute or more
// are shown with colons after leaving, and that display text must save too.
class TestCasoveBoxyOken : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    TData& d() { return m_program->data(); }

    // Opens the window on one existing row, switches it to editing and returns the time box.
    std::unique_ptr<QWidget> otevri(const QString& okno, double ulozeny) {
        const int klub = Fixture::pridejKlub(d(), "ABC");
        const int kat = Fixture::pridejKategorii(d(), "Žáci", 4, 1990);
        const int disc = Fixture::pridejDisciplinu(d(), 100, 1);
        Fixture::zalozZavod(d());
        std::unique_ptr<QWidget> w;
        if (okno == "rozpis") {
            Fixture::Udalost u;
            u.disciplinaId = disc;
            u.kategorieId = kat;
            u.casLimit = ulozeny;
            Fixture::pridejUdalost(d(), u);
            w = std::make_unique<TRozpisDisciplin>(d());
        } else {
            Fixture::pridejUdalost(d(), disc, kat);
            Fixture::pridejPrihlasku(d(), 1, klub, "Adam", "Eva", "1990", ulozeny);
            w = std::make_unique<TPrihlasky>(d());
        }
        w->show();
        if (!QTest::qWaitForWindowActive(w.get()))
            qFatal("okno %s se neaktivovalo", qPrintable(okno));
        prvek<QPushButton>(*w, "bOpravit")->click();
        return w;
    }

    double ulozeny(const QString& okno) {
        return okno == "rozpis"
                   ? Dotaz::hodnota(d().cestaZavodu(), "SELECT CasLimit FROM RozpisDisciplin")
                         .toDouble()
                   : Dotaz::hodnota(d().cestaZavodu(), "SELECT Cas FROM Prihlasky").toDouble();
    }

private slots:
    void init() { m_program = std::make_unique<DocasnyProgram>(); }
    void cleanup() { m_program.reset(); }

    void ulozeniCasu_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<double>("predtim");
        QTest::addColumn<QString>("napsano"); // empty: the box is not touched
        QTest::addColumn<bool>("zkratkou");
        QTest::addColumn<QString>("zobrazeno");
        QTest::addColumn<double>("ocekavany");
        for (const QString okno : {"rozpis", "prihlasky"}) {
            const QString box = okno == "rozpis" ? "1:05,00" : "1:05,0";
            const QString hodina = okno == "rozpis" ? "1:19:50,00" : "1:19:50,0";
            for (const bool zkratkou : {false, true}) {
                const QString jak = zkratkou ? " zkratkou" : " klikem";
                QTest::newRow(qPrintable(okno + ": minuta" + jak))
                    << okno << 30.0 << "105,00" << zkratkou << box << 105.0;
                QTest::newRow(qPrintable(okno + ": hodina" + jak))
                    << okno << 30.0 << "11950" << zkratkou << hodina << 11950.0;
                // Typed as the program shows it.
                QTest::newRow(qPrintable(okno + ": jak se zobrazuje" + jak))
                    << okno << 30.0 << "1:16,45" << zkratkou << "1:16,45" << 116.45;
            }
            // A stored time of a minute or more saves again untouched.
            QTest::newRow(qPrintable(okno + ": beze změny"))
                << okno << 105.5 << QString() << false << QString() << 105.5;
        }
    }
    void ulozeniCasu() {
        QFETCH(QString, okno);
        QFETCH(double, predtim);
        QFETCH(QString, napsano);
        QFETCH(bool, zkratkou);
        QFETCH(QString, zobrazeno);
        QFETCH(double, ocekavany);
        ZachytZpravy zpravy;
        const auto w = otevri(okno, predtim);
        const char* jmenoBoxu = okno == "rozpis" ? "eCasLimit" : "eCas";
        auto* box = prvek<QLineEdit>(*w, jmenoBoxu);
        if (okno == "rozpis")
            prvek<QRadioButton>(*w, "rbCas")->click();
        if (!napsano.isEmpty()) {
            box->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(box->hasFocus());
            QTRY_COMPARE(box->selectedText(), box->text());
            napis(box, napsano);
            QTest::keyClick(box, Qt::Key_Tab);
            QTRY_VERIFY(!box->hasFocus());
            QCOMPARE(box->text(), zobrazeno);
        }
        auto* ulozit = prvek<QPushButton>(*w, "bUlozKonec");
        if (zkratkou)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_K,
                            Qt::AltModifier); // "Ulož a &konec"
        else
            QTest::mouseClick(ulozit, Qt::LeftButton);
        // A shortcut's save may run after the key's own event has been handled.
        QTRY_COMPARE(ulozeny(okno), ocekavany);
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    }

    // What the user types is still checked when saved without leaving the box.
    void chybnyCasSeNeulozi_data() {
        QTest::addColumn<QString>("okno");
        QTest::newRow("rozpis") << "rozpis";
        QTest::newRow("prihlasky") << "prihlasky";
    }
    void chybnyCasSeNeulozi() {
        QFETCH(QString, okno);
        ZachytZpravy zpravy;
        const auto w = otevri(okno, 30.0);
        auto* box = prvek<QLineEdit>(*w, okno == "rozpis" ? "eCasLimit" : "eCas");
        if (okno == "rozpis")
            prvek<QRadioButton>(*w, "rbCas")->click();
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        box->selectAll();
        napis(box, "1:61,00"); // no clock has 61 seconds
        QTest::keyClick(box, Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(zpravy.texty(), QStringList{ChybaZadaniCasu});
        QCOMPARE(ulozeny(okno), 30.0);
    }
};

QTEST_MAIN(TestCasoveBoxyOken)
#include "test_casove_boxy_oken.moc"
