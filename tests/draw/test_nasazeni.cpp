/*
 * Tests the seeding and draw of entries into heats and lanes. The data-driven case enters timed
 * entries and compares each resulting heat/lane pair with the expected one. The club-team cases
 * check that lanes follow a per-category draw file of numbers. Each drawn number maps to a club
 * position, and positions move on from one event to the next. Further cases cover damaged, stale
 * or unwritable files, an event outside the category, and a meet with no lanes.
 */
#include "PomocLosovani.h"
#include "common/TestProstredi.h"
#include "draw/LosovaciSoubor.h"
#include "draw/Nasazeni.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A missing or unreadable file gives the same empty array as an empty file.
QByteArray obsah(const QString& soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void zapis(const QString& soubor, const QByteArray& data) {
    QFile f(soubor);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The numbers of a well-formed draw file: e lines, each ended by CR LF, a permutation.
QList<int> cislaSouboru(const QString& soubor, int e) {
    const QByteArray data = obsah(soubor);
    // The pattern must cover the whole text. Bare LF line ends or a last line without CR LF fail,
    // and with e = 0 only empty data passes.
    const QRegularExpression tvar(QString("^(\\d+\\r\\n){%1}$").arg(e));
    if (!tvar.match(QString::fromLatin1(data)).hasMatch()) {
        qWarning() << "chybný tvar souboru" << data;
        return {};
    }
    QList<int> cisla;
    // Splitting on LF leaves the CR on each line and an empty last piece; trimmed() drops the one
    // and skips the other.
    for (const QByteArray& radek : data.split('\n'))
        if (!radek.trimmed().isEmpty())
            cisla << radek.trimmed().toInt();
    // The sorted copy must read 1, 2, …, e. For example 3,1,2 passes, while 1,1,2 fails at index
    // 1. The unsorted order is what gets returned.
    QList<int> serazena = cisla;
    std::sort(serazena.begin(), serazena.end());
    for (int i = 0; i < e; ++i)
        if (serazena.value(i) != i + 1)
            return {};
    return cisla;
}

// A meet with one club-team event (or more) of one category.
struct Druzstva {
    // Owns the temporary program; d points into it, so the struct must outlive every use of d.
    DocasnyProgram program;
    TData* d = nullptr;
    ZavodKLosovani z;
    // Ids of the events created in the constructor, in creation order.
    QList<int> udalosti;

    explicit Druzstva(int pocetKlubu, int pocetUdalosti = 1) {
        d = &program.data();
        z = ZalozZavodKLosovani(*d, pocetKlubu);
        Fixture::Udalost u;
        u.disciplinaId = z.disciplina;
        u.kategorieId = z.kategorie;
        // Every event is created with rozlosovani = -1; rozlosuj always passes the team method
        // explicitly.
        u.rozlosovani = -1;
        for (int i = 0; i < pocetUdalosti; ++i)
            udalosti << Fixture::pridejUdalost(*d, u);
    }
    // The path depends only on the meet path and the category, so all events of the fixture share
    // one draw file.
    QString soubor() const { return LosovaciSoubor::cesta(d->cestaZavodu(), z.kategorie); }
    // A new Nasazeni is built for each call, so repeated draws share nothing through the object
    // itself.
    VysledekOperace rozlosuj(int udalost) {
        Nasazeni nasazeni(*d);
        return nasazeni.RozlosujDisciplinu(udalost, z.kategorie, ZpusobLosovani::druzstva());
    }
};

} // namespace

class TestNasazeni : public QObject {
    Q_OBJECT
private slots:
    void nasazeni_data();
    void nasazeni();
    void druzstvaSestKlubu();
    void druzstvaDalsiDisciplinaPosouvaKluby();
    void druzstvaTrinactSlotu();
    void druzstvaNeplatnaCisla();
    void druzstvaStejneCislo();
    void souborObnovenPriZmenePoctuKlubu();
    void poskozenySoubor_data();
    void poskozenySoubor();
    void novySoubor_data();
    void novySoubor();
    void souborNelzeZapsat();
    void udalostMimoKategorii();
    void zavodBezDrah();
};

// Each expected string lists "heat/lane" per entry in entry order, with 0/0 for an entry left
// unplaced.
void TestNasazeni::nasazeni_data() {
    QTest::addColumn<int>("rozlosovani");
    QTest::addColumn<int>("pocetDrah");
    QTest::addColumn<QStringList>("prihlasky");
    QTest::addColumn<QString>("ocekavane");

    // Traced: 51 to 55 fill heat 2 (51 in lane 4, 52 in 5, 53 in 3, 54 in 6, 55 in 2). Then 56 to
    // 59 fill heat 1 (56 in 4, 57 in 5, 58 in 3, 59 in 6).
    QTest::newRow("standard 9 z 8, přihlášeno v jiném pořadí")
        << 0 << 8 << QStringList{"59 1990 Z", "51 1990 Z", "55 1990 Z", "57 1990 Z", "53 1990 Z",
                                 "52 1990 Z", "58 1990 Z", "54 1990 Z", "56 1990 Z"}
        << "1/6 2/4 2/2 1/5 2/3 2/5 1/3 2/6 1/4";
    // The untimed entry takes lane 3, behind lanes 4 and 5. The first of the two equal 50s gets
    // lane 4.
    QTest::newRow("bez času poslední, shodné časy podle přihlášení")
        << 0 << 8 << QStringList{"- 1990 Z", "50 1990 Z", "50 1990 Z"} << "1/3 1/4 1/5";
    // Only the entry with status Z is placed; all other statuses keep 0/0.
    QTest::newRow("nasazují se jen přijatí")
        << 0 << 8 << QStringList{"50 1990 Z", "49 1990 N", "48 1990", "47 1990 O", "46 1990 P"}
        << "1/4 0/0 0/0 0/0 0/0";
    // With rozlosovani 1, entries 1 to 8 fill heat 2 in lanes 4,5,3,6,2,7,1,8, and the ninth sits
    // alone in heat 1, lane 4.
    QTest::newRow("olympijské 9, N 1")
        << 1 << 8 << QStringList{"1 1990 Z", "2 1990 Z", "3 1990 Z", "4 1990 Z", "5 1990 Z",
                                 "6 1990 Z", "7 1990 Z", "8 1990 Z", "9 1990 Z"}
        << "2/4 2/5 2/3 2/6 2/2 2/7 2/1 2/8 1/4";
    // With six lanes, entries 1 to 4 fill heat 2 (lanes 3,4,2,5) and 5 to 7 fill heat 1 (lanes
    // 3,4,2).
    QTest::newRow("standard 7 z 6")
        << 0 << 6 << QStringList{"1 1990 Z", "2 1990 Z", "3 1990 Z", "4 1990 Z",
                                 "5 1990 Z", "6 1990 Z", "7 1990 Z"}
        << "2/3 2/4 2/2 2/5 1/3 1/4 1/2";
    // Drawing with nothing accepted still reports success.
    QTest::newRow("žádný přijatý") << 0 << 8 << QStringList{"50 1990"} << "0/0";
}

void TestNasazeni::nasazeni() {
    QFETCH(int, rozlosovani);
    QFETCH(int, pocetDrah);
    QFETCH(QStringList, prihlasky);
    QFETCH(QString, ocekavane);
    DocasnyProgram program;
    TData& d = program.data();
    const ZavodKLosovani z = ZalozZavodKLosovani(d, 1, 0, 1990, pocetDrah);
    Fixture::Udalost u;
    u.disciplinaId = z.disciplina;
    u.kategorieId = z.kategorie;
    u.rozlosovani = rozlosovani;
    const int udalost = Fixture::pridejUdalost(d, u);
    const QList<int> id = PridejPrihlasky(d, udalost, z.kluby[0], prihlasky);
    // Captured before the draw, to prove seeding leaves entry states untouched.
    const QString stavy = Stavy(d, id);

    Nasazeni nasazeni(d);
    QVERIFY(
        nasazeni
            .RozlosujDisciplinu(udalost, z.kategorie, ZpusobLosovani::zUlozeneHodnoty(rozlosovani))
            .hotovo());
    QCOMPARE(Sloty(d, id), ocekavane);
    QCOMPARE(Stavy(d, id), stavy);
}

void TestNasazeni::druzstvaSestKlubu() {
    Druzstva t(6);
    QList<int> prvni, druzi;
    for (int klub : t.z.kluby) {
        prvni << PridejPrihlasky(*t.d, t.udalosti[0], klub, {"1 1990 Z"}, "První");
        druzi << PridejPrihlasky(*t.d, t.udalosti[0], klub, {"2 1990 Z"}, "Druhý");
    }
    // The first draw of the category creates the file.
    QVERIFY(!QFile::exists(t.soubor()));
    QVERIFY(t.rozlosuj(t.udalosti[0]).hotovo());

    const QList<int> cisla = cislaSouboru(t.soubor(), 6);
    QCOMPARE(cisla.size(), 6);
    // Clubs in KlubID order; the first event of the category moves each drawn number on by
    // one. Two heats of six in lanes 2 to 7, the club at position p in lane p + 1.
    for (int a = 0; a < 6; ++a) {
        // For example, drawn number 4 gives p = 5 % 6 + 1 = 6, lane 7. Number 5 wraps to p = 1,
        // lane 2.
        const int p = (cisla[a] + 1) % 6 + 1;
        const UlozenyStav s1 = Stav(*t.d, prvni[a]);
        const UlozenyStav s2 = Stav(*t.d, druzi[a]);
        QCOMPARE(s1.rozplavba, 1);
        QCOMPARE(s1.draha, p + 1);
        QCOMPARE(s2.rozplavba, 2);
        QCOMPARE(s2.draha, p + 1);
    }
    // The file stays: the next draw keeps the club order.
    const QByteArray pred = obsah(t.soubor());
    const QString sloty = Sloty(*t.d, prvni + druzi);
    QVERIFY(t.rozlosuj(t.udalosti[0]).hotovo());
    QCOMPARE(obsah(t.soubor()), pred);
    QCOMPARE(Sloty(*t.d, prvni + druzi), sloty);
}

void TestNasazeni::druzstvaDalsiDisciplinaPosouvaKluby() {
    const int e = 5;
    Druzstva t(e, 3);
    QList<QList<int>> prihlasky;
    for (int u : t.udalosti) {
        QList<int> id;
        for (int klub : t.z.kluby)
            id << PridejPrihlasky(*t.d, u, klub, {"1 1990 Z"}).first();
        prihlasky << id;
    }
    for (int u : t.udalosti)
        QVERIFY(t.rozlosuj(u).hotovo());
    // One heat of five in lanes 2 to 6: lane - 1 is the club's position.
    for (int a = 0; a < e; ++a) {
        int pozice = Stav(*t.d, prihlasky[0][a]).draha - 1;
        for (int u = 1; u < t.udalosti.size(); ++u) {
            const int dalsi = Stav(*t.d, prihlasky[u][a]).draha - 1;
            // Each later event moves a club on by one, wrapping: with e = 5, position 5 becomes 1
            // and 2 becomes 3.
            QCOMPARE(dalsi, pozice % e + 1);
            pozice = dalsi;
        }
    }
}

void TestNasazeni::druzstvaTrinactSlotu() {
    Druzstva t(13);
    QList<int> id;
    for (int klub : t.z.kluby)
        id << PridejPrihlasky(*t.d, t.udalosti[0], klub, {"1 1990 Z"}).first();
    QVERIFY(t.rozlosuj(t.udalosti[0]).hotovo());
    const QList<int> cisla = cislaSouboru(t.soubor(), 13);
    QCOMPARE(cisla.size(), 13);
    // Heat 1 holds seven slots in lanes 1 to 7, heat 2 six in lanes 1 to 6.
    for (int a = 0; a < 13; ++a) {
        // For example, number 6 gives p = 8, heat 2 lane 1. Number 12 gives p = 13 % 13 + 1 = 1,
        // heat 1 lane 1.
        const int p = (cisla[a] + 1) % 13 + 1;
        const UlozenyStav s = Stav(*t.d, id[a]);
        QCOMPARE(s.rozplavba, p <= 7 ? 1 : 2);
        QCOMPARE(s.draha, p <= 7 ? p : p - 7);
    }
}

void TestNasazeni::druzstvaNeplatnaCisla() {
    Druzstva t(3);
    const QList<int> a =
        PridejPrihlasky(*t.d, t.udalosti[0], t.z.kluby[0], {"1 1990 Z", "3 1990 Z"});
    const QList<int> b =
        PridejPrihlasky(*t.d, t.udalosti[0], t.z.kluby[1], {"1 1990 Z", "0 1990 Z"});
    const QList<int> c =
        PridejPrihlasky(*t.d, t.udalosti[0], t.z.kluby[2], {"2.2 1990 Z", "- 1990 Z"});
    // A number left from an earlier draw must not stay beside the new one.
    Dotaz::proved(t.d->cestaZavodu(), "UPDATE Prihlasky SET Rozplavba = 1, Draha = 2");
    QVERIFY(t.rozlosuj(t.udalosti[0]).hotovo());
    QCOMPARE(Sloty(*t.d, {a[1], b[1], c[1]}), QString("0/0 0/0 0/0"));
    // P = 2, e = 3: six slots in one heat, lanes 2 to 7; number t of the club at position p
    // takes slot p + 3 (t - 1).
    const QList<int> cisla = cislaSouboru(t.soubor(), 3);
    QCOMPARE(cisla.size(), 3);
    const auto draha = [&](int klub, int cislo) {
        // For example, a club with drawn number 1 and entry number 2 gets 2 + 2 + 3 = lane 7.
        return 2 + (cisla[klub] + 1) % 3 + 3 * (cislo - 1);
    };
    QCOMPARE(Sloty(*t.d, {a[0], b[0], c[0]}),
             QString("1/%1 1/%2 1/%3").arg(draha(0, 1)).arg(draha(1, 1)).arg(draha(2, 2)));
}

void TestNasazeni::druzstvaStejneCislo() {
    Druzstva t(2);
    const QList<int> a =
        PridejPrihlasky(*t.d, t.udalosti[0], t.z.kluby[0], {"1 1990 Z", "1 1990 Z"});
    PridejPrihlasky(*t.d, t.udalosti[0], t.z.kluby[1], {"1 1990 Z"});
    QVERIFY(t.rozlosuj(t.udalosti[0]).hotovo());
    const UlozenyStav s1 = Stav(*t.d, a[0]);
    const UlozenyStav s2 = Stav(*t.d, a[1]);
    QVERIFY(s1.draha > 0);
    QCOMPARE(s2.rozplavba, s1.rozplavba);
    QCOMPARE(s2.draha, s1.draha);
}

void TestNasazeni::souborObnovenPriZmenePoctuKlubu() {
    Druzstva t(3, 2);
    PridejPrihlasky(*t.d, t.udalosti[0], t.z.kluby[0], {"1 1990 Z"});
    PridejPrihlasky(*t.d, t.udalosti[0], t.z.kluby[1], {"1 1990 Z"});
    QVERIFY(t.rozlosuj(t.udalosti[0]).hotovo());
    // Two clubs have entries so far, so the file holds two numbers.
    QCOMPARE(cislaSouboru(t.soubor(), 2).size(), 2);
    // The third club enters another event of the category, of any status.
    PridejPrihlasky(*t.d, t.udalosti[1], t.z.kluby[2], {"1 1990 O"});
    QVERIFY(t.rozlosuj(t.udalosti[0]).hotovo());
    QCOMPARE(cislaSouboru(t.soubor(), 3).size(), 3);
}

void TestNasazeni::poskozenySoubor_data() {
    QTest::addColumn<QByteArray>("obsahSouboru");
    QTest::addColumn<bool>("zustane");
    // The first two rows are kept as written, since they are read by LosovaciSoubor even though
    // cislaSouboru rejects them. The other rows must be replaced.
    QTest::newRow("platný s konci řádků LF") << QByteArray("2\n1\n3\n") << true;
    QTest::newRow("platný bez konce posledního řádku") << QByteArray("3\r\n1\r\n2") << true;
    QTest::newRow("málo řádků") << QByteArray("1\r\n2\r\n") << false;
    QTest::newRow("prázdný") << QByteArray() << false;
    QTest::newRow("řádek není číslo") << QByteArray("1\r\nx\r\n3\r\n") << false;
    QTest::newRow("číslo mimo rozsah") << QByteArray("1\r\n2\r\n4\r\n") << false;
    QTest::newRow("opakované číslo") << QByteArray("1\r\n1\r\n2\r\n") << false;
}

void TestNasazeni::poskozenySoubor() {
    QFETCH(QByteArray, obsahSouboru);
    QFETCH(bool, zustane);
    Druzstva t(3);
    QList<int> id;
    for (int klub : t.z.kluby)
        id << PridejPrihlasky(*t.d, t.udalosti[0], klub, {"1 1990 Z"}).first();
    zapis(t.soubor(), obsahSouboru);
    const VysledekOperace v = t.rozlosuj(t.udalosti[0]);
    QVERIFY(v.hotovo());
    QCOMPARE(v.texty(), QStringList());
    // A kept file must be unchanged byte for byte. It is then parsed with LosovaciSoubor::poradi,
    // because cislaSouboru accepts only the CR LF form.
    if (zustane)
        QCOMPARE(obsah(t.soubor()), obsahSouboru);
    const QList<int> cisla =
        zustane ? LosovaciSoubor::poradi(*LosovaciSoubor::radky(t.soubor()), 3).value()
                : cislaSouboru(t.soubor(), 3);
    QCOMPARE(cisla.size(), 3);
    // Every club in its own lane of the one heat.
    QSet<int> drahy;
    for (int a = 0; a < 3; ++a)
        drahy << Stav(*t.d, id[a]).draha;
    QCOMPARE(drahy.size(), 3);
    // Lanes run 3 to 5. Number 2 gives 3 + 0 = lane 3, number 3 gives lane 4, and number 1 gives
    // lane 5.
    QCOMPARE(Stav(*t.d, id[0]).draha, 3 + (cisla[0] + 1) % 3);
}

void TestNasazeni::novySoubor_data() {
    QTest::addColumn<int>("e");
    // Zero is included: the file must then be empty, which cislaSouboru accepts as size 0.
    for (int e : {0, 1, 2, 5, 40})
        QTest::newRow(qPrintable(QString::number(e))) << e;
}

void TestNasazeni::novySoubor() {
    QFETCH(int, e);
    QTemporaryDir adresar;
    const QString soubor = adresar.filePath("los1.dat");
    // Stale content must be fully replaced, not appended to.
    zapis(soubor, "stary obsah, ktery se nahradi\r\n");
    QVERIFY(VytvorLosovaciSoubor(soubor, e));
    QCOMPARE(cislaSouboru(soubor, e).size(), e);
    // With a fixed generator the order is reproducible and still a permutation.
    QRandomGenerator g1(7), g2(7);
    // Equal seeds must yield equal shuffles for every e in the data.
    QCOMPARE(LosovaciSoubor::zamichej(e, g1), LosovaciSoubor::zamichej(e, g2));
}

void TestNasazeni::souborNelzeZapsat() {
    Druzstva t(2);
    const QList<int> id = PridejPrihlasky(*t.d, t.udalosti[0], t.z.kluby[0], {"1 1990 Z"});
    PridejPrihlasky(*t.d, t.udalosti[0], t.z.kluby[1], {"1 1990 Z"});
    // A folder in the way of the file.
    QVERIFY(QDir().mkpath(t.soubor()));
    ZachytZpravy zpravy;
    const VysledekOperace v = t.rozlosuj(t.udalosti[0]);
    QVERIFY(v.selhalo());
    // The failure travels only in the result: nothing passes through ZachytZpravy, and the entry
    // stays unplaced.
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(v.hlaseni().size(), 1);
    QCOMPARE(v.hlaseni()[0].podani, VysledekOperace::Podani::Varovani);
    QVERIFY(v.texty()[0].startsWith("Při přípravě rozlosování se vyskytla chyba: "));
    QVERIFY(v.texty()[0].endsWith("\nPokud by se chyba opakovala, kontaktujte autory programu."));
    QCOMPARE(Sloty(*t.d, id), QString("0/0"));
}

void TestNasazeni::udalostMimoKategorii() {
    Druzstva t(2);
    const int jina = Fixture::pridejKategorii(*t.d, "Jiná");
    const int udalost = Fixture::pridejUdalost(*t.d, t.z.disciplina, jina);
    ZachytZpravy zpravy;
    Nasazeni nasazeni(*t.d);
    // The event belongs to another category than the one passed, so no position is computed and no
    // file appears.
    const Nasazeni::Pozice chybna = nasazeni.PoziceKlubu(1, 2, udalost, t.z.kategorie);
    QCOMPARE(chybna.pozice, -1);
    QCOMPARE(chybna.vysledek.texty(), QStringList{Nasazeni::ZpravaChybaVypoctu});
    QCOMPARE(chybna.vysledek.hlaseni()[0].podani, VysledekOperace::Podani::Varovani);
    QVERIFY(!QFile::exists(t.soubor()));
    const Nasazeni::Pozice pozice = nasazeni.PoziceKlubu(2, 2, t.udalosti[0], t.z.kategorie);
    // The second number of the newly written file maps through (t + 1) % 2 + 1. Number 1 gives
    // position 1, and number 2 gives 2.
    QCOMPARE(pozice.pozice, (cislaSouboru(t.soubor(), 2).value(1) + 1) % 2 + 1);
    QCOMPARE(pozice.vysledek.texty(), QStringList());
    QVERIFY(zpravy.zaznamy.isEmpty());
}

void TestNasazeni::zavodBezDrah() {
    DocasnyProgram program;
    TData& d = program.data();
    const ZavodKLosovani z = ZalozZavodKLosovani(d, 1);
    const int udalost = Fixture::pridejUdalost(d, z.disciplina, z.kategorie);
    const QList<int> id = PridejPrihlasky(d, udalost, z.kluby[0], {"50 1990 Z"});
    const int zavod = d.idZavodu();
    // Every meet row gets zero lanes; the meet is opened again after the update and before
    // drawing.
    Dotaz::proved(d.cestaZavody(), "UPDATE Zavody SET PocetDrah = 0");
    QVERIFY(d.otevriZavod(zavod));
    Nasazeni nasazeni(d);
    const VysledekOperace v =
        nasazeni.RozlosujDisciplinu(udalost, z.kategorie, ZpusobLosovani::standardni());
    // Failure here comes with no report and leaves the entry unplaced.
    QVERIFY(v.selhalo());
    QVERIFY(v.hlaseni().isEmpty());
    QCOMPARE(Sloty(d, id), QString("0/0"));
}

ZELVON_TEST_MAIN(TestNasazeni)
#include "test_nasazeni.moc"
