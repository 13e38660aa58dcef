// The results entry apart from its window: the rules and the write of a lane's result, the
// lane rows and the states of the window's controls.
#include "PomocVysledku.h"
#include "TestProstredi.h"
#include "entries/DruhVysledku.h"
#include "running/RadkyVysledku.h"
#include "running/UlozeniVysledku.h"
#include "running/ZadavaniVysledku.h"
#include "store/Casy.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QFile>
#include <QTest>

using Stav = VysledekUlozeni::Stav;

namespace {

// The result columns of one Prihlasky row, as read back after a save.
struct Ulozeno {
    double cas = 0;
    int poradi = 0;
    double wp = 0;
    QString mezicasy;
    int discPoradi = 0;
    double body1 = 0;
};

Ulozeno Precti(const QString& adresar, int id) {
    Dotaz q(adresar, "SELECT VyslCas, RozplPoradi, WP, Mezicasy, DiscPoradi, Body1"
                     " FROM Prihlasky WHERE ID = :id");
    q("id", id).otevri();
    return {q.desetinne("VyslCas"), q.cislo("RozplPoradi"), q.desetinne("WP"),
            q.text("Mezicasy"),     q.cislo("DiscPoradi"),  q.desetinne("Body1")};
}

// An event of 100 m freestyle (the shipped points table has its row) with one heat of three
// lanes still without results, and a fourth competitor in heat 2.
struct UdalostSVysledky {
    // Each test builds its own temporary program, so no stored results carry over between test
    // slots.
    DocasnyProgram prog;
    ZavodSVysledky z;
    QList<int> id;
    UdalostSVysledky() {
        z = ZalozZavodSVysledky(prog.data());
        // id[0] to id[2] are lanes 1 to 3 of heat 1 and id[3] is lane 1 of heat 2. All four start
        // with time 0 and place 0.
        for (int draha = 1; draha <= 3; ++draha)
            id << PridejVysledek(prog.data(), z, 1, draha, 0, 0);
        id << PridejVysledek(prog.data(), z, 2, 1, 0, 0);
    }
    // In the rules {10, duvodu}, 10 is the highest place accepted, as the refusal for place 11
    // shows. duvodu is the size of the disqualification reasons list; 0 stands for a missing list.
    VysledekUlozeni uloz(const ZadaniVysledku& zadani, int duvodu = 3) {
        const auto radek =
            NactiRadekBodTabulky(prog.data().cestaObecne(), z.adresar, z.udalost, 25);
        return UlozVysledek(z.adresar, z.udalost, zadani, {10, duvodu}, radek);
    }
};

} // namespace

class TestZadavaniVysledku : public QObject {
    Q_OBJECT
private slots:

    void ulozeni_data();
    void ulozeni();
    void nicNezapsanoPriOdmitnuti();
    void ulozeniRusiVyhodnoceniUdalosti();
    void vyradenyZavodnikSeNeulozi_data();
    void vyradenyZavodnikSeNeulozi();
    void nenastoupilNedokoncil_data();
    void nenastoupilNedokoncil();
    void druhVysledku_data();
    void druhVysledku();
    void nenastoupiliSeNehodnoti();

    void radkyARozplavby();
    void stavOvladani_data();
    void stavOvladani();
    void chybejiciSeznamDuvodu();
    void jmenaRadku_data();
    void jmenaRadku();
    void poznamkaUpravy_data();
    void poznamkaUpravy();
};

void TestZadavaniVysledku::ulozeni_data() {
    QTest::addColumn<int>("poradi");
    QTest::addColumn<double>("cas");
    QTest::addColumn<bool>("diskvalifikace");
    QTest::addColumn<int>("duvod");
    QTest::addColumn<QString>("mezicasy");
    QTest::addColumn<int>("stav");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<double>("ulozenyCas");
    QTest::addColumn<int>("ulozenePoradi");
    QTest::addColumn<bool>("maWP");

    // Stav is compared as an int because it goes through QTEST's data columns.
    const int ok = int(Stav::Ulozeno), ne = int(Stav::Odmitnuto);
    QTest::newRow("pořadí a čas") << 1 << 59.23 << false << 0 << "28,10" << ok << "" << 59.23 << 1
                                  << true;
    // Meets have up to 100 lanes: a place of 7 to 10 in a 10-lane pool is a place.
    QTest::newRow("pořadí 10") << 10 << 105.5 << false << 0 << "" << ok << "" << 105.5 << 10
                               << true;
    // Place 11 is above the 10 passed in the rules, so the save is refused and nothing is stored.
    QTest::newRow("pořadí nad počet drah")
        << 11 << 105.5 << false << 0 << "" << ne << "Pořadí v rozplavbě může být od 0 do 10." << 0.0
        << 0 << false;
    // A disqualification is stored as the negated reason, so reason 2 becomes -2, with place 0 and
    // no WP.
    QTest::newRow("diskvalifikace 2")
        << 0 << 0.0 << true << 2 << "" << ok << "" << -2.0 << 0 << false;
    // The place typed before ticking the box is not kept with a disqualification.
    QTest::newRow("diskvalifikace s pořadím")
        << 3 << 59.0 << true << 1 << "28,00" << ok << "" << -1.0 << 0 << false;
    // A disqualification with reason 0 is refused, not stored as "no result".
    QTest::newRow("diskvalifikace bez důvodu")
        << 0 << 0.0 << true << 0 << "" << ne << "Vyberte důvod diskvalifikace." << 0.0 << 0
        << false;
    QTest::newRow("čas bez pořadí") << 0 << 59.23 << false << 0 << "" << ne
                                    << QString::fromUtf8(ZpravaNeniPoradi) << 0.0 << 0 << false;
    QTest::newRow("pořadí bez času") << 2 << 0.0 << false << 0 << "" << ne
                                     << QString::fromUtf8(ZpravaNeniCas) << 0.0 << 0 << false;
    QTest::newRow("záporný čas") << 1 << -5.0 << false << 0 << "" << ne << ChybaZadaniCasu << 0.0
                                 << 0 << false;
    // Place 0 and time 0 together are accepted and mean no result.
    QTest::newRow("bez výsledku") << 0 << 0.0 << false << 0 << QString() << ok << "" << 0.0 << 0
                                  << false;
}

void TestZadavaniVysledku::ulozeni() {
    QFETCH(int, poradi);
    QFETCH(double, cas);
    QFETCH(bool, diskvalifikace);
    QFETCH(int, duvod);
    QFETCH(QString, mezicasy);
    UdalostSVysledky u;
    // The fields in order are entry ID, place, time, disqualification, reason and splits. id[1] is
    // lane 2 of heat 1.
    ZadaniVysledku z{u.id[1], poradi, cas, diskvalifikace, duvod, mezicasy};
    const VysledekUlozeni v = u.uloz(z);
    QTEST(int(v.stav), "stav");
    QTEST(v.zprava, "zprava");
    const Ulozeno s = Precti(u.z.adresar, u.id[1]);
    QTEST(s.cas, "ulozenyCas");
    QTEST(s.poradi, "ulozenePoradi");
    QFETCH(bool, maWP);
    // Only whether WP is positive is checked; the points themselves come from the points table
    // row.
    QCOMPARE(s.wp > 0, maWP);
    // Splits are compared only after a successful save. A refused save leaves the row's earlier
    // value in place.
    if (v.ulozeno())
        QCOMPARE(s.mezicasy, mezicasy);
}

void TestZadavaniVysledku::nicNezapsanoPriOdmitnuti() {
    // A refused save leaves a stored result as it was.
    UdalostSVysledky u;
    QVERIFY(u.uloz({u.id[0], 1, 59.23, false, 0, "28,10"}).ulozeno());
    const Ulozeno pred = Precti(u.z.adresar, u.id[0]);
    // A time without a place is refused.
    QCOMPARE(u.uloz({u.id[0], 0, 58.0, false, 0, ""}).stav, Stav::Odmitnuto);
    // A disqualification without a reason is refused.
    QCOMPARE(u.uloz({u.id[0], 1, 58.0, true, 0, ""}).stav, Stav::Odmitnuto);
    const Ulozeno po = Precti(u.z.adresar, u.id[0]);
    QCOMPARE(po.cas, pred.cas);
    QCOMPARE(po.mezicasy, pred.mezicasy);
    QCOMPARE(po.wp, pred.wp);
}

void TestZadavaniVysledku::ulozeniRusiVyhodnoceniUdalosti() {
    // Evaluated event; clearing one result (both 0) leaves no place or points in the event.
    UdalostSVysledky u;
    NastavBodyZaMista(u.z.adresar, {7, 5, 4, 3});
    QVERIFY(u.uloz({u.id[0], 1, 58.0, false, 0, ""}).ulozeno());
    QVERIFY(u.uloz({u.id[1], 2, 59.0, false, 0, ""}).ulozeno());
    QVERIFY(u.uloz({u.id[2], 3, 60.0, false, 0, ""}).ulozeno());
    QVERIFY(u.uloz({u.id[3], 1, 57.0, false, 0, ""}).ulozeno());
    // Across both heats, id[3]'s 57.0 comes first, so id[0]'s 58.0 is second, and id[3] gets 7,
    // the first value of {7, 5, 4, 3}.
    QVERIFY(VyhodnotUdalost(u.z.adresar, {u.z.udalost, false, {}, {}, 0, 1990, 0}).uspech);
    QCOMPARE(Precti(u.z.adresar, u.id[0]).discPoradi, 2);
    QCOMPARE(Precti(u.z.adresar, u.id[3]).body1, 7.0);

    // Clearing a single result removes the places and points of every row in the event, not only
    // of the cleared row.
    const VysledekUlozeni v = u.uloz({u.id[3], 0, 0, false, 0, ""});
    QVERIFY(v.ulozeno());
    for (int id : u.id) {
        const Ulozeno s = Precti(u.z.adresar, id);
        QCOMPARE(s.discPoradi, 0);
        QCOMPARE(s.body1, 0.0);
    }
    // Only the cleared row loses its time; the other rows keep theirs.
    QCOMPARE(Precti(u.z.adresar, u.id[3]).cas, 0.0);
    QCOMPARE(Precti(u.z.adresar, u.id[0]).cas, 58.0);
}

// "Nenastoupil" and "Nedokončil" beside a disqualification: stored as their own codes with no
// place, time or points, one of the three at a time, and without the reasons list too.
void TestZadavaniVysledku::nenastoupilNedokoncil_data() {
    QTest::addColumn<bool>("dq");
    QTest::addColumn<bool>("dns");
    QTest::addColumn<bool>("dnf");
    QTest::addColumn<int>("duvodu");
    QTest::addColumn<int>("stav");
    QTest::addColumn<double>("ulozenyCas");
    const int ok = int(Stav::Ulozeno), ne = int(Stav::Odmitnuto);
    // A DNS is stored as its own code in VyslCas, not as a time or a reason.
    QTest::newRow("nenastoupil") << false << true << false << 3 << ok << VyslNenastoupil;
    QTest::newRow("nedokončil") << false << false << true << 3 << ok << VyslNedokoncil;
    // A DNS needs no reasons list, so a list of size 0 does not block it.
    QTest::newRow("nenastoupil bez seznamu důvodů")
        << false << true << false << 0 << ok << VyslNenastoupil;
    // Two kinds ticked together are refused, and the row keeps its initial time 0.
    QTest::newRow("diskvalifikace i nenastoupil") << true << true << false << 3 << ne << 0.0;
    QTest::newRow("nenastoupil i nedokončil") << false << true << true << 3 << ne << 0.0;
}

void TestZadavaniVysledku::nenastoupilNedokoncil() {
    QFETCH(bool, dq);
    QFETCH(bool, dns);
    QFETCH(bool, dnf);
    QFETCH(int, duvodu);
    UdalostSVysledky u;
    // The place and time typed before ticking the box are not kept.
    ZadaniVysledku z{u.id[1], 2, 59.0, dq, dq ? 1 : 0, "", dns, dnf};
    const VysledekUlozeni v = u.uloz(z, duvodu);
    QTEST(int(v.stav), "stav");
    if (!v.ulozeno())
        QCOMPARE(v.zprava, QString::fromUtf8(ZpravaJedenDruh));
    const Ulozeno s = Precti(u.z.adresar, u.id[1]);
    QTEST(s.cas, "ulozenyCas");
    // Place and WP stay 0 in every row: a saved DNS or DNF drops the typed place 2 and time 59.0,
    // and a refusal leaves the initial zeros.
    QCOMPARE(s.poradi, 0);
    QCOMPARE(s.wp, 0.0);
}

// The stored value read back: disqualifications stored before DNS and DNF existed stay
// disqualifications (the shipped list's own "Nenastoupení k závodu" is its line 17); the grid
// and the time box show the two by name.
void TestZadavaniVysledku::druhVysledku_data() {
    QTest::addColumn<double>("vyslCas");
    QTest::addColumn<int>("druh");
    QTest::addColumn<QString>("mrizka");
    QTest::newRow("čas") << 59.23 << int(DruhVysledku::Cas) << "59,23";
    // A time of 0 means no result, and the grid shows it as "0,00".
    QTest::newRow("bez výsledku") << 0.0 << int(DruhVysledku::Zadny) << "0,00";
    QTest::newRow("důvod 1") << -1.0 << int(DruhVysledku::Diskvalifikace) << "Diskval.";
    QTest::newRow("důvod 17 ze starších souborů")
        << -17.0 << int(DruhVysledku::Diskvalifikace) << "Diskval.";
    // All of the negative values here (-1, -17 and -999) read as a disqualification, whether or
    // not the reason is on the list.
    QTest::newRow("důvod mimo seznam") << -999.0 << int(DruhVysledku::Diskvalifikace) << "Diskval.";
    QTest::newRow("nenastoupil") << VyslNenastoupil << int(DruhVysledku::Nenastoupil)
                                 << "Nenastoupil";
    QTest::newRow("nedokončil") << VyslNedokoncil << int(DruhVysledku::Nedokoncil) << "Nedokončil";
}

void TestZadavaniVysledku::druhVysledku() {
    QFETCH(double, vyslCas);
    // The 2 is the number of decimals used for the grid text.
    QTEST(int(DruhVyslCasu(vyslCas)), "druh");
    QTEST(TextVysledku(vyslCas, 2), "mrizka");
}

// The evaluation ranks those who did not start or finish nowhere, as a disqualification.
void TestZadavaniVysledku::nenastoupiliSeNehodnoti() {
    UdalostSVysledky u;
    NastavBodyZaMista(u.z.adresar, {7, 5, 4, 3});
    QVERIFY(u.uloz({u.id[0], 1, 58.0, false, 0, ""}).ulozeno());
    QVERIFY(u.uloz({u.id[1], 0, 0, false, 0, "", true, false}).ulozeno());
    // The DNF row is given splits, and they are still there after evaluation.
    QVERIFY(u.uloz({u.id[2], 0, 0, false, 0, "30,00", false, true}).ulozeno());
    QVERIFY(u.uloz({u.id[3], 1, 59.0, false, 0, ""}).ulozeno());
    QVERIFY(VyhodnotUdalost(u.z.adresar, {u.z.udalost, false, {}, {}, 0, 1990, 0}).uspech);
    // The two timed swimmers rank 1 and 2 by time (58.0 before 59.0). The DNS and the DNF take no
    // place.
    QCOMPARE(Precti(u.z.adresar, u.id[0]).discPoradi, 1);
    QCOMPARE(Precti(u.z.adresar, u.id[3]).discPoradi, 2);
    for (int id : {u.id[1], u.id[2]}) {
        const Ulozeno s = Precti(u.z.adresar, id);
        QCOMPARE(s.discPoradi, 0);
        QCOMPARE(s.body1, 0.0);
        QCOMPARE(s.wp, 0.0);
    }
    QCOMPARE(Precti(u.z.adresar, u.id[2]).mezicasy, QStringLiteral("30,00"));
}

// Each change takes the entry out of the event's competitors while the window still shows its
// lane.
void TestZadavaniVysledku::vyradenyZavodnikSeNeulozi_data() {
    QTest::addColumn<QString>("zmena");
    QTest::newRow("odhlášen") << "UPDATE Prihlasky SET VyslRozlos = 'O' WHERE ID = :id";
    QTest::newRow("zrušené losování") << "UPDATE Prihlasky SET VyslRozlos = '*' WHERE ID = :id";
    QTest::newRow("smazán") << "DELETE FROM Prihlasky WHERE ID = :id";
    QTest::newRow("jiná disciplína") << "UPDATE Prihlasky SET RozpDiscID = 99 WHERE ID = :id";
}

void TestZadavaniVysledku::vyradenyZavodnikSeNeulozi() {
    // The window still shows the lane; meanwhile the entry stopped being a competitor here.
    QFETCH(QString, zmena);
    UdalostSVysledky u;
    Dotaz::proved(u.z.adresar, zmena, {{"id", u.id[0]}});
    const VysledekUlozeni v = u.uloz({u.id[0], 1, 59.23, false, 0, "28,10"});
    // The save reports Nenalezeno instead of writing to the row.
    QCOMPARE(v.stav, Stav::Nenalezeno);
    QVERIFY(v.zprava.contains(QStringLiteral("nebyl uložen")));
    const QVariant cas = Dotaz::hodnota(u.z.adresar, "SELECT VyslCas FROM Prihlasky WHERE ID = :id",
                                        {{"id", u.id[0]}});
    // After the DELETE the query returns an invalid QVariant. Otherwise the row must still have
    // time 0.
    QVERIFY(!cas.isValid() || cas.toDouble() == 0);
}

void TestZadavaniVysledku::radkyARozplavby() {
    UdalostSVysledky u;
    // A reserve and a withdrawn entry of the event are no lanes; a club gone from the register
    // keeps its lane.
    const int nahradnik = PridejVysledek(u.prog.data(), u.z, 0, 0, 0, 0);
    Dotaz::proved(u.z.adresar, "UPDATE Prihlasky SET VyslRozlos = 'N' WHERE ID = :id",
                  {{"id", nahradnik}});
    const int bezKlubu = PridejVysledek(u.prog.data(), u.z, 2, 2, 0, 0);
    // KlubID 999 is not in the club register; the row still appears, as the count of 5 shows.
    Dotaz::proved(u.z.adresar, "UPDATE Prihlasky SET KlubID = 999 WHERE ID = :id",
                  {{"id", bezKlubu}});

    RadkyVysledku r;
    r.nastav(u.z.adresar, u.prog.data().cestaObecne(), u.z.udalost);
    // The five rows are the four from UdalostSVysledky plus bezKlubu; the reserve is excluded.
    QCOMPARE(r.dotaz()->pocet(), 5);
    QCOMPARE(r.pocetRozplaveb(), 2);
    QCOMPARE(r.pocetZavodniku(), 5);
    QCOMPARE(r.prvniNezadanaRozplavba(), 1);
    QCOMPARE(r.dotaz()->text("Zkratka"), QStringLiteral("KOM"));

    r.nastavRozplavbu(2);
    // With heat 2 selected, only id[3] and bezKlubu remain, and naId finds no row outside the
    // selected heat.
    QCOMPARE(r.dotaz()->pocet(), 2);
    QVERIFY(r.naId(bezKlubu));
    QVERIFY(!r.naId(u.id[0]));

    // Heat 1 complete but a disqualification: it counts as a result.
    r.nastavRozplavbu(1);
    // The disqualification is at lane 2 of heat 1 (id[1]), so heat 1's first lane without a result
    // is lane 1 (id[0]).
    Dotaz::proved(u.z.adresar,
                  "UPDATE Prihlasky SET VyslCas = -2 WHERE Rozplavba = 1 AND Draha = 2");
    // obnov re-reads the rows and keeps the cursor on the given entry.
    QVERIFY(r.obnov(u.id[2]));
    QCOMPARE(r.aktualniId(), u.id[2]);
    QVERIFY(r.naPrvniBezVysledku());
    QCOMPARE(r.aktualniId(), u.id[0]);
    Dotaz::proved(u.z.adresar, "UPDATE Prihlasky SET VyslCas = 59 WHERE Rozplavba = 1");
    r.obnov(u.id[0]);
    QVERIFY(r.vseZadano());
    QVERIFY(!r.naPrvniBezVysledku());
    QCOMPARE(r.prvniNezadanaRozplavba(), 2);
    // Heat 1 is complete and still selected, yet the count is 2: both heat 2 rows are counted, so
    // this count covers the whole event.
    QCOMPARE(r.pocetBezVysledku(), 2);

    // Entry 0 of the list stands for all heats, matching heat 0 in StavOvladani.
    QCOMPARE(TextyRozplaveb(2), (QStringList{"<Všichni>", "1. rozplavba", "2. rozplavba"}));
    QCOMPARE(TextVysledku(-2, 2), QStringLiteral("Diskval."));
    // 105.5 seconds is shown as minutes:seconds with a decimal comma, "1:05,50".
    QCOMPARE(TextVysledku(105.5, 2), QStringLiteral("1:05,50"));
    QCOMPARE(TextVysledku(0, 2), QStringLiteral("0,00"));
}

void TestZadavaniVysledku::jmenaRadku_data() {
    QTest::addColumn<QString>("prijmeni");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("rocnik");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("chyba");
    QTest::newRow("plavec") << "Novák"
                            << "Jan"
                            << "1990"
                            << "Novák Jan, KOM" << false;
    // For a relay, the ';'-separated surnames, first names and years are paired by position.
    QTest::newRow("štafeta") << "Novák;Dvořák"
                             << "Jan;Petr"
                             << "1990;1991"
                             << "Novák Jan (1990), Dvořák Petr (1991), KOM" << false;
    // When the counts differ, the raw fields are shown joined by "; " and the row is marked as an
    // error.
    QTest::newRow("nesouhlasí počty") << "Novák;Dvořák"
                                      << "Jan"
                                      << "1990"
                                      << "Novák;Dvořák; Jan; 1990, KOM" << true;
    // An empty piece in the surname list gives the raw surname followed by the first name, and the
    // row is marked as an error.
    QTest::newRow("chybný seznam příjmení") << "Novák;;Dvořák"
                                            << "Jan"
                                            << "1990"
                                            << "Novák;;Dvořák Jan, KOM" << true;
    QTest::newRow("bez příjmení") << ""
                                  << "Jan"
                                  << "1990"
                                  << " Jan, KOM" << true;
}

void TestZadavaniVysledku::jmenaRadku() {
    QFETCH(QString, prijmeni);
    QFETCH(QString, jmeno);
    QFETCH(QString, rocnik);
    QFETCH(QString, text);
    QFETCH(bool, chyba);
    const JmenaRadku j = TextJmenRadku(prijmeni, jmeno, rocnik, QStringLiteral("KOM"));
    QCOMPARE(j.text, text);
    QCOMPARE(j.chyba, chyba);
}

// The grid's mark of an adjusted time: only where a typed time is kept and differs from the
// stored one.
void TestZadavaniVysledku::poznamkaUpravy_data() {
    QTest::addColumn<QVariant>("zadany");
    QTest::addColumn<double>("vyslCas");
    QTest::addColumn<int>("desetinna");
    QTest::addColumn<QString>("text");
    // The typed 106.20 differs from the stored 106.05, so the note shows the typed time with 2
    // decimals, "1:06,20".
    QTest::newRow("upraveno") << QVariant(106.20) << 106.05 << 2
                              << QStringLiteral("upraveno z 1:06,20");
    QTest::newRow("desetiny") << QVariant(59.1) << 59.0 << 1 << QStringLiteral("upraveno z 59,1");
    QTest::newRow("zadany je ulozeny") << QVariant() << 106.05 << 2 << QString();
    // A null double read from the table is treated like a missing typed time.
    QTest::newRow("NULL z tabulky")
        << QVariant(QMetaType::fromType<double>()) << 106.05 << 2 << QString();
    QTest::newRow("stejny cas") << QVariant(59.0) << 59.0 << 2 << QString();
    // A stored 0 or a stored negative result gets no note, even when the typed time differs.
    QTest::newRow("bez vysledku") << QVariant(59.0) << 0.0 << 2 << QString();
    QTest::newRow("diskvalifikace") << QVariant(59.0) << -1.0 << 2 << QString();
}

void TestZadavaniVysledku::poznamkaUpravy() {
    QFETCH(QVariant, zadany);
    QFETCH(double, vyslCas);
    QFETCH(int, desetinna);
    QFETCH(QString, text);
    QCOMPARE(PoznamkaUpravy(zadany, vyslCas, desetinna), text);
}

void TestZadavaniVysledku::stavOvladani_data() {
    QTest::addColumn<int>("rozplavba");
    QTest::addColumn<int>("zobrazeno");
    QTest::addColumn<int>("zavodniku");
    QTest::addColumn<int>("bezVysledku");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<bool>("omega");
    QTest::addColumn<bool>("vyhodnoceni");

    // Heat 0 means all heats. The entry panel is off for it, and evaluation waits for the one
    // missing result.
    QTest::newRow("všichni, chybí výsledek") << 0 << 8 << 8 << 1 << false << false << false;
    QTest::newRow("všichni, vše zadáno") << 0 << 8 << 8 << 0 << false << false << true;
    QTest::newRow("rozplavba, chybí výsledek") << 2 << 4 << 8 << 3 << true << true << false;
    QTest::newRow("rozplavba, vše zadáno") << 2 << 4 << 8 << 0 << true << true << true;
    // With no competitors, every control is off.
    QTest::newRow("bez závodníků") << 0 << 0 << 0 << 0 << false << false << false;
    // An empty heat turns the panel off but keeps Omega on. Evaluation is allowed because the
    // event has competitors and none lacks a result.
    QTest::newRow("prázdná rozplavba") << 1 << 0 << 3 << 0 << false << true << true;
}

void TestZadavaniVysledku::stavOvladani() {
    QFETCH(int, rozplavba);
    QFETCH(int, zobrazeno);
    QFETCH(int, zavodniku);
    QFETCH(int, bezVysledku);
    const StavOvladaniVysledku s = StavOvladani(rozplavba, zobrazeno, zavodniku, bezVysledku);
    QTEST(s.panel, "panel");
    // Both save buttons follow the panel's state, and printing follows evaluation's.
    QCOMPARE(s.ulozADalsi, s.panel);
    QCOMPARE(s.uloz, s.panel);
    QTEST(s.nactiZOmegy, "omega");
    QTEST(s.vyhodnoceni, "vyhodnoceni");
    QCOMPARE(s.tisk, s.vyhodnoceni);
}

void TestZadavaniVysledku::chybejiciSeznamDuvodu() {
    // Without the reasons a disqualification would be stored as "no result": refused.
    UdalostSVysledky u;
    // The reasons are read from this file when ZadavaniVysledku is constructed, so removing it
    // first leaves the list empty.
    QFile::remove(u.prog.cesta() + QStringLiteral("diskvalifikace.dat"));
    ZadavaniVysledku jadro(u.prog.data());
    QVERIFY(jadro.duvody().isEmpty());
    jadro.nastavDisciplinu({u.z.udalost, false, "100 VZ Kat ", "", 0, 1990, 0});
    jadro.nastavRozplavbu(1);
    // With an empty reasons list, reason 1 cannot be stored. The save is refused with a message
    // that names the missing file.
    const VysledekUlozeni v = jadro.uloz({u.id[0], 0, 0, true, 1, ""});
    QCOMPARE(v.stav, Stav::Odmitnuto);
    QVERIFY(v.zprava.contains(QStringLiteral("diskvalifikace.dat")));
    QCOMPARE(Precti(u.z.adresar, u.id[0]).cas, 0.0);
    // A refused save does not mark the heat as changed.
    QVERIFY(!jadro.zmenaRozplavby());
    // A result with a time still saves and marks the heat changed.
    QVERIFY(jadro.uloz({u.id[0], 1, 59.5, false, 0, ""}).ulozeno());
    QVERIFY(jadro.zmenaRozplavby());
}

ZELVON_TEST_MAIN(TestZadavaniVysledku)
#include "test_zadavani_vysledku.moc"
