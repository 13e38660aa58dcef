// Split times of the results entry: the event's split plan and the labels it gives, the split
// text stored for a lane, and the layout of the additional-splits dialog.
#include "TestProstredi.h"
#include "running/Mezicasy.h"

#include <QRect>
#include <QTest>

// Each test slot has a _data companion: QtTest runs it first, and every row it adds runs the slot
// once, with QFETCH and QTEST reading that row's columns by name.
class TestMezicasy : public QObject {
    Q_OBJECT
private slots:
    void planMezicasu_data();
    void planMezicasu();
    void textMezicasu_data();
    void textMezicasu();
    void dialogDalsichMezicasu_data();
    void dialogDalsichMezicasu();
};

void TestMezicasy::planMezicasu_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pocet");
    QTest::addColumn<bool>("chybny");
    QTest::addColumn<int>("radku");
    QTest::addColumn<bool>("dalsi");
    QTest::addColumn<int>("dalsich");
    QTest::addColumn<QStringList>("popisy"); // labels of splits 1 to 5

    // The label that the plan gives to a split it has no distance for; most rows expect it past
    // the last distance, or for every split when the plan is flagged as faulty.
    const QString nic = QStringLiteral("????m :");
    QTest::newRow("bez mezičasů") << "" << 0 << false << 0 << false << 0
                                  << QStringList{nic, nic, nic, nic, nic};
    QTest::newRow("čtyři") << "50;100;150;200" << 4 << false << 4 << false << 0
                           << QStringList{"50m :", "100m :", "150m :", "200m :", nic};
    // Six splits: the panel shows three rows and the dialog takes the other three, yet labels
    // still come from the plan for split indices 3 and 4.
    QTest::newRow("šest") << "50;100;150;200;250;300" << 6 << false << 3 << true << 3
                          << QStringList{"50m :", "100m :", "150m :", "200m :", "250m :"};
    // Three splits are asked for but only two distances are given, so the plan is flagged as
    // faulty, still labels the first two splits and shows three rows.
    QTest::newRow("méně vzdáleností") << "50;100" << 3 << true << 3 << false << 0
                                      << QStringList{"50m :", "100m :", nic, nic, nic};
    // Below 25 m a plan is no split plan of a pool.
    QTest::newRow("pod 25 m") << "10;20" << 2 << true << 2 << false << 0
                              << QStringList{nic, nic, nic, nic, nic};
    // A falling distance flags the plan as faulty and drops all labels, just as the distances
    // below 25 m do.
    QTest::newRow("klesající") << "100;50" << 2 << true << 2 << false << 0
                               << QStringList{nic, nic, nic, nic, nic};
}

void TestMezicasy::planMezicasu() {
    QFETCH(QString, text);
    QFETCH(int, pocet);
    // The split count is passed apart from the distance text, which lets a row ask for more splits
    // than it lists distances.
    const PlanMezicasu plan = NactiPlanMezicasu(text, pocet);
    QTEST(plan.chybny, "chybny");
    QTEST(plan.zobrazenychRadku(), "radku");
    QTEST(plan.maDalsi(), "dalsi");
    QTEST(plan.dalsich(), "dalsich");
    QStringList popisy;
    // Five labels are always read, so the plan must answer for indices beyond its own splits.
    for (int i = 0; i < 5; ++i)
        popisy << plan.popis(i);
    QTEST(popisy, "popisy");
}

void TestMezicasy::textMezicasu_data() {
    QTest::addColumn<QStringList>("panel");
    QTest::addColumn<QStringList>("dialog");
    QTest::addColumn<QString>("text");

    // Zero texts between set splits are kept, while trailing zeros are dropped from the joined
    // text.
    QTest::newRow("1, 2 a 4 ze čtyř") << QStringList{"31,20", "1:05,00", "0,00", "2:14,10"}
                                      << QStringList{} << "31,20; 1:05,00; 0,00; 2:14,10";
    // Six splits: three lines in the panel (the fourth holds the button), the rest in the
    // dialog.
    QTest::newRow("1, 2 a 4 ze šesti")
        << QStringList{"31,20", "1:05,00", "0,00", "0,00"} << QStringList{"2:14,10", "0,00", "0,00"}
        << "31,20; 1:05,00; 0,00; 2:14,10";
    QTest::newRow("jen první") << QStringList{"31,20", "0,00", "0,00", "0,00"} << QStringList{}
                               << "31,20";
    QTest::newRow("nula před časem")
        << QStringList{"0,00", "1:05,00", "0,00", "0,00"} << QStringList{} << "0,00; 1:05,00";
    QTest::newRow("žádný") << QStringList{"0,00", "0,00", "0,00", "0,00"}
                           << QStringList{"0,00", "0,00"} << "";
    QTest::newRow("v dialogu poslední")
        << QStringList{"0,00", "0,00", "0,00", "0,00"} << QStringList{"0,00", "0,00", "3:00,00"}
        << "0,00; 0,00; 0,00; 0,00; 0,00; 3:00,00";
}

void TestMezicasy::textMezicasu() {
    QFETCH(QStringList, panel);
    QFETCH(QStringList, dialog);
    // With dialog texts present, only the first three panel texts count: in the six-split row, 3
    // panel plus 3 dialog texts give the six positions, whose trailing zeros are then trimmed.
    QTEST(SlozMezicasy(panel, TextDalsichMezicasu(dialog)), "text");
    // Read back as a lane shows it: the same texts, zero texts after the stored ones.
    QFETCH(QString, text);
    const QStringList ulozene = UlozeneMezicasy(text);
    QCOMPARE(ulozene.join(QStringLiteral("; ")), text);
    // Asking for the split just past the stored ones gives "0,00"; for the empty text that is
    // index 0.
    QCOMPARE(TextMezicasu(ulozene, int(ulozene.size()), 2), QStringLiteral("0,00"));
}

void TestMezicasy::dialogDalsichMezicasu_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("sloupcu");
    QTest::addColumn<int>("radku");
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("vyska");
    QTest::addColumn<QRect>("posledniEditor");

    // The expected rectangles place editors column by column, 170 px apart starting at left 70,
    // and row by row, 30 px apart starting at top 10. For example, with 13 splits the last index
    // 12 falls in column 2, row 2, which gives left 410 and top 70.
    QTest::newRow("3") << 3 << 1 << 3 << 200 << 140 << QRect(70, 70, 80, 21);
    QTest::newRow("6") << 6 << 2 << 3 << 340 << 140 << QRect(240, 70, 80, 21);
    // Rows are n divided by the column count, rounded up: 12 over 2 columns gives 6, and 13 over 3
    // columns gives 5.
    QTest::newRow("12") << 12 << 2 << 6 << 340 << 230 << QRect(240, 160, 80, 21);
    QTest::newRow("13") << 13 << 3 << 5 << 510 << 200 << QRect(410, 70, 80, 21);
    QTest::newRow("30 nejvýš 450") << 30 << 3 << 10 << 510 << 350 << QRect(410, 280, 80, 21);
    QTest::newRow("45") << 45 << 3 << 15 << 510 << 450 << QRect(410, 430, 80, 21);
}

void TestMezicasy::dialogDalsichMezicasu() {
    QFETCH(int, n);
    const MrizkaDalsichMezicasu m = RozvrhniDalsiMezicasy(n);
    QTEST(m.sloupcu, "sloupcu");
    QTEST(m.radku, "radku");
    QTEST(m.sirka, "sirka");
    QTEST(m.vyska, "vyska");
    // Only the last editor is checked, since its index n - 1 fixes the grid's extent.
    QTEST(m.editor(n - 1), "posledniEditor");
    // Labels stand left of their editors, the buttons on the bottom line of the client area.
    QCOMPARE(m.popisek(n - 1).top(), m.editor(n - 1).top() + 4);
    QVERIFY(m.popisek(n - 1).right() < m.editor(n - 1).left());
    QCOMPARE(m.tlacitkoUlozit().top(), m.vyska - 30);
    QCOMPARE(m.tlacitkoZrusit().left(), m.tlacitkoUlozit().left() + 100);
}

ZELVON_TEST_MAIN(TestMezicasy)
#include "test_mezicasy.moc"
