/*
 * Tests the draw engine Losovani on small meets built in temporary program directories.
 * ZaznamPrubehu stands in for the progress window and records each call, MalyZavod and Udalost
 * build the meets, and porucha plants a database trigger that makes one heat write fail. The tests
 * cover the whole-meet draw and its repetition, an event kept because it has results, cancelling,
 * an event that stops the draw, a storage fault rolled back, a failed club-order seeding, drawing
 * and filling one event, and cancelling an event's draw.
 */
#include "PomocLosovani.h"
#include "common/TestProstredi.h"
#include "draw/LosovaciSoubor.h"
#include "draw/Losovani.h"
#include "draw/SouhrnLosovani.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QDir>
#include <QtTest>

namespace {

// Records what the whole-meet draw shows and presses "&Zrušit" at a chosen position.
class ZaznamPrubehu : public PrubehLosovani {
public:
    QStringList zaznam;
    int zrusitNaPozici = 0;
    bool zruseno = false;

    void zobraz(const QString& popis) override { zaznam << "zobraz " + popis; }
    void nastavPopis(const QString& popis) override { zaznam << "popis " + popis; }
    void NastavRozsah(int maximum) override { zaznam << QString("rozsah %1").arg(maximum); }
    void NastavPozici(int pozice) override {
        zaznam << QString("pozice %1").arg(pozice);
        // Cancels once the draw reports the chosen position; the recorded runs start at 1, so the
        // default 0 leaves the draw running. The flag is never cleared.
        if (pozice == zrusitNaPozici)
            zruseno = true;
    }
    bool Zruseno() const override { return zruseno; }
    void skryj() override { zaznam << "skryj"; }
};

// Three events with entries and one without:
// 1: two places and two reserve places, 2: everybody, 3: left out, unlimited time limit.
struct MalyZavod {
    DocasnyProgram program;
    TData* d = nullptr;
    ZavodKLosovani z;
    QList<int> u1, u2, u3;

    MalyZavod() {
        d = &program.data();
        // Two clubs; the events get IDs 1 to 4 as programme numbers, which the tests also use as
        // literal event IDs.
        z = ZalozZavodKLosovani(*d, 2);
        Fixture::Udalost u;
        u.disciplinaId = z.disciplina;
        u.kategorieId = z.kategorie;
        u.zav[0] = 2;
        u.nahr[0] = 2;
        const int e1 = Fixture::pridejUdalost(*d, u);
        const int e2 = Fixture::pridejUdalost(*d, z.disciplina, z.kategorie);
        Fixture::Udalost vynechana;
        vynechana.disciplinaId = z.disciplina;
        vynechana.kategorieId = z.kategorie;
        vynechana.casLimit = 1000000;
        vynechana.vynechat = true;
        const int e3 = Fixture::pridejUdalost(*d, vynechana);
        // The fourth event has no entries; the whole-meet range in celyZavod is 3.
        Fixture::pridejUdalost(*d, z.disciplina, z.kategorie);
        const int k1 = z.kluby[0], k2 = z.kluby[1];
        // Times rise with entry order in event 1; Cibulka and Erben also enter event 2, where
        // Erben is faster, and event 3 has one entry with time 1000000.
        u1 << Fixture::pridejPrihlasku(*d, e1, k1, "Adam", "A", "1990", 50)
           << Fixture::pridejPrihlasku(*d, e1, k2, "Bílý", "B", "1990", 51)
           << Fixture::pridejPrihlasku(*d, e1, k1, "Cibulka", "C", "1990", 52)
           << Fixture::pridejPrihlasku(*d, e1, k2, "Dušek", "D", "1990", 53)
           << Fixture::pridejPrihlasku(*d, e1, k2, "Erben", "E", "1990", 54);
        u2 << Fixture::pridejPrihlasku(*d, e2, k1, "Cibulka", "C", "1990", 61)
           << Fixture::pridejPrihlasku(*d, e2, k2, "Erben", "E", "1990", 60);
        u3 << Fixture::pridejPrihlasku(*d, e3, k1, "Fiala", "F", "1990", 1000000);
    }
};

// An event of its own rule with entries given as "time year [status]".
struct Udalost {
    DocasnyProgram program;
    TData* d = nullptr;
    int id = 0;
    QList<int> prihlasky;

    Udalost(double casLimit, const QList<int>& zav, const QList<int>& nahr,
            const QStringList& popisy) {
        d = &program.data();
        const ZavodKLosovani z = ZalozZavodKLosovani(*d, 1);
        Fixture::Udalost u;
        u.disciplinaId = z.disciplina;
        u.kategorieId = z.kategorie;
        u.casLimit = casLimit;
        for (int i = 0; i < 3; ++i) {
            // Missing list items become 0 through value().
            u.zav[i] = zav.value(i);
            u.nahr[i] = nahr.value(i);
        }
        id = Fixture::pridejUdalost(*d, u);
        prihlasky = PridejPrihlasky(*d, id, z.kluby[0], popisy);
    }
};

// The engine refuses to write a heat to this entry.
void porucha(TData& d, int idPrihlasky) {
    // Fires only when that entry gets a nonzero heat, so resetting it to 0 still works;
    // RAISE(ABORT) fails the statement, which the tests expect to surface as ChybaDb.
    Dotaz::proved(d.cestaZavodu(),
                  QString("CREATE TRIGGER Porucha BEFORE UPDATE OF Rozplavba ON Prihlasky "
                          "WHEN NEW.ID = %1 AND NEW.Rozplavba <> 0 "
                          "BEGIN SELECT RAISE(ABORT, 'porucha disku'); END")
                      .arg(idPrihlasky));
}

} // namespace

class TestLosovani : public QObject {
    Q_OBJECT
private slots:
    void celyZavod();
    void celyZavodNechaUdalostSVysledky_data();
    void celyZavodNechaUdalostSVysledky();
    void zruseniBehemPrvniDiscipliny();
    void chybnaDisciplinaUkonciLosovani();
    void poruchaVraciUdalostCelou();
    void nezdarenePoradiKlubuNeukonciLosovani();
    void disciplinaVybereANasadi();
    void disciplinaSVybranymiSeJenPrenasadi();
    void disciplinaPriPoruseZustaneJakByla();
    void doplneni_data();
    void doplneni();
    void zruseniRozlosovani();
};

void TestLosovani::celyZavod() {
    MalyZavod t;
    ZaznamPrubehu prubeh;
    ZachytZpravy zpravy;
    Losovani losovani(*t.d);
    const VysledekOperace v = losovani.RozlosujZavod(prubeh);
    QCOMPARE(v.stav(), VysledekOperace::Stav::Hotovo);
    QCOMPARE(v.texty(), QStringList());
    QCOMPARE(zpravy.texty(), QStringList());
    // Two phases, competitors over three events and then reserves over three, and the window
    // hidden once at the end.
    QCOMPARE(prubeh.zaznam,
             (QStringList{"zobraz " + QString(Losovani::PopisZavodnici), "rozsah 3", "pozice 1",
                          "pozice 2", "pozice 3", "popis " + QString(Losovani::PopisNahradnici),
                          "pozice 1", "pozice 2", "pozice 3", "skryj"}));
    // Reserves only among swimmers who swim elsewhere: Dušek swims nowhere.
    QCOMPARE(Stavy(*t.d, t.u1), QString("ZZN*N"));
    // Event 1 seeds its two places, 50 and 51, into lanes 4 and 5; the other three get no heat.
    QCOMPARE(Sloty(*t.d, t.u1), QString("1/4 1/5 0/0 0/0 0/0"));
    QCOMPARE(Stavy(*t.d, t.u2), QString("ZZ"));
    // In ID order: Erben's 60 beats Cibulka's 61, so Erben has lane 4.
    QCOMPARE(Sloty(*t.d, t.u2), QString("1/5 1/4"));
    QCOMPARE(Stavy(*t.d, t.u3), QString("Z"));
    QCOMPARE(Sloty(*t.d, t.u3), QString("1/4"));

    // Drawing again keeps the selection and seeds anew.
    const QStringList pred = Snimek(*t.d);
    ZaznamPrubehu znovu;
    QCOMPARE(losovani.RozlosujZavod(znovu).stav(), VysledekOperace::Stav::Hotovo);
    QCOMPARE(Snimek(*t.d), pred);
}

void TestLosovani::celyZavodNechaUdalostSVysledky_data() {
    QTest::addColumn<double>("vysledek");
    // Both a time and a negative result (a disqualification) count as results.
    QTest::newRow("čas") << 61.5;
    QTest::newRow("diskvalifikace") << -3.0;
}

void TestLosovani::celyZavodNechaUdalostSVysledky() {
    QFETCH(double, vysledek);
    MalyZavod t;
    Losovani losovani(*t.d);
    ZaznamPrubehu prvni;
    QCOMPARE(losovani.RozlosujZavod(prvni).stav(), VysledekOperace::Stav::Hotovo);
    QCOMPARE(losovani.vynechane(), QList<VynechanaDisciplina>());
    // The second event is swum: Erben has his result and heat place.
    Dotaz::proved(t.d->cestaZavodu(),
                  "UPDATE Prihlasky SET VyslCas = :v, RozplPoradi = 1 WHERE ID = :id",
                  {{"v", vysledek}, {"id", t.u2[1]}});
    // Afterwards Cibulka's entry time improves (a new seeding would swap the lanes), a late
    // entry arrives, and the first event's draw is cancelled to be drawn again.
    Dotaz::proved(t.d->cestaZavodu(), "UPDATE Prihlasky SET Cas = 40 WHERE ID = :id",
                  {{"id", t.u2[0]}});
    // Event ID 2 is the second event; the late entry makes three rows there.
    Fixture::pridejPrihlasku(*t.d, 2, t.z.kluby[0], "Pozdní", "P", "1990", 45);
    losovani.ZrusRozlosovani(1);
    // Every column of event 2 is captured after these changes and must come out of the draw
    // unchanged.
    const QStringList druha = RadkyUdalosti(*t.d, 2);
    QCOMPARE(druha.size(), 3);

    ZaznamPrubehu prubeh;
    ZachytZpravy zpravy;
    const VysledekOperace v = losovani.RozlosujZavod(prubeh);
    QCOMPARE(v.stav(), VysledekOperace::Stav::Hotovo);
    QCOMPARE(v.texty(), QStringList());
    QCOMPARE(zpravy.texty(), QStringList());
    QCOMPARE(RadkyUdalosti(*t.d, 2), druha);
    // The others are drawn; the swimmers of the swum event still swim in the meet, so the
    // reserves are chosen as before.
    QCOMPARE(prubeh.zaznam.mid(0, 2),
             (QStringList{"zobraz " + QString(Losovani::PopisZavodnici), "rozsah 2"}));
    QCOMPARE(Stavy(*t.d, t.u1), QString("ZZN*N"));
    QCOMPARE(Sloty(*t.d, t.u1), QString("1/4 1/5 0/0 0/0 0/0"));
    QCOMPARE(Stavy(*t.d, t.u3), QString("Z"));
    QCOMPARE(losovani.vynechane(),
             (QList<VynechanaDisciplina>{{2, QString(Losovani::DuvodMaVysledky)}}));

    // The closing message names the event left and why.
    const SouhrnLosovani souhrn = SouhrnLosovani::nacti(*t.d, losovani.vynechane());
    // The event is named by programme number, length, style and category.
    QCOMPARE(souhrn.vynechane,
             (QList<SouhrnLosovani::Vynechana>{{"2. 100 VZ Dorost", "má výsledky"}}));
    QCOMPARE(souhrn.text(),
             QString("Rozlosování je dokončeno. Rozlosované disciplíny: 3, "
                     "závodníci: 5, náhradníci: 2, rozplavby: 3.\n\n"
                     "Beze změny zůstaly disciplíny:\n2. 100 VZ Dorost (má výsledky)"));
}

void TestLosovani::zruseniBehemPrvniDiscipliny() {
    MalyZavod t;
    ZaznamPrubehu prubeh;
    prubeh.zrusitNaPozici = 1;
    Losovani losovani(*t.d);
    QCOMPARE(losovani.RozlosujZavod(prubeh).stav(), VysledekOperace::Stav::Zruseno);
    // Cancelling at position 1 still finishes the first event; the reserve phase is then opened
    // and at once hidden.
    QCOMPARE(prubeh.zaznam,
             (QStringList{"zobraz " + QString(Losovani::PopisZavodnici), "rozsah 3", "pozice 1",
                          "skryj", "popis " + QString(Losovani::PopisNahradnici), "skryj"}));
    // The first event is finished; nothing else, and no reserves.
    QCOMPARE(Stavy(*t.d, t.u1), QString("ZZ***"));
    QCOMPARE(Sloty(*t.d, t.u1), QString("1/4 1/5 0/0 0/0 0/0"));
    QCOMPARE(Stavy(*t.d, t.u2 + t.u3), QString("***"));
    QCOMPARE(Sloty(*t.d, t.u2 + t.u3), QString("0/0 0/0 0/0"));
}

void TestLosovani::chybnaDisciplinaUkonciLosovani() {
    MalyZavod t;
    // The second event's category is gone from the register.
    const int jina = Fixture::pridejKategorii(*t.d, "Smazaná");
    Dotaz::proved(t.d->cestaZavodu(), "UPDATE RozpisDisciplin SET KategorieID = :k WHERE ID = 2",
                  {{"k", jina}});
    Dotaz::proved(t.d->cestaObecne(), "DELETE FROM Kategorie WHERE ID = :k", {{"k", jina}});
    ZaznamPrubehu prubeh;
    ZachytZpravy zpravy;
    Losovani losovani(*t.d);
    const VysledekOperace v = losovani.RozlosujZavod(prubeh);
    QCOMPARE(v.stav(), VysledekOperace::Stav::Selhalo);
    QCOMPARE(v.texty(), QStringList{Losovani::ZpravaZavodnici});
    QCOMPARE(v.hlaseni()[0].podani, VysledekOperace::Podani::Varovani);
    QVERIFY(zpravy.zaznamy.isEmpty());
    // Past the show and range lines: event 1 finished, the draw stopped at event 2, and the
    // reserve phase never started.
    QCOMPARE(prubeh.zaznam.mid(2), (QStringList{"pozice 1", "pozice 2", "skryj"}));
    // Unlike a storage fault, this failure keeps what was drawn before it: event 1 stays drawn.
    QCOMPARE(Stavy(*t.d, t.u1), QString("ZZ***"));
    QCOMPARE(Stavy(*t.d, t.u2 + t.u3), QString("***"));
}

void TestLosovani::poruchaVraciUdalostCelou() {
    MalyZavod t;
    // Erben's entry in event 2 can't take a heat, so the fault comes after event 1 has been drawn.
    porucha(*t.d, t.u2[1]);
    const QStringList pred = Snimek(*t.d);
    ZaznamPrubehu prubeh;
    Losovani losovani(*t.d);
    QVERIFY_THROWS_EXCEPTION(ChybaDb, losovani.RozlosujZavod(prubeh));
    // The draw is stored whole or not at all: nothing of the first event stays either.
    QCOMPARE(Snimek(*t.d), pred);
    // Once the fault is gone the draw runs through.
    Dotaz::proved(t.d->cestaZavodu(), "DROP TRIGGER Porucha");
    QCOMPARE(losovani.RozlosujZavod(prubeh).stav(), VysledekOperace::Stav::Hotovo);
    // The same result as the plain whole-meet draw: event 1 ZZN*N, event 2 ZZ, event 3 Z.
    QCOMPARE(Stavy(*t.d, t.u1 + t.u2 + t.u3), QString("ZZN*NZZZ"));
}

void TestLosovani::nezdarenePoradiKlubuNeukonciLosovani() {
    MalyZavod t;
    // Event 2 switches to the stored rule −1, which goes through the category's draw file.
    Dotaz::proved(t.d->cestaZavodu(), "UPDATE RozpisDisciplin SET Rozlosovani = -1 WHERE ID = 2");
    // A folder stands in the way of the category's draw file.
    QVERIFY(QDir().mkpath(LosovaciSoubor::cesta(t.d->cestaZavodu(), t.z.kategorie)));
    ZaznamPrubehu prubeh;
    ZachytZpravy zpravy;
    Losovani losovani(*t.d);
    const VysledekOperace v = losovani.RozlosujZavod(prubeh);
    QCOMPARE(v.stav(), VysledekOperace::Stav::Selhalo);
    QVERIFY(zpravy.zaznamy.isEmpty());
    // Two reports, the preparation error and ZpravaRozplavby; nothing goes through the message
    // presenter.
    QCOMPARE(v.hlaseni().size(), 2);
    QVERIFY(v.texty().at(0).startsWith("Při přípravě rozlosování se vyskytla chyba: "));
    QCOMPARE(v.texty().at(1), QString(Losovani::ZpravaRozplavby));
    QCOMPARE(prubeh.zaznam.last(), QString("skryj"));
    // Only that event's seeding failed: its selection stays without heats, and the draw went
    // on to the other events and the reserves as if nothing had happened.
    QCOMPARE(Stavy(*t.d, t.u1 + t.u2 + t.u3), QString("ZZN*NZZZ"));
    QCOMPARE(Sloty(*t.d, t.u2), QString("0/0 0/0"));
    QVERIFY(!Sloty(*t.d, t.u1).startsWith("0/0"));
    QVERIFY(prubeh.zaznam.contains(QString("popis ") + Losovani::PopisNahradnici));
}

void TestLosovani::disciplinaVybereANasadi() {
    MalyZavod t;
    // Cibulka already swims the second event.
    NastavStav(*t.d, t.u2[0], "Z");
    ZachytZpravy zpravy;
    Losovani losovani(*t.d);
    QVERIFY(losovani.RozlosujDisciplinu(1).hotovo());
    QCOMPARE(zpravy.texty(), QStringList());
    // Cibulka counts as swimming elsewhere; Erben, still * in event 2, doesn't, so only Cibulka
    // becomes a reserve.
    QCOMPARE(Stavy(*t.d, t.u1), QString("ZZN**"));
    QCOMPARE(Sloty(*t.d, t.u1), QString("1/4 1/5 0/0 0/0 0/0"));
    // Drawing one event leaves the other events without heats.
    QCOMPARE(Sloty(*t.d, t.u2), QString("0/0 0/0"));
}

void TestLosovani::disciplinaSVybranymiSeJenPrenasadi() {
    MalyZavod t;
    Losovani losovani(*t.d);
    QVERIFY(losovani.RozlosujDisciplinu(1).hotovo());
    const QString stavy = Stavy(*t.d, t.u1);
    // Bílý's time improves and a new entry arrives: the statuses stay, the heat is reseeded.
    Dotaz::proved(t.d->cestaZavodu(), "UPDATE Prihlasky SET Cas = 49 WHERE ID = :id",
                  {{"id", t.u1[1]}});
    const int novy = Fixture::pridejPrihlasku(*t.d, 1, t.z.kluby[0], "Nový", "N", "1990", 40);
    QVERIFY(losovani.RozlosujDisciplinu(1).hotovo());
    QCOMPARE(Stavy(*t.d, t.u1), stavy);
    // The new entry is the fastest at 40 but must stay *, since the existing selection is kept.
    QCOMPARE(Stav(*t.d, novy).vysl, QString("*"));
    // Bílý's 49 now beats Adam's 50, so Adam and Bílý swap to lanes 5 and 4.
    QCOMPARE(Sloty(*t.d, t.u1.mid(0, 2)), QString("1/5 1/4"));
}

void TestLosovani::disciplinaPriPoruseZustaneJakByla() {
    MalyZavod t;
    porucha(*t.d, t.u1[1]);
    const QStringList pred = Snimek(*t.d);
    Losovani losovani(*t.d);
    QVERIFY_THROWS_EXCEPTION(ChybaDb, losovani.RozlosujDisciplinu(1));
    // A failed single-event draw leaves every entry as it was.
    QCOMPARE(Snimek(*t.d), pred);
}

void TestLosovani::doplneni_data() {
    QTest::addColumn<double>("casLimit");
    QTest::addColumn<QList<int>>("zav");
    QTest::addColumn<QList<int>>("nahr");
    QTest::addColumn<QStringList>("prihlasky");
    QTest::addColumn<QString>("stavy");
    QTest::addColumn<QString>("sloty");

    // Eight places with one withdrawn (O): the faster reserve, 58 listed last, takes the place and
    // 59 stays N; the eight swimmers by time 50..58 take lanes 4, 5, 3, 6, 2, 7, 1, 8.
    QTest::newRow("odhlášený mezi osmi, nejrychlejší náhradník")
        << 0.0 << QList<int>{8} << QList<int>{2}
        << QStringList{"50 1990 Z", "51 1990 Z", "52 1990 O", "53 1990 Z", "54 1990 Z",
                       "55 1990 Z", "56 1990 Z", "57 1990 Z", "59 1990 N", "58 1990 N"}
        << "ZZOZZZZZNZ"
        << "1/4 1/5 0/0 1/3 1/6 1/2 1/7 1/1 0/0 1/8";
    // No reserve places: the place freed by the withdrawal goes to the fastest entry still *, the
    // 52 listed last, and 53 stays *.
    QTest::newRow("bez míst náhradníků nejrychlejší přihlášený")
        << 0.0 << QList<int>{2} << QList<int>{0}
        << QStringList{"50 1990 Z", "51 1990 O", "53 1990", "52 1990"} << "ZO*Z"
        << "1/4 0/0 0/0 1/5";
    // A time limit of 60 with no place counts: the 55 entry joins, 65 is over the limit, and the
    // withdrawn 45 stays O.
    QTest::newRow("časový limit přijme vše v limitu")
        << 60.0 << QList<int>{0} << QList<int>{0}
        << QStringList{"50 1990 Z", "55 1990", "65 1990", "45 1990 O"} << "ZZ*O"
        << "1/4 1/5 0/0 0/0";
    // The one place and the one reserve place are both taken, so the fill changes nothing.
    QTest::newRow("plno, nic se nemění")
        << 0.0 << QList<int>{1} << QList<int>{1} << QStringList{"50 1990 Z", "40 1990 N"} << "ZN"
        << "1/4 0/0";
}

void TestLosovani::doplneni() {
    QFETCH(double, casLimit);
    QFETCH(QList<int>, zav);
    QFETCH(QList<int>, nahr);
    QFETCH(QStringList, prihlasky);
    QFETCH(QString, stavy);
    QFETCH(QString, sloty);
    Udalost t(casLimit, zav, nahr, prihlasky);
    ZachytZpravy zpravy;
    Losovani losovani(*t.d);
    QVERIFY(losovani.DoplnDisciplinu(t.id).hotovo());
    QCOMPARE(zpravy.texty(), QStringList());
    QCOMPARE(Stavy(*t.d, t.prihlasky), stavy);
    QCOMPARE(Sloty(*t.d, t.prihlasky), sloty);
}

void TestLosovani::zruseniRozlosovani() {
    MalyZavod t;
    Losovani losovani(*t.d);
    ZaznamPrubehu prubeh;
    QCOMPARE(losovani.RozlosujZavod(prubeh).stav(), VysledekOperace::Stav::Hotovo);
    // A withdrawal set after the draw must survive cancelling it.
    NastavStav(*t.d, t.u1[3], "O");
    const QStringList druha = QStringList{Stavy(*t.d, t.u2), Sloty(*t.d, t.u2)};
    losovani.ZrusRozlosovani(1);
    // Only the O stays; Z and N go back to * and every heat and lane to 0.
    QCOMPARE(Stavy(*t.d, t.u1), QString("***O*"));
    QCOMPARE(Sloty(*t.d, t.u1), QString("0/0 0/0 0/0 0/0 0/0"));
    // Event 2 keeps its draw.
    QCOMPARE((QStringList{Stavy(*t.d, t.u2), Sloty(*t.d, t.u2)}), druha);
}

ZELVON_TEST_MAIN(TestLosovani)
#include "test_losovani.moc"
