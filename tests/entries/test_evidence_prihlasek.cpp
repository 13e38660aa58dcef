// Storing entries: what an insert and an update write, the duplicate check, the refusals
// that need the schedule, engine errors, and the list the editor shows.
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/EvidencePrihlasek.h"
#include "store/Casy.h"
#include "store/Dotaz.h"
#include "store/Editace.h"

#include <QtTest>
#include <memory>

// Each test gets a fresh temporary program from init, holding two clubs, one category, four events
// and the single entry m_cermak in m_vz100.
class TestEvidencePrihlasek : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void vlozeniZapiseVsechnaPole();
    void nulovyCasJeBezCasu();
    void chybnaUdalost_data();
    void chybnaUdalost();
    void duplicita_data();
    void duplicita();
    void opravaBezZmenyProjde();
    void opravaNaCiziPrihlaskuJeDuplicita();
    void presunDoJineUdalostiZacinaZnovu();
    void opravaJmenaPonechaLosovani();
    void vProhlizeniSeNicNeulozi();
    void chybaStrojeSeOhlasi_data();
    void chybaStrojeSeOhlasi();
    void seznamSUdalostiAKlubem();
    void zadavaSeJenDoPrvnichKol();
    void seznamVPametiJakoZnovuNacteny();

private:
    TData& d() { return m_program->data(); }
    // Builds an entry for Čermák in club A whose event text starts with the given number. Only
    // that leading number picks the event; the words after it can be anything.
    UdajePrihlasky cermak(int udalost) const;
    QVariantMap radek(int id);
    int pocetPrihlasek();

    // Created in init and dropped in cleanup, so no test sees rows another test wrote.
    std::unique_ptr<DocasnyProgram> m_program;
    int m_klubA = 0, m_klubB = 0;
    // Event IDs set in init: a plain event, a type-1 qualification, a four-member relay and a
    // type-13 semifinal.
    int m_vz100 = 0, m_vz50 = 0, m_stafeta = 0, m_semifinale = 0;
    // ID of the entry every test starts with; pocetPrihlasek returns 1 while it is the only row.
    int m_cermak = 0;
};

void TestEvidencePrihlasek::init() {
    m_program = std::make_unique<DocasnyProgram>();
    m_klubA = Fixture::pridejKlub(d(), "ABC", "Plavci Brno");
    m_klubB = Fixture::pridejKlub(d(), "ČKP", "Český klub plavání");
    const int zaci = Fixture::pridejKategorii(d(), "Žáci", 4, 1990);
    const int d100 = Fixture::pridejDisciplinu(d(), 100, 1);
    const int d50 = Fixture::pridejDisciplinu(d(), 50, 1);
    const int d4x100 = Fixture::pridejDisciplinu(d(), 400, 1, 4);
    Fixture::zalozZavod(d());
    m_vz100 = Fixture::pridejUdalost(d(), d100, zaci);
    Fixture::Udalost kvalifikace;
    kvalifikace.disciplinaId = d50;
    kvalifikace.kategorieId = zaci;
    // Type 1 still accepts entries, as ZadavaSePrihlaska is true for types up to 1.
    kvalifikace.typDiscipliny = 1;
    m_vz50 = Fixture::pridejUdalost(d(), kvalifikace);
    m_stafeta = Fixture::pridejUdalost(d(), d4x100, zaci);
    Fixture::Udalost semifinale = kvalifikace;
    // The semifinal copies the qualification but with type 13, for which lzeZadavat is false.
    semifinale.typDiscipliny = 13;
    m_semifinale = Fixture::pridejUdalost(d(), semifinale);
    // Stored with time 65.5, which opravaBezZmenyProjde later saves back as the text "65,5".
    m_cermak = Fixture::pridejPrihlasku(d(), m_vz100, m_klubA, "Čermák", "Jan", "1990", 65.5);
}

void TestEvidencePrihlasek::cleanup() {
    m_program.reset();
}

UdajePrihlasky TestEvidencePrihlasek::cermak(int udalost) const {
    UdajePrihlasky p;
    p.klubId = m_klubA;
    p.prijmeni = "Čermák";
    p.jmeno = "Jan";
    p.rocnik = "1990";
    p.udalostText = QString::number(udalost) + ". cokoli";
    // Decimal comma; the stored time is 112.23.
    p.cas = "112,23";
    return p;
}

// Reads every column of one row into a map keyed by column name.
QVariantMap TestEvidencePrihlasek::radek(int id) {
    Dotaz q(d().cestaZavodu(), "SELECT * FROM Prihlasky WHERE ID = :ID");
    q("ID", id).otevri();
    QVariantMap m;
    for (const QString& pole : q.pole())
        m.insert(pole, q.hodnota(pole));
    return m;
}

int TestEvidencePrihlasek::pocetPrihlasek() {
    return Dotaz::hodnota(d().cestaZavodu(), "SELECT COUNT(*) FROM Prihlasky").toInt();
}

void TestEvidencePrihlasek::vlozeniZapiseVsechnaPole() {
    ZachytZpravy zpravy;
    EvidencePrihlasek e(d());
    UdajePrihlasky p = cermak(m_vz50);
    // The displayed form with minutes, 1:12,23, is stored as 1 × 60 + 12.23 = 112.23.
    p.cas = "1:12,23";
    QVERIFY(e.uloz(Editace::Pridavani, p).ulozeno);
    // ZachytZpravy collects messages shown during the test; an empty list means the save raised
    // none itself.
    QVERIFY(zpravy.zaznamy.isEmpty());

    // The new row has the highest ID, above the entry made in init.
    const int id = Dotaz::hodnota(d().cestaZavodu(), "SELECT MAX(ID) FROM Prihlasky").toInt();
    QVERIFY(id > m_cermak);
    const QVariantMap r = radek(id);
    QCOMPARE(r["KlubID"].toInt(), m_klubA);
    QCOMPARE(r["Prijmeni"].toString(), "Čermák");
    QCOMPARE(r["Jmeno"].toString(), "Jan");
    QCOMPARE(r["Rocnik"].toString(), "1990");
    QCOMPARE(r["Cas"].toDouble(), 112.23);
    // A new entry starts undrawn: draw state "*", both event columns set to the chosen event,
    // every draw and result figure 0 and no split times.
    QCOMPARE(r["VyslRozlos"].toString(), "*");
    QCOMPARE(r["RozpDiscID"].toInt(), m_vz50);
    QCOMPARE(r["VyssiKolo"].toInt(), m_vz50);
    for (const char* nula :
         {"Rozplavba", "Draha", "VyslCas", "RozplPoradi", "DiscPoradi", "WP", "Body1", "Body2"})
        QCOMPARE(r[nula].toDouble(), 0.0);
    QCOMPARE(r["Mezicasy"].toString(), "");
}

void TestEvidencePrihlasek::nulovyCasJeBezCasu() {
    ZachytZpravy zpravy;
    EvidencePrihlasek e(d());
    UdajePrihlasky p = cermak(m_vz50);
    p.cas = "0";
    QVERIFY(e.uloz(Editace::Pridavani, p).ulozeno);
    const int id = Dotaz::hodnota(d().cestaZavodu(), "SELECT MAX(ID) FROM Prihlasky").toInt();
    // A zero time is stored as BezCasu, the value that formats as "0,00".
    QCOMPARE(radek(id)["Cas"].toDouble(), BezCasu);
    QCOMPARE(FormatujCas(2, BezCasu), "0,00");
}

void TestEvidencePrihlasek::chybnaUdalost_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zprava");
    // A text without a leading number and dot, or with number 0, gives the general message. A
    // number that has no event in the schedule gives ChybaRozpisu.
    QTest::newRow("bez cisla") << "100 VZ Žáci"
                               << "Chyba v disciplíně!";
    QTest::newRow("nula") << "0. 100 VZ"
                          << "Chyba v disciplíně!";
    QTest::newRow("neni v rozpisu") << "99. 100 VZ" << TextyPrihlasky::ChybaRozpisu;
}

void TestEvidencePrihlasek::chybnaUdalost() {
    QFETCH(QString, text);
    QFETCH(QString, zprava);
    ZachytZpravy zpravy;
    EvidencePrihlasek e(d());
    UdajePrihlasky p = cermak(m_vz50);
    p.udalostText = text;
    p.klubId = 0; // the event is checked before the club
    const auto v = e.uloz(Editace::Pridavani, p);
    QVERIFY(!v.ulozeno);
    // The refusal names the event field, comes as a warning rather than a failure, shows no
    // message itself and writes nothing.
    QCOMPARE(v.pole, PolePrihlasky::Disciplina);
    QCOMPARE(v.vysledek.texty(), QStringList{zprava});
    QCOMPARE(v.vysledek.hlaseni()[0].podani, VysledekOperace::Podani::Varovani);
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(pocetPrihlasek(), 1);
}

// Each row compares a new entry against the stored Čermák, Jan, 1990, club A, m_vz100.
void TestEvidencePrihlasek::duplicita_data() {
    QTest::addColumn<bool>("jinyKlub");
    QTest::addColumn<QString>("prijmeni");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("rocnik");
    QTest::addColumn<bool>("jinaUdalost");
    QTest::addColumn<bool>("duplicitni");
    QTest::newRow("stejny") << false << "Čermák"
                            << "Jan"
                            << "1990" << false << true;
    QTest::newRow("velka pismena") << false << "ČERMÁK"
                                   << "JAN"
                                   << "1990" << false << true;
    // Lower-case Czech letters match their capitals.
    QTest::newRow("mala ceska pismena") << false << "čermák"
                                        << "jan"
                                        << "1990" << false << true;
    // Spaces at the ends of the names are ignored.
    QTest::newRow("mezera na konci") << false << "Čermák "
                                     << " Jan"
                                     << "1990" << false << true;
    QTest::newRow("jiny rocnik") << false << "Čermák"
                                 << "Jan"
                                 << "1991" << false << false;
    QTest::newRow("jine jmeno") << false << "Čermák"
                                << "Petr"
                                << "1990" << false << false;
    // Dropping the diacritics makes a different surname.
    QTest::newRow("jine prijmeni") << false << "Cermak"
                                   << "Jan"
                                   << "1990" << false << false;
    // The same swimmer in another club, or in another event, is not a duplicate.
    QTest::newRow("jiny klub") << true << "Čermák"
                               << "Jan"
                               << "1990" << false << false;
    QTest::newRow("jina udalost") << false << "Čermák"
                                  << "Jan"
                                  << "1990" << true << false;
}

void TestEvidencePrihlasek::duplicita() {
    QFETCH(bool, jinyKlub);
    QFETCH(QString, prijmeni);
    QFETCH(QString, jmeno);
    QFETCH(QString, rocnik);
    QFETCH(bool, jinaUdalost);
    QFETCH(bool, duplicitni);

    ZachytZpravy zpravy;
    EvidencePrihlasek e(d());
    UdajePrihlasky p = cermak(jinaUdalost ? m_vz50 : m_vz100);
    p.klubId = jinyKlub ? m_klubB : m_klubA;
    p.prijmeni = prijmeni;
    p.jmeno = jmeno;
    p.rocnik = rocnik;
    // jeDuplicitni and uloz must agree. A duplicate is refused with Duplicita on the surname
    // field; any other entry is added with no report.
    QCOMPARE(e.jeDuplicitni(p, CisloUdalosti(p.udalostText), -1), duplicitni);

    const auto v = e.uloz(Editace::Pridavani, p);
    QCOMPARE(v.ulozeno, !duplicitni);
    QCOMPARE(pocetPrihlasek(), duplicitni ? 1 : 2);
    if (duplicitni) {
        QCOMPARE(v.vysledek.texty(), QStringList{TextyPrihlasky::Duplicita});
        QCOMPARE(v.pole, PolePrihlasky::Prijmeni);
    } else {
        QVERIFY(v.vysledek.hlaseni().isEmpty());
    }
    QVERIFY(zpravy.zaznamy.isEmpty());
}

// Saving the current row unchanged in edit mode must not find itself as a duplicate, and the time
// stays 65.5.
void TestEvidencePrihlasek::opravaBezZmenyProjde() {
    ZachytZpravy zpravy;
    EvidencePrihlasek e(d());
    QVERIFY(e.qPrihlasky()->najdi("ID", m_cermak));
    UdajePrihlasky p = cermak(m_vz100);
    p.cas = "65,5";
    QVERIFY(e.uloz(Editace::Opravovani, p).ulozeno);
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(pocetPrihlasek(), 1);
    QCOMPARE(radek(m_cermak)["Cas"].toDouble(), 65.5);
}

void TestEvidencePrihlasek::opravaNaCiziPrihlaskuJeDuplicita() {
    const int novak = Fixture::pridejPrihlasku(d(), m_vz100, m_klubA, "Novák", "Jan", "1990");
    ZachytZpravy zpravy;
    EvidencePrihlasek e(d());
    // The edited row is Novák's. Turning it into Čermák's data would duplicate m_cermak, so the
    // save is refused and the row keeps its surname.
    QVERIFY(e.qPrihlasky()->najdi("ID", novak));
    const auto v = e.uloz(Editace::Opravovani, cermak(m_vz100));
    QVERIFY(!v.ulozeno);
    QCOMPARE(v.vysledek.texty(), QStringList{TextyPrihlasky::Duplicita});
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(radek(novak)["Prijmeni"].toString(), "Novák");
}

namespace {
// Gives an entry the draw state Z and non-zero values in every draw and result column, so a test
// can see which of them a save keeps.
void vylosuj(TData& d, int id) {
    Dotaz::proved(d.cestaZavodu(),
                  "UPDATE Prihlasky SET VyslRozlos = 'Z', Rozplavba = 2, Draha = 4,"
                  " VyslCas = 64.1, Mezicasy = '31,20', RozplPoradi = 1, DiscPoradi = 3,"
                  " WP = 412.5, Body1 = 7, Body2 = 9 WHERE ID = :ID",
                  {{"ID", id}});
}
} // namespace

// Moving a drawn entry to another event clears it like a new one. Both event columns take the new
// event and the draw and result fields are reset.
void TestEvidencePrihlasek::presunDoJineUdalostiZacinaZnovu() {
    vylosuj(d(), m_cermak);
    ZachytZpravy zpravy;
    EvidencePrihlasek e(d());
    QVERIFY(e.qPrihlasky()->najdi("ID", m_cermak));
    QVERIFY(e.uloz(Editace::Opravovani, cermak(m_vz50)).ulozeno);

    const QVariantMap r = radek(m_cermak);
    QCOMPARE(r["RozpDiscID"].toInt(), m_vz50);
    QCOMPARE(r["VyssiKolo"].toInt(), m_vz50);
    QCOMPARE(r["VyslRozlos"].toString(), "*");
    for (const char* nula :
         {"Rozplavba", "Draha", "VyslCas", "RozplPoradi", "DiscPoradi", "WP", "Body1", "Body2"})
        QCOMPARE(r[nula].toDouble(), 0.0);
    QCOMPARE(r["Mezicasy"].toString(), "");
}

// A change of name within the same event keeps the draw. Only the entered fields change, including
// the time, which becomes 112.23 from the "112,23" of cermak().
void TestEvidencePrihlasek::opravaJmenaPonechaLosovani() {
    vylosuj(d(), m_cermak);
    ZachytZpravy zpravy;
    EvidencePrihlasek e(d());
    QVERIFY(e.qPrihlasky()->najdi("ID", m_cermak));
    UdajePrihlasky p = cermak(m_vz100);
    p.jmeno = "Jan Pavel";
    QVERIFY(e.uloz(Editace::Opravovani, p).ulozeno);

    const QVariantMap r = radek(m_cermak);
    QCOMPARE(r["Jmeno"].toString(), "Jan Pavel");
    QCOMPARE(r["Cas"].toDouble(), 112.23);
    QCOMPARE(r["VyslRozlos"].toString(), "Z");
    QCOMPARE(r["Rozplavba"].toInt(), 2);
    QCOMPARE(r["Draha"].toInt(), 4);
    QCOMPARE(r["VyslCas"].toDouble(), 64.1);
    QCOMPARE(r["Body2"].toDouble(), 9.0);
}

void TestEvidencePrihlasek::vProhlizeniSeNicNeulozi() {
    ZachytZpravy zpravy;
    EvidencePrihlasek e(d());
    // In view mode uloz refuses without a message and writes nothing.
    QVERIFY(!e.uloz(Editace::Prohlizeni, cermak(m_vz50)).ulozeno);
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(pocetPrihlasek(), 1);
}

void TestEvidencePrihlasek::chybaStrojeSeOhlasi_data() {
    // The mode is kept as an int, which uloz accepts as it stands.
    QTest::addColumn<int>("rezim");
    QTest::addColumn<QString>("veta");
    QTest::newRow("vlozeni") << int(Editace::Pridavani)
                             << "Při ukládání nového záznamu se objevila chyba (";
    QTest::newRow("oprava") << int(Editace::Opravovani) << "Při ukládání změn se objevila chyba (";
}

void TestEvidencePrihlasek::chybaStrojeSeOhlasi() {
    QFETCH(int, rezim);
    QFETCH(QString, veta);
    // SQLite triggers abort every insert and update, so the database engine itself fails in both
    // modes.
    Dotaz::proved(d().cestaZavodu(), "CREATE TRIGGER zamek1 BEFORE INSERT ON Prihlasky"
                                     " BEGIN SELECT RAISE(ABORT, 'tabulka zamcena'); END");
    Dotaz::proved(d().cestaZavodu(), "CREATE TRIGGER zamek2 BEFORE UPDATE ON Prihlasky"
                                     " BEGIN SELECT RAISE(ABORT, 'tabulka zamcena'); END");
    ZachytZpravy zpravy;
    EvidencePrihlasek e(d());
    QVERIFY(e.qPrihlasky()->najdi("ID", m_cermak));
    const auto v = e.uloz(rezim, cermak(m_vz50));
    QVERIFY(!v.ulozeno);
    // The failure comes back as exactly one warning. Its text begins with the sentence for the
    // mode, carries the engine's message and ends with the sentence asking to contact the authors.
    // Nothing is shown directly and the row stays in m_vz100.
    QVERIFY(v.vysledek.selhalo());
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(v.vysledek.hlaseni().size(), 1);
    QCOMPARE(v.vysledek.hlaseni()[0].podani, VysledekOperace::Podani::Varovani);
    const QString text = v.vysledek.texty().last();
    QVERIFY2(text.startsWith(veta), qPrintable(text));
    QVERIFY2(text.contains("tabulka zamcena"), qPrintable(text));
    QVERIFY2(text.endsWith("). \nPokud se bude problém opakovat, kontaktujte autory programu!"),
             qPrintable(text));
    QCOMPARE(radek(m_cermak)["RozpDiscID"].toInt(), m_vz100);
    QCOMPARE(pocetPrihlasek(), 1);
}

void TestEvidencePrihlasek::seznamSUdalostiAKlubem() {
    Fixture::pridejPrihlasku(d(), m_vz50, m_klubB, "Adam", "Eva", "1991");
    Fixture::pridejPrihlasku(d(), m_vz100, m_klubA, "Bureš", "Ota", "1991");
    EvidencePrihlasek e(d());
    Dotaz* q = e.qPrihlasky();
    QCOMPARE(q->pocet(), 3);
    // Club abbreviation first (Czech order puts "ČKP" after "ABC"), then the surname.
    const QStringList poradi = {"Bureš", "Čermák", "Adam"};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(q->hodnota(i, "Prijmeni").toString(), poradi[i]);
    QVERIFY(q->najdi("Prijmeni", "Adam"));
    // KlubText joins the abbreviation and the club name with " - ".
    QCOMPARE(q->text("KlubText"), "ČKP - Český klub plavání");
    QCOMPARE(q->text("Zkratka"), "ČKP");
    const Udalost* u = e.udalost(m_vz50);
    QVERIFY(u);
    // DiscFullText is the event number, ". ", the event text and the category name.
    QCOMPARE(q->text("DiscFullText"), QString::number(m_vz50) + ". " + u->discText + " Žáci");
    QVERIFY(u->discText.endsWith(" VZ"));

    // There is one text per event in the schedule, four here, the first being event 1.
    QCOMPARE(e.textyUdalosti().size(), 4);
    QCOMPARE(e.textyUdalosti()[0], "1. " + e.udalost(1)->discText + " Žáci");
    // stafetaPocet comes from the relay size given to pridejDisciplinu; katTyp and katRocnik come
    // from the category.
    QCOMPARE(e.udalost(m_stafeta)->stafetaPocet, 4);
    QCOMPARE(e.udalost(m_stafeta)->katTyp, 4);
    QCOMPARE(e.udalost(m_stafeta)->katRocnik, 1990);
}

void TestEvidencePrihlasek::zadavaSeJenDoPrvnichKol() {
    EvidencePrihlasek e(d());
    // m_vz100 and the type-1 qualification accept entries. The type-13 semifinal and an event
    // number absent from the schedule do not.
    QVERIFY(e.lzeZadavat(m_vz100));
    QVERIFY(e.lzeZadavat(m_vz50));
    QVERIFY(!e.lzeZadavat(m_semifinale));
    QVERIFY(!e.lzeZadavat(99));
}

// Each save moves just its row within the list in memory; the list stays exactly as reading it
// again gives it (club, surname, first name in Czech order, then ID), the saved row current.
void TestEvidencePrihlasek::seznamVPametiJakoZnovuNacteny() {
    ZachytZpravy zpravy;
    EvidencePrihlasek e(d());
    Dotaz* q = e.qPrihlasky();
    // The list must be set to refresh single rows in memory, or this test checks nothing.
    QVERIFY(q->obnovujeRadky());
    // Saves an entry with the given club and names and finds its ID: the highest for an insert,
    // the current row's for an edit. It then refreshes that row in the list and checks it became
    // the current row.
    const auto uloz = [&](int rezim, int klub, const QString& prijmeni, const QString& jmeno) {
        UdajePrihlasky p = cermak(m_vz100);
        p.klubId = klub;
        p.prijmeni = prijmeni;
        p.jmeno = jmeno;
        QVERIFY(e.uloz(rezim, p).ulozeno);
        const int id =
            rezim == Editace::Pridavani
                ? Dotaz::hodnota(d().cestaZavodu(), "SELECT MAX(ID) FROM Prihlasky").toInt()
                : q->cislo("ID");
        q->obnovRadek(id);
        QCOMPARE(q->cislo("ID"), id);
        QCOMPARE(q->text("Prijmeni"), prijmeni);
    };
    uloz(Editace::Pridavani, m_klubA, "Chalupa", "Petr");
    uloz(Editace::Pridavani, m_klubA, "Hrubý", "Petr");
    // "cihla" and "Cihla" in the same club test how letter case and first names order rows that
    // share a surname.
    uloz(Editace::Pridavani, m_klubB, "cihla", "Ivo");
    uloz(Editace::Pridavani, m_klubB, "Cihla", "Jan");
    uloz(Editace::Pridavani, m_klubA, "Čermák", "Adam");
    QVERIFY(q->najdi("Prijmeni", "Hrubý"));
    // Editing Hrubý's row changes both club and surname, so the row must move within the list.
    uloz(Editace::Opravovani, m_klubB, "Ábel", "Jan");
    QVERIFY(zpravy.zaznamy.isEmpty());

    // A second EvidencePrihlasek reads the list fresh, and every row must match in ID, surname,
    // club text and event text.
    EvidencePrihlasek znovu(d());
    Dotaz* z = znovu.qPrihlasky();
    QCOMPARE(q->pocet(), z->pocet());
    for (int r = 0; r < z->pocet(); ++r)
        for (const char* pole : {"ID", "Prijmeni", "KlubText", "DiscFullText"})
            QCOMPARE(q->hodnota(r, pole), z->hodnota(r, pole));
}

ZELVON_TEST_MAIN(TestEvidencePrihlasek)
#include "test_evidence_prihlasek.moc"
