#include "TestProstredi.h"
#include "ZavodSKoly.h"
#include "reports/okna/TVyberDisciplin.h"
#include "reports/okna/TVyberKategorii.h"
#include "zavod/TData.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QtTest>
#include <memory>

// The choice dialogs of the reports show every item whole, so that heats and the final of
// one discipline, or two long category names, can be told apart in the list.
class TestOknaKola : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    TData* d = nullptr;

private slots:
    void initTestCase() {
        m_program = std::make_unique<DocasnyProgram>();
        d = &m_program->data();
        ZavodSKoly::zaloz(*d);
    }
    void cleanupTestCase() { m_program.reset(); }

    void celeTexty_data() {
        QTest::addColumn<bool>("kategorie");
        QTest::addColumn<QString>("seznam");
        QTest::addColumn<QString>("nejdelsi");
        QTest::newRow("disciplíny") << false << "clbDiscipliny"
                                    << "2. 100 VZ Starší žákyně — Finále A";
        QTest::newRow("kategorie") << true << "clbKategorie"
                                   << "Starší žákyně 2010";
    }
    void celeTexty() {
        QFETCH(bool, kategorie);
        QFETCH(QString, seznam);
        QFETCH(QString, nejdelsi);
        SeznamVyberu vyber;
        std::unique_ptr<QDialog> dialog;
        if (kategorie)
            dialog = std::make_unique<TVyberKategorii>(*d, vyber);
        else
            dialog = std::make_unique<TVyberDisciplin>(*d, vyber, DruhDisciplin::Rozlosovane);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* s = dialog->findChild<QListWidget*>(seznam);
        QVERIFY(s);
        const auto nalezene = s->findItems(nejdelsi, Qt::MatchExactly);
        QCOMPARE(nalezene.size(), 1);
        QListWidgetItem* polozka = nalezene.first();

        // The item's box holds what the item needs: check box, text and margins.
        const QRect box = s->visualItemRect(polozka);
        const QSize potreba = s->sizeHintForIndex(s->indexFromItem(polozka));
        QVERIFY2(box.width() >= potreba.width(),
                 qPrintable(QString("%1 < %2").arg(box.width()).arg(potreba.width())));
        QVERIFY(box.width() >= s->fontMetrics().horizontalAdvance(nejdelsi) +
                                   s->style()->pixelMetric(QStyle::PM_IndicatorWidth));
        // No other item is cut off either: all share the width of the widest.
        for (int i = 0; i < s->count(); ++i)
            QVERIFY(s->visualItemRect(s->item(i)).width() >=
                    s->sizeHintForIndex(s->indexFromItem(s->item(i))).width());

        // The dialog asks to be wide enough for its three columns (never narrower than 500),
        // and opens so as far as a window may take of the screen at first (two thirds).
        const int obrazovka = dialog->screen()->availableGeometry().width();
        QVERIFY(dialog->sizeHint().width() >= qMin(3 * potreba.width(), obrazovka * 9 / 10));
        QVERIFY(dialog->sizeHint().width() >= 500);
        QVERIFY2(dialog->width() >= qMin(3 * potreba.width(), obrazovka * 2 / 3),
                 qPrintable(QString::number(dialog->width())));
    }
};

ZELVON_TEST_MAIN(TestOknaKola)
#include "test_okna_kola.moc"
