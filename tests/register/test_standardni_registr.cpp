// The register offered on a first start: asked only on an empty register, filled for the
// clock's season, never touching a register that has anything.
#include "Fixture.h"
#include "TestProstredi.h"
#include "register/Rocniky.h"
#include "register/StandardniRegistr.h"
#include "store/Dotaz.h"
#include "store/Seznamy.h"

#include <QtTest>

// Each slot builds its own temporary program, so every register starts empty unless the slot adds
// rows.
class TestStandardniRegistr : public QObject {
    Q_OBJECT
private slots:
    void nabidka_data();
    void nabidka();
    void kategorieSezony_data();
    void kategorieSezony();
    void disciplinyAMezicasy();

private:
    // The question put to the user as the window puts it.
    static bool otazka(const QString& text) { return Zpravy::otazka(text); }
    // Counts every row, removed ones included. This is why a removed discipline still counts as 1
    // below. The table name is spliced into the SQL text, not bound.
    static int pocet(TData& d, const char* tabulka) {
        return Dotaz::hodnota(
                   d.cestaObecne(),
                   QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabulka)))
            .toInt();
    }
};

void TestStandardniRegistr::nabidka_data() {
    QTest::addColumn<QString>("registr"); // what the register holds before
    QTest::addColumn<bool>("odpoved");
    QTest::addColumn<bool>("dotaz");
    QTest::addColumn<int>("vysledek");
    QTest::addColumn<int>("disciplin");
    QTest::addColumn<int>("kategorii");
    using V = StandardniRegistr::Vysledek;
    // On an empty register, answering yes stores 23 disciplines and 12 categories, and answering
    // no stores nothing. A single category, or even one removed discipline, makes the register
    // non-empty: no question is asked and nothing is added.
    QTest::newRow("prazdny, ano") << "" << true << true << int(V::Naplneno) << 23 << 12;
    QTest::newRow("prazdny, ne") << "" << false << true << int(V::Odmitnuto) << 0 << 0;
    QTest::newRow("jedna kategorie") << "kategorie" << true << false << int(V::Neprazdny) << 0 << 1;
    QTest::newRow("odstranena disciplina")
        << "odstranena disciplina" << true << false << int(V::Neprazdny) << 1 << 0;
}

void TestStandardniRegistr::nabidka() {
    QFETCH(QString, registr);
    QFETCH(bool, odpoved);
    QFETCH(bool, dotaz);
    QFETCH(int, vysledek);
    QFETCH(int, disciplin);
    QFETCH(int, kategorii);
    DocasnyProgram prog;
    TData& d = prog.data();
    // Fixed clock. Both the October date here and the January date in kategorieSezony give season
    // 2026.
    PevneHodiny hodiny(QDateTime(QDate(2026, 10, 5), QTime(9, 0)));
    if (registr == "kategorie")
        Fixture::pridejKategorii(d, "Moje", 0, 0);
    if (registr == "odstranena disciplina") {
        const int id = Fixture::pridejDisciplinu(d, 100, 1);
        Dotaz::proved(d.cestaObecne(), "UPDATE Discipliny SET Odstranena = 1 WHERE ID = :id",
                      {{"id", id}});
    }
    ZachytZpravy zpravy;
    // The queued answer is what the captured question returns.
    zpravy.odpovedi = {odpoved};
    QCOMPARE(int(StandardniRegistr::Nabidni(d.cestaObecne(), otazka)), vysledek);
    // The question is the only message, and it appears only when the register was empty.
    QCOMPARE(zpravy.zaznamy.size(), dotaz ? 1 : 0);
    if (dotaz) {
        QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
        QVERIFY(zpravy.posledni().contains("sezónu 2026"));
    }
    QCOMPARE(pocet(d, "Discipliny"), disciplin);
    QCOMPARE(pocet(d, "Kategorie"), kategorii);
}

// The stored categories for a fixed clock: names, kinds, years and points tables.
void TestStandardniRegistr::kategorieSezony_data() {
    // For season 2026, children are 2017 and younger and the pupil groups span two years each.
    // Juniors span three years, 2010 to 2012. Adults and masters are upper limits, 2009 and 2001.
    // Women's groups use table Z and men's M, masters included. The typ values follow the kinds in
    // Rocniky.
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("rocnikText");
    QTest::addColumn<QString>("bodTabulka");
    QTest::newRow("deti divky") << "Děti - dívky" << 2 << "2017 a mladší"
                                << "Z";
    QTest::newRow("deti chlapci") << "Děti - chlapci" << 2 << "2017 a mladší"
                                  << "M";
    QTest::newRow("mladsi zakyne") << "Mladší žákyně" << 4 << "2015 - 2016"
                                   << "Z";
    QTest::newRow("mladsi zaci") << "Mladší žáci" << 4 << "2015 - 2016"
                                 << "M";
    QTest::newRow("starsi zakyne") << "Starší žákyně" << 4 << "2013 - 2014"
                                   << "Z";
    QTest::newRow("starsi zaci") << "Starší žáci" << 4 << "2013 - 2014"
                                 << "M";
    QTest::newRow("juniorky") << "Juniorky" << 5 << "2010 - 2012"
                              << "Z";
    QTest::newRow("juniori") << "Junioři" << 5 << "2010 - 2012"
                             << "M";
    QTest::newRow("zeny") << "Ženy" << 1 << "2009 a starší"
                          << "Z";
    QTest::newRow("muzi") << "Muži" << 1 << "2009 a starší"
                          << "M";
    QTest::newRow("masters zeny") << "Masters - ženy" << 1 << "2001 a starší"
                                  << "Z";
    QTest::newRow("masters muzi") << "Masters - muži" << 1 << "2001 a starší"
                                  << "M";
}

void TestStandardniRegistr::kategorieSezony() {
    QFETCH(QString, nazev);
    QFETCH(int, typ);
    QFETCH(QString, rocnikText);
    QFETCH(QString, bodTabulka);
    DocasnyProgram prog;
    TData& d = prog.data();
    PevneHodiny hodiny(QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
    ZachytZpravy zpravy;
    QCOMPARE(StandardniRegistr::Nabidni(d.cestaObecne(), otazka),
             StandardniRegistr::Vysledek::Naplneno);
    Dotaz q(d.cestaObecne(), "SELECT * FROM Kategorie WHERE Nazev = :n");
    q.nastavParametr("n", nazev);
    q.otevri();
    QVERIFY(!q.prazdny());
    QCOMPARE(q.cislo("Typ"), typ);
    QCOMPARE(q.text("RocnikText"), rocnikText);
    QCOMPARE(q.text("BodTabulka"), bodTabulka);
    QVERIFY(!q.logicka("Odstranena"));
    // The category editor would store the same row.
    QVERIFY(Rocniky::VRozsahu(q.cislo("Rocnik"), 2026));
    QCOMPARE(Rocniky::RocnikText(typ, q.cislo("Rocnik")), rocnikText);
}

// Every stored split plan passes the discipline editor's rules and ends before the finish.
void TestStandardniRegistr::disciplinyAMezicasy() {
    DocasnyProgram prog;
    TData& d = prog.data();
    // Fills the register directly for season 2026, without asking.
    StandardniRegistr::Napln(d.cestaObecne(), 2026);
    Dotaz q(d.cestaObecne(), "SELECT D.*, S.Zkratka FROM Discipliny D, Styly S "
                             "WHERE S.ID = D.StylID ORDER BY D.ID");
    q.otevri();
    QStringList texty;
    for (int i = 0; i < q.pocet(); ++i) {
        q.naRadek(i);
        // Every stored split list must parse, match PocetMezicasu and end below the total length.
        // Only 50 m disciplines may have no splits.
        const RozdelenySeznam seznam = RozdelSeznam(q.text("Mezicasy"));
        QVERIFY(seznam.ok());
        const int pocet = seznam.pocet();
        const QStringList& casti = seznam.polozky;
        QCOMPARE(pocet, q.cislo("PocetMezicasu"));
        QVERIFY(pocet > 0 || q.cislo("Delka") == 50);
        if (pocet > 0)
            QVERIFY(casti.last().toInt() < q.cislo("Delka"));
        QVERIFY(!q.logicka("Odstranena"));
        // Length text plus stroke abbreviation, in ID order, compared with the fixed order of all
        // 23.
        texty << q.text("DelkaText") + ' ' + q.text("Zkratka");
    }
    QCOMPARE(texty, (QStringList{"50 VZ",   "100 VZ",   "200 VZ",  "400 VZ",   "800 VZ",  "1500 VZ",
                                 "50 Z",    "100 Z",    "200 Z",   "50 P",     "100 P",   "200 P",
                                 "50 M",    "100 M",    "200 M",   "100 PZ",   "200 PZ",  "400 PZ",
                                 "4x50 VZ", "4x100 VZ", "4x50 PZ", "4x100 PZ", "4x200 VZ"}));
    Dotaz p(d.cestaObecne(), "SELECT * FROM Discipliny WHERE DelkaText = '1500'");
    p.otevri();
    QCOMPARE(p.cislo("PocetMezicasu"), 14);
    // Stroke ID 5 is PZ. The 4x100 relay stores its total length 400, four members and splits
    // every 50 m up to 350.
    Dotaz s(d.cestaObecne(), "SELECT * FROM Discipliny WHERE DelkaText = '4x100' AND StylID = 5");
    s.otevri();
    QCOMPARE(s.cislo("Delka"), 400);
    QCOMPARE(s.cislo("StafetaPocet"), 4);
    QCOMPARE(s.text("Mezicasy"), "50;100;150;200;250;300;350");
}

ZELVON_TEST_MAIN(TestStandardniRegistr)
#include "test_standardni_registr.moc"
