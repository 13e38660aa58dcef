#include "TestProstredi.h"
#include "reports/Formaty.h"
#include "reports/NadpisUdalosti.h"
#include "reports/PodminkaVyberu.h"
#include "reports/Sazec.h"
#include "reports/Vykresleni.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The engine: choice conditions, number patterns, setting bands into pages, text and PDF.
class TestJadro : public QObject {
    Q_OBJECT

    // A detail band whose text names it, so that a test can find where it went.
    static Pas detail(const QString& text, double vyska = 10) {
        Pas p(vyska);
        p.text(0, 0, 50, vyska, text);
        return p;
    }
    static Pas pas(const QString& text, double vyska, const QString& druh) {
        Pas p(vyska, druh);
        p.text(0, 0, 50, vyska, text);
        return p;
    }
    // The page and the item of the text.
    static std::pair<int, const Polozka*> najdi(const QList<Strana>& strany, const QString& text) {
        for (int s = 0; s < strany.size(); ++s)
            for (const Polozka& p : strany[s].polozky)
                if (p.druh == Polozka::Text && p.text == text)
                    return {s, &p};
        return {-1, nullptr};
    }

private slots:
    void podminkaVyberu_data() {
        QTest::addColumn<QString>("sloupec");
        QTest::addColumn<QList<int>>("vyber");
        QTest::addColumn<QString>("podminka");
        QTest::newRow("one") << "RozpDiscID" << QList<int>{4} << "RozpDiscID = 4";
        QTest::newRow("one first") << "RozpDiscID" << QList<int>{1} << "RozpDiscID = 1";
        QTest::newRow("1..3") << "RozpDiscID" << QList<int>{1, 2, 3}
                              << "RozpDiscID BETWEEN 1 AND 3";
        QTest::newRow("gap") << "RozpDiscID" << QList<int>{2, 5} << "RozpDiscID IN (2,5)";
        QTest::newRow("not from 1") << "RozpDiscID" << QList<int>{2, 3} << "RozpDiscID IN (2,3)";
        QTest::newRow("1 and 3") << "RozpDiscID" << QList<int>{1, 3} << "RozpDiscID IN (1,3)";
        QTest::newRow("unsorted keys")
            << "RD.KategorieID" << QList<int>{5, 2} << "RD.KategorieID IN (2,5)";
        QTest::newRow("keys 2,1") << "RD.KategorieID" << QList<int>{2, 1}
                                  << "RD.KategorieID BETWEEN 1 AND 2";
        QTest::newRow("repeats") << "ID" << QList<int>{2, 1, 2} << "ID BETWEEN 1 AND 2";
        QTest::newRow("nothing") << "ID" << QList<int>{} << "1 = 0";
    }
    void podminkaVyberu() {
        QFETCH(QString, sloupec);
        QFETCH(QList<int>, vyber);
        QFETCH(QString, podminka);
        QCOMPARE(PodminkaVyberu(sloupec, vyber), podminka);
    }

    // Every round but the plain single one is named, so heats and finals differ on paper;
    // the mark of an event not evaluated comes last.
    void nadpisUdalosti_data() {
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("nevyhodnocena");
        QTest::addColumn<QString>("nadpis");
        const QString t = "6. 100 VZ Starší žákyně";
        QTest::newRow("jediné kolo") << 0 << false << t;
        QTest::newRow("jediné kolo nevyhodnocené") << 0 << true << t + " — nevyhodnoceno";
        QTest::newRow("kvalifikace") << 1 << false << t + " — Kvalifikace";
        QTest::newRow("oprava kvalifikace") << 2 << false << t + " — Kv. - oprava";
        QTest::newRow("1. kolo") << 3 << false << t + " — 1.Kolo";
        QTest::newRow("oprava 1. kola") << 4 << false << t + " — 1.K - oprava";
        QTest::newRow("5. kolo") << 11 << false << t + " — 5.Kolo";
        QTest::newRow("oprava 5. kola") << 12 << false << t + " — 5.K - oprava";
        QTest::newRow("semifinále") << 13 << false << t + " — Semifinále";
        QTest::newRow("finále B") << 14 << false << t + " — Finále B";
        QTest::newRow("finále A") << 15 << false << t + " — Finále A";
        QTest::newRow("finále A nevyhodnocené") << 15 << true << t + " — Finále A — nevyhodnoceno";
        QTest::newRow("neznámý kód") << 16 << false << t;
        QTest::newRow("záporný kód nevyhodnocený") << -1 << true << t + " — nevyhodnoceno";
    }
    void nadpisUdalosti() {
        QFETCH(int, typ);
        QFETCH(bool, nevyhodnocena);
        QFETCH(QString, nadpis);
        QCOMPARE(NadpisUdalosti("6. 100 VZ Starší žákyně", typ, nevyhodnocena), nadpis);
    }

    void formatujVzorem_data() {
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<QString>("vzor");
        QTest::addColumn<QString>("text");
        const QString mezera = QString(QChar(0x00A0));
        QTest::newRow("thousands") << 1234.5 << "#,##0.00"
                                   << "1" + mezera + "234,50";
        QTest::newRow("small") << 512.3 << "#,##0.00"
                               << "512,30";
        QTest::newRow("zero") << 0.0 << "#,##0.00"
                              << "0,00";
        QTest::newRow("rounding") << 2.005001 << "#,##0.00"
                                  << "2,01";
        QTest::newRow("million") << 1234567.0 << "#,##0"
                                 << "1" + mezera + "234" + mezera + "567";
        QTest::newRow("no grouping") << 1234.56 << "0.0"
                                     << "1234,6";
    }
    void formatujVzorem() {
        QFETCH(double, hodnota);
        QFETCH(QString, vzor);
        QFETCH(QString, text);
        QCOMPARE(FormatujVzorem(hodnota, vzor), text);
    }

    void textDataTisku() {
        QCOMPARE(TextDataTisku(QDateTime(QDate(2002, 9, 17), QTime(8, 5, 3))),
                 QString("17.09.2002 8:05:03"));
    }

    // Header, footer and title land where they belong on every page; bands never split.
    void ramecStran() {
        Sazec s; // A4, 10 mm margins: 277 mm of height
        s.nastavTitulek(pas("titul", 20, "x"));
        s.nastavZahlavi(pas("hlava", 10, "x"));
        s.nastavPaticku(pas("pata", 7, "x"));
        for (int i = 0; i < 60; ++i)
            s.pridej(detail(QString("d%1").arg(i)));
        const QList<Strana> strany = s.dokonci();
        QVERIFY(strany.size() >= 3);
        int posledniDetail = -1;
        for (int i = 0; i < strany.size(); ++i) {
            QCOMPARE(strany[i].textyPasu("Zahlavi"), QStringList{"hlava"});
            QCOMPARE(strany[i].textyPasu("Paticka"), QStringList{"pata"});
            QCOMPARE(strany[i].textyPasu("CisloStrany"),
                     QStringList{QString("strana %1 z %2").arg(i + 1).arg(strany.size())});
            QCOMPARE(strany[i].textyPasu("Titulek").size(), i == 0 ? 1 : 0);
            for (const Polozka& p : strany[i].polozky) {
                QVERIFY2(p.obdelnik.top() >= 10 - 1e-6, qPrintable(p.text));
                QVERIFY2(p.obdelnik.bottom() <= 287 + 1e-6, qPrintable(p.text));
                if (p.pas == "Detail") {
                    // The footer's box is below every detail.
                    QVERIFY(p.obdelnik.bottom() <= 287 - 7 + 1e-6);
                    const int n = p.text.mid(1).toInt();
                    QCOMPARE(n, posledniDetail + 1);
                    posledniDetail = n;
                }
            }
        }
        QCOMPARE(posledniDetail, 59);
        // Page 1: header 10, title 20 -> 277-37 = 240 mm, so 24 details; later pages 26.
        QCOMPARE(strany[0].textyPasu("Detail").size(), 24);
        QCOMPARE(strany[1].textyPasu("Detail").size(), 26);
        // The page header stands above the title on the first page.
        QVERIFY(najdi(strany, "hlava").second->obdelnik.top() <
                najdi(strany, "titul").second->obdelnik.top());
        QCOMPARE(najdi(strany, "d0").second->obdelnik.top(), 40.0);
    }

    void zahlaviAzOdDruheStrany() {
        Sazec s;
        s.nastavZahlavi(pas("hlava", 10, "x"), false);
        for (int i = 0; i < 40; ++i)
            s.pridej(detail(QString("d%1").arg(i)));
        const QList<Strana> strany = s.dokonci();
        QCOMPARE(strany.size(), 2);
        QVERIFY(strany[0].textyPasu("Zahlavi").isEmpty());
        QCOMPARE(strany[1].textyPasu("Zahlavi"), QStringList{"hlava"});
        QCOMPARE(najdi(strany, "d0").second->obdelnik.top(), 10.0);
    }

    void prazdnaSestavaMaRamec() {
        Sazec s;
        s.nastavTitulek(pas("titul", 20, "x"));
        s.nastavPaticku(pas("pata", 7, "x"));
        const QList<Strana> strany = s.dokonci();
        QCOMPARE(strany.size(), 1);
        QCOMPARE(strany[0].texty(), (QStringList{"titul", "pata", "strana 1 z 1"}));
    }

    // Two columns: the left one fills first, then the right one, each with its header.
    void sloupce() {
        NastaveniStranky n;
        n.sloupcu = 2;
        n.mezera = 6;
        Sazec s(n);
        QCOMPARE(s.sirkaSloupce(), 92.0);
        s.nastavHlavickuSloupcu(pas("sloupec", 7, "x"));
        for (int i = 0; i < 60; ++i)
            s.pridej(detail(QString("d%1").arg(i)));
        const QList<Strana> strany = s.dokonci();
        // 277 - 7 = 270 mm per column: 27 bands; two columns hold 54.
        QCOMPARE(strany.size(), 2);
        QCOMPARE(strany[0].textyPasu("HlavickaSloupcu").size(), 2);
        QCOMPARE(najdi(strany, "d26").second->obdelnik.left(), 10.0);
        QCOMPARE(najdi(strany, "d27").second->obdelnik.left(), 10.0 + 92 + 6);
        QCOMPARE(najdi(strany, "d27").second->obdelnik.top(), 17.0);
        QCOMPARE(najdi(strany, "d54").first, 1);
        QCOMPARE(najdi(strany, "d54").second->obdelnik.left(), 10.0);
    }

    // A heading kept with the next band moves with it; a gap at a column's top is dropped.
    void skupinaAMezera() {
        Sazec s;
        for (int i = 0; i < 26; ++i)
            s.pridej(detail(QString("d%1").arg(i)));  // 260 of 277 mm
        s.pridej(pas("skupina", 8, "Skupina"), true); // 268: would fit alone
        s.pridej(detail("prvni"));                    // 278: does not
        s.pridej(Pas(5, "Mezera"));
        const QList<Strana> strany = s.dokonci();
        QCOMPARE(najdi(strany, "skupina").first, 1);
        QCOMPARE(najdi(strany, "skupina").second->obdelnik.top(), 10.0);
        QCOMPARE(najdi(strany, "prvni").second->obdelnik.top(), 18.0);

        Sazec m;
        for (int i = 0; i < 27; ++i)
            m.pridej(detail(QString("d%1").arg(i))); // 270 mm
        m.pridej(Pas(10, "Mezera"));                 // does not fit: dropped, not carried over
        m.pridej(detail("dalsi"));
        const QList<Strana> s2 = m.dokonci();
        QCOMPARE(najdi(s2, "dalsi").first, 1);
        QCOMPARE(najdi(s2, "dalsi").second->obdelnik.top(), 10.0);
    }

    // A group that goes on in the next column or page repeats its heading there, marked;
    // a heading that moves with its first band, or a group that has ended, does not.
    void pokracovaniSkupiny() {
        NastaveniStranky n;
        n.sloupcu = 2;
        Sazec s(n);
        s.nastavHlavickuSloupcu(pas("sloupec", 7, "x"));
        Pas hlavicka(8, "Skupina");
        hlavicka.text(0, 0, 60, 6, "1. 100 VZ Muži", Pismo::velikost(10, true));
        hlavicka.text(70, 0, 20, 6, "Dráha");
        hlavicka.vodorovna(7, 0, 90);
        s.pridejHlavickuSkupiny(hlavicka);
        for (int i = 0; i < 70; ++i) // 8 + 700 mm: two columns and a bit of the third
            s.pridej(detail(QString("d%1").arg(i)));
        s.ukonciSkupinu();
        for (int i = 0; i < 30; ++i) // beyond the third column: not the event's any more
            s.pridej(detail(QString("e%1").arg(i)));
        Pas druha(8, "Skupina");
        druha.text(0, 0, 60, 6, "2. 200 P Ženy");
        s.pridejHlavickuSkupiny(druha); // 270 mm columns: 26 bands after the first heading
        const QList<Strana> strany = s.dokonci();

        QList<const Polozka*> pokracovani;
        for (const Strana& st : strany)
            for (const Polozka& p : st.polozky)
                if (p.text.endsWith("(pokračování)"))
                    pokracovani << &p;
        QCOMPARE(pokracovani.size(), 2);
        for (const Polozka* p : pokracovani) {
            QCOMPARE(p->text, QString("1. 100 VZ Muži (pokračování)"));
            QCOMPARE(p->pas, QString("Skupina"));
            QCOMPARE(p->pismo, Pismo::velikost(10, true));
            QCOMPARE(p->obdelnik.top(), 17.0); // under the column header
        }
        // The right column of page 1 and the left of page 2 each open with it, then the
        // next detail; the heading's other texts and its line come along.
        QCOMPARE(pokracovani[0]->obdelnik.left(), 10.0 + s.sirkaSloupce() + n.mezera);
        QCOMPARE(najdi(strany, "d26").second->obdelnik.top(), 25.0);
        QCOMPARE(najdi(strany, "d52").first, 1);
        QCOMPARE(najdi(strany, "d52").second->obdelnik.top(), 25.0);
        QCOMPARE(strany[1].textyPasu("Skupina").mid(0, 2),
                 (QStringList{"1. 100 VZ Muži (pokračování)", "Dráha"}));
        // The second page's right column opens with what follows the ended group, unmarked.
        QCOMPARE(najdi(strany, "e8").first, 1);
        QCOMPARE(najdi(strany, "e8").second->obdelnik.top(), 17.0);
        QCOMPARE(najdi(strany, "2. 200 P Ženy").first, strany.size() - 1);

        // A long heading gives way to the mark, which stays whole inside the box.
        Sazec dlouha;
        Pas h(8, "Skupina");
        const Pismo tucne = Pismo::velikost(12, true);
        h.text(0, 0, 80, 6, "12. 4x100 m polohový závod mladší žákyně - finále B", tucne);
        dlouha.pridejHlavickuSkupiny(h);
        for (int i = 0; i < 30; ++i)
            dlouha.pridej(detail(QString("d%1").arg(i)));
        const QList<Strana> s2 = dlouha.dokonci();
        const QStringList texty = s2[1].texty();
        QVERIFY2(texty.first().startsWith("12. 4x100 m polohový"), qPrintable(texty.first()));
        QVERIFY2(texty.first().endsWith(QString(QChar(0x2026)) + " (pokračování)"),
                 qPrintable(texty.first()));
        QVERIFY(Mereni::sirka(texty.first(), tucne) <= 80);
    }

    // A group keeps its heading with its first two lines and its last two lines together:
    // no column opens with a group's single last line, none ends with a heading and one line.
    void skupinaDrziRadkyPohromade_data() {
        QTest::addColumn<int>("predtim"); // 10 mm bands before the group (277 mm per page)
        QTest::addColumn<int>("radku");   // 10 mm lines of the group
        QTest::addColumn<int>("hlavickaNaStrane");
        QTest::addColumn<QList<int>>("stranyRadku");
        // 25 bands leave 27 mm: heading 8 + one line would fit, two do not.
        QTest::newRow("heading moves with two lines") << 25 << 5 << 1 << QList<int>{1, 1, 1, 1, 1};
        // 24 bands leave 37 mm: heading and two lines fit; three lines would leave one.
        QTest::newRow("three lines stay whole") << 24 << 3 << 1 << QList<int>{1, 1, 1};
        QTest::newRow("four lines split two and two") << 24 << 4 << 0 << QList<int>{0, 0, 1, 1};
        // 5 bands and 22 lines: heading 8 + 20 lines end at 268 of 287 mm; the 21st would
        // fit, but the 22nd would be alone on the next page, so the 21st goes with it.
        QTest::newRow("last line never alone")
            << 5 << 22 << 0
            << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    }
    void skupinaDrziRadkyPohromade() {
        QFETCH(int, predtim);
        QFETCH(int, radku);
        QFETCH(int, hlavickaNaStrane);
        QFETCH(QList<int>, stranyRadku);
        Sazec s;
        for (int i = 0; i < predtim; ++i)
            s.pridej(detail(QString("p%1").arg(i)));
        s.pridejHlavickuSkupiny(pas("skupina", 8, "Skupina"));
        for (int i = 0; i < radku; ++i)
            s.pridej(detail(QString("r%1").arg(i)));
        s.pridej(Pas(3, "Mezera")); // a gap goes with the last line, it is no line of its own
        s.ukonciSkupinu();
        const QList<Strana> strany = s.dokonci();
        QCOMPARE(najdi(strany, "skupina").first, hlavickaNaStrane);
        QList<int> skutecne;
        for (int i = 0; i < radku; ++i)
            skutecne << najdi(strany, QString("r%1").arg(i)).first;
        QCOMPARE(skutecne, stranyRadku);
        // Where the group goes on, the page opens with the marked heading, then two lines.
        const int posledni = stranyRadku.last();
        if (posledni != hlavickaNaStrane) {
            QCOMPARE(strany[posledni].texty().first(), QString("skupina (pokračování)"));
            QVERIFY(stranyRadku.count(posledni) >= 2);
        }
    }

    // Column headings set once stand under every group heading and come again with the
    // continued heading; they keep their own band kind.
    void nazvySloupcuPodHlavickou() {
        Sazec s;
        Pas nazvy(5);
        nazvy.text(0, 0, 20, 5, "Poř.");
        nazvy.text(20, 0, 60, 5, "Příjmení a jméno");
        nazvy.vodorovna(5, 0, 190, DruhCary::Tenka);
        s.nastavNazvySloupcu(nazvy);
        s.pridejHlavickuSkupiny(pas("1. 100 VZ", 8, "Skupina"));
        for (int i = 0; i < 30; ++i) // 8 + 5 + 300 mm: onto a second page
            s.pridej(detail(QString("d%1").arg(i)));
        s.pridejHlavickuSkupiny(pas("2. 50 Z", 8, "Skupina"));
        for (int i = 0; i < 3; ++i)
            s.pridej(detail(QString("e%1").arg(i)));
        const QList<Strana> strany = s.dokonci();
        QCOMPARE(strany.size(), 2);
        QCOMPARE(strany[0].texty().mid(0, 3),
                 (QStringList{"1. 100 VZ", "Poř.", "Příjmení a jméno"}));
        QCOMPARE(strany[1].texty().mid(0, 3),
                 (QStringList{"1. 100 VZ (pokračování)", "Poř.", "Příjmení a jméno"}));
        QCOMPARE(strany[1].textyPasu("NazvySloupcu"),
                 (QStringList{"Poř.", "Příjmení a jméno", "Poř.", "Příjmení a jméno"}));
        // Under the heading: 8 mm down; the first line under both.
        QCOMPARE(najdi(strany, "Poř.").second->obdelnik.top(), 18.0);
        QCOMPARE(najdi(strany, "d0").second->obdelnik.top(), 23.0);
        QCOMPARE(najdi(strany, "2. 50 Z").first, 1);

        // A list without a group heading text (2 + 5 mm, then 27 lines on the first page):
        // its column headings come again unmarked.
        Sazec bez;
        bez.nastavNazvySloupcu(nazvy);
        bez.pridejHlavickuSkupiny(Pas(2, "Mezera"));
        for (int i = 0; i < 30; ++i)
            bez.pridej(detail(QString("d%1").arg(i)));
        const QList<Strana> s2 = bez.dokonci();
        QCOMPARE(s2.size(), 2);
        QCOMPARE(s2[1].texty().mid(0, 3), (QStringList{"Poř.", "Příjmení a jméno", "d27"}));
    }

    // The meet's running line opens the pages whose heading does not name the meet: after
    // a first-page title, every further page; with a page header that names it, none.
    void radekZavodu() {
        Pas radek(5, "x");
        radek.text(0, 0, 190, 5, "Velká cena, Brno, 17.09.2002");
        Pas titul(20, "x");
        titul.text(0, 0, 190, 8, "Velká cena");
        titul.text(0, 8, 190, 6, "Seznam");

        Sazec s;
        s.nastavRadekZavodu(radek, "Velká cena");
        s.nastavTitulek(titul);
        s.nastavZahlavi(pas("Klub", 7, "x"), false);
        for (int i = 0; i < 60; ++i)
            s.pridej(detail(QString("d%1").arg(i)));
        const QList<Strana> strany = s.dokonci();
        QCOMPARE(strany.size(), 3);
        QVERIFY(strany[0].textyPasu("RadekZavodu").isEmpty());
        for (int i = 1; i < strany.size(); ++i) {
            QCOMPARE(strany[i].texty().mid(0, 2),
                     (QStringList{"Velká cena, Brno, 17.09.2002", "Klub"}));
            QCOMPARE(strany[i].polozky.first().obdelnik.top(), 10.0);
        }
        // 277 - 20 = 257 mm: 25 bands on the first page; 277 - 5 - 7 = 265 mm: 26 on the next.
        QCOMPARE(najdi(strany, "d25").first, 1);
        QCOMPARE(najdi(strany, "d25").second->obdelnik.top(), 22.0);
        QCOMPARE(najdi(strany, "d51").first, 2);

        Sazec z;
        z.nastavRadekZavodu(radek, "Velká cena");
        z.nastavZahlavi(titul);
        for (int i = 0; i < 60; ++i)
            z.pridej(detail(QString("d%1").arg(i)));
        for (const Strana& st : z.dokonci())
            QVERIFY(st.textyPasu("RadekZavodu").isEmpty());
    }

    void zkracenyText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("sirka");
        QTest::addColumn<bool>("zkratit");
        QTest::newRow("fits") << "Novák Jan" << 40.0 << false;
        QTest::newRow("long name") << "Novotná-Procházková Kristýna Alžběta" << 30.0 << true;
        QTest::newRow("long club")
            << "Plavecký klub Kometa Brno - oddíl dálkového plavání" << 15.0 << true;
        QTest::newRow("no room") << "Novák" << 0.5 << true;
    }
    // A line too long for its box ends in "…" and fits, the drawn page included.
    void zkracenyText() {
        QFETCH(QString, text);
        QFETCH(double, sirka);
        QFETCH(bool, zkratit);
        const Pismo pismo = Pismo::velikost(10);
        const QString vysledek = Mereni::zkraceny(text, pismo, sirka);
        if (!zkratit) {
            QCOMPARE(vysledek, text);
            return;
        }
        QVERIFY(vysledek.endsWith(QChar(0x2026)));
        QVERIFY(text.startsWith(vysledek.chopped(1)));
        if (vysledek.size() > 1)
            QVERIFY(Mereni::sirka(vysledek, pismo) <= sirka);

        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        Dokument d;
        Strana st;
        Pas p(6);
        p.text(0, 0, sirka, 6, text, pismo);
        p.text(100, 0, 60, 6, "konec", pismo);
        for (Polozka pol : p.polozky()) {
            pol.obdelnik.translate(10, 10);
            st.polozky << pol;
        }
        d.strany << st;
        QTemporaryDir tmp;
        QVERIFY(UlozPdf(d, tmp.filePath("s.pdf")));
        QProcess proc;
        proc.start(pdftotext, {"-enc", "UTF-8", tmp.filePath("s.pdf"), "-"});
        QVERIFY(proc.waitForFinished(30000));
        const QString pdf = QString::fromUtf8(proc.readAllStandardOutput());
        QVERIFY2(pdf.contains(vysledek), qPrintable(pdf));
        QVERIFY2(!pdf.contains(text), qPrintable(pdf));
    }

    // A text set to stay in its box shrinks and wraps as far as it must, no further.
    void textVeRamecku_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("sirka");
        QTest::addColumn<double>("vyska");
        QTest::addColumn<bool>("zalomit");
        QTest::addColumn<bool>("vejde");
        QTest::newRow("fits as is") << "Novák" << 40.0 << 7.8 << false << true;
        QTest::newRow("relay wraps") << "Novák; Horák; Beneš; Král" << 40.0 << 7.8 << true << true;
        QTest::newRow("long relay shrinks")
            << "Procházková; Dvořáková; Novotná; Kučerová" << 40.0 << 7.8 << true << true;
        QTest::newRow("years") << "2016; 2015; 2016; 2017" << 22.0 << 6.6 << true << true;
        QTest::newRow("cannot fit") << "Nejdelšípříjmeníbezmezer" << 10.0 << 4.0 << false << false;
    }
    void textVeRamecku() {
        QFETCH(QString, text);
        QFETCH(double, sirka);
        QFETCH(double, vyska);
        QFETCH(bool, zalomit);
        QFETCH(bool, vejde);
        const Pismo tucne = Pismo::velikost(10, true);
        Pas p(10);
        p.textVeRamecku(1, 2, sirka, vyska, text, tucne, 6);
        const Polozka& pol = p.polozky().first();
        QCOMPARE(pol.obdelnik, QRectF(1, 2, sirka, vyska));
        QCOMPARE(pol.text, text);
        QCOMPARE(pol.zalomit, zalomit);
        QVERIFY(pol.pismo.tucne);
        auto vejdeSe = [&](const Pismo& pismo) {
            return (Mereni::sirka(text, pismo) <= sirka && Mereni::radek(pismo) <= vyska) ||
                   Mereni::vejdeSeZalomeny(text, pismo, sirka, vyska);
        };
        QCOMPARE(vejdeSe(pol.pismo), vejde);
        if (!vejde) {
            QCOMPARE(pol.pismo.body, 6.0);
            return;
        }
        // The largest size that fits: half a point more would not.
        if (pol.pismo.body < tucne.body) {
            Pismo vetsi = pol.pismo;
            vetsi.body += 0.5;
            QVERIFY(!vejdeSe(vetsi));
        }
    }

    // A band higher than a page is placed anyway instead of looping for ever.
    void prilisVysokyPas() {
        Sazec s;
        s.pridej(detail("a"));
        s.pridej(detail("obr", 400));
        s.pridej(detail("b"));
        const QList<Strana> strany = s.dokonci();
        QCOMPARE(strany.size(), 3);
        QCOMPARE(najdi(strany, "obr").first, 1);
        QCOMPARE(najdi(strany, "b").first, 2);
    }

    void orientaceAVelikost() {
        NastaveniStranky n;
        n.velikost = QPageSize::A4;
        n.orientace = QPageLayout::Landscape;
        QCOMPARE(Sazec(n).sirkaStrany(), 277.0);
        n.velikost = QPageSize::Letter;
        n.orientace = QPageLayout::Portrait;
        QCOMPARE(qRound(Sazec(n).sirkaStrany() * 10), 1959);
    }

    void textovyExport() {
        Dokument d;
        Strana s;
        Pas p(6);
        p.text(0, 0, 20, 6, "1.", {}, Qt::AlignRight);
        p.text(25, 0, 60, 6, "Novák Jan");
        p.text(150, 0, 40, 6, "1:02,35", {}, Qt::AlignRight);
        p.vodorovna(6, 0, 38);
        for (Polozka pol : p.polozky()) {
            pol.obdelnik.translate(10, 10);
            s.polozky << pol;
        }
        Pas druhy(6);
        druhy.text(25, 0, 60, 6, "Dvořák Petr");
        for (Polozka pol : druhy.polozky()) {
            pol.obdelnik.translate(10, 17);
            s.polozky << pol;
        }
        d.strany << s << s;
        const QStringList radky = TextDokumentu(d).split('\n');
        // Line, then dashes, then the second row; a blank line between pages.
        QCOMPARE(radky.size(), 8);
        QVERIFY(radky[0].startsWith("         1."));
        QCOMPARE(radky[0].indexOf("Novák Jan"), 13);
        QVERIFY(radky[0].endsWith("1:02,35"));
        QCOMPARE(radky[0].size(), 100);
        QCOMPARE(radky[1], QString(20, '-'));
        QCOMPARE(radky[2].trimmed(), QString("Dvořák Petr"));
        QCOMPARE(radky[3], QString());
        QCOMPARE(radky[4], radky[0]);

        // Overlapping texts are moved apart, never over each other.
        Strana prekryv;
        Pas q(6);
        q.text(0, 0, 10, 6, "dlouhý text přes sloupec");
        q.text(5, 0, 10, 6, "druhý");
        prekryv.polozky = q.polozky();
        Dokument d2;
        d2.okraj = 0;
        d2.strany << prekryv;
        QCOMPARE(TextDokumentu(d2), QString("dlouhý text přes sloupec druhý\n"));
    }

    void pdfSeZapiseAJdeZNehoCistText() {
        Dokument d;
        d.nazev = "Zkouška";
        for (int i = 0; i < 2; ++i) {
            Strana s;
            Pas p(10);
            p.text(0, 0, 150, 10, QString("Příliš žluťoučký kůň, strana %1").arg(i + 1),
                   Pismo::velikost(12, true));
            p.ramecek(0, 12, 50, 20);
            p.cara(0, 35, 100, 35, DruhCary::CarkaTecka);
            for (Polozka pol : p.polozky()) {
                pol.obdelnik.translate(10, 10);
                s.polozky << pol;
            }
            d.strany << s;
        }
        QTemporaryDir tmp;
        const QString soubor = tmp.filePath("sestava.pdf");
        QVERIFY(UlozPdf(d, soubor));
        QVERIFY(QFileInfo(soubor).size() > 500);
        QVERIFY(!UlozPdf(d, tmp.filePath("chybi/adresar/sestava.pdf")));

        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess p;
        p.start(pdftotext, {"-enc", "UTF-8", soubor, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains("Příliš žluťoučký kůň, strana 1"), qPrintable(text));
        QVERIFY(text.contains("strana 2"));
        QVERIFY(text.indexOf("strana 1") < text.indexOf("strana 2"));
    }

    void textDoSouboru() {
        Dokument d;
        Strana s;
        Pas p(6);
        p.text(0, 0, 60, 6, "Černý Tomáš");
        s.polozky = p.polozky();
        d.strany << s;
        QTemporaryDir tmp;
        QVERIFY(UlozText(d, tmp.filePath("s.txt")));
        QFile f(tmp.filePath("s.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(f.readAll()).contains("Černý Tomáš"));
        QVERIFY(!UlozText(d, tmp.filePath("chybi/s.txt")));
    }
};

ZELVON_TEST_MAIN(TestJadro)
#include "test_jadro.moc"
