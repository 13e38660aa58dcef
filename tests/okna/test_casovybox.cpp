/*
 * Checks the time box on its own. While it has the focus it holds the typing form (digits such as
 * 112,23), and the label from vyklad() shows how the text is read. On leaving it either shows the
 * time with colons, with cas() giving the stored number, or refuses the text, keeps the focus and
 * shows ChybaZadaniCasu. Further cases cover a disabled box, free decimal places, completion in an
 * editable combo box and the child lookup NajdiOkno. Each test builds its own window, and
 * ZachytZpravy catches the messages a test expects or must not see.
 */
#include "TestProstredi.h"
#include "okna/CasovyBox.h"
#include "okna/Okna.h"
#include "store/Casy.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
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
        // The window must be active before focus moves in and out by real events; the QTRY checks
        // wait for those events to arrive.
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        dalsi->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(dalsi->hasFocus());
        // Set while dalsi has the focus, 112.23 is shown at once with colons, as 1 minute and
        // 12,23 seconds.
        box->nastavCas(112.23);
        QCOMPARE(box->text(), QString("1:12,23"));
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(box->text(), QString("112,23"));
        // The whole text is selected on entry, possibly only after the focus event, hence the
        // retrying check; typed keys then replace it.
        QTRY_COMPARE(box->selectedText(), QString("112,23"));
        box->setText("5912,3");
        dalsi->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(dalsi->hasFocus());
        // 5912,3 is read as 59 minutes and 12,3 seconds, shown with two decimals, while cas()
        // keeps the typed digits as the number 5912.3.
        QCOMPARE(box->text(), QString("59:12,30"));
        QCOMPARE(box->cas(), 5912.3);
        QVERIFY(zpravy.zaznamy.isEmpty());

        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        box->setText("161,00");
        dalsi->setFocus(Qt::TabFocusReason);
        // 1:61 is refused, so the box takes the focus back; the check waits for the box, not
        // dalsi, to hold it.
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(zpravy.texty(), QStringList{ChybaZadaniCasu});
        // The message says what to type, after the words the user knows.
        QVERIFY(ChybaZadaniCasu.startsWith(QStringLiteral("Chyba v zadání času!\n")));
        QVERIFY(ChybaZadaniCasu.contains(QStringLiteral("1:16,45")));
        // Back in the box, the text is in its typing form again.
        QCOMPARE(box->text(), QString("161"));
    }

    // What the user types, what the box shows while typing, and what it stores on leaving;
    // a refused text keeps the focus in the box with the message.
    void zapsanyTvar_data() {
        // vyklad is the label text while typing. zobrazeni is empty for a refused text, and then
        // ulozeno is not used.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("vyklad");
        QTest::addColumn<QString>("zobrazeni");
        QTest::addColumn<double>("ulozeno");
        QTest::newRow("cislice") << "116,45"
                                 << "= 1:16,45"
                                 << "1:16,45" << 116.45;
        QTest::newRow("jak se zobrazuje") << "1:16,45"
                                          << "= 1:16,45"
                                          << "1:16,45" << 116.45;
        QTest::newRow("s teckou") << "1:16.45"
                                  << "= 1:16,45"
                                  << "1:16,45" << 116.45;
        QTest::newRow("sekundy") << "16,45"
                                 << "= 16,45"
                                 << "16,45" << 16.45;
        // The stored number keeps the digits of the time, not a count of seconds: 1:02:03,45 is
        // stored as 10203.45.
        QTest::newRow("hodiny") << "1:02:03,45"
                                << "= 1:02:03,45"
                                << "1:02:03,45" << 10203.45;
        // One digit of seconds is padded, so 1:5,3 reads as 1:05,30 and is stored as 105.3.
        QTest::newRow("jedna cifra sekund") << "1:5,3"
                                            << "= 1:05,30"
                                            << "1:05,30" << 105.3;
        QTest::newRow("61 sekund") << "1:61,00"
                                   << "chybný čas"
                                   << "" << 0.0;
        QTest::newRow("sto minut") << "100:00,00"
                                   << "chybný čas"
                                   << "" << 0.0;
        QTest::newRow("dve dvojtecky za sebou") << "1::16"
                                                << "chybný čas"
                                                << "" << 0.0;
    }
    void zapsanyTvar() {
        QFETCH(QString, text);
        QFETCH(QString, vyklad);
        QFETCH(QString, zobrazeni);
        QFETCH(double, ulozeno);
        ZachytZpravy zpravy;
        QWidget okno;
        auto* box = new TCasovyBox(&okno);
        box->setObjectName("eCas");
        auto* dalsi = new QLineEdit(&okno);
        dalsi->move(0, 40);
        box->vyklad()->move(0, 80);
        box->nastavCas(0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        // Selecting all makes the typed text replace the 0 set before the window was shown.
        box->selectAll();
        QTest::keyClicks(box, text);
        // The reading is already in the label while the focus is still in the box, before any
        // leaving check runs.
        QCOMPARE(box->vyklad()->text(), vyklad);
        dalsi->setFocus(Qt::TabFocusReason);
        if (zobrazeni.isEmpty()) {
            QTRY_VERIFY(box->hasFocus());
            QCOMPARE(zpravy.texty(), QStringList{ChybaZadaniCasu});
            return;
        }
        QTRY_VERIFY(dalsi->hasFocus());
        QVERIFY(zpravy.zaznamy.isEmpty());
        QCOMPARE(box->text(), zobrazeni);
        QCOMPARE(box->cas(), ulozeno);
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
        // One pass of the event loop is enough for the focus to leave the disabled box for dalsi.
        QCoreApplication::processEvents();
        QVERIFY(dalsi->hasFocus());
        QVERIFY(zpravy.zaznamy.isEmpty());
        QCOMPARE(box->text(), QString("Diskval."));
    }

    void volnyTvar() {
        TCasovyBox box;
        // With -1 decimal places the shown decimals follow the value: 112.2 keeps one decimal, and
        // a bare 58 gets a single ,0.
        box.nastavDesetinnaMista(-1);
        box.nastavCas(112.2);
        QCOMPARE(box.text(), QString("1:12,2"));
        box.setText("58");
        // zkontroluj reads and reformats the text without any focus change and returns true for an
        // accepted time.
        QVERIFY(box.zkontroluj());
        QCOMPARE(box.text(), QString("58,0"));
    }

    void doplnVyber() {
        QComboBox box;
        box.setEditable(true);
        box.addItems({"100m", "200m"});
        box.lineEdit()->setText("2x");
        box.lineEdit()->setCursorPosition(1);
        // Only the part before the cursor, 2, is matched. It begins 200m, so that item becomes
        // current and its text replaces 2x, with the completed 00m selected and the cursor kept
        // after the typed 2.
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
        // NajdiOkno gives the child of the asked type; when there is no such child, as for QDialog
        // here, it gives nullptr.
        QCOMPARE(NajdiOkno<QLineEdit>(&vlastnik), a);
        QCOMPARE(NajdiOkno<QDialog>(&vlastnik), nullptr);
    }
};

ZELVON_TEST_MAIN(TestCasovyBox)
#include "test_casovybox.moc"
