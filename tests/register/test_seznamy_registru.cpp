// The register's lists and lookups that the editors and pick dialogs get from the core:
// which rows they hold and in which order, their calculated fields, the removal statements
// and the lookups by ID.
#include "Fixture.h"
#include "TestProstredi.h"
#include "register/SeznamyRegistru.h"
#include "store/Dotaz.h"

#include <QtTest>
#include <memory>

using namespace SeznamyRegistru;

namespace {

using Tvurce = Dotaz* (*)(const QString&, QObject*);

// One field of every row of the opened list, in its order.
QStringList sloupec(Dotaz& q, const QString& pole) {
    // The query is opened here, so callers can pass a freshly created one. Each row's field is
    // read as text, so IDs compare as strings.
    q.otevri();
    QStringList hodnoty;
    for (int r = 0; r < q.pocet(); ++r)
        hodnoty.append(q.hodnota(r, pole).toString());
    return hodnoty;
}

// Marks a row removed by writing 1 into its flag column directly, without the register's removal
// statements, so the lists can be tested on removed rows. Table and flag names are spliced into
// the SQL text because they cannot be bound; only the ID is a parameter.
void odstran(TData& d, const QString& tabulka, const QString& priznak, int id) {
    Dotaz::proved(d.cestaObecne(),
                  QStringLiteral("UPDATE %1 SET %2 = 1 WHERE ID = :id").arg(tabulka, priznak),
                  {{"id", id}});
}

// A row counts as removed only when its flag reads exactly 1.
bool odstranen(TData& d, const QString& tabulka, const QString& priznak, int id) {
    return Dotaz::hodnota(d.cestaObecne(),
                          QStringLiteral("SELECT %1 FROM %2 WHERE ID = :id").arg(priznak, tabulka),
                          {{"id", id}})
               .toInt() == 1;
}

} // namespace

// init gives each test slot a fresh temporary program and cleanup drops it, so rows added in one
// test never reach the next. data() is usable only between the two.
class TestSeznamyRegistru : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    TData& data() { return m_program->data(); }

private slots:
    void init() { m_program = std::make_unique<DocasnyProgram>(); }
    void cleanup() { m_program.reset(); }

    // Removed rows stay out; names and abbreviations go in Czech order ("Ch" after "H"),
    // the editors' lists with the ID deciding ties.
    void seznamy_data() {
        // seznam indexes the creator array in seznamy: 0 categories, 1 categories to pick, 2
        // clubs, 3 clubs to pick, 4 disciplines, 5 disciplines to pick. With IDs 1 to 5 given in
        // insertion order, the two "Hoši" rows (IDs 2 and 5) keep ID order. Disciplines come by
        // total length, then stroke, so the 200 m relay of four, shown as 4x50, comes last.
        QTest::addColumn<int>("seznam");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QStringList>("ocekavane");
        QTest::newRow("kategorie")
            << 0 << "Nazev" << QStringList{"Dorost", "Hoši", "Hoši", "Chlapci"};
        QTest::newRow("kategorie ID") << 0 << "ID" << QStringList{"4", "2", "5", "1"};
        QTest::newRow("kategorie k výběru")
            << 1 << "Nazev" << QStringList{"Dorost", "Hoši", "Hoši", "Chlapci"};
        QTest::newRow("kluby") << 2 << "Zkratka" << QStringList{"CBR", "HOL", "CHO"};
        QTest::newRow("kluby k výběru")
            << 3 << "KlubText" << QStringList{"CBR Brno", "HOL Holešov", "CHO Chomutov"};
        QTest::newRow("disciplíny") << 4 << "StylZkratka" << QStringList{"Z", "VZ", "P", "VZ"};
        QTest::newRow("disciplíny text stylu")
            << 4 << "StylText" << QStringList{"znak", "volný způsob", "prsa", "volný způsob"};
        QTest::newRow("disciplíny k výběru")
            << 5 << "DiscLText"
            << QStringList{"50 znak", "100 volný způsob", "100 prsa", "4x50 volný způsob"};
    }
    void seznamy() {
        QFETCH(int, seznam);
        QFETCH(QString, pole);
        QFETCH(QStringList, ocekavane);
        TData& d = data();
        Fixture::pridejKategorii(d, "Chlapci", 1, 2000);
        Fixture::pridejKategorii(d, "Hoši", 1, 2001);
        // The removed rows are named so they would sort first, which makes any leak into a list
        // show at its head.
        const int odstranena = Fixture::pridejKategorii(d, "Aaa", 0, 0);
        Fixture::pridejKategorii(d, "Dorost", 4, 1995);
        Fixture::pridejKategorii(d, "Hoši", 2, 2002);
        odstran(d, "Kategorie", "Odstranena", odstranena);
        Fixture::pridejKlub(d, "CHO", "Chomutov");
        Fixture::pridejKlub(d, "HOL", "Holešov");
        odstran(d, "Kluby", "Odstranen", Fixture::pridejKlub(d, "AAA", "Pryč"));
        Fixture::pridejKlub(d, "CBR", "Brno");
        Fixture::pridejDisciplinu(d, 200, 1, 4);
        Fixture::pridejDisciplinu(d, 100, 3);
        Fixture::pridejDisciplinu(d, 100, 1);
        odstran(d, "Discipliny", "Odstranena", Fixture::pridejDisciplinu(d, 25, 1));
        Fixture::pridejDisciplinu(d, 50, 2);

        // The order here must match the seznam numbers used in the data rows.
        const Tvurce tvurci[] = {kategorie,    kategorieKVyberu, kluby,
                                 klubyKVyberu, discipliny,       disciplinyKVyberu};
        QObject vlastnik;
        Dotaz* q = tvurci[seznam](d.cestaObecne(), &vlastnik);
        // Each creator parents its query to the given owner, whose destruction at the end of the
        // slot frees the query.
        QCOMPARE(q->parent(), &vlastnik);
        QCOMPARE(sloupec(*q, pole), ocekavane);
    }

    // The club list fills the one-line address of each club.
    void adresaKlubu() {
        TData& d = data();
        const int klub = Fixture::pridejKlub(d, "CBR", "Brno");
        Dotaz::proved(d.cestaObecne(),
                      "UPDATE Kluby SET Ulice = 'Kounicova', Cislo = 12, Mesto = 'Brno', "
                      "PSC = 60200 WHERE ID = :id",
                      {{"id", klub}});
        Fixture::pridejKlub(d, "HOL", "Holešov");
        QObject vlastnik;
        Dotaz* q = kluby(d.cestaObecne(), &vlastnik);
        // Only the first club gets address fields; the second's one-line address is expected to be
        // empty.
        QCOMPARE(sloupec(*q, "Adresa"), (QStringList{"Kounicova 12, 60200 Brno", ""}));
    }

    // Each removal statement marks its row :ID removed, and that row only.
    void odstraneni_data() {
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("tabulka");
        QTest::addColumn<QString>("priznak");
        QTest::newRow("kategorie") << 0 << "Kategorie"
                                   << "Odstranena";
        QTest::newRow("disciplína") << 1 << "Discipliny"
                                    << "Odstranena";
        QTest::newRow("klub") << 2 << "Kluby"
                              << "Odstranen";
    }
    void odstraneni() {
        QFETCH(int, druh);
        QFETCH(QString, tabulka);
        QFETCH(QString, priznak);
        TData& d = data();
        QList<int> id;
        // Three rows are created and only the middle one is removed. This proves the statement
        // binds :ID and changes no neighbour. The disciplines get lengths 50, 100 and 150 so the
        // rows differ.
        for (int i = 0; i < 3; ++i) {
            if (druh == 0)
                id.append(Fixture::pridejKategorii(d, QStringLiteral("K%1").arg(i)));
            else if (druh == 1)
                id.append(Fixture::pridejDisciplinu(d, 50 * (i + 1), 1));
            else
                id.append(Fixture::pridejKlub(d, QStringLiteral("K%1").arg(i)));
        }
        const Tvurce tvurci[] = {odstraneniKategorie, odstraneniDiscipliny, odstraneniKlubu};
        QObject vlastnik;
        Dotaz* q = tvurci[druh](d.cestaObecne(), &vlastnik);
        q->nastavParametr("ID", id[1]);
        // proved() must report exactly one changed row.
        QCOMPARE(q->proved(), 1);
        QVERIFY(!odstranen(d, tabulka, priznak, id[0]));
        QVERIFY(odstranen(d, tabulka, priznak, id[1]));
        QVERIFY(!odstranen(d, tabulka, priznak, id[2]));
    }

    // A meet may name a removed club: its abbreviation is still found.
    void zkratkyVcetneOdstranenych() {
        TData& d = data();
        const int a = Fixture::pridejKlub(d, "CBR");
        const int b = Fixture::pridejKlub(d, "HOL");
        odstran(d, "Kluby", "Odstranen", b);
        // Keyed by ID, and the removed club b must still be present.
        const QHash<int, QString> ocekavane{{a, "CBR"}, {b, "HOL"}};
        QCOMPARE(zkratkyKlubu(d.cestaObecne()), ocekavane);
    }

    // The shipped strokes in ID order.
    void stylyPodleId() {
        // A fresh program already holds five strokes: VZ first, P third and PZ last.
        const QList<Styl> s = styly(data().cestaObecne());
        QCOMPARE(s.size(), 5);
        QCOMPARE(s.first(), (Styl{"VZ", "volný způsob"}));
        QCOMPARE(s.at(2), (Styl{"P", "prsa"}));
        QCOMPARE(s.last().zkratka, QStringLiteral("PZ"));
    }

    // Lookups by ID find removed rows too and nothing for an unknown ID.
    void hledaniPodleId() {
        TData& d = data();
        const int disc = Fixture::pridejDisciplinu(d, 200, 1, 0, "50;100;150");
        Dotaz::proved(d.cestaObecne(),
                      "UPDATE Discipliny SET PocetBodovanych = 2, Odstranena = 1 WHERE ID = :id",
                      {{"id", disc}});
        // The plan holds the split count (3), the number of scored splits (2) and the list. It is
        // still found after removal, while the next, unknown ID yields an empty result.
        QCOMPARE(planMezicasu(d.cestaObecne(), disc), (PlanMezicasu{3, 2, "50;100;150"}));
        QVERIFY(!planMezicasu(d.cestaObecne(), disc + 1));

        const int kat = Fixture::pridejKategorii(d, "Žáci", 4, 1998);
        odstran(d, "Kategorie", "Odstranena", kat);
        // For a removed category the lookup returns its kind (4) and year (1998).
        QCOMPARE(vekKategorie(d.cestaObecne(), kat), (VekKategorie{4, 1998}));
        QVERIFY(!vekKategorie(d.cestaObecne(), kat + 1));
    }
};

ZELVON_TEST_MAIN(TestSeznamyRegistru)
#include "test_seznamy_registru.moc"
