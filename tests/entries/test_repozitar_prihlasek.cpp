// The entries table through its repository: every field of an entry stored and read back
// as it was, the status letters, the reads by event, status, lane and club, and the writes
// of the draw and the results.
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/PrihlaskyDiscipliny.h"
#include "entries/RepozitarPrihlasek.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"

#include <QtTest>
#include <algorithm>
#include <memory>

// Each test gets a fresh temporary program from init, with a race founded by the fixture, and
// cleanup destroys it, so no test sees rows left by another. The tests reach the table through
// RepozitarPrihlasek on the race's path and wrap writes in Transakce where a commit is wanted.
// They plant raw values with Dotaz where the repository would not write them, such as unknown
// status letters or points to be cleared. Two builders give an individual and a relay entry with a
// distinct value in every field, and porovnej checks read-back entries field by field. The
// metatypes declared here let entries and statuses travel through QTest data columns.
Q_DECLARE_METATYPE(Prihlaska)
Q_DECLARE_METATYPE(StavPrihlasky)

namespace {

// Compares field by field, so that a failure names the field.
void porovnej(const Prihlaska& a, const Prihlaska& b) {
    QCOMPARE(a.id, b.id);
    QCOMPARE(a.rozpDiscId, b.rozpDiscId);
    QCOMPARE(a.klubId, b.klubId);
    QCOMPARE(a.prijmeni, b.prijmeni);
    QCOMPARE(a.jmeno, b.jmeno);
    QCOMPARE(a.rocnik, b.rocnik);
    QCOMPARE(a.cas, b.cas);
    QCOMPARE(a.stav, b.stav);
    QCOMPARE(a.vyssiKolo, b.vyssiKolo);
    QCOMPARE(a.rozplavba, b.rozplavba);
    QCOMPARE(a.draha, b.draha);
    QCOMPARE(a.vyslCas, b.vyslCas);
    QCOMPARE(a.mezicasy, b.mezicasy);
    QCOMPARE(a.rozplPoradi, b.rozplPoradi);
    QCOMPARE(a.discPoradi, b.discPoradi);
    QCOMPARE(a.wp, b.wp);
    QCOMPARE(a.body1, b.body1);
    QCOMPARE(a.body2, b.body2);
    // QCOMPARE returns from the function on failure, so the dereference below runs only when both
    // optionals hold a value.
    QCOMPARE(a.zadanyCas.has_value(), b.zadanyCas.has_value());
    if (a.zadanyCas)
        QCOMPARE(*a.zadanyCas, *b.zadanyCas);
    QCOMPARE(a.plavci, b.plavci);
    // The named field checks come first so a mismatch is reported by field; the type's own
    // equality must then agree with them.
    QVERIFY(a == b);
}

// An individual entry with one name in each name field and one swimmer link; the integers 2 to 8
// are all different, so a value written into the wrong column reads back changed.
Prihlaska jednotlivec() {
    Prihlaska p;
    p.rozpDiscId = 2;
    p.klubId = 3;
    p.prijmeni = "Nováková";
    p.jmeno = "Šárka";
    p.rocnik = "1990";
    p.cas = 105.37;
    p.stav = StavPrihlasky::Zavodnik;
    p.vyssiKolo = 4;
    p.rozplavba = 5;
    p.draha = 6;
    p.vyslCas = 104.91;
    p.mezicasy = "31.20;1:08.45";
    p.rozplPoradi = 7;
    p.discPoradi = 8;
    p.wp = 512.5;
    p.body1 = 5.3;
    p.body2 = 2.5;
    // The adjusted time is set here and left empty in stafeta, so the optional column is checked
    // both ways.
    p.zadanyCas = 104.96;
    p.plavci = {21};
    return p;
}

// A relay entry with four semicolon-separated names and years, integers 9 to 15 that differ from
// jednotlivec's, an empty split text and no adjusted time.
Prihlaska stafeta() {
    Prihlaska p;
    p.rozpDiscId = 9;
    p.klubId = 10;
    p.prijmeni = "Novák;Dvořák;Černý;Bílý";
    p.jmeno = "Jan;Petr;Adam;Karel";
    p.rocnik = "1990;1991;1990;1992";
    p.cas = 412.08;
    p.stav = StavPrihlasky::Postupujici;
    p.vyssiKolo = 11;
    p.rozplavba = 12;
    p.draha = 13;
    p.vyslCas = -3; // disqualified for the third reason
    p.mezicasy = "";
    p.rozplPoradi = 14;
    p.discPoradi = 15;
    p.wp = 16.25;
    p.body1 = 17.5;
    p.body2 = 18.75;
    // A 0 inside the link list must read back in its own place among the others.
    p.plavci = {31, 0, 33, 34};
    return p;
}

} // namespace

// QtTest runs init before and cleanup after each test function, and once per row for the functions
// that have a _data table.
class TestRepozitarPrihlasek : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void kazdePoleTamAZpet_data();
    void kazdePoleTamAZpet();
    void clenove_data();
    void clenove();
    void kodyStavu_data();
    void kodyStavu();
    void neznamyKodZustane();
    void cteni();
    void zapisyLosovaniAVysledku();
    void zapisyVyhodnoceni();
    void odhlaseni_data();
    void odhlaseni();
    void odhlaseniKlubuAPlavce();
    void zruseniOdhlaskyAOdstraneni();
    void zruseniRozlosovani();
    void zadaniTamAZpet_data();
    void zadaniTamAZpet();
    void odstraneniEditoru();
    void bodyZavodu();
    void postupAJehoZruseni();
    void precislovaniUdalosti();
    void podminkaStavu_data();
    void podminkaStavu();
    void davkaLosovani_data();
    void davkaLosovani();

private:
    // The path of the race that init founded; every repository, transaction and query in the tests
    // is opened on it.
    QString adresar() { return m_program->data().cestaZavodu(); }

    // Owns one test's temporary program; cleanup resets it, so each test starts on a new race.
    std::unique_ptr<DocasnyProgram> m_program;
};

void TestRepozitarPrihlasek::init() {
    m_program = std::make_unique<DocasnyProgram>();
    // A founded race must return a positive id, or the test stops before it touches the table.
    QVERIFY(Fixture::zalozZavod(m_program->data()) > 0);
}

void TestRepozitarPrihlasek::cleanup() {
    m_program.reset();
}

// Each field holds a value of its own, so that a field written into another column, or not
// at all, reads back different. Then every field changes and is saved.
void TestRepozitarPrihlasek::kazdePoleTamAZpet_data() {
    QTest::addColumn<Prihlaska>("prihlaska");
    QTest::addColumn<Prihlaska>("zmena");
    // The change for the individual row starts from the relay, so every field differs, and then
    // takes single-person names, an adjusted time and one link so it stays an individual entry.
    Prihlaska j2 = stafeta();
    j2.prijmeni = "Nová";
    j2.jmeno = "Eva";
    j2.rocnik = "1993";
    j2.zadanyCas = 57.31;
    j2.plavci = {77};
    QTest::newRow("jednotlivec") << jednotlivec() << j2;
    // The reverse case: the relay's change starts from the individual, with four names per field,
    // no adjusted time, a withdrawn status and two zero links.
    Prihlaska s2 = jednotlivec();
    s2.prijmeni = "Malý;Velký;Široký;Dlouhý";
    s2.jmeno = "Ota;Ivo;Jiří;Aleš";
    s2.rocnik = "1989;1988;1987;1986";
    s2.zadanyCas.reset();
    s2.stav = StavPrihlasky::Odhlaseny;
    s2.plavci = {0, 0, 5, 6};
    QTest::newRow("stafeta") << stafeta() << s2;
    // A row of no status with a large entry time and no adjusted time, saved over by a reserve
    // with a null split text and an empty link list.
    Prihlaska bezCasu = jednotlivec();
    bezCasu.stav = StavPrihlasky::Neurceny;
    bezCasu.cas = 1000000;
    bezCasu.zadanyCas.reset();
    Prihlaska nahradnik = jednotlivec();
    nahradnik.stav = StavPrihlasky::Nahradnik;
    nahradnik.mezicasy = QString(); // stored as an empty text, not a missing one
    nahradnik.plavci.clear();       // the link taken away
    QTest::newRow("neurceny, pak nahradnik") << bezCasu << nahradnik;
}

void TestRepozitarPrihlasek::kazdePoleTamAZpet() {
    QFETCH(Prihlaska, prihlaska);
    QFETCH(Prihlaska, zmena);
    RepozitarPrihlasek r(adresar());
    // Both inserts are committed together by potvrd before any read.
    Transakce t(adresar());
    // A row before it, so that the new ID is not the first one by chance.
    QVERIFY(r.vloz(stafeta()) > 0);
    const int id = r.vloz(prihlaska);
    QVERIFY(id > 1);
    t.potvrd();

    prihlaska.id = id;
    const std::optional<Prihlaska> nactena = r.podleId(id);
    QVERIFY(nactena);
    porovnej(*nactena, prihlaska);
    // Stops after a failed read, so the save that follows cannot hide which step went wrong.
    if (QTest::currentTestFailed())
        return;

    zmena.id = id;
    {
        Transakce u(adresar());
        QVERIFY(r.uloz(zmena));
        u.potvrd();
    }
    // A fresh repository reads the saved row, so the values come from the table and not from the
    // first object.
    const std::optional<Prihlaska> ulozena = RepozitarPrihlasek(adresar()).podleId(id);
    QVERIFY(ulozena);
    // A null split text is expected back as an empty one, the case the reserve row sets up.
    if (zmena.mezicasy.isNull())
        zmena.mezicasy = "";
    porovnej(*ulozena, zmena);
    // SQLite's typeof must report text, so the null QString was stored as an empty string and not
    // as NULL.
    QCOMPARE(Dotaz::hodnota(adresar(), "SELECT typeof(Mezicasy) FROM Prihlasky WHERE ID = :id",
                            {{"id", id}})
                 .toString(),
             QString("text"));
    // The other entry is untouched by the save.
    QVERIFY(r.podleId(id - 1)->prijmeni == stafeta().prijmeni);
    // No row exists after id, so saving an entry with that id must report false and add nothing.
    QVERIFY(!r.podleId(id + 1));
    Prihlaska chybi = zmena;
    chybi.id = id + 1;
    QVERIFY(!r.uloz(chybi));
}

void TestRepozitarPrihlasek::clenove_data() {
    QTest::addColumn<QString>("prijmeni");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("rocnik");
    QTest::addColumn<QStringList>("clenove"); // "prijmeni|jmeno|rocnik"
    QTest::newRow("jednotlivec") << "Nováková"
                                 << "Šárka"
                                 << "1990" << QStringList{"Nováková|Šárka|1990"};
    // Spaces around a part are trimmed: " Dvořák" and "Petr " come back without them.
    QTest::newRow("stafeta") << "Novák; Dvořák;Černý"
                             << "Jan;Petr ;Adam"
                             << "1990;1991;1992"
                             << QStringList{"Novák|Jan|1990", "Dvořák|Petr|1991",
                                            "Černý|Adam|1992"};
    // When the three lists differ in length no member is produced at all, not even the ones that
    // pair up.
    QTest::newRow("jmen malo") << "Novák;Dvořák"
                               << "Jan"
                               << "1990;1991" << QStringList{};
    QTest::newRow("rocniku malo") << "Novák;Dvořák"
                                  << "Jan;Petr"
                                  << "1990" << QStringList{};
    // An empty part between separators also gives no members, although all three lists have the
    // same length.
    QTest::newRow("prazdna polozka") << "Novák;;Dvořák"
                                     << "Jan;;Petr"
                                     << "1990;;1991" << QStringList{};
}

// Joins each member's three parts with '|' so the expected list can be written as plain text.
void TestRepozitarPrihlasek::clenove() {
    QFETCH(QString, prijmeni);
    QFETCH(QString, jmeno);
    QFETCH(QString, rocnik);
    QFETCH(QStringList, clenove);
    Prihlaska p;
    p.prijmeni = prijmeni;
    p.jmeno = jmeno;
    p.rocnik = rocnik;
    QStringList texty;
    for (const ClenPrihlasky& c : p.clenove())
        texty.append(c.prijmeni + u'|' + c.jmeno + u'|' + c.rocnik);
    QCOMPARE(texty, clenove);
}

void TestRepozitarPrihlasek::kodyStavu_data() {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<StavPrihlasky>("stav");
    QTest::addColumn<QString>("zpet"); // the letter the status stores
    QTest::addColumn<QString>("text"); // as the per-event entries show it
    QTest::newRow("*") << "*" << StavPrihlasky::Neurceny << "*"
                       << "Neurč.";
    QTest::newRow("Z") << "Z" << StavPrihlasky::Zavodnik << "Z"
                       << "Záv.";
    QTest::newRow("N") << "N" << StavPrihlasky::Nahradnik << "N"
                       << "Náhr.";
    QTest::newRow("O") << "O" << StavPrihlasky::Odhlaseny << "O"
                       << "Odhl.";
    QTest::newRow("P") << "P" << StavPrihlasky::Postupujici << "P"
                       << "Post.";
    // An unknown letter, a lowercase one, two letters and an empty text all give Neznamy, which
    // stores no letter and shows as "---".
    QTest::newRow("X") << "X" << StavPrihlasky::Neznamy << ""
                       << "---";
    // Matching is case sensitive: "z" is not Zavodnik.
    QTest::newRow("male z") << "z" << StavPrihlasky::Neznamy << ""
                            << "---";
    QTest::newRow("dve pismena") << "ZN" << StavPrihlasky::Neznamy << ""
                                 << "---";
    QTest::newRow("prazdny") << "" << StavPrihlasky::Neznamy << ""
                             << "---";
}

// Three conversions are checked in turn: letter to status, status back to letter, and letter to
// the per-event display text.
void TestRepozitarPrihlasek::kodyStavu() {
    QFETCH(QString, kod);
    QFETCH(StavPrihlasky, stav);
    QFETCH(QString, zpet);
    QFETCH(QString, text);
    QCOMPARE(StavZKodu(kod), stav);
    QCOMPARE(KodStavu(stav), zpet);
    QCOMPARE(PrihlaskyDiscipliny::TextStatusu(kod), text);

    // The letter as the table holds it reads as the same status.
    const int id = Fixture::pridejPrihlasku(m_program->data(), 1, 1, "Novák", "Jan", "1990");
    // The letter is written straight into VyslRozlos, past the repository, so only the read path
    // decides the status.
    Dotaz::proved(adresar(), "UPDATE Prihlasky SET VyslRozlos = :k WHERE ID = :id",
                  {{"k", kod}, {"id", id}});
    QCOMPARE(RepozitarPrihlasek(adresar()).podleId(id)->stav, stav);
}

// A letter the program does not know survives a save of the entry and a refused status.
void TestRepozitarPrihlasek::neznamyKodZustane() {
    const int id = Fixture::pridejPrihlasku(m_program->data(), 1, 1, "Novák", "Jan", "1990");
    Dotaz::proved(adresar(), "UPDATE Prihlasky SET VyslRozlos = 'X' WHERE ID = :id", {{"id", id}});
    RepozitarPrihlasek r(adresar());
    Prihlaska p = *r.podleId(id);
    QCOMPARE(p.stav, StavPrihlasky::Neznamy);
    p.draha = 3;
    QVERIFY(r.uloz(p));
    // Neznamy has no letter to write, so setting it is refused.
    QVERIFY(!r.nastavStav(id, StavPrihlasky::Neznamy));
    const auto kod = [&] {
        return Dotaz::hodnota(adresar(), "SELECT VyslRozlos FROM Prihlasky WHERE ID = :id",
                              {{"id", id}});
    };
    // After the save and the refused status the stored letter is still X, yet the lane from the
    // save did land.
    QCOMPARE(kod().toString(), QString("X"));
    QCOMPARE(r.podleId(id)->draha, 3);
    // A new entry of no known status holds no letter at all.
    Prihlaska nova = p;
    // The copy carries Neznamy, so its insert must leave VyslRozlos NULL rather than copy the X.
    const int idNove = r.vloz(nova);
    QVERIFY(Dotaz::hodnota(adresar(), "SELECT VyslRozlos FROM Prihlasky WHERE ID = :id",
                           {{"id", idNove}})
                .isNull());
    QCOMPARE(r.podleId(idNove)->stav, StavPrihlasky::Neznamy);
    // A known status does replace the unknown letter.
    QVERIFY(r.nastavStav(id, StavPrihlasky::Odhlaseny));
    QCOMPARE(kod().toString(), QString("O"));
}

void TestRepozitarPrihlasek::cteni() {
    TData& d = m_program->data();
    const auto pridej = [&](int udalost, int klub, const QString& jmeno, const QString& stav,
                            int rozplavba, int draha) {
        const int id = Fixture::pridejPrihlasku(d, udalost, klub, jmeno, "Jan", "1990");
        Fixture::nastavStav(d, id, stav, rozplavba, draha);
        return id;
    };
    // Six entries over events 1 and 2 and clubs 1 and 2, with statuses Z, N and O; the heats and
    // lanes make lane order differ from insertion order.
    const int a = pridej(1, 1, "A", "Z", 2, 1);
    const int b = pridej(1, 2, "B", "Z", 1, 5);
    const int c = pridej(1, 1, "C", "N", 0, 0);
    const int e = pridej(2, 1, "E", "Z", 1, 3);
    const int f = pridej(1, 2, "F", "Z", 1, 2);
    const int g = pridej(1, 1, "G", "O", 0, 0);
    const auto ids = [](const QList<Prihlaska>& p) {
        QList<int> i;
        for (const Prihlaska& x : p)
            i.append(x.id);
        return i;
    };
    const RepozitarPrihlasek r(adresar());
    // An event's entries come back in insertion order whatever their status; an event with none
    // gives an empty list.
    QCOMPARE(ids(r.vUdalosti(1)), (QList<int>{a, b, c, f, g}));
    QCOMPARE(ids(r.vUdalosti(2)), (QList<int>{e}));
    QCOMPARE(ids(r.vUdalosti(3)), QList<int>{});
    // The status filter keeps that order; a status with no entries gives an empty list.
    QCOMPARE(ids(r.vUdalosti(1, StavPrihlasky::Zavodnik)), (QList<int>{a, b, f}));
    QCOMPARE(ids(r.vUdalosti(1, StavPrihlasky::Nahradnik)), (QList<int>{c}));
    QCOMPARE(ids(r.vUdalosti(1, StavPrihlasky::Postupujici)), QList<int>{});
    // Only the event's Z entries, by heat and then lane: f (heat 1, lane 2), b (1, 5), a (2, 1);
    // c, g and e are left out.
    QCOMPARE(ids(r.zavodniciPodleDrah(1)), (QList<int>{f, b, a}));
    // A club's entries span events, sorted by event before insertion order: e is in event 2, so it
    // follows g although it was added first.
    QCOMPARE(ids(r.klubu(1)), (QList<int>{a, c, g, e}));
    QCOMPARE(ids(r.klubu(2)), (QList<int>{b, f}));
}

void TestRepozitarPrihlasek::zapisyLosovaniAVysledku() {
    TData& d = m_program->data();
    // The last argument is the entry time, checked at the end to be untouched by the later writes.
    const int id = Fixture::pridejPrihlasku(d, 1, 1, "Novák", "Jan", "1990", 61.5);
    RepozitarPrihlasek r(adresar());
    Transakce t(adresar());
    QVERIFY(r.nastavStav(id, StavPrihlasky::Zavodnik));
    QVERIFY(r.nastavRozplavbu(id, 2, 4));
    // A status or a heat written to an ID with no row reports false.
    QVERIFY(!r.nastavStav(id + 1, StavPrihlasky::Zavodnik));
    QVERIFY(!r.nastavRozplavbu(id + 1, 1, 1));

    // Place, points and an adjusted time are planted by SQL so the test can see ulozVysledek clear
    // them.
    Dotaz::proved(adresar(),
                  "UPDATE Prihlasky SET DiscPoradi = 3, Body1 = 6, Body2 = 4, "
                  "ZadanyCas = 60.12 WHERE ID = :id",
                  {{"id", id}});
    // Not a competitor of that event: nothing saved.
    QVERIFY(!r.ulozVysledek(id, 2, {59.87, 1, 480.5, "29.10"}));
    // Saved for the right event with a null split text: result time, place in heat and WP are
    // stored, the split text becomes empty, and the event place, both points and the adjusted time
    // are cleared.
    QVERIFY(r.ulozVysledek(id, 1, {59.87, 1, 480.5, QString()}));
    t.potvrd();
    Prihlaska p = *r.podleId(id);
    QCOMPARE(p.stav, StavPrihlasky::Zavodnik);
    QCOMPARE(p.rozplavba, 2);
    QCOMPARE(p.draha, 4);
    QCOMPARE(p.vyslCas, 59.87);
    QCOMPARE(p.rozplPoradi, 1);
    QCOMPARE(p.wp, 480.5);
    QCOMPARE(p.mezicasy, QString(""));
    QVERIFY(!p.mezicasy.isNull());
    QCOMPARE(p.discPoradi, 0);
    QCOMPARE(p.body1, 0.0);
    QCOMPARE(p.body2, 0.0);
    QVERIFY(!p.zadanyCas);
    QCOMPARE(p.cas, 61.5);

    // Once withdrawn the entry is no longer a competitor, so a later result is refused and the
    // earlier one stays.
    QVERIFY(r.nastavStav(id, StavPrihlasky::Odhlaseny));
    QVERIFY(!r.ulozVysledek(id, 1, {58.00, 1, 500, "28.00"}));
    QCOMPARE(r.podleId(id)->vyslCas, 59.87);
}

void TestRepozitarPrihlasek::zapisyVyhodnoceni() {
    TData& d = m_program->data();
    const int a = Fixture::pridejPrihlasku(d, 1, 1, "Novák", "Jan", "1990");
    const int b = Fixture::pridejPrihlasku(d, 1, 1, "Dvořák", "Petr", "1990");
    const int jina = Fixture::pridejPrihlasku(d, 2, 1, "Černý", "Adam", "1990");
    RepozitarPrihlasek r(adresar());
    // ulozUmisteni sets the event place and the first points; ulozBodyRocniku sets the second
    // points.
    QVERIFY(r.ulozUmisteni(a, 2, 7.5));
    QVERIFY(r.ulozBodyRocniku(a, 3.5));
    QVERIFY(r.ulozUmisteni(b, 1, 9));
    QVERIFY(r.ulozUmisteni(jina, 1, 9));
    QVERIFY(r.ulozBodyRocniku(jina, 7));
    QVERIFY(!r.ulozUmisteni(jina + 1, 1, 9));
    QCOMPARE(r.podleId(a)->discPoradi, 2);
    QCOMPARE(r.podleId(a)->body1, 7.5);
    QCOMPARE(r.podleId(a)->body2, 3.5);

    // ulozUpravenyCas stores result time, WP and the adjusted time and clears the event place.
    QVERIFY(r.ulozUpravenyCas(a, 58.05, 490.25, 58.20));
    // An empty optional clears the adjusted time.
    QVERIFY(r.ulozUpravenyCas(b, 58.10, 488, std::nullopt));
    QVERIFY(r.ulozUpravenyCas(jina, 57.00, 500, 57.10));
    Prihlaska p = *r.podleId(a);
    QCOMPARE(p.vyslCas, 58.05);
    QCOMPARE(p.wp, 490.25);
    QCOMPARE(p.discPoradi, 0);
    QCOMPARE(p.zadanyCas, std::optional<double>(58.20));
    QVERIFY(!r.podleId(b)->zadanyCas);
    // Only the place goes: the points stay until the event is evaluated again.
    QCOMPARE(p.body1, 7.5);

    QVERIFY(r.ulozUmisteni(a, 1, 9));
    // Place and both points are cleared for event 1 only; the count 2 is a and b, while jina in
    // event 2 keeps its points.
    QCOMPARE(r.zrusVyhodnoceni(1), 2);
    for (const Prihlaska& x : r.vUdalosti(1)) {
        QCOMPARE(x.discPoradi, 0);
        QCOMPARE(x.body1, 0.0);
        QCOMPARE(x.body2, 0.0);
    }
    QCOMPARE(r.podleId(jina)->body2, 7.0);
    QCOMPARE(r.podleId(jina)->discPoradi, 0); // its adjusted time took its place

    // Adjusted times go only in event 1; the count is 1 because b had none, the result time stays,
    // and a second call finds nothing.
    QCOMPARE(r.zapomenZadaneCasy(1), 1);
    QVERIFY(!r.podleId(a)->zadanyCas);
    QCOMPARE(r.podleId(a)->vyslCas, 58.05);
    QCOMPARE(r.podleId(jina)->zadanyCas, std::optional<double>(57.10));
    QCOMPARE(r.zapomenZadaneCasy(1), 0);
}

// Only a competitor or a reserve without a result is withdrawn, by each of the three ways.
void TestRepozitarPrihlasek::odhlaseni_data() {
    QTest::addColumn<QString>("stav");
    QTest::addColumn<double>("vyslCas");
    QTest::addColumn<bool>("odhlasen");
    QTest::newRow("zavodnik") << "Z" << 0.0 << true;
    QTest::newRow("nahradnik") << "N" << 0.0 << true;
    QTest::newRow("zavodnik s casem") << "Z" << 58.12 << false;
    // A negative result time counts as a result, so a disqualified competitor is not withdrawn.
    QTest::newRow("zavodnik diskvalifikovany") << "Z" << -2.0 << false;
    QTest::newRow("neurceny") << "*" << 0.0 << false;
    QTest::newRow("postupujici") << "P" << 0.0 << false;
    QTest::newRow("odhlaseny") << "O" << 0.0 << false;
}

void TestRepozitarPrihlasek::odhlaseni() {
    QFETCH(QString, stav);
    QFETCH(double, vyslCas);
    QFETCH(bool, odhlasen);
    TData& d = m_program->data();
    QList<int> id;
    // Three entries of event 1, one in each of clubs 1 to 3, all with the row's status, heat 2,
    // lane 5 and result time; each is then hit by a different way of withdrawal.
    for (int i = 0; i < 3; ++i) {
        id.append(Fixture::pridejPrihlasku(d, 1, i + 1, "Novák", "Jan", "1990"));
        Fixture::nastavStav(d, id.last(), stav, 2, 5, vyslCas);
    }
    RepozitarPrihlasek r(adresar());
    QCOMPARE(r.odhlas(id[0]), odhlasen);
    // Club and swimmer withdrawals return how many entries they withdrew, 1 or 0 here.
    QCOMPARE(r.odhlasKlub(2), odhlasen ? 1 : 0);
    QCOMPARE(r.odhlasPlavce(3, "Novák", "Jan", "1990"), odhlasen ? 1 : 0);
    // A withdrawn entry loses its heat and lane but keeps its result time; any other entry is
    // unchanged.
    for (const Prihlaska& p : r.vUdalosti(1)) {
        QCOMPARE(p.stav, odhlasen ? StavPrihlasky::Odhlaseny : StavZKodu(stav));
        QCOMPARE(p.rozplavba, odhlasen ? 0 : 2);
        QCOMPARE(p.draha, odhlasen ? 0 : 5);
        QCOMPARE(p.vyslCas, vyslCas);
    }
}

void TestRepozitarPrihlasek::odhlaseniKlubuAPlavce() {
    TData& d = m_program->data();
    const auto pridej = [&](int udalost, int klub, const QString& prijmeni, const QString& rocnik) {
        const int id = Fixture::pridejPrihlasku(d, udalost, klub, prijmeni, "Jan", rocnik);
        Fixture::nastavStav(d, id, "Z", 1, 1);
        return id;
    };
    const int a1 = pridej(1, 1, "Novák", "1990");
    const int a2 = pridej(2, 1, "Novák", "1990");
    const int jinyRocnik = pridej(1, 1, "Novák", "1991");
    const int jinyKlub = pridej(1, 2, "Novák", "1990");
    const int druhy = pridej(3, 1, "Dvořák", "1990");
    RepozitarPrihlasek r(adresar());
    const auto stav = [&](int id) { return r.podleId(id)->stav; };
    // The fifth argument limits the search to one event: event 3 holds no such swimmer, event 2
    // holds a2.
    QCOMPARE(r.odhlasPlavce(1, "Novák", "Jan", "1990", 3), 0);
    QCOMPARE(r.odhlasPlavce(1, "Novák", "Jan", "1990", 2), 1);
    QCOMPARE(stav(a1), StavPrihlasky::Zavodnik);
    QCOMPARE(stav(a2), StavPrihlasky::Odhlaseny);
    // Without it every event is searched; a2 is already withdrawn, so only a1 counts, and the
    // other year and the other club do not match.
    QCOMPARE(r.odhlasPlavce(1, "Novák", "Jan", "1990"), 1);
    QCOMPARE(stav(a1), StavPrihlasky::Odhlaseny);
    QCOMPARE(stav(a2), StavPrihlasky::Odhlaseny);
    QCOMPARE(stav(jinyRocnik), StavPrihlasky::Zavodnik);
    QCOMPARE(stav(jinyKlub), StavPrihlasky::Zavodnik);
    // Club 1 still has jinyRocnik and druhy as competitors, so 2 are withdrawn; a1 and a2 are not
    // counted again and club 2 keeps its entry.
    QCOMPARE(r.odhlasKlub(1), 2);
    QCOMPARE(stav(jinyRocnik), StavPrihlasky::Odhlaseny);
    QCOMPARE(stav(druhy), StavPrihlasky::Odhlaseny);
    QCOMPARE(stav(jinyKlub), StavPrihlasky::Zavodnik);
}

void TestRepozitarPrihlasek::zruseniOdhlaskyAOdstraneni() {
    TData& d = m_program->data();
    const int odhlaseny = Fixture::pridejPrihlasku(d, 1, 1, "Novák", "Jan", "1990");
    Fixture::nastavStav(d, odhlaseny, "O", 0, 0);
    const int zavodnik = Fixture::pridejPrihlasku(d, 1, 1, "Dvořák", "Petr", "1990");
    Fixture::nastavStav(d, zavodnik, "Z", 1, 3);
    const int sCasem = Fixture::pridejPrihlasku(d, 1, 1, "Černý", "Adam", "1990");
    Fixture::nastavStav(d, sCasem, "Z", 1, 4, 61.2);
    RepozitarPrihlasek r(adresar());
    // A withdrawn entry goes back to Neurceny; on any other status the call returns false and
    // changes nothing.
    QVERIFY(r.zrusOdhlasku(odhlaseny));
    QCOMPARE(r.podleId(odhlaseny)->stav, StavPrihlasky::Neurceny);
    QVERIFY(!r.zrusOdhlasku(odhlaseny));
    QVERIFY(!r.zrusOdhlasku(zavodnik));
    QCOMPARE(r.podleId(zavodnik)->stav, StavPrihlasky::Zavodnik);

    // odstran refuses an entry with a result time and deletes one without; deleting it again
    // reports false.
    QVERIFY(!r.odstran(sCasem));
    QVERIFY(r.podleId(sCasem));
    QVERIFY(r.odstran(zavodnik));
    QVERIFY(!r.podleId(zavodnik));
    QVERIFY(!r.odstran(zavodnik));
}

// Every entry of the event but a withdrawn one goes back to the draw.
void TestRepozitarPrihlasek::zruseniRozlosovani() {
    TData& d = m_program->data();
    QHash<int, QString> stavy;
    int draha = 0;
    // Five entries of event 1, one of each status, all in heat 1 on lanes 1 to 5; the entry in
    // event 2 must keep its draw.
    for (const QString stav : {"Z", "N", "P", "*", "O"}) {
        const int id = Fixture::pridejPrihlasku(d, 1, 1, "Novák", "Jan", "1990");
        Fixture::nastavStav(d, id, stav, 1, ++draha);
        stavy.insert(id, stav);
    }
    const int jina = Fixture::pridejPrihlasku(d, 2, 1, "Novák", "Jan", "1990");
    Fixture::nastavStav(d, jina, "Z", 1, 4);
    RepozitarPrihlasek r(adresar());
    // All but the O row, 4 in all, become Neurceny with heat and lane 0; the withdrawn entry keeps
    // heat 1 and its lane.
    QCOMPARE(r.zrusRozlosovani(1), 4);
    for (const Prihlaska& p : r.vUdalosti(1)) {
        const bool odhlaseny = stavy.value(p.id) == u"O";
        QCOMPARE(p.stav, odhlaseny ? StavPrihlasky::Odhlaseny : StavPrihlasky::Neurceny);
        QCOMPARE(p.rozplavba, odhlaseny ? 1 : 0);
        QCOMPARE(p.draha != 0, odhlaseny);
    }
    QCOMPARE(r.podleId(jina)->stav, StavPrihlasky::Zavodnik);
    QCOMPARE(r.podleId(jina)->draha, 4);
}

// An entry as the editor and the import enter it, then edited within its event (it keeps
// what the draw and the results gave it) or moved to another one (it starts there afresh).
void TestRepozitarPrihlasek::zadaniTamAZpet_data() {
    QTest::addColumn<int>("novaUdalost");
    QTest::newRow("ve stejne udalosti") << 2;
    QTest::newRow("do jine udalosti") << 5;
}

void TestRepozitarPrihlasek::zadaniTamAZpet() {
    QFETCH(int, novaUdalost);
    RepozitarPrihlasek r(adresar());
    const Prihlaska jina = *r.podleId(r.vloz(stafeta())); // no write may touch it
    {
        Transakce t(adresar());
        // The parts are club, surname, first name, year, entry time and event; the read below
        // shows the next round set to the event and every draw and result field empty.
        r.vlozZadani({3, "Nováková", "Šárka", "1990", 105.37, 2});
        t.potvrd();
    }
    const QList<Prihlaska> vUdalosti = r.vUdalosti(2);
    QCOMPARE(vUdalosti.size(), 1);
    Prihlaska ocekavana;
    ocekavana.id = vUdalosti.first().id;
    ocekavana.rozpDiscId = 2;
    ocekavana.klubId = 3;
    ocekavana.prijmeni = "Nováková";
    ocekavana.jmeno = "Šárka";
    ocekavana.rocnik = "1990";
    ocekavana.cas = 105.37;
    ocekavana.stav = StavPrihlasky::Neurceny;
    ocekavana.vyssiKolo = 2;
    ocekavana.mezicasy = "";
    porovnej(vUdalosti.first(), ocekavana);
    if (QTest::currentTestFailed())
        return;
    // The split text is stored as an empty string, not NULL.
    QVERIFY(!vUdalosti.first().mezicasy.isNull());

    // The draw and the results fill in the rest; then the editor saves the entry again.
    Prihlaska vysledek = jednotlivec();
    vysledek.id = ocekavana.id;
    vysledek.rozpDiscId = 2;
    QVERIFY(r.uloz(vysledek));
    const bool stejna = novaUdalost == 2;
    QVERIFY(r.opravZadani(vysledek.id, {4, "Nová", "Eva", "1991", 99.5, novaUdalost}));
    // Within event 2 the draw and result fields of vysledek survive the edit; a move to event 5
    // starts from the freshly entered state.
    Prihlaska po = stejna ? vysledek : ocekavana;
    po.rozpDiscId = novaUdalost;
    po.vyssiKolo = novaUdalost; // the next round starts at the event again in both cases
    po.klubId = 4;
    po.prijmeni = "Nová";
    po.jmeno = "Eva";
    po.rocnik = "1991";
    po.cas = 99.5;
    po.zadanyCas = vysledek.zadanyCas; // the editor leaves a time kept from an adjustment
    po.plavci = vysledek.plavci;       // and the link to the register's swimmer
    porovnej(*r.podleId(vysledek.id), po);
    porovnej(*r.podleId(jina.id), jina);
    // Editing an ID with no row reports false.
    QVERIFY(!r.opravZadani(vysledek.id + 1, {4, "Nová", "Eva", "1991", 99.5, 2}));
}

// The entry editor's delete takes an entry with a result too, and that entry only.
void TestRepozitarPrihlasek::odstraneniEditoru() {
    TData& d = m_program->data();
    const int sCasem = Fixture::pridejPrihlasku(d, 1, 1, "Novák", "Jan", "1990");
    Fixture::nastavStav(d, sCasem, "Z", 1, 4, 61.2);
    const int jina = Fixture::pridejPrihlasku(d, 1, 1, "Dvořák", "Petr", "1990");
    QObject vlastnik;
    // prikazOdstraneni builds a delete command parented to the given QObject, so vlastnik frees
    // it; the ID parameter is set before each run.
    Dotaz* q = RepozitarPrihlasek::prikazOdstraneni(adresar(), &vlastnik);
    QCOMPARE(q->parent(), &vlastnik);
    q->nastavParametr("ID", sCasem);
    // One row is deleted although it has a result time, which odstran would refuse.
    QCOMPARE(q->proved(), 1);
    RepozitarPrihlasek r(adresar());
    QVERIFY(!r.podleId(sCasem));
    QVERIFY(r.podleId(jina));
    // A second run on the same ID finds nothing to delete.
    QCOMPARE(q->proved(), 0);
}

void TestRepozitarPrihlasek::bodyZavodu() {
    TData& d = m_program->data();
    const int a = Fixture::pridejPrihlasku(d, 1, 1, "Novák", "Jan", "1990");
    const int b = Fixture::pridejPrihlasku(d, 1, 1, "Dvořák", "Petr", "1990");
    const int jina = Fixture::pridejPrihlasku(d, 2, 1, "Černý", "Adam", "1990");
    RepozitarPrihlasek r(adresar());
    QVERIFY(r.ulozUmisteni(a, 2, 7));
    // ulozBody sets both points and leaves the place set by ulozUmisteni.
    QVERIFY(r.ulozBody(a, 9.5, 4.5));
    QVERIFY(r.ulozBody(b, 7, 3));
    QVERIFY(r.ulozBody(jina, 5, 2));
    QVERIFY(!r.ulozBody(jina + 1, 1, 1));
    QCOMPARE(r.podleId(a)->body1, 9.5);
    QCOMPARE(r.podleId(a)->body2, 4.5);
    QCOMPARE(r.podleId(a)->discPoradi, 2);

    // Only points are cleared, only in event 1, counting its two entries; places stay and event 2
    // is untouched.
    QCOMPARE(r.zrusBody(1), 2);
    for (const Prihlaska& p : r.vUdalosti(1)) {
        QCOMPARE(p.body1, 0.0);
        QCOMPARE(p.body2, 0.0);
    }
    QCOMPARE(r.podleId(a)->discPoradi, 2); // the place of the round stays
    QCOMPARE(r.podleId(jina)->body1, 5.0);
    QCOMPARE(r.podleId(jina)->body2, 2.0);
}

// What an advancement from event 1 into event 2 left behind goes, and nothing else.
void TestRepozitarPrihlasek::postupAJehoZruseni() {
    TData& d = m_program->data();
    const auto pridej = [&](int udalost, const QString& prijmeni, const QString& stav) {
        const int id = Fixture::pridejPrihlasku(d, udalost, 1, prijmeni, "Jan", "1990");
        Fixture::nastavStav(d, id, stav, 0, 0);
        return id;
    };
    // Four event 1 entries and their same-name copies in event 2; only postoupil gets marked as
    // advanced into 2.
    const int postoupil = pridej(1, "Novák", "Z");
    const int nahradnik = pridej(1, "Dvořák", "Z");
    const int vraceny = pridej(1, "Černý", "Z");
    const int jinyPostup = pridej(1, "Bílý", "Z");
    const int kopie = pridej(2, "Novák", "Z");
    const int kopieNahradnika = pridej(2, "Dvořák", "N");
    const int kopieVracena = pridej(2, "Černý", "*");
    const int zJinehoKola = pridej(2, "Bílý", "Z"); // came from another round
    const int cizi = pridej(2, "Malý", "N");        // no entry in event 1
    const int jinaUdalost = pridej(3, "Novák", "N");
    RepozitarPrihlasek r(adresar());
    // Marking sets the entry's next round to 2; an ID with no row reports false.
    QVERIFY(r.oznacPostup(postoupil, 2));
    QVERIFY(!r.oznacPostup(jinaUdalost + 1, 2));
    QCOMPARE(r.podleId(postoupil)->vyssiKolo, 2);
    // maPlavce matches event, club, names and year together; any one of them off gives false.
    QVERIFY(r.maPlavce(2, 1, "Novák", "Jan", "1990"));
    QVERIFY(!r.maPlavce(2, 2, "Novák", "Jan", "1990"));
    QVERIFY(!r.maPlavce(2, 1, "Novák", "Jan", "1991"));
    QVERIFY(!r.maPlavce(4, 1, "Novák", "Jan", "1990"));

    // Three copies go: Novák's, whose source was marked, and the reserve and undetermined copies
    // of Dvořák and Černý; postoupil's next round returns to its own event, 1.
    QCOMPARE(r.zrusPostup(1, 2), 3);
    for (int id : {kopie, kopieNahradnika, kopieVracena})
        QVERIFY(!r.podleId(id));
    for (int id : {zJinehoKola, cizi, jinaUdalost, nahradnik, vraceny, jinyPostup})
        QVERIFY(r.podleId(id));
    QCOMPARE(r.podleId(postoupil)->vyssiKolo, 1);
    // With the marks and copies gone a second call has nothing to undo.
    QCOMPARE(r.zrusPostup(1, 2), 0);
}

// The entries follow their events' numbers, as their own event and as their next round.
void TestRepozitarPrihlasek::precislovaniUdalosti() {
    RepozitarPrihlasek r(adresar());
    QList<int> id;
    // Four entries given as pairs of event and next round: 1>3, 2>2, 3>4 and 4>4.
    for (const auto& [udalost, kolo] : QList<QPair<int, int>>{{1, 3}, {2, 2}, {3, 4}, {4, 4}}) {
        Prihlaska p = jednotlivec();
        p.rozpDiscId = udalost;
        p.vyssiKolo = kolo;
        id.append(r.vloz(p));
    }
    const auto cisla = [&] {
        QStringList c;
        for (int i : id)
            c.append(QString("%1>%2").arg(r.podleId(i)->rozpDiscId).arg(r.podleId(i)->vyssiKolo));
        return c.join(' ');
    };
    // Rows are counted, not references: 3 is in 1>3 and 3>4, and 4 in 3>4 and 4>4, where the last
    // counts once though it names 4 twice.
    QCOMPARE(r.pocetOdkazu(3), 2);
    QCOMPARE(r.pocetOdkazu(4), 2);
    QCOMPARE(r.pocetOdkazu(5), 0);
    QCOMPARE(r.pocet(), 4);
    // The swap rewrites both columns: 1>3 becomes 3>1 and 3>4 becomes 1>4.
    r.prohodUdalosti(1, 3);
    QCOMPARE(cisla(), QString("3>1 2>2 1>4 4>4"));
    // After event 2 is removed every number above 2 drops by one (3>1 to 2>1, 1>4 to 1>3, 4>4 to
    // 3>3), while the row of 2 itself keeps 2>2.
    r.posunZaOdstranenouUdalost(2);
    QCOMPARE(cisla(), QString("2>1 2>2 1>3 3>3"));
}

// The condition on the stored status selects exactly the rows of the statuses: a row of a
// letter the program does not know, or of none, is of no status.
void TestRepozitarPrihlasek::podminkaStavu_data() {
    QTest::addColumn<QList<StavPrihlasky>>("stavy");
    QTest::addColumn<bool>("jiny");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("radky"); // the letters of the rows it selects, "-" for none
    using S = StavPrihlasky;
    QTest::newRow("zavodnik") << QList<S>{S::Zavodnik} << false << "P.VyslRozlos = 'Z'"
                              << "Z";
    QTest::newRow("zavodnik a postupujici")
        << QList<S>{S::Zavodnik, S::Postupujici} << false << "P.VyslRozlos IN ('Z', 'P')"
        << "ZP";
    QTest::newRow("kazdy") << QList<S>{S::Neurceny, S::Zavodnik, S::Nahradnik, S::Odhlaseny,
                                       S::Postupujici}
                           << false << "P.VyslRozlos IN ('*', 'Z', 'N', 'O', 'P')"
                           << "*ZNOP";
    QTest::newRow("neurceny") << QList<S>{S::Neurceny} << false << "P.VyslRozlos = '*'"
                              << "*";
    // Neznamy alone gives the literal 0, a condition no row meets.
    QTest::newRow("neznamy nema pismeno") << QList<S>{S::Neznamy} << false << "0"
                                          << "";
    // Next to another status Neznamy is dropped, and the single letter left uses = instead of IN.
    QTest::newRow("neznamy vedle nahradnika")
        << QList<S>{S::Nahradnik, S::Neznamy} << false << "P.VyslRozlos = 'N'"
        << "N";
    // The negated form takes X but not the NULL row, since a comparison with NULL is not true in
    // SQL.
    QTest::newRow("jiny nez odhlaseny") << QList<S>{S::Odhlaseny} << true << "P.VyslRozlos <> 'O'"
                                        << "*ZNPX";
    QTest::newRow("jiny nez nahradnik a neurceny")
        << QList<S>{S::Nahradnik, S::Neurceny} << true << "P.VyslRozlos NOT IN ('N', '*')"
        << "ZOPX";
}

void TestRepozitarPrihlasek::podminkaStavu() {
    QFETCH(QList<StavPrihlasky>, stavy);
    QFETCH(bool, jiny);
    QFETCH(QString, sql);
    QFETCH(QString, radky);
    TData& d = m_program->data();
    // Seven rows in insertion order: each known letter, the unknown X, and NULL.
    for (const QVariant& kod : {QVariant("*"), QVariant("Z"), QVariant("N"), QVariant("O"),
                                QVariant("P"), QVariant("X"), QVariant()}) {
        const int id = Fixture::pridejPrihlasku(d, 1, 1, "Novák", "Jan", "1990");
        Dotaz::proved(adresar(), "UPDATE Prihlasky SET VyslRozlos = :k WHERE ID = :id",
                      {{"k", kod}, {"id", id}});
    }
    // The list of the test's column, as the function takes it.
    QString podminka;
    const QString sloupec = "P.VyslRozlos";
    switch (stavy.size()) {
    case 1:
        podminka = jiny ? RepozitarPrihlasek::podminkaJinehoStavu({stavy[0]}, sloupec)
                        : RepozitarPrihlasek::podminkaStavu({stavy[0]}, sloupec);
        break;
    case 2:
        podminka = jiny ? RepozitarPrihlasek::podminkaJinehoStavu({stavy[0], stavy[1]}, sloupec)
                        : RepozitarPrihlasek::podminkaStavu({stavy[0], stavy[1]}, sloupec);
        break;
    case 5:
        QVERIFY(!jiny);
        podminka = RepozitarPrihlasek::podminkaStavu(
            {stavy[0], stavy[1], stavy[2], stavy[3], stavy[4]}, sloupec);
        break;
    default:
        QFAIL("nečekaný počet stavů");
    }
    QCOMPARE(podminka, sql);
    // ORDER BY ID keeps the selected letters in insertion order, so they can be compared with
    // radky as one string.
    Dotaz q(adresar(), "SELECT P.VyslRozlos FROM Prihlasky P WHERE " + podminka + " ORDER BY ID");
    q.otevri();
    QString vybrane;
    for (bool je = q.prvni(); je; je = q.dalsi())
        vybrane += q.text("VyslRozlos");
    QCOMPARE(vybrane, radky);
}

// The draw's batch path: the read gives every field it names, the write stores a status,
// a heat and lane, or both, and leaves what it is not given.
void TestRepozitarPrihlasek::davkaLosovani_data() {
    QTest::addColumn<bool>("seStavem");
    QTest::addColumn<bool>("sMistem");
    QTest::newRow("stav") << true << false;
    QTest::newRow("rozplavba a draha") << false << true;
    QTest::newRow("oboji") << true << true;
    QTest::newRow("nic") << false << false;
}

void TestRepozitarPrihlasek::davkaLosovani() {
    QFETCH(bool, seStavem);
    QFETCH(bool, sMistem);
    RepozitarPrihlasek r(adresar());
    // a and b share an event; c is in the next event with status Neurceny, so only a read of every
    // event reaches it.
    Prihlaska a = jednotlivec();
    a.id = r.vloz(a);
    Prihlaska b = stafeta();
    b.rozpDiscId = a.rozpDiscId;
    b.id = r.vloz(b);
    Prihlaska c = jednotlivec();
    c.rozpDiscId = a.rozpDiscId + 1;
    c.stav = StavPrihlasky::Neurceny;
    c.id = r.vloz(c);

    const auto precti = [&](std::optional<int> udalost) {
        QList<Prihlaska> p;
        RepozitarPrihlasek::CteniLosovani cteni = r.cteniLosovani(udalost);
        while (cteni.dalsi()) {
            Prihlaska x;
            x.id = cteni.id();
            x.rozpDiscId = cteni.rozpDiscId();
            x.klubId = cteni.klubId();
            x.prijmeni = cteni.prijmeni();
            x.jmeno = cteni.jmeno();
            x.rocnik = cteni.rocnik();
            x.cas = cteni.cas();
            x.stav = cteni.stav();
            p.append(x);
        }
        // In the table's order, which an index may change: the draw sorts them itself.
        std::sort(p.begin(), p.end(),
                  [](const Prihlaska& x, const Prihlaska& y) { return x.id < y.id; });
        return p;
    };
    // Only the fields the batch read gives are joined, so differences in other fields do not
    // count.
    const auto cast = [](const Prihlaska& p) {
        return QStringList{QString::number(p.id),
                           QString::number(p.rozpDiscId),
                           QString::number(p.klubId),
                           p.prijmeni,
                           p.jmeno,
                           p.rocnik,
                           QString::number(p.cas),
                           KodStavu(p.stav)}
            .join('|');
    };
    const QList<Prihlaska> udalost = precti(a.rozpDiscId);
    QCOMPARE(udalost.size(), 2);
    QCOMPARE(cast(udalost[0]), cast(a));
    QCOMPARE(cast(udalost[1]), cast(b));
    // With no event given the read spans all three entries, and c comes last after the sort by ID.
    QCOMPARE(precti(std::nullopt).size(), 3);
    QCOMPARE(cast(precti(std::nullopt)[2]), cast(c));

    {
        Transakce t(adresar());
        // Each write gives status, heat and lane as optionals, and an empty one leaves that column
        // as stored.
        RepozitarPrihlasek::ZapisLosovani zapis = r.zapisLosovani();
        const std::optional<StavPrihlasky> stav =
            seStavem ? std::optional(StavPrihlasky::Nahradnik) : std::nullopt;
        const std::optional<int> rozplavba = sMistem ? std::optional(3) : std::nullopt;
        const std::optional<int> draha = sMistem ? std::optional(7) : std::nullopt;
        zapis.zapis(a.id, stav, rozplavba, draha);
        zapis.zapis(c.id, stav, rozplavba, draha);
        // A status without a letter keeps the stored one.
        zapis.zapis(b.id, StavPrihlasky::Neznamy, std::nullopt, std::nullopt);
        t.potvrd();
    }
    // Both a and c change although c is in another event; the whole entry must then match, so
    // nothing else was written.
    for (Prihlaska* p : {&a, &c}) {
        if (seStavem)
            p->stav = StavPrihlasky::Nahradnik;
        if (sMistem) {
            p->rozplavba = 3;
            p->draha = 7;
        }
        porovnej(*r.podleId(p->id), *p);
    }
    // b was given Neznamy and no place, so it must read back exactly as inserted.
    porovnej(*r.podleId(b.id), b);
}

ZELVON_TEST_MAIN(TestRepozitarPrihlasek)
#include "test_repozitar_prihlasek.moc"
