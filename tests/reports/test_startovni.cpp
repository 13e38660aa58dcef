#include "Fixture.h"
#include "PomocSestav.h"
#include "TestProstredi.h"
#include "entries/RepozitarPrihlasek.h"
#include "programme/UlozeniCasti.h"
#include "reports/Pas.h"
#include "reports/TQRKonecRozl.h"
#include "reports/TQRPredbRozl.h"
#include "reports/TQRRozpisDisc.h"
#include "reports/TQRStartListky.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Hodiny.h"
#include "store/Verze.h"
#include "zavod/TData.h"

#include <QtTest>

using namespace PomocSestav;

// The start lists, the start cards and the printed schedule on a small drawn meet.
class TestStartovni : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    std::unique_ptr<ZachytZpravy> m_zpravy;
    std::unique_ptr<PevneHodiny> m_hodiny;
    TData* d = nullptr;
    int kom = 0, sla = 0;

    // 1: 100 VZ Muži, 5 accepted in heat 1 (lanes 2-6 of 8) and in heat 2, 2 reserves.
    // 2: 200 P Ženy, accepted only. 3: 4x100 VZ Muži relays, one malformed.
    // 4: left out, with accepted entries. 5: 100 VZ Ženy, accepted but not seeded.
    void zalozZavod() {
        kom = Fixture::pridejKlub(*d, "KOM", "Kometa Brno");
        sla = Fixture::pridejKlub(*d, "SLA", "Slavia Praha");
        const int muzi = Fixture::pridejKategorii(*d, "Muži", 1, 1990, "M");
        const int zeny = Fixture::pridejKategorii(*d, "Ženy", 1, 1990, "Z");
        const int vz = Fixture::pridejDisciplinu(*d, 100, 1);
        const int p200 = Fixture::pridejDisciplinu(*d, 200, 3);
        const int stafeta = Fixture::pridejDisciplinu(*d, 400, 1, 4);
        Fixture::zalozZavod(*d, "Velká cena");
        Transakce t(d->cestaZavodu());
        Fixture::pridejUdalost(*d, vz, muzi);
        Fixture::pridejUdalost(*d, p200, zeny);
        Fixture::pridejUdalost(*d, stafeta, muzi);
        Fixture::Udalost vynechana;
        vynechana.disciplinaId = vz;
        vynechana.kategorieId = zeny;
        vynechana.vynechat = true;
        Fixture::pridejUdalost(*d, vynechana);
        Fixture::pridejUdalost(*d, vz, zeny);

        // Event 1, heat 2 full (lanes 1-8 from the fastest), heat 1 lanes 2-6.
        for (int i = 0; i < 8; ++i) {
            const int id = Fixture::pridejPrihlasku(
                *d, 1, i % 2 ? sla : kom, QString("Rychlý%1").arg(i), "Jan", "1990", 50 + i);
            nastavLos(*d, id, "Z", 2, i + 1);
        }
        const QStringList pomali = {"Pomalý", "Líný", "Šnek", "Želva", "Kámen"};
        for (int i = 0; i < pomali.size(); ++i) {
            const int id = Fixture::pridejPrihlasku(*d, 1, kom, pomali[i], "Petr", "1991", 100 + i);
            nastavLos(*d, id, "Z", 1, 2 + i);
        }
        nastavLos(*d, Fixture::pridejPrihlasku(*d, 1, sla, "Náhradník", "Druhý", "1992", 130), "N");
        nastavLos(*d, Fixture::pridejPrihlasku(*d, 1, kom, "Náhradník", "První", "1992", 120), "N");
        Fixture::pridejPrihlasku(*d, 1, kom, "Nevylosovaný", "Karel", "1990", 99); // "*"

        nastavLos(*d, Fixture::pridejPrihlasku(*d, 2, sla, "Plavkyně", "Eva", "1995", 250), "Z", 1,
                  4);

        nastavLos(*d,
                  Fixture::pridejPrihlasku(*d, 3, kom, "Novák;Horák;Beneš;Král",
                                           "Jan;Martin;Pavel;Jiří", "1985;1989;1986;1988", 341.2),
                  "Z", 1, 4);
        nastavLos(*d,
                  Fixture::pridejPrihlasku(*d, 3, sla, "Dvořák;Chalupa;Fiala", "Petr;Karel;Ondřej",
                                           "1987;1984;1985;1986", 338.75),
                  "Z", 1, 5);

        nastavLos(*d, Fixture::pridejPrihlasku(*d, 4, kom, "Vynechaný", "Jan", "1990", 60), "Z", 1,
                  4);
        nastavLos(*d, Fixture::pridejPrihlasku(*d, 5, sla, "Nenasazená", "Olga", "1993", 70), "Z");
        t.potvrd();
    }

private slots:
    // One meet for all cases; a case that adds rows does so in a transaction it never
    // confirms, so the next case sees the meet unchanged.
    void initTestCase() {
        m_program = std::make_unique<DocasnyProgram>();
        m_hodiny = std::make_unique<PevneHodiny>(QDateTime(QDate(2002, 9, 17), QTime(9, 30)));
        d = &m_program->data();
        zalozZavod();
    }
    void cleanupTestCase() {
        m_hodiny.reset();
        m_program.reset();
    }
    void init() { m_zpravy = std::make_unique<ZachytZpravy>(); }
    void cleanup() { m_zpravy.reset(); }

    void predbeznaListina() {
        TQRPredbRozl r(*d);
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Rozlosování"));
        QCOMPARE(textyPasu(dok, "Titulek"),
                 (QStringList{"Velká cena", "Předběžná startovní listina", "17.09. - 19.09.2002"}));
        QCOMPARE(najdi(dok, "Velká cena")->pismo.body, 16.0);
        // Every drawn event not left out, in order; event 5 has accepted swimmers.
        QCOMPARE(
            textyPasu(dok, "Skupina").filter(". "),
            (QStringList{"1. 100 VZ Muži", "2. 200 P Ženy", "3. 4x100 VZ Muži", "5. 100 VZ Ženy"}));
        QVERIFY(!najdi(dok, "Vynechaný Jan"));
        QVERIFY(!najdi(dok, "Nevylosovaný Karel"));
        // Accepted by entry time with heat and lane; the columns in order.
        QCOMPARE(radek(dok, "Rychlý0 Jan"),
                 (QStringList{"1.", "Rychlý0 Jan", "1990", "KOM", "50,00", "2", "1"}));
        QCOMPARE(radek(dok, "Kámen Petr"),
                 (QStringList{"13.", "Kámen Petr", "1991", "KOM", "1:04,00", "1", "6"}));
        // Reserves by entry time, numbered from 1 again, without heat and lane.
        QCOMPARE(radek(dok, "Náhradník První"),
                 (QStringList{"1.", "Náhradník První", "1992", "KOM", "1:20,00"}));
        QCOMPARE(radek(dok, "Náhradník Druhý").first(), QString("2."));
        QVERIFY(poradi(dok, "Kámen Petr") < poradi(dok, "Náhradník První"));
        // Event 1 closes both lists with a line, event 2 (no reserves) only its one list;
        // 4 events with accepted lists and one list of reserves make 5 lines.
        QCOMPARE(pocetPolozek(dok, Polozka::Cara, "Cara"), 5);
        // Column titles and the dash-dotted line under each event.
        QCOMPARE(radek(dok, "1. 100 VZ Muži"),
                 (QStringList{"1. 100 VZ Muži", "Rozplavba", "Dráha"}));
        QCOMPARE(najdi(dok, "1. 100 VZ Muži")->pismo.tucne, true);
        QCOMPARE(najdi(dok, "Rychlý0 Jan")->pismo.body, 8.0);
        // The footer on the last page.
        QCOMPARE(dok.strany.last().textyPasu("Paticka"),
                 (QStringList{TextPaticky(), "17.09.2002 9:30:00"}));
    }

    // A relay prints its members with their years and no year column; a malformed one
    // prints the fallback text and its document carries the warning each time it is laid out.
    void stafety() {
        TQRPredbRozl r(*d);
        const Dokument dok = r.sestav();
        const QString stafeta =
            "Novák Jan (1985), Horák Martin (1989), Beneš Pavel (1986), Král Jiří (1988)";
        const QStringList radekStafety = radek(dok, stafeta);
        QCOMPARE(radekStafety.size(), 7);
        QCOMPARE(radekStafety[2], QString());  // no year
        QVERIFY(najdi(dok, stafeta)->zalomit); // too long for one line: wraps
        const QString chybna = "Dvořák;Chalupa;Fiala; Petr;Karel;Ondřej; 1987;1984;1985;1986";
        QVERIFY(najdi(dok, chybna));
        QCOMPARE(radek(dok, chybna)[2], QString());
        QCOMPARE(dok.upozorneni, QStringList{ChybaJmenPlavce});
        QCOMPARE(m_zpravy->texty(), QStringList());

        TQRKonecRozl k(*d, {3});
        const Dokument konecna = k.sestav();
        QVERIFY(najdi(konecna, stafeta));
        QVERIFY(najdi(konecna, chybna));
        QCOMPARE(konecna.upozorneni, QStringList{ChybaJmenPlavce});
        QCOMPARE(m_zpravy->texty(), QStringList());
    }

    void konecnaListina() {
        TQRKonecRozl r(*d, {1, 2, 4, 5});
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Rozlosování"));
        QCOMPARE(textyPasu(dok, "Zahlavi").mid(0, 2), (QStringList{"Velká cena", "Rozlosování"}));
        QVERIFY(najdi(dok, "Velká cena")->pismo.tucne);
        // Chosen events only, the left-out one never.
        QCOMPARE(textyPasu(dok, "Skupina"),
                 (QStringList{"1. 100 VZ Muži", "2. 200 P Ženy", "5. 100 VZ Ženy"}));
        // Heats from the first; the last heat's lanes 2 to 6 in lane order.
        QCOMPARE(textyPasu(dok, "Rozplavba"),
                 (QStringList{"1. rozplavba", "2. rozplavba", "1. rozplavba", "0. rozplavba"}));
        QCOMPARE(radek(dok, "Pomalý Petr"),
                 (QStringList{"2.", "Pomalý Petr", "1991", "KOM", "1:00,00"}));
        QCOMPARE(radek(dok, "Kámen Petr").first(), QString("6."));
        QVERIFY(poradi(dok, "1. rozplavba") < poradi(dok, "Pomalý Petr"));
        QVERIFY(poradi(dok, "Kámen Petr") < poradi(dok, "2. rozplavba"));
        // The empty lane 1 of heat 1 is not printed.
        QCOMPARE(dok.texty()[poradi(dok, "1. rozplavba") + 1], QString("2."));
        // Reserves and entries not drawn are not in the final list.
        QVERIFY(!najdi(dok, "Náhradník První"));
        QVERIFY(!najdi(dok, "Nevylosovaný Karel"));
        // Selected but not seeded: under "0. rozplavba".
        QVERIFY(poradi(dok, "0. rozplavba") < poradi(dok, "Nenasazená Olga"));
        QCOMPARE(radek(dok, "Nenasazená Olga").first(), QString("0."));
        QCOMPARE(dok.strany.last().textyPasu("Paticka").first(), TextPaticky());
    }

    // An entry without a time prints "bez času" as the entry editor shows it; a swimmer
    // withdrawn after the draw leaves his lane empty in the printed heat.
    void bezCasuAPrazdnaDraha() {
        Transakce t(d->cestaZavodu());
        const int bezCasu = Fixture::pridejPrihlasku(*d, 1, sla, "Bezčasový", "Jan", "1990", 0);
        nastavLos(*d, bezCasu, "Z", 1, 7);
        const int snek =
            Dotaz::hodnota(d->cestaZavodu(), "SELECT ID FROM Prihlasky WHERE Prijmeni = 'Šnek'")
                .toInt();
        QVERIFY(RepozitarPrihlasek(d->cestaZavodu()).odhlas(snek));

        const Dokument dok = TQRKonecRozl(*d, {1}).sestav();
        QCOMPARE(radek(dok, "Bezčasový Jan"),
                 (QStringList{"7.", "Bezčasový Jan", "1990", "SLA", "bez času"}));
        QVERIFY(!najdi(dok, "Šnek Petr"));
        QVERIFY(!najdi(dok, "0,00"));
        // Lane 4 of heat 1 stands between lanes 3 and 5 with nothing in it.
        const QStringList texty = dok.texty();
        const int lany = poradi(dok, "Líný Petr");
        QCOMPARE(texty.mid(lany - 1, 7),
                 (QStringList{"3.", "Líný Petr", "1991", "KOM", "1:01,00", "4.", "5."}));
        QCOMPARE(radek(dok, "Želva Petr").first(), QString("5."));
        // The full heat 2 and the lanes outside heat 1's swimmers gain no empty lanes.
        QCOMPARE(texty.count("1."), 1);
        QCOMPARE(texty.count("8."), 1);

        const Dokument predbezna = TQRPredbRozl(*d).sestav();
        QCOMPARE(radek(predbezna, "Bezčasový Jan").mid(1, 4),
                 (QStringList{"Bezčasový Jan", "1990", "SLA", "bez času"}));
        QVERIFY(!najdi(predbezna, "0,00"));
    }

    // A long list runs down the left column, then the right one, then the next page, with
    // the header and footer on every page and no heat heading alone at a column's end.
    void konecnaListinaNaViceStranach() {
        Transakce t(d->cestaZavodu());
        for (int h = 3; h <= 30; ++h)
            for (int l = 1; l <= 8; ++l)
                nastavLos(*d,
                          Fixture::pridejPrihlasku(*d, 1, kom, QString("P%1_%2").arg(h).arg(l), "X",
                                                   "1990", 60),
                          "Z", h, l);
        TQRKonecRozl r(*d, {1});
        const Dokument dok = r.sestav();
        QVERIFY(dok.strany.size() >= 2);
        for (const Strana& s : dok.strany) {
            QCOMPARE(s.textyPasu("Zahlavi").mid(0, 2), (QStringList{"Velká cena", "Rozlosování"}));
            QCOMPARE(s.textyPasu("Paticka").first(), TextPaticky());
        }
        int strana = -1;
        const Polozka* vlevo = najdi(dok, "P3_1 X", &strana);
        QCOMPARE(vlevo->obdelnik.left() < 100, true);
        bool pravySloupec = false;
        for (const Polozka& p : dok.strany[0].polozky)
            pravySloupec |= p.pas == "Detail" && p.obdelnik.left() > 100;
        QVERIFY(pravySloupec);
        // No band is split: all items of a band stand on one page inside the margins.
        QHash<int, int> stranaPasu;
        for (int s = 0; s < dok.strany.size(); ++s)
            for (const Polozka& p : dok.strany[s].polozky) {
                QCOMPARE(stranaPasu.value(p.cisloPasu, s), s);
                stranaPasu.insert(p.cisloPasu, s);
                QVERIFY(p.obdelnik.bottom() <= 287 + 1e-6);
            }
        // Every column after the first opens with the event's heading marked as continued.
        int sloupcu = 0, pokracovani = 0;
        for (int s = 0; s < dok.strany.size(); ++s)
            for (const bool levy : {true, false}) {
                const Polozka* prvni = nullptr;
                for (const Polozka& p : dok.strany[s].polozky) {
                    if (p.pas != "Skupina" && p.pas != "Rozplavba" && p.pas != "Detail")
                        continue;
                    if (p.druh != Polozka::Text || (p.obdelnik.left() < 100) != levy)
                        continue;
                    if (!prvni || p.obdelnik.top() < prvni->obdelnik.top())
                        prvni = &p;
                    pokracovani += p.text.endsWith("(pokračování)");
                }
                if (!prvni)
                    continue;
                QCOMPARE(prvni->text, QString(sloupcu++ == 0 ? "1. 100 VZ Muži"
                                                             : "1. 100 VZ Muži (pokračování)"));
            }
        QVERIFY(sloupcu >= 3);
        QCOMPARE(pokracovani, sloupcu - 1);
        // Each heat heading is followed on its page and column by its first lane.
        for (int s = 0; s < dok.strany.size(); ++s) {
            const QList<Polozka>& pol = dok.strany[s].polozky;
            for (int i = 0; i < pol.size(); ++i)
                if (pol[i].pas == "Rozplavba") {
                    QVERIFY(i + 1 < pol.size());
                    QCOMPARE(pol[i + 1].pas, QString("Detail"));
                    QCOMPARE(pol[i + 1].obdelnik.left() > 100, pol[i].obdelnik.left() > 100);
                }
        }
    }

    void startovniListky() {
        TQRStartListky r(*d, {1, 3, 5});
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Startovní lístky"));
        QCOMPARE(dok.zoom, 0.8);
        // 13 seeded swimmers of event 1 and 2 relays; event 5 is not seeded.
        int listku = 0;
        for (const Strana& s : dok.strany)
            for (const Polozka& p : s.polozky)
                if (p.druh == Polozka::Ramecek) {
                    ++listku;
                    QCOMPARE(p.obdelnik.width(), 92.6);
                    QCOMPARE(p.obdelnik.height(), 63.5);
                }
        QCOMPARE(listku, 15);
        QCOMPARE(dok.strany.size(), 2); // eight cards per page
        QVERIFY(!najdi(dok, "Nenasazená"));
        QVERIFY(!najdi(dok, "Náhradník"));
        QVERIFY(textyPasu(dok, "Paticka").isEmpty());
        QVERIFY(textyPasu(dok, "Titulek").isEmpty());
        // By event, heat and lane: heat 1 of event 1 before heat 2, relays last.
        const QStringList texty = dok.texty();
        QVERIFY(texty.indexOf("Pomalý") < texty.indexOf("Kámen"));
        QVERIFY(texty.indexOf("Kámen") < texty.indexOf("Rychlý0"));
        QVERIFY(texty.indexOf("Rychlý7") < texty.indexOf("Novák; Horák; Beneš; Král"));
        // The card's texts, from the top.
        const int z = texty.indexOf("Pomalý");
        QCOMPARE(texty.mid(z - 4, 14),
                 (QStringList{"S t a r t o v n í    l í s t e k", "Disciplína:", "1. 100 VZ Muži",
                              "Příjmení:", "Pomalý", "Jméno:", "Petr", "Ročník:", "1991",
                              "Klub:", "KOM", "Rozplavba:", "1", "Dráha:"}));
        QCOMPARE(texty[z + 10], QString("2"));
        for (const char* popisek :
             {"Čas:", "Podpis:", "Poznámka:", "Mezičasy:", "1.", "2.", "3.", "4."})
            QVERIFY2(texty.mid(z).contains(popisek), popisek);
        QVERIFY(najdi(dok, "Pomalý")->pismo.tucne);
        QCOMPARE(najdi(dok, "Pomalý")->pismo.body, 10.0);
        QCOMPARE(najdi(dok, "Příjmení:")->pismo.body, 9.0);
        QCOMPARE(najdi(dok, "Mezičasy:")->pismo.body, 8.0);
        // The club of each card is its own entry's: the second relay is Slavia's.
        const int druha = texty.indexOf("Dvořák; Chalupa; Fiala");
        QCOMPARE(texty[druha + 6], QString("SLA"));
    }

    // A relay's names and years wrap inside their boxes, off the lines and the labels,
    // and every text of the card stays inside its frame.
    void startovniListekStafety() {
        Transakce t(d->cestaZavodu());
        const int id = Fixture::pridejPrihlasku(
            *d, 3, kom, "Procházková;Dvořáková;Novotná;Kučerová",
            "Kristýna;Alžběta;Markéta;Veronika", "2016;2015;2016;2017", 341.2);
        nastavLos(*d, id, "Z", 2, 3);
        TQRStartListky r(*d, {3});
        const Dokument dok = r.sestav();
        int strana = -1;
        const Polozka* prijmeni = najdi(dok, "Procházková; Dvořáková; Novotná; Kučerová", &strana);
        QVERIFY(prijmeni);
        QVERIFY(prijmeni->zalomit);
        QVERIFY(najdi(dok, "Kristýna; Alžběta; Markéta; Veronika"));
        const Polozka* roky = najdi(dok, "2016; 2015; 2016; 2017");
        QVERIFY(roky);
        QList<const Polozka*> texty;
        QRectF ramecek;
        for (const Polozka& p : dok.strany[strana].polozky) {
            if (p.cisloPasu != prijmeni->cisloPasu)
                continue;
            if (p.druh == Polozka::Ramecek)
                ramecek = p.obdelnik;
            else if (p.druh == Polozka::Text)
                texty << &p;
        }
        QVERIFY(!ramecek.isEmpty());
        for (const Polozka* p : texty) {
            QVERIFY2(ramecek.contains(p->obdelnik), qPrintable(p->text));
            if (p->zalomit)
                QVERIFY2(Mereni::vejdeSeZalomeny(p->text, p->pismo, p->obdelnik.width(),
                                                 p->obdelnik.height()),
                         qPrintable(p->text));
            else
                QVERIFY2(Mereni::sirka(p->text, p->pismo) <= p->obdelnik.width() &&
                             Mereni::radek(p->pismo) <= p->obdelnik.height() + 1e-6,
                         qPrintable(p->text));
            for (const Polozka* q : texty)
                if (q != p)
                    QVERIFY2(p->obdelnik.intersected(q->obdelnik).width() < 1e-6 ||
                                 p->obdelnik.intersected(q->obdelnik).height() < 1e-6,
                             qPrintable(p->text + " / " + q->text));
        }
        // The years keep clear of the club's label; the names of the lines above and below.
        QVERIFY(roky->obdelnik.right() < najdi(dok, "Klub:")->obdelnik.left());
        QVERIFY(prijmeni->obdelnik.top() >= ramecek.top() + 12);
        QVERIFY(prijmeni->obdelnik.bottom() <= ramecek.top() + 24);
    }

    void startovniListkyVybranychDisciplin_data() {
        QTest::addColumn<QList<int>>("vyber");
        QTest::addColumn<int>("listku");
        QTest::newRow("2 and 5") << QList<int>{2, 5} << 1;
        QTest::newRow("3 alone") << QList<int>{3} << 2;
        QTest::newRow("1..3") << QList<int>{1, 2, 3} << 16;
        QTest::newRow("left out") << QList<int>{4} << 1; // the cards do not look at Vynechat
    }
    void startovniListkyVybranychDisciplin() {
        QFETCH(QList<int>, vyber);
        QFETCH(int, listku);
        TQRStartListky r(*d, vyber);
        const Dokument dok = r.sestav();
        QCOMPARE(dok.texty().count("S t a r t o v n í    l í s t e k"), listku);
    }

    void poctyRozpisu_data() {
        QTest::addColumn<double>("limit");
        QTest::addColumn<QList<int>>("pocty");
        QTest::addColumn<QString>("zavodniku");
        QTest::addColumn<QString>("nahradniku");
        QTest::addColumn<QString>("textLimitu");
        QTest::newRow("time limit") << 105.0 << QList<int>{2, 3, 0, 1, 1, 1} << ""
                                    << ""
                                    << "1:05,00";
        QTest::newRow("unlimited") << 1000000.0 << QList<int>{0, 0, 0, 0, 0, 0} << ""
                                   << ""
                                   << "Neomezený";
        QTest::newRow("quota") << 0.0 << QList<int>{2, 3, 0, 1, 1, 1} << "5"
                               << "3"
                               << "";
        QTest::newRow("quota without reserves") << 0.0 << QList<int>{8, 0, 0, 0, 0, 0} << "8"
                                                << "0"
                                                << "";
        QTest::newRow("everybody") << 0.0 << QList<int>{0, 0, 0, 2, 0, 0} << "Všichni"
                                   << "0"
                                   << "";
    }
    void poctyRozpisu() {
        QFETCH(double, limit);
        QFETCH(QList<int>, pocty);
        QFETCH(QString, zavodniku);
        QFETCH(QString, nahradniku);
        QFETCH(QString, textLimitu);
        const auto p =
            TQRRozpisDisc::pocty(limit, pocty[0], pocty[1], pocty[2], pocty[3], pocty[4], pocty[5]);
        QCOMPARE(p.zavodniku, zavodniku);
        QCOMPARE(p.nahradniku, nahradniku);
        QCOMPARE(TQRRozpisDisc::textLimitu(limit, 2), textLimitu);
    }

    void rozpisDisciplin() {
        Transakce t(d->cestaZavodu());
        Fixture::Udalost finale;
        finale.disciplinaId = 1;
        finale.kategorieId = 2;
        finale.typDiscipliny = 15;
        finale.casLimit = 105;
        Fixture::pridejUdalost(*d, finale); // 6
        for (int i = 0; i < 60; ++i)
            Fixture::pridejUdalost(*d, 2, 1);
        TQRRozpisDisc r(*d);
        const Dokument dok = r.sestav();
        QCOMPARE(dok.nazev, QString("Rozpis disciplín"));
        QCOMPARE(textyPasu(dok, "Titulek"),
                 (QStringList{"Velká cena", "Rozpis disciplín", "17.09. - 19.09.2002"}));
        QVERIFY(dok.strany.size() >= 2);
        for (const Strana& s : dok.strany) {
            QCOMPARE(s.textyPasu("HlavickaSloupcu"),
                     (QStringList{"Č.d.", "Název", "Počet závodníků", "Počet náhradníků",
                                  "Časový limit"}));
            QCOMPARE(s.textyPasu("Paticka").first(), TextPaticky());
        }
        QVERIFY(najdi(dok, "Č.d.")->pismo.tucne);
        QCOMPARE(radek(dok, "1."), (QStringList{"1.", "100 VZ Muži", "Všichni", "0", ""}));
        QCOMPARE(radek(dok, "6."),
                 (QStringList{"6.", "100 VZ Ženy - Finále A", "", "", "1:05,00"}));
        QVERIFY(!najdi(dok, "4.")); // left out
        QVERIFY(najdi(dok, "66."));
    }

    // With sessions given their starts, the lists, cards and the schedule show the estimated
    // times beside their texts: event 1's heats take 1:04 and 0:57, 30 s apart; event 5 is
    // the first of the second session.
    void casyVeStartovnichListinach() {
        Transakce t(d->cestaZavodu());
        NastaveniCasti n = NactiNastaveniCasti(d->zavod());
        CastZavodu druha;
        druha.cislo = 2;
        druha.datum = QDate(2002, 9, 18);
        druha.zacatek = QTime(10, 0);
        druha.nazev = "neděle";
        n.casti.first().rozcvicka = QTime(8, 0);
        n.casti.first().zacatek = QTime(9, 0);
        n.casti.append(druha);
        n.castUdalosti[5] = 2;
        const VysledekOperace ulozeno = UlozCasti(d->zavod(), n);
        QVERIFY2(ulozeno.hotovo(), qPrintable(ulozeno.hlaseni().value(0).text));

        const Dokument konecna = TQRKonecRozl(*d, {1, 5}).sestav();
        QCOMPARE(textyPasu(konecna, "Skupina"),
                 (QStringList{"1. 100 VZ Muži — cca 9:00", "5. 100 VZ Ženy — cca 10:00"}));
        QCOMPARE(
            textyPasu(konecna, "Rozplavba"),
            (QStringList{"1. rozplavba — cca 9:00", "2. rozplavba — cca 9:02", "0. rozplavba"}));

        const QStringList listky = TQRStartListky(*d, {1}).sestav().texty();
        QCOMPARE(listky.count("cca 9:00"), 5);
        QCOMPARE(listky.count("cca 9:02"), 8);

        const Dokument rozpis = TQRRozpisDisc(*d).sestav();
        QCOMPARE(textyPasu(rozpis, "HlavickaSloupcu"),
                 (QStringList{"Č.d.", "Název", "Začátek", "Počet závodníků", "Počet náhradníků",
                              "Časový limit"}));
        QCOMPARE(textyPasu(rozpis, "Cast"),
                 (QStringList{"1. část — 17.09.2002, rozcvičení 8:00, začátek 9:00",
                              "neděle — 18.09.2002, začátek 10:00"}));
        QCOMPARE(radek(rozpis, "1."),
                 (QStringList{"1.", "100 VZ Muži", "9:00", "Všichni", "0", ""}));
        QCOMPARE(radek(rozpis, "5.")[2], QString("10:00"));
        QVERIFY(poradi(rozpis, "3.") < poradi(rozpis, "neděle — 18.09.2002, začátek 10:00"));
    }

    void prazdnyZavod() {
        DocasnyProgram program;
        TData& prazdna = program.data();
        Fixture::zalozZavod(prazdna, "Prázdné závody");
        for (Dokument dok : {TQRPredbRozl(prazdna).sestav(), TQRKonecRozl(prazdna, {1}).sestav(),
                             TQRRozpisDisc(prazdna).sestav()}) {
            QCOMPARE(dok.strany.size(), 1);
            QVERIFY(dok.texty().contains("Prázdné závody"));
            QCOMPARE(dok.strany[0].textyPasu("Paticka").first(), TextPaticky());
        }
        QCOMPARE(TQRStartListky(prazdna, {1}).sestav().texty(), QStringList());
    }
};

ZELVON_TEST_MAIN(TestStartovni)
#include "test_startovni.moc"
