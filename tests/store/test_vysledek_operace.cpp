// Outcomes of core operations and how the message module shows them.
#include "TestProstredi.h"
#include "store/VysledekOperace.h"
#include "store/Zpravy.h"

#include <QtTest>

Q_DECLARE_METATYPE(VysledekOperace)

class TestVysledekOperace : public QObject {
    Q_OBJECT
private slots:
    void ukaz_data();
    void ukaz();
    void pripojeniKroku();
};

// Each row gives an outcome, what Zpravy::ukaz returns for it, the texts it shows and the kind of
// each window shown, the kinds held as ints so a QList<int> can compare them.
void TestVysledekOperace::ukaz_data() {
    QTest::addColumn<VysledekOperace>("vysledek");
    QTest::addColumn<bool>("hotovo");
    QTest::addColumn<QStringList>("texty");
    QTest::addColumn<QList<int>>("druhy");
    const int zprava = int(Zpravy::Druh::Zprava);
    const int varovani = int(Zpravy::Druh::Varovani);
    const int chyba = int(Zpravy::Druh::Chyba);
    // Success and cancellation show nothing, and only success counts as done.
    QTest::newRow("hotovo") << VysledekOperace::uspech() << true << QStringList() << QList<int>();
    QTest::newRow("zruseno") << VysledekOperace::zruseni() << false << QStringList()
                             << QList<int>();
    QTest::newRow("zprava") << VysledekOperace::zprava("Chybí název") << false
                            << QStringList{"Chybí název"} << QList<int>{zprava};
    QTest::newRow("varovani") << VysledekOperace::varovani("Pozor") << false << QStringList{"Pozor"}
                              << QList<int>{varovani};
    QTest::newRow("chyba") << VysledekOperace::chyba("disk I/O error") << false
                           << QStringList{"disk I/O error"} << QList<int>{chyba};
    // A failure without a text shows no window and is still not done.
    QTest::newRow("selhani bez textu")
        << VysledekOperace::selhani() << false << QStringList() << QList<int>();
    // Messages are shown in the order they were added, each in its own window of its own kind;
    // pridej returns the outcome, so calls chain.
    VysledekOperace vice = VysledekOperace::varovani("první");
    vice.pridej(VysledekOperace::Podani::Chyba, "druhá")
        .pridej(VysledekOperace::Podani::Zprava, "třetí");
    QTest::newRow("vice v poradi") << vice << false << QStringList{"první", "druhá", "třetí"}
                                   << QList<int>{varovani, chyba, zprava};
    // A default-constructed outcome counts as done, and a message added to it keeps it done while
    // the message is still shown.
    VysledekOperace hotovoSeZpravou;
    hotovoSeZpravou.pridej(VysledekOperace::Podani::Zprava, "Uloženo s výhradou");
    QTest::newRow("hotovo se zpravou")
        << hotovoSeZpravou << true << QStringList{"Uloženo s výhradou"} << QList<int>{zprava};
}

void TestVysledekOperace::ukaz() {
    QFETCH(VysledekOperace, vysledek);
    QFETCH(bool, hotovo);
    QFETCH(QStringList, texty);
    QFETCH(QList<int>, druhy);
    // Requests to show a window are captured by zpravy for as long as it lives, so none reaches
    // the screen.
    ZachytZpravy zpravy;
    QCOMPARE(Zpravy::ukaz(vysledek), hotovo);
    QCOMPARE(zpravy.texty(), texty);
    QList<int> ukazane;
    for (const Zpravy::Pozadavek& p : zpravy.zaznamy)
        ukazane << int(p.druh);
    QCOMPARE(ukazane, druhy);
}

// A failed step fails the whole and adds its messages after those held; a cancelled or done
// step adds its messages only.
void TestVysledekOperace::pripojeniKroku() {
    VysledekOperace celek;
    // Joining a success and a cancellation leaves the whole done.
    celek.pripoj(VysledekOperace::uspech()).pripoj(VysledekOperace::zruseni());
    QVERIFY(celek.hotovo());
    // A failed step, here a warning, turns the whole into a failure.
    celek.pripoj(VysledekOperace::varovani("a"));
    QVERIFY(celek.selhalo());
    VysledekOperace zruseny = VysledekOperace::zruseni();
    zruseny.pridej(VysledekOperace::Podani::Zprava, "b");
    // A cancelled step does not change the failed whole; its message "b" is appended after "a".
    celek.pripoj(zruseny);
    QVERIFY(celek.selhalo());
    QCOMPARE(celek.texty(), (QStringList{"a", "b"}));
    // Setting the state by hand replaces it while both messages stay.
    celek.nastavStav(VysledekOperace::Stav::Zruseno);
    QVERIFY(celek.zruseno());
    QCOMPARE(celek.hlaseni().size(), 2);
}

ZELVON_TEST_MAIN(TestVysledekOperace)
#include "test_vysledek_operace.moc"
