/*
 * Tests advancing swimmers from one round into a later round of the same discipline and category.
 * DalsiKola lists the later events that are offered. Navrhni proposes the swimmers who are certain
 * to advance, those tied on the last place, and everyone after them. Rozhodni settles the tie from
 * the chosen IDs and the round's reserve count, and Proved then writes the target event's entries
 * and marks the source entries' VyssiKolo. Kola builds a temporary meet, writes and evaluates
 * results, and runs these steps in that order. Refusals are checked against a Snimek of the data
 * so that they are shown to write nothing.
 */
#include "TestProstredi.h"
#include "draw/PomocLosovani.h"
#include "running/LosovaniDiscipliny.h"
#include "running/PomocVysledku.h"
#include "running/PostupDoKola.h"
#include "running/Vyhodnoceni.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QTest>

using namespace PostupDoKola;

namespace {

// A meet of 8 lanes: an event of one round type and the later rounds of the same discipline
// and category, each "typ" or "typ/places/reserves" ("15/8/2").
struct Kola {
    DocasnyProgram p;
    TData* d = nullptr;
    ZavodKLosovani z;
    int prvni = 0;
    // Later events in the order of the constructor's descriptions, so dalsi[i] belongs to the i-th
    // description.
    QList<int> dalsi;
    QList<int> prihlasky; // entries of the first round, in the order of the results given

    // A missing part of a description reads as an empty string, and toInt gives 0. So "15" means a
    // round with 0 places and 0 reserves.
    Kola(int typ, const QStringList& dalsiKola) {
        d = &p.data();
        z = ZalozZavodKLosovani(*d, 1);
        prvni = pridej(typ, 0, 0);
        for (const QString& popis : dalsiKola) {
            const QStringList c = popis.split('/');
            dalsi << pridej(c.at(0).toInt(), c.value(1).toInt(), c.value(2).toInt());
        }
    }

    // A kategorie of 0 selects the meet's own category. A non-zero one lets a test add a round
    // that must not be offered.
    int pridej(int typ, int zav, int nahr, int kategorie = 0) {
        Fixture::Udalost u;
        u.disciplinaId = z.disciplina;
        u.kategorieId = kategorie ? kategorie : z.kategorie;
        u.typDiscipliny = typ;
        u.zav[0] = zav;
        u.nahr[0] = nahr;
        return Fixture::pridejUdalost(*d, u);
    }

    // Results "time heat [status [place in heat]]" of swimmers č1, č2, ...: a negative time is a
    // DQ, "-" none.
    void vysledky(int udalost, const QStringList& popisy) {
        for (const QString& popis : popisy) {
            const QStringList c = popis.split(' ');
            // "-" writes time 0. A missing status is written as Z, and a missing place in heat is
            // written as 0.
            const double cas = c.at(0) == "-" ? 0 : c.at(0).toDouble();
            // Names continue from prihlasky.size(), so several calls keep numbering the swimmers
            // from where the last call stopped.
            const int id =
                Fixture::pridejPrihlasku(*d, udalost, z.kluby[0], "Plavec",
                                         QString("č%1").arg(prihlasky.size() + 1), "1990", 100);
            Dotaz::proved(d->cestaZavodu(),
                          "UPDATE Prihlasky SET VyslRozlos = :s, VyslCas = :c, Rozplavba = :r, "
                          "RozplPoradi = :p WHERE ID = :id",
                          {{"s", c.value(2, "Z")},
                           {"c", cas},
                           {"r", c.at(1).toInt()},
                           {"p", c.value(3).toInt()},
                           {"id", id}});
            prihlasky << id;
        }
        // Each call re-evaluates the whole event, and the test stops if the evaluation fails.
        QVERIFY(VyhodnotUdalost(d->cestaZavodu(), Udalost(udalost)).uspech);
    }

    // Returns the offered round with this ID, or a default DalsiKolo when the first round does not
    // offer it.
    DalsiKolo kolo(int id) {
        for (const DalsiKolo& k : DalsiKola(*d, prvni))
            if (k.id == id)
                return k;
        return {};
    }

    // Advances from the first round into the event with the tied chosen by first name.
    VysledekPostupu postup(int cil, const QStringList& vybrani = {}, int zdroj = 0) {
        // A zdroj of 0 means the first round; advancing out of a semifinal passes the semifinal's
        // ID instead.
        zdroj = zdroj ? zdroj : prvni;
        // k stays default-constructed when cil is not among the offered rounds.
        DalsiKolo k;
        for (const DalsiKolo& x : DalsiKola(*d, zdroj))
            if (x.id == cil)
                k = x;
        // Proposal, then tie decision, then writing. An error at any stage is returned as a failed
        // VysledekPostupu before the next stage runs.
        const Navrh n = Navrhni(*d, zdroj, k);
        if (!n.chyba.isEmpty())
            return {false, n.chyba};
        QList<int> ids;
        // Only tied swimmers can be chosen, so names in vybrani that are not tied have no effect.
        for (const Plavec& p : n.shoda)
            if (vybrani.contains(p.jmeno))
                ids << p.id;
        // The number of reserves comes from the target round's definition, not from the caller.
        const Rozhodnuti r = Rozhodni(n, k.nahradniku, ids);
        if (!r.chyba.isEmpty())
            return {false, r.chyba};
        return Proved(*d, zdroj, cil, r);
    }

    // "č1:Z:58.1" of the event's entries by entry time (then ID).
    QString prihlaskyUdalosti(int udalost) {
        Dotaz q(d->cestaZavodu(), "SELECT Jmeno, VyslRozlos, Cas, VyssiKolo FROM Prihlasky "
                                  "WHERE RozpDiscID = :u ORDER BY VyslRozlos DESC, Cas, ID");
        q("u", udalost).otevri();
        QStringList t;
        for (bool je = q.prvni(); je; je = q.dalsi()) {
            // QString::number prints 61 as "61" and 60.5 as "60.5".
            QString s = q.text("Jmeno") + ':' + q.text("VyslRozlos") + ':' +
                        QString::number(q.desetinne("Cas"));
            // An entry whose VyssiKolo is not this event gets "->" and that ID appended. No
            // expected string in these tests has such a suffix.
            if (q.cislo("VyssiKolo") != udalost)
                s += "->" + QString::number(q.cislo("VyssiKolo"));
            t << s;
        }
        return t.join(' ');
    }
    // The first names of the swimmers of the first round marked as advanced into the event.
    QString postoupili(int cil) {
        // Reads the first round, not the target, because VyssiKolo there records which event a
        // swimmer advanced into. The list is ordered by DiscPoradi, which follows the result order
        // in these tests.
        Dotaz q(d->cestaZavodu(), "SELECT Jmeno FROM Prihlasky WHERE RozpDiscID = :u AND "
                                  "VyssiKolo = :c ORDER BY DiscPoradi");
        q("u", prvni)("c", cil).otevri();
        QStringList t;
        for (bool je = q.prvni(); je; je = q.dalsi())
            t << q.text("Jmeno");
        return t.join(' ');
    }
};

QString jmena(const QList<Plavec>& plavci) {
    QStringList t;
    for (const Plavec& p : plavci)
        t << p.jmeno;
    return t.join(' ');
}

// casy(3) gives "60 1", "61 2", "62 1": times one second apart, dealt round-robin over the heats,
// so no two times tie.
QStringList casy(int pocet, int rozplaveb = 2) {
    QStringList t;
    for (int i = 0; i < pocet; ++i)
        t << QString("%1 %2").arg(60 + i).arg(i % rozplaveb + 1);
    return t;
}

} // namespace

class TestPostup : public QObject {
    Q_OBJECT
private slots:
    void dalsiKola_data();
    void dalsiKola();
    void navrh_data();
    void navrh();
    void rozhodnutiShody();
    void finaleZRozplaveb();
    void finaleAaB();
    void semifinaleAFinale();
    void opakovanyPostup();
    void odmitnuti_data();
    void textPostupu_data();
    void textPostupu();
    void odmitnuti();
};

void TestPostup::dalsiKola_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("kola");
    QTest::addColumn<QList<int>>("nabidnute"); // positions in kola
    // From the heats, final A (position 1) comes before final B. When a semifinal exists only the
    // semifinal is offered, and from the semifinal both finals are offered, A first.
    QTest::newRow("rozplavby a finále A") << 1 << QStringList{"15/8"} << QList<int>{0};
    QTest::newRow("finále B i A, A první") << 1 << QStringList{"14/8", "15/8"} << QList<int>{1, 0};
    QTest::newRow("semifinále před finále") << 1 << QStringList{"13/16", "15/8"} << QList<int>{0};
    QTest::newRow("ze semifinále finále") << 13 << QStringList{"15/8", "14/8"} << QList<int>{0, 1};
    QTest::newRow("kolo s opravou") << 3 << QStringList{"4/8", "5/16", "7/8"} << QList<int>{1, 0};
    QTest::newRow("z opravy další kolo") << 4 << QStringList{"5/16", "7/8"} << QList<int>{0};
    QTest::newRow("standard nemá další kola") << 0 << QStringList{"15/8"} << QList<int>{};
    QTest::newRow("finále nemá další kolo") << 15 << QStringList{} << QList<int>{};
}

void TestPostup::dalsiKola() {
    QFETCH(int, typ);
    QFETCH(QStringList, kola);
    QFETCH(QList<int>, nabidnute);
    Kola k(typ, kola);
    // Another category's final and a left-out final are never offered.
    const int jinaKategorie = Fixture::pridejKategorii(*k.d, "Jiná");
    k.pridej(15, 8, 0, jinaKategorie);
    Fixture::Udalost vynechana;
    vynechana.disciplinaId = k.z.disciplina;
    vynechana.kategorieId = k.z.kategorie;
    vynechana.typDiscipliny = 15;
    vynechana.vynechat = true;
    Fixture::pridejUdalost(*k.d, vynechana);

    // Positions are mapped to IDs, so the comparison checks both which rounds are offered and in
    // what order.
    QList<int> ocekavane;
    for (int i : nabidnute)
        ocekavane << k.dalsi.at(i);
    QList<int> nalezene;
    for (const DalsiKolo& d : DalsiKola(*k.d, k.prvni))
        nalezene << d.id;
    QCOMPARE(nalezene, ocekavane);
}

void TestPostup::navrh_data() {
    QTest::addColumn<QString>("finale"); // "places/reserves", 0 places: the meet's 8 lanes
    QTest::addColumn<QStringList>("vysledky");
    QTest::addColumn<QString>("jisti");
    QTest::addColumn<QString>("shoda");
    QTest::addColumn<int>("mistVeShode");
    QTest::addColumn<QString>("dalsi");

    // casy(11) puts č1 to č11 at 60 to 70 s. The first 8 are certain, and dalsi holds everyone
    // after the places, not just the 2 reserves.
    QTest::newRow("čisté pořadí osmi ze dvou rozplaveb")
        << "8/2" << casy(11) << "č1 č2 č3 č4 č5 č6 č7 č8"
        << "" << 0 << "č9 č10 č11";
    // With 0 places the count falls back to the 8 lanes, which is why n.pocet is 8 in every row.
    QTest::newRow("bez počtu míst rozhodují dráhy") << "0/0" << casy(9) << "č1 č2 č3 č4 č5 č6 č7 č8"
                                                    << "" << 0 << "č9";
    QTest::newRow("méně výsledků než míst") << "8/2" << casy(5) << "č1 č2 č3 č4 č5"
                                            << "" << 0 << "";
    QStringList shoda8 = casy(7);
    // č8 at 67 s in heat 1 and č9 at 67 s in heat 2 tie for 8th. Only 1 of them fits, so
    // mistVeShode is 1, and č10 at 68 s is next.
    shoda8 << "67 1"
           << "67 2"
           << "68 1";
    QTest::newRow("shoda na 8. místě ze dvou rozplaveb")
        << "8/2" << shoda8 << "č1 č2 č3 č4 č5 č6 č7"
        << "č8 č9" << 1 << "č10";
    QStringList shoda7 = casy(6);
    // Three swimmers at 66 s from heats 1, 2 and 3 tie for 7th, with 2 places left for them, 7th
    // and 8th.
    shoda7 << "66 1"
           << "66 2"
           << "66 3"
           << "69 1";
    QTest::newRow("trojí shoda na 7. místě o dvě místa") << "8/2" << shoda7 << "č1 č2 č3 č4 č5 č6"
                                                         << "č7 č8 č9" << 2 << "č10";
    QStringList stejnaRozplavba = casy(7);
    // č8 and č9 both swam 67 s in heat 1, but č9 placed 1st in the heat and č8 2nd. So č9 advances
    // with no tie, and č8 is next.
    stejnaRozplavba << "67 1 Z 2"
                    << "67 1 Z 1";
    QTest::newRow("stejný čas v jedné rozplavbě rozhodlo pořadí v ní")
        << "8/1" << stejnaRozplavba << "č1 č2 č3 č4 č5 č6 č7 č9"
        << "" << 0 << "č8";
    QStringList dq = casy(10);
    // č2 gets a negative time (DQ), č4 no time, and č5 status O despite the best time of 59 s. The
    // remaining 7 all advance, leaving one place empty and no tie.
    dq[1] = "-1 2";
    dq[3] = "- 2";
    dq[4] = "59 1 O";
    QTest::newRow("diskvalifikace, bez výsledku a odhlášený nepostupují")
        << "8/2" << dq << "č1 č3 č6 č7 č8 č9 č10"
        << "" << 0 << "";
}

void TestPostup::navrh() {
    QFETCH(QString, finale);
    QFETCH(QStringList, vysledky);
    Kola k(1, {"15/" + finale});
    k.vysledky(k.prvni, vysledky);
    const Navrh n = Navrhni(*k.d, k.prvni, k.kolo(k.dalsi[0]));
    QVERIFY2(n.chyba.isEmpty(), qPrintable(n.chyba));
    // pocet is the final's number of places, not the number of swimmers proposed.
    QCOMPARE(n.pocet, 8);
    QTEST(jmena(n.jisti), "jisti");
    QTEST(jmena(n.shoda), "shoda");
    QTEST(n.mistVeShode, "mistVeShode");
    QTEST(jmena(n.dalsi), "dalsi");
}

void TestPostup::rozhodnutiShody() {
    Kola k(1, {"15/8/2"});
    QStringList v = casy(7);
    v << "67 1"
      << "67 2"
      << "68 1"
      << "69 1";
    k.vysledky(k.prvni, v);
    const Navrh n = Navrhni(*k.d, k.prvni, k.kolo(k.dalsi[0]));
    QCOMPARE(jmena(n.shoda), "č8 č9");

    // Never silently by entry order: no choice, or a wrong number chosen, is refused.
    for (const QList<int>& spatne :
         {QList<int>{}, QList<int>{n.shoda[0].id, n.shoda[1].id}, QList<int>{n.jisti[0].id}}) {
        const Rozhodnuti r = Rozhodni(n, 2, spatne);
        QCOMPARE(r.chyba, "Ze shodného umístění na posledním postupovém místě vyberte přesně 1 "
                          "plavce.");
        QVERIFY(r.postupujici.isEmpty());
    }
    // The later-entered swimmer wins the swim-off; the loser is the first reserve.
    const Rozhodnuti r = Rozhodni(n, 2, {n.shoda[1].id});
    QVERIFY(r.chyba.isEmpty());
    QCOMPARE(jmena(r.postupujici), "č1 č2 č3 č4 č5 č6 č7 č9");
    QCOMPARE(jmena(r.nahradnici), "č8 č10");
}

void TestPostup::finaleZRozplaveb() {
    Kola k(1, {"15/8/2"});
    // Each even-numbered swimmer in heat 2 is faster than the odd one before it: č2 60.5, č1 61,
    // č4 62 and so on. č10 is disqualified, so after č7 at 67 s the reserves are č9 at 68 s and
    // č11 at 69 s.
    k.vysledky(k.prvni, {"61 1", "60.5 2", "63 1", "62 2", "65 1", "64 2", "67 1", "66 2", "68 1",
                         "-2 2", "69 1"});
    const VysledekPostupu v = k.postup(k.dalsi[0]);
    QVERIFY2(v.uspech, qPrintable(v.zprava));
    // The heat times become the final's entry times, and the reserves are written with status N.
    QCOMPARE(k.prihlaskyUdalosti(k.dalsi[0]), "č2:Z:60.5 č1:Z:61 č4:Z:62 č3:Z:63 č6:Z:64 "
                                              "č5:Z:65 č8:Z:66 č7:Z:67 č9:N:68 č11:N:69");
    QCOMPARE(k.postoupili(k.dalsi[0]), "č2 č1 č4 č3 č6 č5 č8 č7");
    // What was done, from the advancement itself.
    QCOMPARE(v.typKola, 15);
    QCOMPARE(v.postupujicich, 8);
    QCOMPARE(v.nahradniku, 2);
    QCOMPARE(TextPostupu(v), QStringLiteral("Do finále A postupuje 8 plavců, 2 náhradníci"));
    // The heats keep showing everybody who swam them.
    QCOMPARE(Stavy(*k.d, k.prihlasky), "ZZZZZZZZZZZ");

    // The final's draw seeds the finalists by their heat times into one heat from the middle.
    QVERIFY(LosovaniDiscipliny::Rozlosuj(*k.d, k.dalsi[0]).hotovo());
    Dotaz q(k.d->cestaZavodu(), "SELECT Jmeno, Rozplavba, Draha FROM Prihlasky WHERE "
                                "RozpDiscID = :u AND VyslRozlos = 'Z' ORDER BY Cas");
    q("u", k.dalsi[0]).otevri();
    QStringList drahy;
    for (bool je = q.prvni(); je; je = q.dalsi())
        drahy << QString("%1 %2/%3")
                     .arg(q.text("Jmeno"))
                     .arg(q.cislo("Rozplavba"))
                     .arg(q.cislo("Draha"));
    // Fastest goes in lane 4, then 5, 3, 6, 2, 7, 1, 8. So č2 at 60.5 s takes lane 4 and č7 at 67
    // s takes lane 8.
    QCOMPARE(drahy.join(", "), "č2 1/4, č1 1/5, č4 1/3, č3 1/6, č6 1/2, č5 1/7, č8 1/1, č7 1/8");
}

void TestPostup::finaleAaB() {
    Kola k(1, {"14/8/0", "15/8/2"});
    // 18 swimmers at 60 to 77 s over 3 heats. dalsi[0] is final B because it was listed first.
    k.vysledky(k.prvni, casy(18, 3));
    const int finaleB = k.dalsi[0], finaleA = k.dalsi[1];

    const VysledekPostupu predA = k.postup(finaleB);
    QVERIFY(!predA.uspech);
    QCOMPARE(predA.zprava, "Nejprve proveďte postup do finále A, do finále B postupují další v "
                           "pořadí.");
    QCOMPARE(k.prihlaskyUdalosti(finaleB), "");

    QVERIFY(k.postup(finaleA).uspech);
    QVERIFY(k.postup(finaleB).uspech);
    QCOMPARE(k.postoupili(finaleA), "č1 č2 č3 č4 č5 č6 č7 č8");
    // Final B takes the next 8 after final A's 8. Its 0 reserves leave č17 and č18 out.
    QCOMPARE(k.postoupili(finaleB), "č9 č10 č11 č12 č13 č14 č15 č16");
    // The reserves of final A (9th and 10th) swim final B all the same.
    QCOMPARE(k.prihlaskyUdalosti(finaleA),
             "č1:Z:60 č2:Z:61 č3:Z:62 č4:Z:63 č5:Z:64 č6:Z:65 č7:Z:66 č8:Z:67 č9:N:68 č10:N:69");
    QCOMPARE(k.prihlaskyUdalosti(finaleB),
             "č9:Z:68 č10:Z:69 č11:Z:70 č12:Z:71 č13:Z:72 č14:Z:73 č15:Z:74 č16:Z:75");
}

void TestPostup::semifinaleAFinale() {
    Kola k(1, {"13/16/0", "15/8/0"});
    // 20 swimmers over 3 heats; the 16 fastest, č1 to č16, reach the semifinal.
    k.vysledky(k.prvni, casy(20, 3));
    const int semi = k.dalsi[0], finale = k.dalsi[1];
    QVERIFY(k.postup(semi).uspech);
    QCOMPARE(k.postoupili(semi).split(' ').size(), 16);

    // The semifinal swum: reversed order, so that its own times decide.
    Dotaz q(k.d->cestaZavodu(), "SELECT ID FROM Prihlasky WHERE RozpDiscID = :u ORDER BY Cas DESC");
    q("u", semi).otevri();
    int i = 0;
    for (bool je = q.prvni(); je; je = q.dalsi(), ++i)
        Dotaz::proved(k.d->cestaZavodu(),
                      "UPDATE Prihlasky SET VyslCas = :c, Rozplavba = :r WHERE ID = :id",
                      {{"c", 50 + i}, {"r", i % 2 + 1}, {"id", q.cislo("ID")}});
    QVERIFY(VyhodnotUdalost(k.d->cestaZavodu(), Udalost(semi)).uspech);

    // The source is the semifinal, so the proposal is built from the semifinal's results.
    QVERIFY(k.postup(finale, {}, semi).uspech);
    QCOMPARE(k.prihlaskyUdalosti(finale),
             "č16:Z:50 č15:Z:51 č14:Z:52 č13:Z:53 č12:Z:54 č11:Z:55 č10:Z:56 č9:Z:57");
    // The heats keep their marks into the semifinal.
    QCOMPARE(k.postoupili(semi).split(' ').size(), 16);
}

void TestPostup::opakovanyPostup() {
    Kola k(1, {"15/8/2"});
    // As in rozhodnutiShody, č8 and č9 tie at 67 s for 8th.
    QStringList v = casy(7);
    v << "67 1"
      << "67 2"
      << "68 1"
      << "69 1";
    k.vysledky(k.prvni, v);
    const int finale = k.dalsi[0];
    QVERIFY(k.postup(finale, {"č8"}).uspech);
    QCOMPARE(k.prihlaskyUdalosti(finale),
             "č1:Z:60 č2:Z:61 č3:Z:62 č4:Z:63 č5:Z:64 č6:Z:65 č7:Z:66 č8:Z:67 č9:N:67 č10:N:68");

    // A finalist withdraws, then the swim-off goes the other way and the advancement runs again.
    Dotaz::proved(k.d->cestaZavodu(),
                  "UPDATE Prihlasky SET VyslRozlos = 'O' WHERE RozpDiscID = :u AND Jmeno = 'č3'",
                  {{"u", finale}});
    // Running again rebuilds all of the final's entries from the heats. č3's O is dropped and č3
    // is back as Z, while č8 and č9 swap status.
    QVERIFY(k.postup(finale, {"č9"}).uspech);
    QCOMPARE(k.prihlaskyUdalosti(finale),
             "č1:Z:60 č2:Z:61 č3:Z:62 č4:Z:63 č5:Z:64 č6:Z:65 č7:Z:66 č9:Z:67 č8:N:67 č10:N:68");
    QCOMPARE(k.postoupili(finale), "č1 č2 č3 č4 č5 č6 č7 č9");
    // The heats' own statuses stay Z through both runs.
    QCOMPARE(Stavy(*k.d, k.prihlasky), "ZZZZZZZZZZZ");

    // A cancelled draw turned the final's entries to "*": they are replaced all the same.
    QVERIFY(LosovaniDiscipliny::ZrusRozlosovani(*k.d, finale).hotovo());
    QVERIFY(k.postup(finale, {"č9"}).uspech);
    QCOMPARE(k.prihlaskyUdalosti(finale),
             "č1:Z:60 č2:Z:61 č3:Z:62 č4:Z:63 č5:Z:64 č6:Z:65 č7:Z:66 č9:Z:67 č8:N:67 č10:N:68");
}

// The round by its name, lower-case after "Do"; the verb and the nouns in the Czech forms
// after 1, 2 to 4, and 0 or 5 and more.
void TestPostup::textPostupu_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("postupujicich");
    QTest::addColumn<int>("nahradniku");
    QTest::addColumn<QString>("text");
    QTest::newRow("8, 2") << 15 << 8 << 2 << "Do finále A postupuje 8 plavců, 2 náhradníci";
    QTest::newRow("1, 1") << 14 << 1 << 1 << "Do finále B postupuje 1 plavec, 1 náhradník";
    QTest::newRow("2, 5") << 13 << 2 << 5 << "Do semifinále postupují 2 plavci, 5 náhradníků";
    QTest::newRow("4, 0") << 15 << 4 << 0 << "Do finále A postupují 4 plavci, 0 náhradníků";
    // 16 takes the form used for 5 and more, while 3 reserves take the form used for 2 to 4.
    QTest::newRow("16, 3") << 13 << 16 << 3 << "Do semifinále postupuje 16 plavců, 3 náhradníci";
}

void TestPostup::textPostupu() {
    QFETCH(int, typ);
    QFETCH(int, postupujicich);
    QFETCH(int, nahradniku);
    QFETCH(QString, text);
    // Only the round type and the two counts are set, so TextPostupu is tested without any meet
    // data.
    VysledekPostupu v;
    v.typKola = typ;
    v.postupujicich = postupujicich;
    v.nahradniku = nahradniku;
    QCOMPARE(TextPostupu(v), text);
}

void TestPostup::odmitnuti_data() {
    QTest::addColumn<QString>("stav");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("finále má výsledek")
        << "vysledek"
        << "V disciplíně dalšího kola jsou již zadány výsledky, postup do ní už nelze změnit!";
    QTest::newRow("finále má diskvalifikaci")
        << "dq"
        << "V disciplíně dalšího kola jsou již zadány výsledky, postup do ní už nelze změnit!";
    QTest::newRow("finále je rozlosováno")
        << "rozlosovano"
        << "Disciplína dalšího kola je již rozlosována. Zrušte nejprve její rozlosování a postup "
           "proveďte znovu.";
    QTest::newRow("rozplavby nejsou vyhodnoceny")
        << "nevyhodnoceno"
        << "Disciplína ještě není vyhodnocena. Nejprve ji vyhodnoťte v okně výsledků!";
    QTest::newRow("rozplavby bez výsledků")
        << "bezVysledku"
        << "V disciplíně nejsou zadány žádné výsledky, nikdo nemůže postoupit!";
}

void TestPostup::odmitnuti() {
    QFETCH(QString, stav);
    Kola k(1, {"15/8/2"});
    const int finale = k.dalsi[0];
    // With no results in the heats, no advancement can run first and the final stays empty. Every
    // other state starts from a successful advancement of the 10 swimmers.
    if (stav == "bezVysledku") {
        PridejPrihlasky(*k.d, k.prvni, k.z.kluby[0], {"60 1990 Z", "61 1990 Z"});
    } else {
        k.vysledky(k.prvni, casy(10));
        QVERIFY(k.postup(finale).uspech);
    }
    const DalsiKolo kolo = k.kolo(finale);
    // Proposal made before the state change. It is used below to check that Proved refuses a
    // proposal made before the change.
    const Navrh pred = Navrhni(*k.d, k.prvni, kolo);
    // č5's time in the final becomes 59 s, or a negative time for dq. Both count as an entered
    // result.
    if (stav == "vysledek" || stav == "dq")
        Dotaz::proved(k.d->cestaZavodu(),
                      "UPDATE Prihlasky SET VyslCas = :c WHERE RozpDiscID = :u AND Jmeno = 'č5'",
                      {{"c", stav == "dq" ? -3.0 : 59.0}, {"u", finale}});
    if (stav == "rozlosovano")
        QVERIFY(LosovaniDiscipliny::Rozlosuj(*k.d, finale).hotovo());
    // č10's heat entry gets a new time and DiscPoradi 0, so the heats hold a result without a
    // place.
    if (stav == "nevyhodnoceno")
        Dotaz::proved(k.d->cestaZavodu(),
                      "UPDATE Prihlasky SET VyslCas = 58, DiscPoradi = 0 WHERE ID = :id",
                      {{"id", k.prihlasky[9]}});
    // The snapshot is taken after the change, so the final comparison shows that the refusals
    // wrote nothing.
    const QStringList snimek = Snimek(*k.d);

    const Navrh n = Navrhni(*k.d, k.prvni, kolo);
    QTEST(n.chyba, "zprava");
    // Written from a proposal made before the change, the advancement is refused as well.
    if (stav != "nevyhodnoceno" && stav != "bezVysledku") {
        // pred has no tie, because casy(10) has no equal times, so an empty choice with 2 reserves
        // settles it.
        const VysledekPostupu v = Proved(*k.d, k.prvni, finale, Rozhodni(pred, 2, {}));
        QVERIFY(!v.uspech);
        QTEST(v.zprava, "zprava");
    }
    QCOMPARE(Snimek(*k.d), snimek);
}

QTEST_GUILESS_MAIN(TestPostup)
#include "test_postup.moc"
