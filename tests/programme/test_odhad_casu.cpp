// The estimate of start times as a rule on plain values: heats of different lengths, heats
// without entry times, breaks, sessions, and events swum replacing their estimate.
#include "entries/CasyRozpisu.h"
#include "programme/OdhadCasu.h"
#include "store/Casy.h"

#include <QtTest>

// These registrations let QTest hold these types and their lists as data columns.
Q_DECLARE_METATYPE(UdalostKOdhadu)
Q_DECLARE_METATYPE(CastZavodu)
Q_DECLARE_METATYPE(PrihlaskaKOdhadu)
Q_DECLARE_METATYPE(StandardniCas)

namespace {

// The test dates. hms prints a date only for times that are not on Sobota.
const QDate Sobota(2026, 5, 16);
const QDate Nedele(2026, 5, 17);

// Unlike a plain addSecs, this keeps the warm-up unset when the start is unset, which the row
// without a start relies on.
CastZavodu cast(int cislo, const QDate& den, const QTime& zacatek) {
    CastZavodu c;
    c.cislo = cislo;
    c.datum = den;
    c.rozcvicka = zacatek.isValid() ? zacatek.addSecs(-3600) : QTime();
    c.zacatek = zacatek;
    return c;
}

// Heat lengths are in seconds, in swim order. prestavka is a break in seconds after the event.
UdalostKOdhadu udalost(int id, int cislo, QList<int> rozplavby, int prestavka = 0) {
    UdalostKOdhadu u;
    u.id = id;
    u.cast = cislo;
    u.rozplavby = rozplavby;
    u.prestavka = prestavka;
    return u;
}

// Marks an event as saved at kdy, with rozplaveb heats having results.
UdalostKOdhadu odplavana(UdalostKOdhadu u, const QDateTime& kdy, int rozplaveb) {
    u.odplavano = kdy;
    u.odplavanoRozplaveb = rozplaveb;
    return u;
}

QString hms(const QDateTime& t) {
    if (!t.isValid())
        return QStringLiteral("-");
    return t.toString(t.date() == Sobota ? QStringLiteral("H:mm:ss")
                                         : QStringLiteral("d.M. H:mm:ss"));
}

// "1 9:00:00 [9:00:00 9:01:30] 9:03:00", with "*" after the id of an actual time.
QStringList popis(const QList<OdhadUdalosti>& odhady) {
    QStringList radky;
    for (const OdhadUdalosti& o : odhady) {
        QStringList rozplavby;
        for (const QDateTime& r : o.rozplavby)
            rozplavby << hms(r);
        radky << QStringLiteral("%1%2 %3 [%4] %5")
                     .arg(o.id)
                     .arg(o.skutecny ? QStringLiteral("*") : QString())
                     .arg(hms(o.zacatek), rozplavby.join(' '), hms(o.konec));
    }
    return radky;
}

} // namespace

class TestOdhadCasu : public QObject {
    Q_OBJECT
private slots:
    void odhad_data();
    void odhad();
    void rozplavby_data();
    void rozplavby();
    void standardniCas_data();
    void standardniCas();
    void castUdalosti();
    void textCasu();
};

// Every row uses the default intervals, which here come out as 30 s between heats and 60 s between
// events. In the first row, event 1 ends 9:03:00 and event 2 starts 9:04:00. Event 2 ends 9:06:00,
// then 300 s plus 60 s puts event 3 at 9:12:00.
void TestOdhadCasu::odhad_data() {
    QTest::addColumn<QList<CastZavodu>>("casti");
    QTest::addColumn<QList<UdalostKOdhadu>>("udalosti");
    QTest::addColumn<QStringList>("ocekavano");
    const QList<CastZavodu> jedna{cast(1, Sobota, QTime(9, 0))};
    const QList<CastZavodu> dve{cast(1, Sobota, QTime(9, 0)), cast(2, Nedele, QTime(15, 30))};

    // The header's worked example.
    QTest::newRow("rozplavby ruzne delky a prestavka")
        << jedna
        << QList<UdalostKOdhadu>{udalost(1, 1, {60, 90}), udalost(2, 1, {120}, 300),
                                 udalost(3, 1, {45})}
        << QStringList{"1 9:00:00 [9:00:00 9:01:30] 9:03:00", "2 9:04:00 [9:04:00] 9:06:00",
                       "3 9:12:00 [9:12:00] 9:12:45"};
    QTest::newRow("prvni v casti zacina jejim zacatkem")
        << dve << QList<UdalostKOdhadu>{udalost(1, 2, {100}), udalost(2, 1, {100})}
        << QStringList{"1 17.5. 15:30:00 [17.5. 15:30:00] 17.5. 15:31:40",
                       "2 9:00:00 [9:00:00] 9:01:40"};
    // Event 2 moved to Sunday: event 3 follows event 1 directly.
    QTest::newRow("udalost presunuta do jine casti")
        << dve
        << QList<UdalostKOdhadu>{udalost(1, 1, {60}), udalost(2, 2, {200, 200}),
                                 udalost(3, 1, {60})}
        << QStringList{"1 9:00:00 [9:00:00] 9:01:00",
                       "2 17.5. 15:30:00 [17.5. 15:30:00 17.5. 15:33:50] 17.5. 15:37:10",
                       "3 9:02:00 [9:02:00] 9:03:00"};
    // Saved at 9:05 after both heats: 60 + 30 + 90 s are worked back to a start of 9:02:00. Events
    // 2 and 4 shift by two minutes, while session 2 is unaffected.
    QTest::newRow("odplavana nahrazuje odhad a posune zbytek casti")
        << dve
        << QList<UdalostKOdhadu>{odplavana(udalost(1, 1, {60, 90}), QDateTime(Sobota, QTime(9, 5)),
                                           2),
                                 udalost(2, 1, {120}, 300), udalost(3, 2, {30}),
                                 udalost(4, 1, {45})}
        << QStringList{"1* 9:02:00 [9:02:00 9:03:30] 9:05:00", "2 9:06:00 [9:06:00] 9:08:00",
                       "3 17.5. 15:30:00 [17.5. 15:30:00] 17.5. 15:30:30",
                       "4 9:14:00 [9:14:00] 9:14:45"};
    // One heat is done at 8:58, so it ran from 8:57. The remaining heats follow from the save, at
    // 8:58:30 and 9:00:30, ending 9:02:00, even though the session starts at 9:00.
    QTest::newRow("rozplavana: zbyle rozplavby od ulozeni")
        << jedna
        << QList<UdalostKOdhadu>{odplavana(udalost(1, 1, {60, 90, 90}),
                                           QDateTime(Sobota, QTime(8, 58)), 1),
                                 udalost(2, 1, {60})}
        << QStringList{"1* 8:57:00 [8:57:00 8:58:30 9:00:30] 9:02:00",
                       "2 9:03:00 [9:03:00] 9:04:00"};
    // A save with no heat results keeps the planned times and no actual mark.
    QTest::newRow("ulozeni bez vysledku rozplavby se nepocita")
        << jedna
        << QList<UdalostKOdhadu>{odplavana(udalost(1, 1, {60}), QDateTime(Sobota, QTime(11, 0)), 0)}
        << QStringList{"1 9:00:00 [9:00:00] 9:01:00"};
    // Event 2 has no heats, so it starts and ends at 9:02:00. Event 3 follows after the 600 s
    // break, at 9:12:00, with no further 60 s gap.
    QTest::newRow("bez rozplaveb jen prestavka")
        << jedna
        << QList<UdalostKOdhadu>{udalost(1, 1, {60}), udalost(2, 1, {}, 600), udalost(3, 1, {60})}
        << QStringList{"1 9:00:00 [9:00:00] 9:01:00", "2 9:02:00 [] 9:02:00",
                       "3 9:12:00 [9:12:00] 9:13:00"};
    // A session without a start and an event in unknown session 7 both leave every time unset.
    QTest::newRow("cast bez zacatku a neznama cast")
        << QList<CastZavodu>{cast(1, Sobota, QTime())}
        << QList<UdalostKOdhadu>{udalost(1, 1, {60}), udalost(2, 7, {60})}
        << QStringList{"1 - [] -", "2 - [] -"};
}

void TestOdhadCasu::odhad() {
    QFETCH(QList<CastZavodu>, casti);
    QFETCH(QList<UdalostKOdhadu>, udalosti);
    QFETCH(QStringList, ocekavano);
    QCOMPARE(popis(OdhadniCasy(casti, udalosti, IntervalyZavodu{})), ocekavano);
}

// Each entry is a packed time and a heat number, where heat 0 means undrawn. Seconds round up:
// 105.5 is 65.5 s and gives 66, while 70.25 gives 71. An entry of 0 counts as having no time.
void TestOdhadCasu::rozplavby_data() {
    QTest::addColumn<QList<PrihlaskaKOdhadu>>("prihlasky");
    QTest::addColumn<int>("drahy");
    QTest::addColumn<QList<int>>("ocekavano");
    // Packed times: 105.5 is 1:05.5.
    QTest::newRow("rozlosovane: nejpomalejsi v rozplavbe")
        << QList<PrihlaskaKOdhadu>{{58.2, 2}, {105.5, 1}, {100.0, 1}, {59.9, 2}} << 4
        << QList<int>{66, 60};
    QTest::newRow("rozplavba bez casu ma standard")
        << QList<PrihlaskaKOdhadu>{{BezCasu, 1}, {0, 1}, {50.0, 2}} << 4 << QList<int>{80, 50};
    QTest::newRow("cast bez casu: nejpomalejsi s casem")
        << QList<PrihlaskaKOdhadu>{{BezCasu, 1}, {70.25, 1}} << 4 << QList<int>{71};
    // Sorted with untimed entries as slowest, heats of two fill from the end. 30 and 35 give 35,
    // then 40 and 45 give 45. The leftover untimed entry gets the standard 80.
    QTest::newRow("nerozlosovane: nejrychlejsi posledni")
        << QList<PrihlaskaKOdhadu>{{40, 0}, {BezCasu, 0}, {30, 0}, {35, 0}, {45, 0}} << 2
        << QList<int>{80, 45, 35};
    QTest::newRow("nikdo") << QList<PrihlaskaKOdhadu>{} << 8 << QList<int>{};
}

void TestOdhadCasu::rozplavby() {
    QFETCH(QList<PrihlaskaKOdhadu>, prihlasky);
    QFETCH(int, drahy);
    QFETCH(QList<int>, ocekavano);
    // 80 is the standard in seconds for heats in which nobody has a time.
    QCOMPARE(RozplavbyKOdhadu(prihlasky, drahy, 80), ocekavano);
}

void TestOdhadCasu::standardniCas_data() {
    QTest::addColumn<QList<StandardniCas>>("casy");
    QTest::addColumn<int>("delka");
    QTest::addColumn<int>("ocekavano");
    // Lengths without an entry scale the nearest shorter one: 200 m gives 90 × 2 = 180. Below all
    // lengths the shortest is scaled: 25 m gives 40 × 25 / 50 = 20, and 5 m would give 4 but is
    // raised to the 10 s floor.
    const QList<StandardniCas> casy{{50, 40}, {100, 90}, {400, 400}};
    QTest::newRow("zadana") << casy << 100 << 90;
    QTest::newRow("z nejblizsi kratsi") << casy << 200 << 180;
    QTest::newRow("delsi nez vsechny") << casy << 800 << 800;
    QTest::newRow("kratsi nez vsechny") << casy << 25 << 20;
    QTest::newRow("nejmene 10 s") << casy << 5 << 10;
    QTest::newRow("prazdny seznam") << QList<StandardniCas>{} << 100 << 100;
    QTest::newRow("vychozi 50") << VychoziStandardniCasy() << 50 << 45;
}

void TestOdhadCasu::standardniCas() {
    QFETCH(QList<StandardniCas>, casy);
    QFETCH(int, delka);
    QFETCH(int, ocekavano);
    QCOMPARE(StandardniSekundy(casy, delka), ocekavano);
}

void TestOdhadCasu::castUdalosti() {
    const QList<CastZavodu> casti{cast(1, Sobota, QTime(9, 0)), cast(3, Nedele, QTime(9, 0))};
    // Session numbers 1 and 3 exist. 0 and the missing 2 both map to the last session, 3, not to
    // the one before. With no sessions at all the result is 0.
    QCOMPARE(CastUdalosti(casti, 1), 1);
    QCOMPARE(CastUdalosti(casti, 3), 3);
    QCOMPARE(CastUdalosti(casti, 0), 3); // added since: the last one
    QCOMPARE(CastUdalosti(casti, 2), 3); // gone
    QCOMPARE(CastUdalosti({}, 1), 0);
}

void TestOdhadCasu::textCasu() {
    // Times round to the nearest minute: 29 s rounds down and 30 s rounds up. An invalid time
    // gives an empty text.
    QCOMPARE(TextCasuDne(QDateTime(Sobota, QTime(9, 4, 29))), QString("9:04"));
    QCOMPARE(TextCasuDne(QDateTime(Sobota, QTime(9, 4, 30))), QString("9:05"));
    QCOMPARE(TextCasuDne(QDateTime(Sobota, QTime(10, 42))), QString("10:42"));
    QCOMPARE(TextCasuDne(QDateTime()), QString());
    CastZavodu c = cast(2, Sobota, QTime(9, 0));
    // Without a name, the session reads as its number and date. With a name, TextCasti gives the
    // name alone.
    QCOMPARE(TextCastiSDatem(c), QString("2. část — 16.05.2026"));
    c.nazev = "sobota odpoledne";
    QCOMPARE(TextCasti(c), QString("sobota odpoledne"));
}

// These checks need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestOdhadCasu)
#include "test_odhad_casu.moc"
