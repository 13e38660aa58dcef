/*
 * Builds one small meet in initTestCase and then checks the club and entry overviews and the
 * choice offers against it. The meet is made of Fixture rows plus direct SQL edits. Each report
 * case constructs a report on the shared TData, lays it out with sestav() and inspects the
 * resulting Dokument: its texts, bands, fonts, order and item rectangles, through the PomocSestav
 * helpers. Cases that add rows do so inside a Transakce they never confirm, so later cases see the
 * meet as built. The one exception is statistikaNaViceStranach, whose clubs are removed by a scope
 * guard instead. prazdnyZavod uses its own DocasnyProgram, so the empty meet never touches the
 * shared one.
 */
#include "Fixture.h"
#include "PomocSestav.h"
#include "TestProstredi.h"
#include "reports/NabidkaVyberu.h"
#include "reports/TQRDiscPrihl.h"
#include "reports/TQRKlubyPrihl.h"
#include "reports/TQRKlubyPrijati.h"
#include "reports/TQRKlubyVse.h"
#include "reports/TQRStatistika.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Verze.h"
#include "zavod/TData.h"

#include <QScopeGuard>
#include <QtTest>

using namespace PomocSestav;

// Registers Start as a metatype so that QList<TQRKlubyPrijati::Start> can serve as a QTest data
// column in textStartu_data.
Q_DECLARE_METATYPE(TQRKlubyPrijati::Start)

// The club and entry overviews and the offers of the choice dialogs on a small meet.
class TestPrehledy : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    // Points into m_program's data, so it is valid only between initTestCase and cleanupTestCase.
    TData* d = nullptr;

    // Clubs: KOM with an address, PRA without a name, SLA, ZAP with only withdrawn or
    // undrawn entries, ODS removed but with an accepted entry.
    // Events: 1 100 VZ Muži, 2 100 VZ Ženy, 3 4x100 VZ Muži, 4 100 VZ Masters,
    // 5 100 VZ Muži with a withdrawn entry only, 6 50 VZ Muži.
    void zalozZavod() {
        const int kom = Fixture::pridejKlub(*d, "KOM", "Kometa Brno");
        const int pra = Fixture::pridejKlub(*d, "PRA", "x");
        const int sla = Fixture::pridejKlub(*d, "SLA", "Slavia Praha");
        const int zap = Fixture::pridejKlub(*d, "ZAP", "Zapomnětlivci");
        const int ods = Fixture::pridejKlub(*d, "ODS", "Odstraněný klub");
        // The name is blanked after insertion, so the directory must print PRA's header as the
        // abbreviation alone, without " - ".
        Dotaz::proved(d->cestaObecne(), "UPDATE Kluby SET Nazev = '' WHERE ID = :id",
                      {{"id", pra}});
        // ODS is flagged removed rather than deleted. It drops out of the directory but still
        // shows wherever accepted entries are counted.
        Dotaz::proved(d->cestaObecne(), "UPDATE Kluby SET Odstranen = 1 WHERE ID = :id",
                      {{"id", ods}});
        // Only KOM gets address and contact fields. adresarKlubu expects street and number,
        // postcode and town joined as "Kounicova 12, 60200 Brno".
        Dotaz::proved(d->cestaObecne(),
                      "UPDATE Kluby SET Ulice = 'Kounicova', Cislo = 12, Mesto = 'Brno', "
                      "PSC = 60200, KontaktOsoba = 'Josef Trenér', Telefon1 = '541 000 111', "
                      "Telefon2 = '602 000 222', Email = 'kometa@example.cz', Fax = '541 000 "
                      "112', Poznamka = 'Bazén za Lužánkami' WHERE ID = :id",
                      {{"id", kom}});
        // nabidkaKategorii expects these three to carry ids 1, 2 and 3 in this order of creation.
        const int muzi = Fixture::pridejKategorii(*d, "Muži", 1, 1990, "M");
        const int zeny = Fixture::pridejKategorii(*d, "Ženy", 1, 1990, "Z");
        const int masters = Fixture::pridejKategorii(*d, "Masters", 1, 1960, "V");
        const int vz = Fixture::pridejDisciplinu(*d, 100, 1);
        // The trailing 4 makes this a relay discipline; it is printed as "4x100 VZ" rather than
        // "400 VZ".
        const int stafeta = Fixture::pridejDisciplinu(*d, 400, 1, 4);
        const int vz50 = Fixture::pridejDisciplinu(*d, 50, 1);
        Fixture::zalozZavod(*d, "Velká cena");
        // Events and entries are written in one transaction on the meet's path and kept only by
        // potvrd at its end.
        Transakce t(d->cestaZavodu());
        // Events take the numbers 1 to 6 in this order, and the checks below name them by number.
        // Event 5 repeats event 1's discipline and category.
        Fixture::pridejUdalost(*d, vz, muzi);
        Fixture::pridejUdalost(*d, vz, zeny);
        Fixture::pridejUdalost(*d, stafeta, muzi);
        Fixture::pridejUdalost(*d, vz, masters);
        Fixture::pridejUdalost(*d, vz, muzi);
        Fixture::pridejUdalost(*d, vz50, muzi);

        // Every entry gets entry time 60, then its draw status, heat and lane. Here "Z" is
        // accepted, "N" a reserve place, "*" undrawn and "O" withdrawn.
        auto prihlaska = [&](int udalost, int klub, const QString& p, const QString& j,
                             const QString& r, const QString& status, int rozpl = 0,
                             int draha = 0) {
            const int id = Fixture::pridejPrihlasku(*d, udalost, klub, p, j, r, 60);
            nastavLos(*d, id, status, rozpl, draha);
            return id;
        };
        prihlaska(1, kom, "Novák", "Jan", "1990", "Z", 1, 4);
        prihlaska(6, kom, "Novák", "Jan", "1990", "N");
        // With events 1 and 6 above, this gives Novák two accepted starts and one reserve, printed
        // as "1(1/4), 4(1/3), 6(n)".
        m_mastersNovak = prihlaska(4, kom, "Novák", "Jan", "1990", "Z", 1, 3);
        m_novakova = prihlaska(2, kom, "Nováková", "Eva", "1992", "Z", 2, 5);
        // A relay stores its four members as semicolon-separated surnames, first names and years
        // in the single-swimmer fields.
        m_stafeta = prihlaska(3, kom, "Novák;Horák;Beneš;Král", "Jan;Martin;Pavel;Jiří",
                              "1990;1989;1986;1988", "Z", 1, 4);
        // Same name and year as KOM's Novák, but under another club. The overviews must keep them
        // apart per club.
        prihlaska(1, sla, "Novák", "Jan", "1990", "Z", 1, 5);
        prihlaska(2, sla, "Svobodová", "Jana", "1991", "*");
        prihlaska(5, zap, "Zapomenutý", "Petr", "1990", "O");
        prihlaska(1, zap, "Zapomenutý", "Petr", "1990", "*");
        prihlaska(1, ods, "Starý", "Karel", "1985", "Z", 1, 6);
        t.potvrd();
    }
    // Kept so that nabidkaDisciplin can record results on exactly these accepted entries.
    int m_mastersNovak = 0, m_novakova = 0, m_stafeta = 0;

private slots:
    void initTestCase() {
        m_program = std::make_unique<DocasnyProgram>();
        d = &m_program->data();
        zalozZavod();
    }
    void cleanupTestCase() { m_program.reset(); }

    void adresarKlubu() {
        TQRKlubyVse r(*d);
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Adresář klubů"));
        QCOMPARE(textyPasu(dok, "Titulek"), QStringList{"Adresář klubů"});
        // The directory's title is its own name only; the meet's name must not appear.
        QVERIFY(!najdi(dok, "Velká cena"));
        const Polozka* titul = najdi(dok, "Adresář klubů");
        QVERIFY(titul->pismo.tucne && titul->pismo.kurziva);
        // Clubs not removed, by abbreviation; an empty name gives the abbreviation alone.
        const QStringList hlavicky = {"KOM - Kometa Brno", "PRA", "SLA - Slavia Praha",
                                      "ZAP - Zapomnětlivci"};
        // Each header must stand after the previous one, which proves the order by abbreviation.
        int predchozi = -1;
        for (const QString& h : hlavicky) {
            QVERIFY2(najdi(dok, h), qPrintable(h));
            QVERIFY(najdi(dok, h)->pismo.podtrzene);
            QVERIFY(poradi(dok, h) > predchozi);
            predchozi = poradi(dok, h);
        }
        QVERIFY(!najdi(dok, "ODS - Odstraněný klub"));
        const QStringList texty = dok.texty();
        const int k = texty.indexOf("KOM - Kometa Brno");
        // The 14 texts right after KOM's header are seven label/value pairs, in this fixed order.
        QCOMPARE(texty.mid(k + 1, 14),
                 (QStringList{"Adresa:", "Kounicova 12, 60200 Brno", "Kontakt:", "Josef Trenér",
                              "Telefon 1:", "541 000 111", "Telefon 2:", "602 000 222",
                              "E-mail:", "kometa@example.cz", "Fax:", "541 000 112",
                              "Pozn.:", "Bazén za Lužánkami"}));
        QCOMPARE(dok.strany.last().textyPasu("Paticka").first(), TextPaticky());
    }

    // Two columns: a long directory fills the left column, then the right one, and a club's
    // block is never split.
    void adresarVeDvouSloupcich() {
        // Opened on the register's path and never confirmed, so the 40 extra clubs are gone for
        // the later cases. Zero-padded names keep X00 to X39 in sort order.
        Transakce t(d->cestaObecne());
        for (int i = 0; i < 40; ++i)
            Fixture::pridejKlub(*d, QString("X%1").arg(i, 2, 10, QChar('0')), "Klub");
        const Dokument dok = TQRKlubyVse(*d).sestav();
        QVERIFY(dok.strany.size() >= 2);
        // An x under 20 is taken as the left column, and one over 100 on the first page as the
        // right.
        QVERIFY(najdi(dok, "X00 - Klub")->obdelnik.left() < 20);
        bool vpravo = false;
        for (const Polozka& p : dok.strany[0].polozky)
            vpravo |= p.pas == "Detail" && p.obdelnik.left() > 100;
        QVERIFY(vpravo);
        for (const Strana& s : dok.strany)
            QCOMPARE(s.textyPasu("Paticka").first(), TextPaticky());
    }

    void zucastneneKluby() {
        const Dokument dok = TQRKlubyPrihl(*d).sestav();
        QCOMPARE(dok.nazev, QString("Seznam zúčastněných klubů"));
        QCOMPARE(textyPasu(dok, "Titulek"),
                 (QStringList{"Velká cena", "Seznam zúčastněných klubů", "17.09. - 19.09.2002"}));
        // Clubs with an accepted entry, removed ones included; ZAP has none.
        QCOMPARE(textyPasu(dok, "Detail"),
                 (QStringList{"1.", "KOM", "Kometa Brno", "2.", "ODS", "Odstraněný klub", "3.",
                              "SLA", "Slavia Praha"}));
        QCOMPARE(dok.strany.last().textyPasu("Paticka").first(), TextPaticky());
    }

    void textStartu_data() {
        QTest::addColumn<QList<TQRKlubyPrijati::Start>>("starty");
        QTest::addColumn<QString>("text");
        // Each Start renders as event(heat/lane), or event(n) when its flag is set. Entries are
        // joined by ", " in the given order, an empty list gives an empty text, and an unseeded
        // start still prints 0/0.
        QTest::newRow("none") << QList<TQRKlubyPrijati::Start>{} << "";
        QTest::newRow("accepted and reserve")
            << QList<TQRKlubyPrijati::Start>{{3, 1, 4, false}, {7, 2, 5, false}, {5, 0, 0, true}}
            << "3(1/4), 7(2/5), 5(n)";
        QTest::newRow("not seeded") << QList<TQRKlubyPrijati::Start>{{2, 0, 0, false}} << "2(0/0)";
    }
    void textStartu() {
        QFETCH(QList<TQRKlubyPrijati::Start>, starty);
        QFETCH(QString, text);
        QCOMPARE(TQRKlubyPrijati::textStartu(starty), text);
    }

    void prijatiPodleKlubu() {
        const Dokument dok = TQRKlubyPrijati(*d).sestav();
        QCOMPARE(dok.nazev, QString("Seznam přijatých - podle klubů"));
        for (const Strana& s : dok.strany)
            QCOMPARE(s.textyPasu("Zahlavi").mid(0, 2),
                     (QStringList{"Velká cena", "Seznam přijatých plavců"}));
        // One group per club with an accepted entry. ZAP, whose entries are withdrawn or undrawn,
        // gets none.
        QCOMPARE(textyPasu(dok, "Skupina"),
                 (QStringList{"KOM - Kometa Brno", "ODS - Odstraněný klub", "SLA - Slavia Praha"}));
        QVERIFY(najdi(dok, "KOM - Kometa Brno")->pismo.tucne);
        // Accepted starts before reserve places, each by event number.
        QCOMPARE(radek(dok, "Novák Jan(1990) :"),
                 (QStringList{"Novák Jan(1990) :", "1(1/4), 4(1/3), 6(n)"}));
        QCOMPARE(radek(dok, "Nováková Eva(1992) :").last(), QString("2(2/5)"));
        // The same name and year in two clubs: once under each club.
        QCOMPARE(dok.texty().count("Novák Jan(1990) :"), 2);
        // The second occurrence of the shared name must fall under SLA's header.
        QVERIFY(poradi(dok, "SLA - Slavia Praha") <
                int(dok.texty().lastIndexOf("Novák Jan(1990) :")));
        QVERIFY(!najdi(dok, "Svobodová Jana(1991) :"));
        QVERIFY(!najdi(dok, "Zapomenutý Petr(1990) :"));
        // A legend closes every club.
        QCOMPARE(textyPasu(dok, "Legenda").size(), 3);
        QVERIFY(textyPasu(dok, "Legenda").first().startsWith("Vysvětlivky: přijatí - 1(2/3)"));
        QVERIFY(poradi(dok, "Nováková Eva(1992) :") < poradi(dok, textyPasu(dok, "Legenda")[0]));
    }

    void statistika() {
        TQRStatistika r(*d);
        const QList<TQRStatistika::Klub> kluby = r.kluby();
        QCOMPARE(kluby.size(), 4);
        // Entered: swimmers M, Z, sum; starts M, Z, sum; accepted likewise. The relay is one
        // start and one swimmer; the masters event counts in neither column.
        const QList<TQRStatistika::Radek> ocekavane = {
            {2, 1, 3, 3, 1, 4, 2, 1, 3, 2, 1, 3}, // KOM
            {1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1}, // ODS
            {1, 1, 2, 1, 1, 2, 1, 0, 1, 1, 0, 1}, // SLA
            {1, 0, 1, 2, 0, 2, 0, 0, 0, 0, 0, 0}, // ZAP: withdrawn and undrawn are entered
        };
        QStringList zkratky;
        for (int i = 0; i < kluby.size(); ++i) {
            zkratky << kluby[i].zkratka;
            QCOMPARE(kluby[i].cisla, ocekavane[i]);
        }
        QCOMPARE(zkratky, (QStringList{"KOM", "ODS", "SLA", "ZAP"}));

        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Přehled o přihláškách podle klubů"));
        const QStringList titul = textyPasu(dok, "Titulek");
        QCOMPARE(titul.mid(0, 2), (QStringList{"Velká cena", "Přehled o přihláškách podle klubů"}));
        for (const char* t :
             {"P  ř  i  h  l  á  š  e  n  o", "P  ř  i  j  a  t  o", "Z á v o d n í k ů",
              "S t a r t ů", "K l u b", "Muži", "Ženy", "Celkem"})
            QVERIFY2(titul.contains(t), t);
        // Muži and Ženy head a pair of columns under each of the four column groups, so four Muži
        // titles.
        QCOMPARE(titul.count("Muži"), 4);
        // The first page carries the title band in place of the repeated header.
        QVERIFY(dok.strany[0].textyPasu("Zahlavi").isEmpty());
        QCOMPARE(radek(dok, "KOM"), (QStringList{"1.", "KOM", "2", "1", "3", "3", "1", "4", "2",
                                                 "1", "3", "2", "1", "3"}));
        // Column sums of the four club rows, e.g. swimmers M 2+1+1+1=5 and starts M 3+1+1+2=7.
        QCOMPARE(radek(dok, "Celkem :"), (QStringList{"Celkem :", "5", "2", "7", "7", "2", "9", "4",
                                                      "1", "5", "4", "1", "5"}));
        QVERIFY(najdi(dok, "Celkem :")->pismo.tucne);
    }

    // Later pages repeat the column headings with "Klub" in place of "K l u b".
    void statistikaNaViceStranach() {
        // The clubs go into the register before the meet's transaction, which holds the
        // register too while it lasts, and out of it again afterwards; the entries go with
        // the transaction that is never committed.
        QList<int> kluby;
        // Runs on every exit from the case, including a failed QCOMPARE. Because it is declared
        // before t, t is destroyed first, so the clubs are deleted after the meet's transaction
        // ends.
        const auto odstranKluby = qScopeGuard([&] {
            for (const int id : kluby)
                Dotaz::proved(d->cestaObecne(), "DELETE FROM Kluby WHERE ID = :id", {{"id", id}});
        });
        for (int i = 0; i < 70; ++i)
            kluby << Fixture::pridejKlub(*d, QString("K%1").arg(i));
        Transakce t(d->cestaZavodu());
        for (const int klub : kluby)
            Fixture::pridejPrihlasku(*d, 1, klub, "A", "B", "1990");
        const Dokument dok = TQRStatistika(*d).sestav();
        QVERIFY(dok.strany.size() >= 2);
        for (int s = 1; s < dok.strany.size(); ++s) {
            QVERIFY(dok.strany[s].textyPasu("Zahlavi").contains("Klub"));
            QVERIFY(dok.strany[s].textyPasu("Titulek").isEmpty());
        }
        QCOMPARE(dok.strany.last().textyPasu("Souhrn").first(), QString("Celkem :"));
        QCOMPARE(dok.strany.last().textyPasu("Paticka").first(), TextPaticky());
    }

    void prihlaskyPodleDisciplin() {
        const Dokument dok = TQRDiscPrihl(*d).sestav();
        QCOMPARE(textyPasu(dok, "Titulek"),
                 (QStringList{"Velká cena", "Přehled o přihláškách podle disciplín",
                              "17.09. - 19.09.2002", "Č.d.", "Název", "Počet přihlášených",
                              "Počet přijatých"}));
        QVERIFY(najdi(dok, "Č.d.")->pismo.tucne);
        // Event 1 holds entries from KOM, SLA, ODS and ZAP's undrawn one, so 4 entered and 3
        // accepted.
        QCOMPARE(radek(dok, "1."), (QStringList{"1.", "100 VZ Muži", "4", "3"}));
        QCOMPARE(radek(dok, "3."), (QStringList{"3.", "4x100 VZ Muži", "1", "1"}));
        QCOMPARE(radek(dok, "4."), (QStringList{"4.", "100 VZ Masters", "1", "1"}));
        // Only withdrawn entries: counted, none accepted.
        QCOMPARE(radek(dok, "5."), (QStringList{"5.", "100 VZ Muži", "1", "0"}));
        // Entered are 4+2+1+1+1+1=10 over events 1 to 6. Accepted are 3+1+1+1+0+0=6, since event 6
        // holds only a reserve.
        QCOMPARE(radek(dok, "Celkem :"), (QStringList{"Celkem :", "10", "6"}));
        QCOMPARE(dok.strany.last().textyPasu("Paticka").first(), TextPaticky());
    }

    void nabidkaDisciplin() {
        auto texty = [](const QList<PolozkaVyberu>& polozky) {
            QStringList t;
            for (const PolozkaVyberu& p : polozky)
                t << QString::number(p.id) + "|" + p.text;
            return t;
        };
        // Items render as "id|text". Event 5, holding only a withdrawn entry, is left out.
        QCOMPARE(texty(NabidkaDisciplin(*d, DruhDisciplin::Rozlosovane)),
                 (QStringList{"1|1. 100 VZ Muži", "2|2. 100 VZ Ženy", "3|3. 4x100 VZ Muži",
                              "4|4. 100 VZ Masters", "6|6. 50 VZ Muži"}));
        QVERIFY(NabidkaDisciplin(*d, DruhDisciplin::Odplavane).isEmpty());
        // Results for every accepted entry of events 2 (a disqualification), 3 and 4.
        Transakce t(d->cestaZavodu());
        // Left uncommitted, like the other edits here, so the results vanish when t is destroyed.
        nastavVysledek(*d, m_novakova, -2);
        nastavVysledek(*d, m_stafeta, 345.5);
        nastavVysledek(*d, m_mastersNovak, 59.9);
        // Events 1 and 6 stay out because their accepted entries have no result. Event 2 is in
        // although its undrawn entry has none.
        QCOMPARE(texty(NabidkaDisciplin(*d, DruhDisciplin::Odplavane)),
                 (QStringList{"2|2. 100 VZ Ženy", "3|3. 4x100 VZ Muži", "4|4. 100 VZ Masters"}));
    }

    void nabidkaKategorii() {
        QStringList t;
        for (const PolozkaVyberu& p : NabidkaKategorii(*d))
            t << QString::number(p.id) + "|" + p.text;
        // Sorted by name, while the ids keep their creation order.
        QCOMPARE(t, (QStringList{"3|Masters 1960", "1|Muži 1990", "2|Ženy 1990"}));
    }

    void prazdnyZavod() {
        // A fresh program, so the shared meet stays untouched. Each overview must still give one
        // page with the meet's name and the footer.
        DocasnyProgram program;
        TData& prazdna = program.data();
        Fixture::zalozZavod(prazdna, "Prázdné závody");
        for (const Dokument& dok :
             {TQRKlubyPrihl(prazdna).sestav(), TQRKlubyPrijati(prazdna).sestav(),
              TQRStatistika(prazdna).sestav(), TQRDiscPrihl(prazdna).sestav()}) {
            QCOMPARE(dok.strany.size(), 1);
            QVERIFY(dok.texty().contains("Prázdné závody"));
            QCOMPARE(dok.strany[0].textyPasu("Paticka").first(), TextPaticky());
        }
        QVERIFY(NabidkaDisciplin(prazdna, DruhDisciplin::Rozlosovane).isEmpty());
        QVERIFY(NabidkaKategorii(prazdna).isEmpty());
    }
};

ZELVON_TEST_MAIN(TestPrehledy)
#include "test_prehledy.moc"
