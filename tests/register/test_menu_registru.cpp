// The main menu's register commands open their windows.
#include "Fixture.h"
#include "OvladaniOken.h"
#include "TestProstredi.h"
#include "app/okna/TMainForm.h"
#include "register/okna/TDisciplinyForm.h"
#include "register/okna/TKategorie.h"
#include "register/okna/TKluby.h"
#include "register/okna/TPlavci.h"
#include "scoring/okna/TBodovani.h"

#include <QAction>
#include <QtTest>

class TestMenuRegistru : public QObject {
    Q_OBJECT
private slots:
    void prikazy_data();
    void prikazy();
};

// Each row names the action's object name, the class the opened window must have, and its title;
// the title check catches a command that opens the right class configured for another purpose.
void TestMenuRegistru::prikazy_data() {
    QTest::addColumn<QByteArray>("polozka");
    QTest::addColumn<QByteArray>("trida");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("kluby") << QByteArray("miKluby") << QByteArray("TKluby") << "Kluby";
    QTest::newRow("discipliny") << QByteArray("miDiscipliny") << QByteArray("TDisciplinyForm")
                                << "Disciplíny";
    QTest::newRow("kategorie") << QByteArray("miKategorie") << QByteArray("TKategorie")
                               << "Kategorie";
    QTest::newRow("plavci") << QByteArray("miPlavci") << QByteArray("TPlavci") << "Plavci";
    QTest::newRow("bodovani") << QByteArray("miBodovani") << QByteArray("TBodovani")
                              << "Body za umístění";
}

void TestMenuRegistru::prikazy() {
    QFETCH(QByteArray, polozka);
    QFETCH(QByteArray, trida);
    QFETCH(QString, titulek);
    // The register is set up as a program with a meet (zalozZavod) before the menu is configured.
    DocasnyProgram program;
    TData& d = program.data();
    TMainForm hlavni(d);
    Fixture::zalozZavod(d);
    hlavni.nastavMenu(true);
    // The action is found by object name, so renaming an action in TMainForm fails here, at
    // QVERIFY, rather than with a crash at trigger.
    auto* akce = hlavni.findChild<QAction*>(QString::fromLatin1(polozka));
    QVERIFY(akce);
    QString otevreno;
    QString nadpis;
    // The handler is installed before trigger because the window opens modally inside trigger;
    // reject closes it so trigger returns.
    auto probehlo = priModalnim<QDialog>([&](QDialog* okno) {
        // metaObject()->className() gives the most derived Q_OBJECT class, so a window of a base
        // or substitute class fails the comparison.
        otevreno = QString::fromLatin1(okno->metaObject()->className());
        nadpis = okno->windowTitle();
        okno->reject();
    });
    akce->trigger();
    QVERIFY(*probehlo);
    QCOMPARE(otevreno, QString::fromLatin1(trida));
    QCOMPARE(nadpis, titulek);
}

ZELVON_TEST_MAIN(TestMenuRegistru)
#include "test_menu_registru.moc"
