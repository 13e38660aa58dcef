#include "TestProstredi.h"
#include "okna/CasovyBox.h"
#include "okna/Okna.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

class TestCasovyBox : public QObject {
    Q_OBJECT
private slots:
    void vstupAOdchod() {
        ZachytZpravy zpravy;
        QWidget okno;
        auto* box = new TCasovyBox(&okno);
        auto* dalsi = new QLineEdit(&okno);
        box->move(0, 0);
        dalsi->move(0, 40);
        box->nastavCas(0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        dalsi->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(dalsi->hasFocus());
        box->nastavCas(112.23);
        QCOMPARE(box->text(), QString("1:12,23"));
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(box->text(), QString("112,23"));
        QTRY_COMPARE(box->selectedText(), QString("112,23"));
        box->setText("5912,3");
        dalsi->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(dalsi->hasFocus());
        QCOMPARE(box->text(), QString("59:12,30"));
        QCOMPARE(box->cas(), 5912.3);
        QVERIFY(zpravy.zaznamy.isEmpty());

        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        box->setText("161,00");
        dalsi->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(zpravy.texty(), QStringList{"Chyba v zadání času!"});
        // Back in the box, the text is in its typing form again.
        QCOMPARE(box->text(), QString("161"));
    }

    void zakazanyBoxNevaruje() {
        // A window disables the box that has the focus and shows a text that is no time in
        // it ("Diskval."): no complaint, and the focus is not pulled back into it.
        ZachytZpravy zpravy;
        QWidget okno;
        auto* box = new TCasovyBox(&okno);
        auto* dalsi = new QLineEdit(&okno);
        dalsi->move(0, 40);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        box->setText("Diskval.");
        box->setEnabled(false);
        QCoreApplication::processEvents();
        QVERIFY(dalsi->hasFocus());
        QVERIFY(zpravy.zaznamy.isEmpty());
        QCOMPARE(box->text(), QString("Diskval."));
    }

    void volnyTvar() {
        TCasovyBox box;
        box.nastavDesetinnaMista(-1);
        box.nastavCas(112.2);
        QCOMPARE(box.text(), QString("1:12,2"));
        box.setText("58");
        QVERIFY(box.zkontroluj());
        QCOMPARE(box.text(), QString("58,0"));
    }

    void doplnVyber() {
        QComboBox box;
        box.setEditable(true);
        box.addItems({"100m", "200m"});
        box.lineEdit()->setText("2x");
        box.lineEdit()->setCursorPosition(1);
        DoplnVyber(&box);
        QCOMPARE(box.currentIndex(), 1);
        QCOMPARE(box.currentText(), QString("200m"));
        QCOMPARE(box.lineEdit()->selectedText(), QString("00m"));
        QCOMPARE(box.lineEdit()->cursorPosition(), 1);
    }

    void najdiOkno() {
        QWidget vlastnik;
        auto* a = new QLineEdit(&vlastnik);
        new QComboBox(&vlastnik);
        QCOMPARE(NajdiOkno<QLineEdit>(&vlastnik), a);
        QCOMPARE(NajdiOkno<QDialog>(&vlastnik), nullptr);
    }
};

ZELVON_TEST_MAIN(TestCasovyBox)
#include "test_casovybox.moc"
