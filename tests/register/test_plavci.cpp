// The swimmers of the register without windows: every field of a swimmer stored and read
// back, the reads by club, name, registration number and beginning of the surname, the
// checks of the editor with their texts, the unique registration number, the birth as typed,
// and an older register gaining the table when it is opened.
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "register/Plavec.h"
#include "register/RepozitarPlavcu.h"
#include "register/UlozeniPlavce.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Editace.h"

#include <QtTest>
#include <memory>

// These declarations let Plavec and PolePlavce be used as QTest data columns and with QFETCH.
Q_DECLARE_METATYPE(Plavec)
Q_DECLARE_METATYPE(PolePlavce)

namespace {

// Compares field by field, so that a failure names the field.
void porovnej(const Plavec& a, const Plavec& b) {
    // A failing QCOMPARE here returns only from porovnej, not from the test, so callers check
    // QTest::currentTestFailed afterwards.
    QCOMPARE(a.id, b.id);
    QCOMPARE(a.klubId, b.klubId);
    QCOMPARE(a.prijmeni, b.prijmeni);
    QCOMPARE(a.jmeno, b.jmeno);
    QCOMPARE(a.datumNarozeni, b.datumNarozeni);
    QCOMPARE(a.rocnik, b.rocnik);
    QCOMPARE(a.pohlavi, b.pohlavi);
    QCOMPARE(a.regCislo, b.regCislo);
    QCOMPARE(a.narodnost, b.narodnost);
    QCOMPARE(a.poznamka, b.poznamka);
    QCOMPARE(a.neaktivni, b.neaktivni);
    // Checked after the fields, so an operator== that disagrees with them, for example over a
    // member not listed here, still fails.
    QVERIFY(a == b);
}

// The id, date of birth, nation, note and inactive flag keep Plavec's defaults, and an empty
// regCislo means no licence.
Plavec plavec(int klub, const QString& prijmeni, const QString& jmeno, int rocnik,
              Pohlavi pohlavi = Pohlavi::Muz, const QString& regCislo = {}) {
    Plavec p;
    p.klubId = klub;
    p.prijmeni = prijmeni;
    p.jmeno = jmeno;
    p.rocnik = rocnik;
    p.pohlavi = pohlavi;
    p.regCislo = regCislo;
    return p;
}

// Keeps the repository's order, so comparisons below test the ordering as well as the membership.
QStringList jmena(const QList<Plavec>& plavci) {
    QStringList t;
    for (const Plavec& p : plavci)
        t << p.prijmeni + u' ' + p.jmeno;
    return t;
}

} // namespace

class TestPlavci : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void kazdePoleTamAZpet_data();
    void kazdePoleTamAZpet();
    void cteni();
    void slouceniACteni();
    void kontrola_data();
    void kontrola();
    void narozeni_data();
    void narozeni();
    void ulozeniSKontrolou();
    void registracniCisloJedinecne();
    void neaktivni();
    void starsiRegistrDostaneTabulku();

private:
    TData& d() { return m_program->data(); }
    QString obecne() { return d().cestaObecne(); }
    // Inserts inside a Transakce that is confirmed before the id is returned, so later reads
    // through new repositories see the row.
    int vloz(const Plavec& p) {
        RepozitarPlavcu r(obecne());
        Transakce t(obecne());
        const int id = r.vloz(p);
        t.potvrd();
        return id;
    }

    std::unique_ptr<DocasnyProgram> m_program;
    std::unique_ptr<PevneHodiny> m_hodiny;
    int m_kps = 0;
    int m_skp = 0;
};

// The clock is fixed at 14 March 2026 before the program is made; that day and year recur in the
// checks below.
void TestPlavci::init() {
    m_hodiny = std::make_unique<PevneHodiny>(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    m_program = std::make_unique<DocasnyProgram>();
    m_kps = Fixture::pridejKlub(d(), "KPS", "Klub plaveckých sportů");
    m_skp = Fixture::pridejKlub(d(), "SKP", "Sportovní klub Praha");
}

// Released in reverse order of creation, the program before the clock it was made under.
void TestPlavci::cleanup() {
    m_program.reset();
    m_hodiny.reset();
}

// Each field holds a value of its own, so that one written into another column, or not at
// all, reads back different; then every field changes and is saved.
void TestPlavci::kazdePoleTamAZpet_data() {
    QTest::addColumn<Plavec>("plavec");
    QTest::addColumn<Plavec>("zmena");
    Plavec s_datem;
    s_datem.klubId = 2;
    s_datem.prijmeni = "Nováková";
    s_datem.jmeno = "Šárka";
    s_datem.datumNarozeni = QDate(2009, 4, 17);
    s_datem.rocnik = 2009;
    s_datem.pohlavi = Pohlavi::Zena;
    s_datem.regCislo = "090417123";
    s_datem.narodnost = "SVK";
    s_datem.poznamka = "přestup ze Zlína";
    s_datem.neaktivni = true;
    Plavec jen_rok;
    jen_rok.klubId = 1;
    jen_rok.prijmeni = "Černý";
    jen_rok.jmeno = "Ondřej";
    jen_rok.rocnik = 2011;
    jen_rok.pohlavi = Pohlavi::Muz;
    jen_rok.narodnost = "CZE";
    // Each pair is run both ways, so a date set then cleared, or absent then set, must both store
    // over the earlier value.
    QTest::newRow("s datem, pak jen rok") << s_datem << jen_rok;
    QTest::newRow("jen rok, pak s datem") << jen_rok << s_datem;
    // Same as jen_rok but with an undetermined gender and another nation, so these two fields are
    // checked for storing Neurceno and a third nation code.
    Plavec nezname = jen_rok;
    nezname.pohlavi = Pohlavi::Neurceno;
    nezname.narodnost = "AUT";
    QTest::newRow("nezname pohlavi") << nezname << s_datem;
}

void TestPlavci::kazdePoleTamAZpet() {
    QFETCH(Plavec, plavec);
    QFETCH(Plavec, zmena);
    // A swimmer before it, so that the new ID is not the first one by chance.
    vloz(::plavec(m_kps, "Bílý", "Adam", 2008));
    const int id = vloz(plavec);
    // Greater than 1 because the swimmer inserted just before took an id first.
    QVERIFY(id > 1);
    plavec.id = id;
    const std::optional<Plavec> nacteny = RepozitarPlavcu(obecne()).podleId(id);
    QVERIFY(nacteny);
    porovnej(*nacteny, plavec);
    // Stops here if porovnej failed, since its QCOMPARE only returned from the helper.
    if (QTest::currentTestFailed())
        return;
    // Checks the storage type itself: a valid date is stored as SQL text, a missing one as NULL
    // rather than an empty string or zero.
    QCOMPARE(Dotaz::hodnota(obecne(), "SELECT typeof(DatumNarozeni) FROM Plavci WHERE ID = :id",
                            {{"id", id}})
                 .toString(),
             plavec.datumNarozeni.isValid() ? QString("text") : QString("null"));

    zmena.id = id;
    {
        RepozitarPlavcu r(obecne());
        Transakce t(obecne());
        QVERIFY(r.uloz(zmena));
        t.potvrd();
    }
    const std::optional<Plavec> ulozeny = RepozitarPlavcu(obecne()).podleId(id);
    QVERIFY(ulozeny);
    porovnej(*ulozeny, zmena);
    // The other swimmer is untouched; a missing one is not saved.
    QCOMPARE(RepozitarPlavcu(obecne()).podleId(id - 1)->prijmeni, QString("Bílý"));
    Plavec chybi = zmena;
    // id + 1 belongs to no row, as id is the last inserted; uloz returns false and podleId then
    // confirms that no row was created by the attempt.
    chybi.id = id + 1;
    RepozitarPlavcu r(obecne());
    QVERIFY(!r.uloz(chybi));
    QVERIFY(!r.podleId(id + 1));
}

// By club in Czech order ("Ch" after "H", "Č" after "C"), the inactive ones when asked; by
// the beginning of the surname whatever the letter case; by name and year; by licence.
void TestPlavci::cteni() {
    // Six swimmers: one inactive, and two named Čermák Jan of the same year, one in each club, so
    // name reads and club filters differ.
    vloz(plavec(m_kps, "Chalupa", "Karel", 2010));
    vloz(plavec(m_kps, "Hrubý", "Petr", 2011));
    vloz(plavec(m_kps, "Čermák", "Jan", 2012, Pohlavi::Muz, "12345"));
    vloz(plavec(m_kps, "Cibulka", "Jan", 2012));
    Plavec neaktivni = plavec(m_kps, "Adámek", "Ivo", 2009);
    neaktivni.neaktivni = true;
    vloz(neaktivni);
    vloz(plavec(m_skp, "Čermák", "Jan", 2012));

    RepozitarPlavcu r(obecne());
    // With false the inactive Adámek is left out; the order shows Cibulka before Čermák (C before
    // Č) and Hrubý before Chalupa (Ch after H).
    QCOMPARE(jmena(r.klubu(m_kps, false)),
             (QStringList{"Cibulka Jan", "Čermák Jan", "Hrubý Petr", "Chalupa Karel"}));
    QCOMPARE(jmena(r.klubu(m_kps)), (QStringList{"Adámek Ivo", "Cibulka Jan", "Čermák Jan",
                                                 "Hrubý Petr", "Chalupa Karel"}));
    // Club 0 reads every club, the inactive swimmer included: 5 in KPS plus 1 in SKP gives 6.
    QCOMPARE(r.klubu(0).size(), 6);
    // hledej matches the beginning of the surname ignoring case, across all clubs unless a club is
    // given.
    QCOMPARE(jmena(r.hledej("čer")), (QStringList{"Čermák Jan", "Čermák Jan"}));
    QCOMPARE(jmena(r.hledej("ČER", m_skp)), QStringList{"Čermák Jan"});
    QCOMPARE(r.hledej("ČER", m_skp).first().klubId, m_skp);
    // An inactive swimmer is not offered.
    QVERIFY(r.hledej("Adá").isEmpty());
    QVERIFY(r.hledej("x").isEmpty());

    // podleJmena trims and ignores case but needs the exact year; the optional club narrows the
    // two matches to one.
    QCOMPARE(r.podleJmena(" čermák ", "JAN", 2012).size(), 2);
    QCOMPARE(r.podleJmena("Čermák", "Jan", 2012, m_skp).size(), 1);
    QVERIFY(r.podleJmena("Čermák", "Jan", 2013).isEmpty());
    // The licence is trimmed and must match whole: "1234" finds nothing, and an empty number never
    // matches the swimmers without one.
    QCOMPARE(r.podleRegCisla(" 12345 ")->prijmeni, QString("Čermák"));
    QCOMPARE(r.podleRegCisla("12345")->klubId, m_kps);
    QVERIFY(!r.podleRegCisla(""));
    QVERIFY(!r.podleRegCisla("1234"));
}

// A merged record leaves the lists, gives up its licence and resolves to the one it was
// merged into, also through a merge of that one later.
void TestPlavci::slouceniACteni() {
    const int a = vloz(plavec(m_kps, "Novák", "Jan", 2010));
    const int b = vloz(plavec(m_skp, "Novák", "Jan", 2010, Pohlavi::Muz, "777"));
    // c differs from b only in the accent, so merging is not limited to identical names.
    const int c = vloz(plavec(m_skp, "Novak", "Jan", 2010));
    RepozitarPlavcu r(obecne());
    {
        Transakce t(obecne());
        // The first argument is kept: c goes into b, then b into a, making a chain c to b to a;
        // merging a record into itself is refused.
        QVERIFY(r.sluc(b, c));
        QVERIFY(r.sluc(a, b));
        QVERIFY(!r.sluc(a, a));
        t.potvrd();
    }
    QCOMPARE(r.klubu(0).size(), 1);
    QCOMPARE(r.podleId(c)->id, a);
    QCOMPARE(r.podleId(b)->id, a);
    // totozni lists every id of the same swimmer in ascending order, reached from any of them; an
    // unknown id gives an empty list.
    QCOMPARE(r.totozni(a), (QList<int>{a, b, c}));
    QCOMPARE(r.totozni(c), (QList<int>{a, b, c}));
    QVERIFY(r.totozni(c + 1).isEmpty());
    // After merging, b's licence 777 is no longer found and b is no longer listed under SKP.
    QVERIFY(!r.podleRegCisla("777"));
    QVERIFY(r.podleJmena("Novák", "Jan", 2010, m_skp).isEmpty());
    // A merged record cannot be saved over; removing the swimmer takes its merged records.
    Plavec stary = plavec(m_skp, "Novák", "Jan", 2010);
    stary.id = b;
    // Saving over a merged id is refused even with fields that once matched it.
    QVERIFY(!r.uloz(stary));
    {
        Transakce t(obecne());
        QVERIFY(r.odstran(a));
        t.potvrd();
    }
    // Removal deletes the rows themselves, the merged b and c included, so none remains in the
    // table.
    QCOMPARE(Dotaz::hodnota(obecne(), "SELECT COUNT(*) FROM Plavci").toInt(), 0);
}

// Every row is checked against 14 March 2026 in kontrola; apart from the marked changes each uses
// the valid dobry.
void TestPlavci::kontrola_data() {
    QTest::addColumn<Plavec>("plavec");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<PolePlavce>("pole");
    const Plavec dobry = [] {
        Plavec p = plavec(1, "Nová", "Eva", 2010, Pohlavi::Zena);
        p.datumNarozeni = QDate(2010, 5, 1);
        return p;
    }();
    QTest::newRow("v pořádku") << dobry << QString() << PolePlavce::Zadne;
    Plavec p = dobry;
    p.klubId = 0;
    QTest::newRow("bez klubu") << p << TextyPlavce::ChybiKlub << PolePlavce::Klub;
    p = dobry;
    p.prijmeni = "  ";
    QTest::newRow("bez příjmení") << p << TextyPlavce::ChybiPrijmeni << PolePlavce::Prijmeni;
    p = dobry;
    p.jmeno = "";
    QTest::newRow("bez jména") << p << TextyPlavce::ChybiJmeno << PolePlavce::Jmeno;
    p = dobry;
    // With neither a date nor a year the birth is missing; the rows after reuse p without a date
    // to test the year's bounds.
    p.datumNarozeni = QDate();
    p.rocnik = 0;
    QTest::newRow("bez narození") << p << TextyPlavce::ChybaNarozeni << PolePlavce::Narozeni;
    // The year is checked at both edges: 1905 refused, 1906 accepted, 2027 refused with the range
    // ending in 2026.
    p.rocnik = 1905;
    QTest::newRow("příliš starý") << p << QString("Rok narození musí ležet mezi 1906 a 2026.")
                                  << PolePlavce::Narozeni;
    p.rocnik = 1906;
    QTest::newRow("nejstarší") << p << QString() << PolePlavce::Zadne;
    p.rocnik = 2027;
    QTest::newRow("příští rok") << p << TextyPlavce::RokMimoRozsah(2026) << PolePlavce::Narozeni;
    p = dobry;
    // A date one day after the check date is in the future; the check date itself is accepted.
    p.datumNarozeni = QDate(2026, 3, 15);
    p.rocnik = 2026;
    QTest::newRow("zítra") << p << TextyPlavce::NarozeniVBudoucnu << PolePlavce::Narozeni;
    p.datumNarozeni = QDate(2026, 3, 14);
    QTest::newRow("dnes") << p << QString() << PolePlavce::Zadne;
    p = dobry;
    // The date is in 2010 while the year says 2011, so the two disagree.
    p.rocnik = 2011;
    QTest::newRow("datum jiného roku") << p << TextyPlavce::NesouhlasiRok << PolePlavce::Narozeni;
    p = dobry;
    p.pohlavi = Pohlavi::Neurceno;
    QTest::newRow("bez pohlaví") << p << TextyPlavce::ChybiPohlavi << PolePlavce::Pohlavi;
    p = dobry;
    // The nation must be three letters without diacritics; two letters, Č and an empty nation are
    // all refused with the same text.
    p.narodnost = "CZ";
    QTest::newRow("dvě písmena") << p << TextyPlavce::ChybaNarodnosti << PolePlavce::Narodnost;
    p.narodnost = "ČZE";
    QTest::newRow("diakritika") << p << TextyPlavce::ChybaNarodnosti << PolePlavce::Narodnost;
    p.narodnost = "";
    QTest::newRow("prázdná") << p << TextyPlavce::ChybaNarodnosti << PolePlavce::Narodnost;
    // The first refusal in the order of the boxes wins.
    p = dobry;
    p.jmeno = "";
    p.pohlavi = Pohlavi::Neurceno;
    // Both the name and the gender are missing, and the name's refusal is reported.
    QTest::newRow("jméno před pohlavím") << p << TextyPlavce::ChybiJmeno << PolePlavce::Jmeno;
}

void TestPlavci::kontrola() {
    QFETCH(Plavec, plavec);
    QFETCH(QString, zprava);
    QFETCH(PolePlavce, pole);
    const ChybaPlavce chyba = ZkontrolujPlavce(plavec, QDate(2026, 3, 14));
    QCOMPARE(chyba.zprava, zprava);
    QCOMPARE(chyba.pole, pole);
    // plati() is true exactly when the message is empty.
    QCOMPARE(chyba.plati(), zprava.isEmpty());
}

// Each row gives the typed text, whether it is valid, the date and year read from it and the text
// shown back; an invalid input gives no date, year 0 and an empty display.
void TestPlavci::narozeni_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("platne");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<int>("rok");
    QTest::addColumn<QString>("zobrazeni");
    QTest::newRow("datum") << "17.09.2002" << true << QDate(2002, 9, 17) << 2002 << "17.09.2002";
    QTest::newRow("bez nul") << " 7.9.2002 " << true << QDate(2002, 9, 7) << 2002 << "07.09.2002";
    QTest::newRow("s mezerami") << "7. 9. 2002" << true << QDate(2002, 9, 7) << 2002
                                << "07.09.2002";
    QTest::newRow("ISO") << "2002-09-17" << true << QDate(2002, 9, 17) << 2002 << "17.09.2002";
    QTest::newRow("rok") << "2002" << true << QDate() << 2002 << "2002";
    // Two digits alone are a year: 09 gives 2009 and 95 gives 1995, while a date needs all four
    // digits of its year, so 17.09.02 is refused.
    QTest::newRow("dvě číslice") << "09" << true << QDate() << 2009 << "2009";
    QTest::newRow("dvě číslice 1900") << "95" << true << QDate() << 1995 << "1995";
    QTest::newRow("31. února") << "31.02.2002" << false << QDate() << 0 << "";
    QTest::newRow("bez roku") << "17.09." << false << QDate() << 0 << "";
    QTest::newRow("text") << "loni" << false << QDate() << 0 << "";
    QTest::newRow("prázdné") << "" << false << QDate() << 0 << "";
    QTest::newRow("dvouciferný rok data") << "17.09.02" << false << QDate() << 0 << "";
}

void TestPlavci::narozeni() {
    QFETCH(QString, text);
    QFETCH(bool, platne);
    QFETCH(QDate, datum);
    QFETCH(int, rok);
    QFETCH(QString, zobrazeni);
    // 2026 is passed as the current year the reading works against.
    const Narozeni n = CtiNarozeni(text, 2026);
    QCOMPARE(n.platne, platne);
    QCOMPARE(n.datum, datum);
    QCOMPARE(n.rok, rok);
    // The display shows the date as dd.MM.yyyy when there is one, otherwise the year alone.
    QCOMPARE(TextNarozeni(n.datum, n.rok), zobrazeni);
}

// The editor's save trims, upper-cases the nation and takes the year from the date; a
// refusal stores nothing; an edit stores over its own row.
void TestPlavci::ulozeniSKontrolou() {
    // The spaces, the lower-case nation and the year 0 next to a 2010 date test what the save
    // normalises.
    Plavec p = plavec(m_kps, "  Nová ", " Eva", 0, Pohlavi::Zena, " 123 ");
    p.datumNarozeni = QDate(2010, 5, 1);
    p.narodnost = "svk";
    const UlozeniPlavce u = UlozPlavce(obecne(), Editace::Pridavani, p);
    QVERIFY2(u.ulozeno(), qPrintable(u.vysledek.texty().join('|')));
    const std::optional<Plavec> ulozeny = RepozitarPlavcu(obecne()).podleId(u.id);
    QVERIFY(ulozeny);
    QCOMPARE(ulozeny->prijmeni, QString("Nová"));
    QCOMPARE(ulozeny->jmeno, QString("Eva"));
    QCOMPARE(ulozeny->rocnik, 2010);
    QCOMPARE(ulozeny->regCislo, QString("123"));
    QCOMPARE(ulozeny->narodnost, QString("SVK"));

    Plavec bezPohlavi = *ulozeny;
    bezPohlavi.pohlavi = Pohlavi::Neurceno;
    bezPohlavi.prijmeni = "Jiná";
    // An edit missing the gender is refused with one warning and the gender box named, and the
    // stored surname stays Nová.
    const UlozeniPlavce odmitnuti = UlozPlavce(obecne(), Editace::Opravovani, bezPohlavi);
    QVERIFY(!odmitnuti.ulozeno());
    QCOMPARE(odmitnuti.pole, PolePlavce::Pohlavi);
    QCOMPARE(odmitnuti.vysledek.hlaseni(),
             (QList<VysledekOperace::Hlaseni>{
                 {VysledekOperace::Podani::Varovani, TextyPlavce::ChybiPohlavi}}));
    QCOMPARE(RepozitarPlavcu(obecne()).podleId(u.id)->prijmeni, QString("Nová"));

    Plavec oprava = *ulozeny;
    oprava.klubId = m_skp;
    // Changing the club on edit stores over the same row, so the register still holds one swimmer.
    QVERIFY(UlozPlavce(obecne(), Editace::Opravovani, oprava).ulozeno());
    QCOMPARE(RepozitarPlavcu(obecne()).podleId(u.id)->klubId, m_skp);
    QCOMPARE(RepozitarPlavcu(obecne()).klubu(0).size(), 1);
    // Browsing stores nothing.
    QVERIFY(UlozPlavce(obecne(), Editace::Prohlizeni, oprava).vysledek.zruseno());
}

// A registration number belongs to one swimmer: the save refuses it for another and names
// the holder; the swimmer's own number stays; empty numbers are many; the table itself
// refuses a second one too.
void TestPlavci::registracniCisloJedinecne() {
    const UlozeniPlavce prvni = UlozPlavce(
        obecne(), Editace::Pridavani, plavec(m_kps, "Novák", "Jan", 2010, Pohlavi::Muz, "555"));
    QVERIFY(prvni.ulozeno());
    // The leading space is trimmed before the uniqueness check, so " 555" collides with 555; the
    // message names the holder with the year alone, as no date was stored.
    const UlozeniPlavce druhy = UlozPlavce(
        obecne(), Editace::Pridavani, plavec(m_skp, "Dvořák", "Petr", 2011, Pohlavi::Muz, " 555"));
    QVERIFY(!druhy.ulozeno());
    QCOMPARE(druhy.pole, PolePlavce::RegCislo);
    QCOMPARE(druhy.vysledek.texty(),
             QStringList{"Registrační číslo 555 už má v registru plavec Novák Jan (2010). Dva "
                         "plavci nemohou mít stejné registrační číslo."});
    QCOMPARE(RepozitarPlavcu(obecne()).klubu(0).size(), 1);

    Plavec vlastni = *RepozitarPlavcu(obecne()).podleId(prvni.id);
    vlastni.jmeno = "Jakub";
    // Saving the holder's own record with its licence is accepted.
    QVERIFY(UlozPlavce(obecne(), Editace::Opravovani, vlastni).ulozeno());
    // Two swimmers without a licence are both saved, so an empty number is not subject to
    // uniqueness.
    for (const char* jmeno : {"Adam", "Bedřich"})
        QVERIFY(
            UlozPlavce(obecne(), Editace::Pridavani, plavec(m_kps, "Bez", jmeno, 2012)).ulozeno());
    QCOMPARE(RepozitarPlavcu(obecne()).klubu(0).size(), 3);

    // The repository's vloz bypasses UlozPlavce's check, so the refusal here comes from the table,
    // thrown as ChybaDb; the transaction is never confirmed.
    RepozitarPlavcu r(obecne());
    Transakce t(obecne());
    QVERIFY_THROWS_EXCEPTION(ChybaDb,
                             (void)r.vloz(plavec(m_skp, "Jiný", "Ivo", 2010, Pohlavi::Muz, "555")));
}

void TestPlavci::neaktivni() {
    const int id = vloz(plavec(m_kps, "Novák", "Jan", 2010));
    // Marking inactive hides the swimmer from the active list of its club; clearing it restores
    // the flag.
    QVERIFY(NastavNeaktivniPlavce(obecne(), id, true).hotovo());
    QVERIFY(RepozitarPlavcu(obecne()).podleId(id)->neaktivni);
    QVERIFY(RepozitarPlavcu(obecne()).klubu(m_kps, false).isEmpty());
    QVERIFY(NastavNeaktivniPlavce(obecne(), id, false).hotovo());
    QVERIFY(!RepozitarPlavcu(obecne()).podleId(id)->neaktivni);
    // An id with no swimmer fails with its own text rather than succeeding silently.
    const VysledekOperace chybi = NastavNeaktivniPlavce(obecne(), id + 1, true);
    QVERIFY(chybi.selhalo());
    QCOMPARE(chybi.texty(), QStringList{"Plavec už v registru není."});
}

// A register from before the swimmers: opened, it gains the table (empty, with its unique
// licence), and its clubs stay as they were.
void TestPlavci::starsiRegistrDostaneTabulku() {
    // The test's own program is released so only prog opens the register made below; cleanup then
    // resets an empty pointer.
    m_program.reset();
    DocasnyProgram prog;
    // An older register is built by hand: a database whose only table is Kluby, holding club 4.
    const QString obecne = prog.cesta() + "Obecne/";
    QVERIFY(QDir().mkpath(obecne));
    Databaze::zalozDatabazi(obecne);
    Dotaz::proved(obecne, "CREATE TABLE Kluby (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "Zkratka TEXT, Nazev TEXT, Ulice TEXT, Cislo INTEGER, Mesto TEXT, "
                          "PSC INTEGER, KontaktOsoba TEXT, Telefon1 TEXT, Telefon2 TEXT, Fax TEXT, "
                          "Email TEXT, WWW TEXT, Poznamka TEXT, "
                          "Odstranen INTEGER NOT NULL DEFAULT 0)");
    Dotaz::proved(obecne, "INSERT INTO Kluby (ID, Zkratka, Nazev) VALUES (4, 'KOM', 'Kometa')");
    QVERIFY(!Databaze::maTabulku(obecne, "Plavci"));
    // Connections are dropped before prog.data() opens the register on its own.
    Databaze::odpojVse();

    TData& data = prog.data();
    // Opening it gains Plavci while club 4 keeps its values; the new table starts empty.
    QVERIFY(Databaze::maTabulku(data.cestaObecne(), "Plavci"));
    QCOMPARE(
        Dotaz::hodnota(data.cestaObecne(), "SELECT Zkratka FROM Kluby WHERE ID = 4").toString(),
        QString("KOM"));
    QVERIFY(RepozitarPlavcu(data.cestaObecne()).klubu(0).isEmpty());
    // A second swimmer with licence 1 is refused, so the added table keeps the licence unique.
    QVERIFY(UlozPlavce(data.cestaObecne(), Editace::Pridavani,
                       plavec(4, "Novák", "Jan", 2010, Pohlavi::Muz, "1"))
                .ulozeno());
    QVERIFY(!UlozPlavce(data.cestaObecne(), Editace::Pridavani,
                        plavec(4, "Dvořák", "Jan", 2010, Pohlavi::Muz, "1"))
                 .ulozeno());
    // Opened again, nothing is added twice and the swimmer stays.
    prog.ukonci();
    // After ukonci, prog.data() opens the register a second time, and the one swimmer of club 4 is
    // still there.
    QCOMPARE(RepozitarPlavcu(prog.data().cestaObecne()).klubu(4).size(), 1);
}

ZELVON_TEST_MAIN(TestPlavci)
#include "test_plavci.moc"
