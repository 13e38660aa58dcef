/*
 * Tests the event schedule in two parts. The first part checks how KontrolujUdalost validates a
 * PanelUdalosti and turns it into the stored event. The second part checks how Rozpis adds, edits,
 * swaps, removes and replaces events, while entries in Prihlasky stay tied to their event through
 * RozpDiscID and VyssiKolo. init gives each test a new temporary programme with two disciplines, a
 * category, a club and an open meet, and cleanup drops it. poradiSPrihlaskami turns the schedule
 * into one string list in ID order, holding each event's discipline and the surnames of its
 * entries, so one comparison checks both order and attachment. Templates are RD001-style tables in
 * the discipline list database, copied with KopirujTabulku.
 */
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/PrihlaskyRozpisu.h"
#include "programme/KontrolaUdalosti.h"
#include "programme/Rozpis.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Tabulky.h"

#include <QtTest>

using Rozlos = PanelUdalosti::Rozlosovani;
// Registered as metatypes so addColumn and QFETCH can carry the draw enum and the field enum as
// test data.
Q_DECLARE_METATYPE(PanelUdalosti::Rozlosovani)
Q_DECLARE_METATYPE(PoleUdalosti)

namespace {

// Numbers of the events in programme order, each with the surnames of its entries.
QStringList poradiSPrihlaskami(TData& d) {
    // Walks the schedule in ID order; the entry query is opened again for each event, with its ID
    // rebound.
    Dotaz r(d.cestaZavodu(), "SELECT ID, DisciplinaID FROM RozpisDisciplin ORDER BY ID");
    // An entry is listed only when both RozpDiscID and VyssiKolo equal the event's ID, so an entry
    // whose two references drift apart during renumbering vanishes from the list and the
    // comparison fails.
    Dotaz p(d.cestaZavodu(), "SELECT Prijmeni FROM Prihlasky WHERE RozpDiscID = :paramID AND "
                             "VyssiKolo = :paramID ORDER BY Prijmeni");
    QStringList vysledek;
    for (r.otevri(); !r.konec(); r.dalsi()) {
        p.nastavParametr("paramID", r.cislo("ID"));
        p.otevri();
        QStringList jmena;
        for (; !p.konec(); p.dalsi())
            jmena << p.text("Prijmeni");
        // Each event becomes "ID:dDisciplinaID:surnames", e.g. "2:d4:E2-a,E2-b" for event 2 of
        // discipline 4, or "2:d4:" when it has no entries.
        vysledek << QStringLiteral("%1:d%2:%3")
                        .arg(r.cislo("ID"))
                        .arg(r.cislo("DisciplinaID"))
                        .arg(jmena.join(','));
    }
    return vysledek;
}

int pocetPrihlasek(TData& d) {
    // Counts every entry whatever its event, to show an operation neither deleted nor duplicated
    // entries.
    return Dotaz::hodnota(d.cestaZavodu(), "SELECT COUNT(*) FROM Prihlasky").toInt();
}

} // namespace

// Save rules of an event and the renumbering of a schedule with its entries.
class TestRozpis : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    // Register IDs filled by init; the two disciplines made there take IDs 1 and 2, so those added
    // by patUdalosti start at 3.
    int m_d100 = 0, m_d200 = 0, m_kat = 0, m_klub = 0;

    // Valid only between init and cleanup, while m_program exists.
    TData& data() { return m_program->data(); }

    // A meet with five events of disciplines d1..d5 (register IDs in order), the k-th
    // event holding the entries "Ek-a" and "Ek-b".
    QList<int> patUdalosti(bool sPrihlaskami) {
        QList<int> disc;
        for (int i = 0; i < 5; ++i) {
            // Lengths 50, 100 … 250; the meet starts empty, so the events get IDs 1..5, and the
            // surnames carry that ID, so after a reorder a surname still tells where its event
            // started.
            disc << Fixture::pridejDisciplinu(data(), 50 * (i + 1), 1);
            const int id = Fixture::pridejUdalost(data(), disc.last(), m_kat);
            if (sPrihlaskami) {
                Fixture::pridejPrihlasku(data(), id, m_klub, QStringLiteral("E%1-a").arg(id), "Jan",
                                         "2000");
                Fixture::pridejPrihlasku(data(), id, m_klub, QStringLiteral("E%1-b").arg(id),
                                         "Petr", "2000");
            }
        }
        return disc;
    }

private slots:
    void init() {
        // Each test function gets a new temporary programme, so register and event IDs restart
        // from 1 and no test sees another's data.
        m_program = std::make_unique<DocasnyProgram>();
        m_d100 = Fixture::pridejDisciplinu(data(), 100, 1, 0, "50");
        m_d200 = Fixture::pridejDisciplinu(data(), 200, 1);
        m_kat = Fixture::pridejKategorii(data(), "Žáci", 4, 1998);
        m_klub = Fixture::pridejKlub(data(), "KPS");
        Fixture::zalozZavod(data());
    }
    void cleanup() { m_program.reset(); }

    // --- the save rules, in their order ---

    void pravidlaUlozeni_data() {
        QTest::addColumn<QList<int>>("existujici"); // round types of 100 VZ in the category
        QTest::addColumn<int>("vlastni");           // edited event, -1 adding
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("podleCasu");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("zav1");
        QTest::addColumn<Rozlos>("rozlos");
        QTest::addColumn<QString>("rozplavby");
        QTest::addColumn<QString>("mezicasu");
        QTest::addColumn<QString>("bodovanych");
        QTest::addColumn<QString>("mezicasy");
        QTest::addColumn<QString>("zprava");
        QTest::addColumn<PoleUdalosti>("pole");
        // Expected stored limit: 1000000.0 where a time limit of zero is saved, 0.0 whenever a
        // count is used instead of a time.
        QTest::addColumn<double>("ulozenyLimit");
        // Expected stored draw value: 0 for standard, the heat count for olympic with 0 or empty
        // read as 1, -1 for teams.
        QTest::addColumn<int>("ulozeneRozlos");

        using namespace TextyKontroly;
        const auto S = Rozlos::Standardni;
        const auto O = Rozlos::Olympijske;
        const auto D = Rozlos::Druzstva;
        // Short aliases keep each row on one line.
        const auto Z = PoleUdalosti::Zadne;
        // clang-format off
        QTest::newRow("standard do prázdného") << QList<int>{} << -1 << 0 << true << "0,00" << "0" << S << "4" << "0" << "0" << "" << "" << Z << 1000000.0 << 0;
        QTest::newRow("druhý standard") << QList<int>{0} << -1 << 0 << false << "0" << "8" << S << "4" << "0" << "0" << "" << "" << Z << 0.0 << 0;
        // Types 0 and 1 cannot share a discipline and category, in either order; the error points
        // at TypDiscipliny.
        QTest::newRow("standard vedle kvalifikace") << QList<int>{1} << -1 << 0 << true << "0" << "0" << S << "4" << "0" << "0" << "" << SmesTypu << PoleUdalosti::TypDiscipliny << 0.0 << 0;
        QTest::newRow("kvalifikace vedle standardu") << QList<int>{0} << -1 << 1 << true << "0" << "0" << S << "4" << "0" << "0" << "" << SmesTypu << PoleUdalosti::TypDiscipliny << 0.0 << 0;
        // Editing the only standard event into a qualification passes, since the edited event is
        // left out of the check.
        QTest::newRow("oprava jediné na kvalifikaci") << QList<int>{0} << 1 << 1 << true << "65" << "0" << S << "4" << "0" << "0" << "" << "" << Z << 65.0 << 0;
        // A final A (type 15) needs a qualification in its discipline and category.
        QTest::newRow("finále A bez kvalifikace") << QList<int>{} << -1 << 15 << false << "0" << "8" << S << "4" << "0" << "0" << "" << ChybiKvalifikace << PoleUdalosti::TypDiscipliny << 0.0 << 0;
        // With the count missing as well, the missing count is reported first.
        QTest::newRow("počet závodníků před kvalifikací") << QList<int>{} << -1 << 15 << false << "0" << "0" << S << "4" << "0" << "0" << "" << ChybiPocet << PoleUdalosti::PocetZav1 << 0.0 << 0;
        QTest::newRow("finále A bez počtu") << QList<int>{1} << -1 << 15 << false << "0" << "0" << S << "4" << "0" << "0" << "" << ChybiPocet << PoleUdalosti::PocetZav1 << 0.0 << 0;
        // A later round by time is refused as a missing count even with "8" filled in.
        QTest::newRow("vyšší kolo s časem") << QList<int>{1} << -1 << 13 << true << "0" << "8" << S << "4" << "0" << "0" << "" << ChybiPocet << PoleUdalosti::PocetZav1 << 0.0 << 0;
        QTest::newRow("finále A po kvalifikaci") << QList<int>{1} << -1 << 15 << false << "0" << "8" << O << "" << "0" << "0" << "" << "" << Z << 0.0 << 1;
        // Turning the only qualification into a final A leaves none behind, so it fails like
        // having none.
        QTest::newRow("kvalifikace se nepočítá sama") << QList<int>{1} << 1 << 15 << false << "0" << "8" << S << "4" << "0" << "0" << "" << ChybiKvalifikace << PoleUdalosti::TypDiscipliny << 0.0 << 0;
        QTest::newRow("mezičasy v pořádku") << QList<int>{} << -1 << 0 << true << "0" << "0" << S << "4" << "3" << "2" << "50;100;150" << "" << Z << 1000000.0 << 0;
        // Equal splits pass, while a descending pair, an empty item or a zero is refused.
        QTest::newRow("mezičasy stejné") << QList<int>{} << -1 << 0 << true << "0" << "0" << S << "4" << "2" << "0" << "50;50" << "" << Z << 1000000.0 << 0;
        QTest::newRow("mezičasy prázdná položka") << QList<int>{} << -1 << 0 << true << "0" << "0" << S << "4" << "2" << "0" << "50;;100" << ChybaMezicasu << PoleUdalosti::Mezicasy << 0.0 << 0;
        QTest::newRow("mezičasy sestupně") << QList<int>{} << -1 << 0 << true << "0" << "0" << S << "4" << "2" << "0" << "100;50" << ChybaMezicasu << PoleUdalosti::Mezicasy << 0.0 << 0;
        QTest::newRow("mezičasy od nuly") << QList<int>{} << -1 << 0 << true << "0" << "0" << S << "4" << "2" << "0" << "0;50" << ChybaMezicasu << PoleUdalosti::Mezicasy << 0.0 << 0;
        // Three splits declared against a list of two.
        QTest::newRow("mezičasy počet nesouhlasí") << QList<int>{} << -1 << 0 << true << "0" << "0" << S << "4" << "3" << "0" << "50;100" << PoctyMezicasu << PoleUdalosti::Mezicasy << 0.0 << 0;
        QTest::newRow("více bodovaných než mezičasů") << QList<int>{} << -1 << 0 << true << "0" << "0" << S << "4" << "2" << "3" << "50;100" << MaloMezicasu << PoleUdalosti::Mezicasy << 0.0 << 0;
        // With no splits declared, neither the list nor the scored count is checked, and both are
        // stored as given.
        QTest::newRow("bez mezičasů se seznam nekontroluje") << QList<int>{} << -1 << 0 << true << "0" << "0" << S << "4" << "0" << "5" << "x;;" << "" << Z << 1000000.0 << 0;
        // Mixing types is reported before the split count mismatch this row also has.
        QTest::newRow("smíšení typů před mezičasy") << QList<int>{1} << -1 << 0 << true << "0" << "0" << S << "4" << "3" << "0" << "50" << SmesTypu << PoleUdalosti::TypDiscipliny << 0.0 << 0;
        QTest::newRow("olympijské 0 je 1") << QList<int>{} << -1 << 0 << true << "0" << "0" << O << "0" << "0" << "0" << "" << "" << Z << 1000000.0 << 1;
        QTest::newRow("olympijské prázdné je 1") << QList<int>{} << -1 << 0 << true << "0" << "0" << O << "" << "0" << "0" << "" << "" << Z << 1000000.0 << 1;
        QTest::newRow("olympijské 3") << QList<int>{} << -1 << 0 << true << "0" << "0" << O << "3" << "0" << "0" << "" << "" << Z << 1000000.0 << 3;
        QTest::newRow("družstva") << QList<int>{} << -1 << 0 << true << "0" << "0" << D << "3" << "0" << "0" << "" << "" << Z << 1000000.0 << -1;
        // A standard draw stores 0 whatever the heat count says.
        QTest::newRow("standardní ignoruje rozplavby") << QList<int>{} << -1 << 0 << true << "0" << "0" << S << "3" << "0" << "0" << "" << "" << Z << 1000000.0 << 0;
        QTest::newRow("čas 1:05,30") << QList<int>{} << -1 << 0 << true << "105,30" << "0" << S << "4" << "0" << "0" << "" << "" << Z << 105.30 << 0;
        QTest::newRow("čas 0 je neomezený") << QList<int>{} << -1 << 0 << true << "0,00" << "0" << S << "4" << "0" << "0" << "" << "" << Z << 1000000.0 << 0;
        // Choosing a count instead of a time discards the limit text and stores 0.0.
        QTest::newRow("počet ruší limit") << QList<int>{} << -1 << 0 << false << "105,30" << "4" << S << "4" << "0" << "0" << "" << "" << Z << 0.0 << 0;
        // clang-format on
    }
    void pravidlaUlozeni() {
        QFETCH(QList<int>, existujici);
        QFETCH(int, vlastni);
        QFETCH(int, typ);
        QFETCH(bool, podleCasu);
        QFETCH(QString, limit);
        QFETCH(QString, zav1);
        QFETCH(Rozlos, rozlos);
        QFETCH(QString, rozplavby);
        QFETCH(QString, mezicasu);
        QFETCH(QString, bodovanych);
        QFETCH(QString, mezicasy);
        QFETCH(QString, zprava);
        QFETCH(PoleUdalosti, pole);
        QFETCH(double, ulozenyLimit);
        QFETCH(int, ulozeneRozlos);

        // Events of another discipline and of another category must not count.
        const int jinaKat = Fixture::pridejKategorii(data(), "Dorost", 3, 1995);
        // Qualifications (type 1) in another discipline and in another category; if they counted,
        // "finále A bez kvalifikace" would pass and "standard do prázdného" would hit SmesTypu.
        Fixture::Udalost cizi;
        cizi.disciplinaId = m_d200;
        cizi.kategorieId = m_kat;
        cizi.typDiscipliny = 1;
        Fixture::pridejUdalost(data(), cizi);
        cizi.disciplinaId = m_d100;
        cizi.kategorieId = jinaKat;
        Fixture::pridejUdalost(data(), cizi);
        // prvni keeps the ID of the first m_d100 event of the category; a row's vlastni only
        // decides whether it is passed as the edited event.
        int prvni = 0;
        for (int t : existujici) {
            Fixture::Udalost u;
            u.disciplinaId = m_d100;
            u.kategorieId = m_kat;
            u.typDiscipliny = t;
            const int id = Fixture::pridejUdalost(data(), u);
            if (!prvni)
                prvni = id;
        }

        PanelUdalosti p;
        p.disciplinaId = m_d100;
        p.kategorieId = m_kat;
        p.typKategorie = 4;
        p.typDiscipliny = typ;
        p.podleCasu = podleCasu;
        p.casLimit = limit;
        p.pocetZav[0] = zav1;
        // A fixed second count and reserve count, so the checks below can see a time limit clear
        // them and a later round clear the second count.
        p.pocetZav[1] = "2";
        p.pocetNahr[0] = "1";
        p.rozlosovani = rozlos;
        p.pocetRozplaveb = rozplavby;
        p.pocetMezicasu = mezicasu;
        p.pocetBodovanych = bodovanych;
        p.mezicasy = mezicasy;

        Rozpis rozpis = RozpisSPrihlaskami(data().cestaZavodu());
        const KontrolaUdalosti k = KontrolujUdalost(rozpis, p, vlastni == -1 ? -1 : prvni);
        QCOMPARE(k.zprava, zprava);
        QCOMPARE(k.pole, pole);
        // ok must match an empty message, so each refusal carries a text.
        QCOMPARE(k.ok, zprava.isEmpty());
        if (!k.ok)
            return;
        QCOMPARE(k.udalost.casLimit, ulozenyLimit);
        QCOMPARE(k.udalost.rozlosovani.ulozenaHodnota(), ulozeneRozlos);
        QCOMPARE(k.udalost.typDiscipliny, typ);
        QCOMPARE(k.udalost.mezicasy, mezicasy);
        QCOMPARE(k.udalost.pocetMezicasu, mezicasu.toInt());
        QCOMPARE(k.udalost.pocetBodovanych, bodovanych.toInt());
        // A time limit leaves no counts; a later round uses the first column only.
        QCOMPARE(k.udalost.pocetZav[0], podleCasu ? 0 : zav1.toInt());
        // E.g. "druhý standard" (type 0, by count) keeps 2, while "finále A po kvalifikaci" (type
        // 15) gets 0.
        QCOMPARE(k.udalost.pocetZav[1], podleCasu || typ > 1 ? 0 : 2);
        QCOMPARE(k.udalost.pocetNahr[0], podleCasu ? 0 : 1);
    }

    void kontrolaSablonyBezKategorie() {
        // A template edited without a chosen discipline or category stores 0 for both.
        QVERIFY(KopirujTabulku(data().cestaEmpty(), "RozpisDisciplin", data().cestaDiscList(),
                               "RD001"));
        Rozpis vzor(data().cestaDiscList(), "RD001");
        QVERIFY(!vzor.sledujePrihlasky());
        PanelUdalosti p;
        p.casLimit = "0,00";
        const KontrolaUdalosti k = KontrolujUdalost(vzor, p, -1);
        QVERIFY(k.ok);
        // The first event added to the empty template gets ID 1.
        QCOMPARE(vzor.pridej(k.udalost), 1);
        QCOMPARE(Dotaz::hodnota(data().cestaDiscList(),
                                "SELECT DisciplinaID + KategorieID FROM RD001 WHERE ID = 1")
                     .toInt(),
                 0);
    }

    // --- renumbering with entries following their events ---

    // A meet's schedule without what refers to its events could leave entries without
    // their event: it is refused at once. A template has no entries and needs nothing.
    void rozpisZavoduJenSPrihlaskami() {
        QVERIFY_THROWS_EXCEPTION(ChybaDb, static_cast<void>(Rozpis(data().cestaZavodu())));
        // On a template path both constructors give a schedule that does not follow entries.
        QVERIFY(!Rozpis(data().cestaDiscList(), "RD001").sledujePrihlasky());
        QVERIFY(!RozpisSPrihlaskami(data().cestaDiscList(), "RD001").sledujePrihlasky());
        QVERIFY(RozpisSPrihlaskami(data().cestaZavodu()).sledujePrihlasky());
    }

    void pridaniAOprava() {
        Rozpis rozpis = RozpisSPrihlaskami(data().cestaZavodu());
        QVERIFY(rozpis.sledujePrihlasky());
        UdalostRozpisu u;
        u.disciplinaId = m_d100;
        u.kategorieId = m_kat;
        u.pocetZav[0] = 8;
        u.mezicasy = "50";
        u.pocetMezicasu = 1;
        // pridej returns the new event's ID, numbered on from the last one.
        QCOMPARE(rozpis.pridej(u), 1);
        QCOMPARE(rozpis.pridej(u), 2);
        // prepniVynechani returns the new skipped state; u carries no skipped flag, yet after
        // oprav the flag is still set, so toggling at the end returns false.
        QVERIFY(rozpis.prepniVynechani(2));
        u.disciplinaId = m_d200;
        QCOMPARE(rozpis.oprav(2, u), 1);
        Dotaz q(data().cestaZavodu(), "SELECT * FROM RozpisDisciplin ORDER BY ID");
        q.otevri();
        QCOMPARE(q.pocet(), 2);
        QVERIFY(!q.logicka("Vynechat"));
        q.posledni();
        QCOMPARE(q.cislo("DisciplinaID"), m_d200);
        QVERIFY2(q.logicka("Vynechat"), "an edit keeps the event skipped");
        QCOMPARE(q.cislo("PocetZav1"), 8);
        QVERIFY(!rozpis.prepniVynechani(2));
    }

    void posun_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("poradi");
        // Swapping 1 and 2 moves event 1 (d3 with the E1 entries) to ID 2, together with its
        // entries.
        QTest::newRow("první a druhá")
            << 1 << 2
            << QStringList{"1:d4:E2-a,E2-b", "2:d3:E1-a,E1-b", "3:d5:E3-a,E3-b", "4:d6:E4-a,E4-b",
                           "5:d7:E5-a,E5-b"};
        QTest::newRow("uprostřed")
            << 3 << 4
            << QStringList{"1:d3:E1-a,E1-b", "2:d4:E2-a,E2-b", "3:d6:E4-a,E4-b", "4:d5:E3-a,E3-b",
                           "5:d7:E5-a,E5-b"};
        // The order of a and b does not matter: 5 with 4 swaps the same pair.
        QTest::newRow("poslední dvě")
            << 5 << 4
            << QStringList{"1:d3:E1-a,E1-b", "2:d4:E2-a,E2-b", "3:d5:E3-a,E3-b", "4:d7:E5-a,E5-b",
                           "5:d6:E4-a,E4-b"};
    }
    void posun() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, poradi);
        const QList<int> disc = patUdalosti(true);
        QCOMPARE(disc.first(), 3); // d3..d7 in the expected texts
        Rozpis rozpis = RozpisSPrihlaskami(data().cestaZavodu());
        rozpis.prohod(a, b);
        // The entry named after event k was made for its discipline: it must stay with it.
        QCOMPARE(poradiSPrihlaskami(data()), poradi);
        // Five events with two entries each, none lost.
        QCOMPARE(pocetPrihlasek(data()), 10);
    }

    void odstraneniBezPrihlasek_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("poradi");
        // Removing an event shifts every later one down by one: removing 1 puts d4 with E2-a at ID
        // 1, and the entry follows.
        QTest::newRow("první") << 1 << QStringList{"1:d4:E2-a", "2:d5:", "3:d6:E4-a", "4:d7:"};
        QTest::newRow("uprostřed") << 3 << QStringList{"1:d3:", "2:d4:E2-a", "3:d6:E4-a", "4:d7:"};
        QTest::newRow("poslední") << 5 << QStringList{"1:d3:", "2:d4:E2-a", "3:d5:", "4:d6:E4-a"};
    }
    void odstraneniBezPrihlasek() {
        QFETCH(int, id);
        QFETCH(QStringList, poradi);
        patUdalosti(false);
        // Entries only in events 2 and 4.
        for (int k : {2, 4})
            Fixture::pridejPrihlasku(data(), k, m_klub, QStringLiteral("E%1-a").arg(k), "Jan",
                                     "2000");
        Rozpis rozpis = RozpisSPrihlaskami(data().cestaZavodu());
        QString duvod;
        // odstran succeeds here because the event has no entries, and it leaves the reason empty.
        QVERIFY(rozpis.odstran(id, &duvod));
        QVERIFY(duvod.isEmpty());
        QCOMPARE(poradiSPrihlaskami(data()), poradi);
        QCOMPARE(pocetPrihlasek(data()), 2);
    }

    void odstraneniSPrihlaskamiOdmitnuto() {
        patUdalosti(true);
        Rozpis rozpis = RozpisSPrihlaskami(data().cestaZavodu());
        const QStringList pred = poradiSPrihlaskami(data());
        QString duvod;
        QVERIFY(!rozpis.odstran(2, &duvod));
        // The reason names the event number and its entry count.
        QCOMPARE(duvod, QStringLiteral("Disciplínu 2. nelze odstranit, protože jsou do ní zadány "
                                       "přihlášky (2). Nejprve tyto přihlášky smažte."));
        QCOMPARE(poradiSPrihlaskami(data()), pred);
        // A withdrawn entry still refers to its event.
        Dotaz::proved(data().cestaZavodu(),
                      "UPDATE Prihlasky SET VyslRozlos = 'O' WHERE RozpDiscID = 3");
        QVERIFY(!rozpis.odstran(3, &duvod));
        // Both refusals left all five events in place.
        QCOMPARE(rozpis.pocetUdalosti(), 5);
    }

    void sablonaBezPrihlasek() {
        // A template is renumbered alone, whatever the open meet's entries say.
        patUdalosti(true);
        QVERIFY(KopirujTabulku(data().cestaZavodu(), "RozpisDisciplin", data().cestaDiscList(),
                               "RD001"));
        Rozpis vzor(data().cestaDiscList(), "RD001");
        // Removing template event 1 succeeds although the meet's event 1 has entries; the template
        // then holds d4..d7 at IDs 1..4, and the swap gives d5, d4, d6, d7.
        QVERIFY(vzor.odstran(1));
        vzor.prohod(1, 2);
        Dotaz q(data().cestaDiscList(), "SELECT ID, DisciplinaID FROM RD001 ORDER BY ID");
        QStringList v;
        for (q.otevri(); !q.konec(); q.dalsi())
            v << QStringLiteral("%1:d%2").arg(q.cislo("ID")).arg(q.cislo("DisciplinaID"));
        QCOMPARE(v, (QStringList{"1:d5", "2:d4", "3:d6", "4:d7"}));
        // The meet's schedule keeps its five events.
        QCOMPARE(poradiSPrihlaskami(data()).size(), 5);
    }

    void zeVzoru() {
        patUdalosti(false);
        QVERIFY(KopirujTabulku(data().cestaZavodu(), "RozpisDisciplin", data().cestaDiscList(),
                               "RD001"));
        Rozpis vzor(data().cestaDiscList(), "RD001");
        // After swapping its ends the template reads d7, d4, d5, d6, d3.
        vzor.prohod(1, 5);
        Rozpis rozpis = RozpisSPrihlaskami(data().cestaZavodu());
        // The meet is cut to four events first, so getting five back shows the schedule was
        // replaced by the template, not merged.
        QVERIFY(rozpis.odstran(1));
        QString duvod;
        QVERIFY2(rozpis.nahradZeVzoru(data().cestaDiscList(), "RD001", &duvod), qPrintable(duvod));
        QCOMPARE(poradiSPrihlaskami(data()),
                 (QStringList{"1:d7:", "2:d4:", "3:d5:", "4:d6:", "5:d3:"}));

        // With entries the schedule stays as it is.
        Fixture::pridejPrihlasku(data(), 2, m_klub, "Novák", "Jan", "2000");
        const QStringList pred = poradiSPrihlaskami(data());
        QVERIFY(!rozpis.nahradZeVzoru(data().cestaDiscList(), "RD001", &duvod));
        // The refusal reports the one entry found.
        QVERIFY(duvod.contains("přihlášky (1)"));
        QCOMPARE(poradiSPrihlaskami(data()), pred);

        // A template that has no table fails without touching the schedule.
        QVERIFY(!rozpis.nahradZeVzoru(data().cestaDiscList(), "RD099", &duvod));
        QCOMPARE(duvod, QStringLiteral("Nepodařilo se vytvořit rozpis disciplín ze vzoru!"));
    }

    // A two-day programme of 40 events with rounds: reordered many times, a few events
    // without entries removed, stored as a template and used for another meet. Every entry
    // records in its first name the discipline, category and round it was made for.
    void velkyProgram() {
        const int kat2 = Fixture::pridejKategorii(data(), "Dorost", 3, 1995);
        // Five disciplines: the two from init and three added here.
        QList<int> disc{m_d100, m_d200};
        for (int delka : {50, 400, 800})
            disc << Fixture::pridejDisciplinu(data(), delka, 2);
        const QList<int> typy{1, 13, 15, 0}; // qualification, semifinal, final A / standard
        int n = 0;
        for (int d : disc)
            for (int k : {m_kat, kat2})
                for (int t : (d == disc.last() ? QList<int>{0} : typy.mid(0, 3))) {
                    Fixture::Udalost u;
                    u.disciplinaId = d;
                    u.kategorieId = k;
                    u.typDiscipliny = t;
                    // Rounds above 1 need a count under the save rules, so they get 8.
                    u.zav[0] = t > 1 ? 8 : 0;
                    const int id = Fixture::pridejUdalost(data(), u);
                    ++n;
                    // Of IDs 1..26 this skips 7, 14 and 21, leaving 23 events with two entries
                    // each.
                    if (id % 7 == 0)
                        continue; // a few events without entries
                    for (const char* prijmeni : {"A", "B"})
                        Fixture::pridejPrihlasku(data(), id, m_klub, prijmeni,
                                                 QStringLiteral("%1/%2/%3").arg(d).arg(k).arg(t),
                                                 "2000");
                }
        QCOMPARE(n, 26);
        // Up to 40 with standard events of another category.
        const int kat3 = Fixture::pridejKategorii(data(), "Masters", 1, 1980);
        // Fourteen standard events of kat3, cycling through the disciplines, bring the total to
        // 40; they get no entries.
        for (int i = 0; n < 40; ++i, ++n)
            Fixture::pridejUdalost(data(), disc.at(i % disc.size()), kat3);

        // Counts broken entries: those pointing at no event, with VyssiKolo apart from RozpDiscID,
        // or whose first name no longer matches the discipline, category and type of the event
        // they point at.
        const QString chybne = "SELECT COUNT(*) FROM Prihlasky P LEFT JOIN RozpisDisciplin R "
                               "ON R.ID = P.RozpDiscID WHERE R.ID IS NULL OR P.VyssiKolo <> "
                               "P.RozpDiscID OR P.Jmeno <> R.DisciplinaID || '/' || "
                               "R.KategorieID || '/' || R.TypDiscipliny";
        // COUNT - (MAX - MIN + 1) is 0 while the IDs have no gaps: IDs 1..40 give 40 - 40 + 1 - 1
        // = 0, and IDs 1, 2, 4 give -1.
        const QString mezery = "SELECT COUNT(*) - MAX(ID) + MIN(ID) - 1 FROM RozpisDisciplin";
        Rozpis rozpis = RozpisSPrihlaskami(data().cestaZavodu());
        // A fixed seed makes the same 60 swaps on every run.
        quint32 nahoda = 12345;
        auto dalsi = [&nahoda](int mez) {
            nahoda = nahoda * 1103515245u + 12345u;
            // Drops the low 8 bits, then reduces modulo mez, giving 0..mez-1.
            return int((nahoda >> 8) % quint32(mez));
        };
        for (int krok = 0; krok < 60; ++krok) {
            const int pocet = rozpis.pocetUdalosti();
            // a runs over 1..pocet-1, so a + 1 is still a valid ID; with 40 events a is 1..39.
            const int a = 1 + dalsi(pocet - 1);
            rozpis.prohod(a, a + 1);
            // Steps 11, 23, 35, 47 and 59 each remove one event, so 40 - 5 = 35 remain at the end.
            if (krok % 12 == 11) {
                // Remove the first event that has no entries.
                for (int id = 1; id <= pocet; ++id)
                    if (rozpis.pocetPrihlasek(id) == 0) {
                        QVERIFY(rozpis.odstran(id));
                        break;
                    }
            }
            // Both invariants are checked after every step, not only at the end.
            QCOMPARE(Dotaz::hodnota(data().cestaZavodu(), chybne).toInt(), 0);
            QCOMPARE(Dotaz::hodnota(data().cestaZavodu(), mezery).toInt(), 0);
        }
        QCOMPARE(rozpis.pocetUdalosti(), 35);
        // 23 events with entries × 2 = 46; nothing touched them, since only events without entries
        // were removed.
        QCOMPARE(pocetPrihlasek(data()), 2 * (26 - 3));

        // Stored as a template and laid into a new meet.
        QVERIFY(KopirujTabulku(data().cestaZavodu(), "RozpisDisciplin", data().cestaDiscList(),
                               "RD001"));
        const QStringList puvodni = poradiSPrihlaskami(data());
        // From here cestaZavodu leads to the new meet, which has no entries.
        Fixture::zalozZavod(data(), "Druhý den");
        Rozpis novy = RozpisSPrihlaskami(data().cestaZavodu());
        QVERIFY(novy.nahradZeVzoru(data().cestaDiscList(), "RD001"));
        QStringList bezPrihlasek;
        // Keeps "ID:dDisciplinaID" and appends ':' so each expected row has no entries.
        for (const QString& r : puvodni)
            bezPrihlasek << r.section(':', 0, 1) + ':';
        QCOMPARE(poradiSPrihlaskami(data()), bezPrihlasek);
    }

    void neplatnyNazevTabulky() {
        QVERIFY(PlatnyNazevTabulky("RD001"));
        // A name carrying SQL is rejected, as is an empty one, and the Rozpis constructor throws
        // ChybaDb for a name that fails the check.
        QVERIFY(!PlatnyNazevTabulky("RD001; DROP TABLE Prihlasky"));
        QVERIFY(!PlatnyNazevTabulky(""));
        QVERIFY_THROWS_EXCEPTION(ChybaDb, Rozpis(data().cestaDiscList(), "x y"));
    }
};

ZELVON_TEST_MAIN(TestRozpis)
#include "test_rozpis.moc"
