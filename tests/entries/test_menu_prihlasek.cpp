// The entry commands of the main menu open their windows on the open meet.
#include "Modalni.h"
#include "app/okna/TMainForm.h"
#include "common/Fixture.h"
#include "common/TestProstredi.h"

#include <QAction>
#include <QtTest>

// Each data row names a menu action by its object name, along with the class name and window title
// expected of the window that the action opens; prikaz runs once per row.
class TestMenuPrihlasek : public QObject {
    Q_OBJECT
private slots:
    void prikaz_data();
    void prikaz();
};

void TestMenuPrihlasek::prikaz_data() {
    QTest::addColumn<QString>("polozka");
    QTest::addColumn<QString>("trida");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("editace") << "miEditacePrihlasek"
                             << "TPrihlasky"
                             << "Zadávání přihlášek";
    QTest::newRow("odhlasky") << "miOdhlasky"
                              << "TOdhlasky"
                              << "Odhlášky";
    QTest::newRow("odhlaseni") << "miOdhlaseni"
                               << "TOdhlaseni"
                               << "Odhlášení";
}

void TestMenuPrihlasek::prikaz() {
    QFETCH(QString, polozka);
    QFETCH(QString, trida);
    QFETCH(QString, titulek);
    DocasnyProgram program;
    TData& d = program.data();
    const int id = Fixture::malyZavod(d);
    TMainForm okno(d);
    QVERIFY(okno.otevriZavod(id));
    // The lookup is by objectName, so renaming the action's object name in the main window makes
    // this return null.
    auto* akce = okno.findChild<QAction*>(polozka);
    QVERIFY(akce);
    QVERIFY(akce->isEnabled());

    QString otevrenaTrida;
    QString otevrenyTitulek;
    // The callback is registered before trigger(), because trigger() is what opens the window; the
    // two strings it fills are compared only after trigger() returns.
    NaModalniOkno([&](QWidget* dialog) {
        // className() comes from the dialog's meta-object, so it names the most derived class that
        // declares Q_OBJECT.
        otevrenaTrida = QString::fromLatin1(dialog->metaObject()->className());
        otevrenyTitulek = dialog->windowTitle();
    });
    akce->trigger();
    QCOMPARE(otevrenaTrida, trida);
    QCOMPARE(otevrenyTitulek, titulek);
}

ZELVON_TEST_MAIN(TestMenuPrihlasek)
#include "test_menu_prihlasek.moc"
