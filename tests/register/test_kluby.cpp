// The club list TKluby, the club detail dialog TKlubyDetail and the pick dialog TVyberKlubu.
#include "Fixture.h"
#include "OvladaniOken.h"
#include "TestProstredi.h"
#include "register/okna/TKluby.h"
#include "register/okna/TKlubyDetail.h"
#include "register/okna/TVyberKlubu.h"
#include "store/Dotaz.h"
#include "store/Editace.h"
#include "store/Tabulky.h"

#include <QAbstractItemModelTester>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Expected warning when the abbreviation is already used by a club that is not removed; the
// comparison ignores letter case and surrounding blanks.
const QString Duplicitni = "Stejná zkratka už je v databázi zadána. Zadejte novou zkratku.";
// Expected warning when the abbreviation box is empty or holds only blanks.
const QString BezZkratky = "Není zadána zkratka klubu, která je nutná pro založení záznamu.";

// Reads one Kluby row by ID into a map keyed by column name, so tests check stored values directly
// rather than through the dialog; there is no Odstranen filter, so removed clubs are read too.
QVariantMap nacti(TData& d, int id) {
    Dotaz q(d.cestaObecne(), "SELECT * FROM Kluby WHERE ID = :id");
    q.nastavParametr("id", id);
    q.otevri();
    QVariantMap r;
    for (const QString& p : q.pole())
        r.insert(p, q.hodnota(p));
    return r;
}

// Counts every Kluby row, removed ones included, so comparing two counts shows whether a save
// inserted a row, not how many clubs are visible.
int pocet(TData& d) {
    return Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Kluby").toInt();
}

// Marks a club as removed by setting Odstranen to 1 and keeps the row, the same state the list's
// remove button is checked to leave behind.
void odstran(TData& d, int id) {
    Dotaz::proved(d.cestaObecne(), "UPDATE Kluby SET Odstranen = 1 WHERE ID = :id", {{"id", id}});
}

// Writes the address columns straight into the table without the dialog, so the list's address
// column can be fed exact combinations, including an empty street or town and zeros.
void nastavAdresu(TData& d, int id, const QString& ulice, int cislo, const QString& mesto,
                  int psc) {
    Dotaz::proved(d.cestaObecne(),
                  "UPDATE Kluby SET Ulice = :u, Cislo = :c, Mesto = :m, PSC = :p WHERE ID = :id",
                  {{"u", ulice}, {"c", cislo}, {"m", mesto}, {"p", psc}, {"id", id}});
}

} // namespace

// Each test slot creates its own DocasnyProgram and adds the clubs it needs through Fixture or the
// helpers above, so no slot depends on rows left by another.
class TestKluby : public QObject {
    Q_OBJECT
private slots:
    // Feeds ulozeniZkratky; QtTest runs that slot once for each row added here.
    void ulozeniZkratky_data();
    void ulozeniZkratky();
    void opravaSvouZkratkou();
    void cislaAMezery();
    void viceKlubuUlozANovy();
    void neuspesneUlozAKonecNechaDialogOtevreny();
    void adresaVSeznamu();
    void pridaniZeSeznamu();
    void seznamPoZruseniUkazeUlozene();
    void opravaZeSeznamu();
    void odstraneniPoslednihoKlubu();
    void prazdnySeznam();
    void vyberKlubu();
};

void TestKluby::ulozeniZkratky_data() {
    QTest::addColumn<QString>("zkratka");
    QTest::addColumn<QString>("zprava");
    // An empty expected message means the save must succeed; any other text must be the only
    // message shown.
    QTest::newRow("nova") << "PKO"
                          << "";
    // "kom" against the stored "KOM" checks that duplicates are found regardless of letter case.
    QTest::newRow("jina velikost pismen") << "kom" << Duplicitni;
    // "čbu" against "ČBU" checks the same case folding for Czech letters.
    QTest::newRow("ceska pismena jine velikosti") << "čbu" << Duplicitni;
    // "SLA" belongs only to a removed club, so it may be used again.
    QTest::newRow("zkratka odstraneneho klubu") << "SLA"
                                                << "";
    QTest::newRow("jen mezery") << "   " << BezZkratky;
    QTest::newRow("prazdna") << "" << BezZkratky;
    // " KOM " is trimmed before the check, so it clashes with "KOM".
    QTest::newRow("mezery kolem zkratky existujiciho") << " KOM " << Duplicitni;
}

void TestKluby::ulozeniZkratky() {
    QFETCH(QString, zkratka);
    QFETCH(QString, zprava);
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    Fixture::pridejKlub(d, "KOM", "Kometa Brno");
    Fixture::pridejKlub(d, "ČBU", "PK České Budějovice");
    // Slavia is added and removed at once; the row for a removed club's abbreviation depends on
    // this.
    odstran(d, Fixture::pridejKlub(d, "SLA", "Slavia Praha"));
    // The count before saving lets the failing rows prove that nothing was inserted.
    const int pred = pocet(d);

    TKlubyDetail detail(d);
    detail.nastavRezim(Editace::Pridavani);
    detail.show();
    // Set directly: typed blanks never reach the box.
    prvek<QLineEdit>(detail, "eZkratka")->setText(zkratka);
    prvek<QLineEdit>(detail, "eNazev")->setText("Nový klub");
    // UlozZaznam must return true exactly when the row expects no message.
    QCOMPARE(detail.UlozZaznam(), zprava.isEmpty());
    if (!zprava.isEmpty()) {
        QCOMPARE(zpravy.texty(), QStringList{zprava});
        // A refused abbreviation is reported as a warning, not as an error.
        QCOMPARE(zpravy.zaznamy.first().druh, Zpravy::Druh::Varovani);
        QCOMPARE(pocet(d), pred);
        return;
    }
    QVERIFY(zpravy.zaznamy.isEmpty());
    // The new club is looked up as the one with the highest ID, because it was the last row
    // inserted.
    const QVariantMap k = nacti(d, NejvyssiID(d.cestaObecne(), "Kluby"));
    QCOMPARE(k.value("Zkratka").toString(), zkratka);
    QCOMPARE(k.value("Nazev").toString(), QStringLiteral("Nový klub"));
    QCOMPARE(k.value("Odstranen").toInt(), 0);
}

// Editing a club and keeping its own abbreviation must not count as a duplicate of itself.
void TestKluby::opravaSvouZkratkou() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    const int id = Fixture::pridejKlub(d, "KOM", "Kometa");
    Fixture::pridejKlub(d, "SLA", "Slavia");
    // An open query on the club's row is passed to nactiKlub, which fills the dialog from it.
    Dotaz kluby(d.cestaObecne(), "SELECT * FROM Kluby WHERE ID = :id");
    kluby.nastavParametr("id", id);
    kluby.otevri();
    TKlubyDetail detail(d);
    detail.nastavRezim(Editace::Opravovani);
    detail.nactiKlub(kluby);
    // In edit mode Save and New is disabled.
    QVERIFY(!prvek<QPushButton>(detail, "bUlozNovy")->isEnabled());
    QCOMPARE(prvek<QLineEdit>(detail, "eZkratka")->text(), QStringLiteral("KOM"));
    prvek<QLineEdit>(detail, "eNazev")->setText("Kometa Brno");
    QVERIFY(detail.UlozZaznam());
    QCOMPARE(nacti(d, id).value("Nazev").toString(), QStringLiteral("Kometa Brno"));
    // Another club's abbreviation is refused.
    prvek<QLineEdit>(detail, "eZkratka")->setText("sla");
    // "sla" clashes with Slavia despite the case, so the save is refused.
    QVERIFY(!detail.UlozZaznam());
    QCOMPARE(zpravy.posledni(), Duplicitni);
    // A refused save leaves the stored abbreviation unchanged.
    QCOMPARE(nacti(d, id).value("Zkratka").toString(), QStringLiteral("KOM"));
}

// Checks how the boxes filter typed keys and how empty numbers are stored and shown.
void TestKluby::cislaAMezery() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    TKlubyDetail detail(d);
    detail.nastavRezim(Editace::Pridavani);
    detail.show();
    auto* cislo = prvek<QLineEdit>(detail, "eCislo");
    auto* psc = prvek<QLineEdit>(detail, "ePSC");
    // A new club starts with empty numbers, and a stored 0 shows as empty again.
    QCOMPARE(cislo->text(), QString());
    QCOMPARE(psc->text(), QString());
    auto* zkratka = prvek<QLineEdit>(detail, "eZkratka");
    // napis sends real key presses, so the blanks in "P K O" are filtered out and only "PKO"
    // remains.
    napis(zkratka, "P K O");
    QCOMPARE(zkratka->text(), QStringLiteral("PKO"));
    // "602 00x" becomes "60200": the postcode box drops both the blank and the letter.
    napis(psc, "602 00x");
    QCOMPARE(psc->text(), QStringLiteral("60200"));
    // An emptied house number is stored as 0, as checked below.
    cislo->clear();
    // A phone number with the country code and blanks goes in whole.
    napis(prvek<QLineEdit>(detail, "eTelefon1"), "+420 603 123 456");
    napis(prvek<QLineEdit>(detail, "eFax"), "+420 5 4321 0987");
    QVERIFY(detail.UlozZaznam());
    // ID 1 relies on this being the first club saved in the fresh database.
    const QVariantMap k = nacti(d, 1);
    QCOMPARE(k.value("Cislo").toInt(), 0);
    QCOMPARE(k.value("PSC").toInt(), 60200);
    QCOMPARE(k.value("Telefon1").toString(), QStringLiteral("+420 603 123 456"));
    QCOMPARE(k.value("Fax").toString(), QStringLiteral("+420 5 4321 0987"));

    Dotaz kluby(d.cestaObecne(), "SELECT * FROM Kluby WHERE ID = 1");
    kluby.otevri();
    TKlubyDetail oprava(d);
    oprava.nastavRezim(Editace::Opravovani);
    oprava.nactiKlub(kluby);
    // Reopened for editing, the stored 0 shows as an empty box, while the PSC 60200 shows as
    // digits.
    QCOMPARE(prvek<QLineEdit>(oprava, "eCislo")->text(), QString());
    QCOMPARE(prvek<QLineEdit>(oprava, "ePSC")->text(), QStringLiteral("60200"));
}

// Save and New, clicked three times, stores each club and clears the form while the dialog stays
// open.
void TestKluby::viceKlubuUlozANovy() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    TKlubyDetail detail(d);
    detail.nastavRezim(Editace::Pridavani);
    detail.show();
    const QStringList zkratky = {"KOM", "SLA", "ČBU"};
    for (const QString& z : zkratky) {
        napis(prvek<QLineEdit>(detail, "eZkratka"), z);
        napis(prvek<QLineEdit>(detail, "eMesto"), "Brno");
        napis(prvek<QLineEdit>(detail, "eCislo"), "12");
        prvek<QPlainTextEdit>(detail, "mPoznamka")->setPlainText("pozn.");
        prvek<QPushButton>(detail, "bUlozNovy")->click();
        // Ready for the next club: every box empty, the numbers too.
        for (const char* box : {"eZkratka", "eMesto", "eCislo", "ePSC"})
            QCOMPARE(prvek<QLineEdit>(detail, box)->text(), QString());
        QVERIFY(prvek<QPlainTextEdit>(detail, "mPoznamka")->toPlainText().isEmpty());
        QVERIFY(detail.isVisible());
    }
    QVERIFY(zpravy.zaznamy.isEmpty());
    QCOMPARE(pocet(d), 3);
    // pocetUlozenych counts the saves made during this dialog's life: one per click, so 3.
    QCOMPARE(detail.pocetUlozenych(), 3);
    // ČBU was saved third, so it has ID 3, and the note was stored along with it.
    QCOMPARE(nacti(d, 3).value("Zkratka").toString(), QStringLiteral("ČBU"));
    QCOMPARE(nacti(d, 3).value("Poznamka").toString(), QStringLiteral("pozn."));
}

// Save and Close with no abbreviation shows the warning and keeps the dialog open; after a valid
// abbreviation it closes with Accepted.
void TestKluby::neuspesneUlozAKonecNechaDialogOtevreny() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    TKlubyDetail detail(d);
    detail.nastavRezim(Editace::Pridavani);
    detail.show();
    prvek<QPushButton>(detail, "bUlozKonec")->click();
    QCOMPARE(zpravy.texty(), QStringList{BezZkratky});
    QVERIFY(detail.isVisible());
    // The result stays Rejected until a save succeeds.
    QCOMPARE(detail.result(), int(QDialog::Rejected));
    napis(prvek<QLineEdit>(detail, "eZkratka"), "KOM");
    prvek<QPushButton>(detail, "bUlozKonec")->click();
    QVERIFY(!detail.isVisible());
    QCOMPARE(detail.result(), int(QDialog::Accepted));
    QCOMPARE(pocet(d), 1);
}

// The list's column 8, headed "Adresa", is built from street, number, PSC and town.
void TestKluby::adresaVSeznamu() {
    DocasnyProgram program;
    TData& d = program.data();
    // Club A has every part, so the column shows "Kounicova 12, 60200 Brno".
    nastavAdresu(d, Fixture::pridejKlub(d, "A"), "Kounicova", 12, "Brno", 60200);
    // Club B has an empty street and number 0, so only "60200 Brno" is left.
    nastavAdresu(d, Fixture::pridejKlub(d, "B"), "", 0, "Brno", 60200);
    // Club C has an empty town and PSC 0, so the column is empty even though a street is given.
    nastavAdresu(d, Fixture::pridejKlub(d, "C"), "Kounicova", 12, "", 0);
    TKluby okno(d);
    auto* mrizka = prvek<QTableView>(okno, "dbgKluby");
    // The tester checks that the grid's model stays consistent and reports any fault as a QtTest
    // failure.
    QAbstractItemModelTester tester(mrizka->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(mrizka->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Adresa"));
    QCOMPARE(sloupec(mrizka, 8),
             QStringList({"Kounicova 12, 60200 Brno", "60200 Brno", QString()}));
}

void TestKluby::pridaniZeSeznamu() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    Fixture::pridejKlub(d, "KOM");
    Fixture::pridejKlub(d, "SLA");
    TKluby okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgKluby");
    // The callback has to be registered before the click, because the modal dialog blocks;
    // *probehlo afterwards shows that it really ran.
    auto probehlo = priModalnim<TKlubyDetail>([](TKlubyDetail* detail) {
        QCOMPARE(detail->windowTitle(), QStringLiteral("Založení nového klubu"));
        QVERIFY(prvek<QPushButton>(*detail, "bUlozNovy")->isEnabled());
        napis(prvek<QLineEdit>(*detail, "eZkratka"), "AAA");
        prvek<QPushButton>(*detail, "bUlozKonec")->click();
    });
    prvek<QPushButton>(okno, "bPridat")->click();
    QVERIFY(*probehlo);
    QVERIFY(zpravy.zaznamy.isEmpty());
    // The list is sorted by abbreviation, so the new AAA comes first.
    QCOMPARE(sloupec(mrizka, 0), QStringList({"AAA", "KOM", "SLA"}));
    // The current row is moved to the new club, which is row 0.
    QCOMPARE(aktualniRadek(mrizka), 0);
}

// Closing the dialog without saving still leaves the clubs saved earlier with Save and New in the
// list.
void TestKluby::seznamPoZruseniUkazeUlozene() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    Fixture::pridejKlub(d, "KOM");
    TKluby okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgKluby");
    auto probehlo = priModalnim<TKlubyDetail>([](TKlubyDetail* detail) {
        for (const char* z : {"ZZZ", "BBB"}) {
            napis(prvek<QLineEdit>(*detail, "eZkratka"), z);
            prvek<QPushButton>(*detail, "bUlozNovy")->click();
        }
        prvek<QPushButton>(*detail, "bZavrit")->click();
    });
    prvek<QPushButton>(okno, "bPridat")->click();
    QVERIFY(*probehlo);
    // After the refresh, BBB is sorted before KOM and ZZZ after it.
    QCOMPARE(sloupec(mrizka, 0), QStringList({"BBB", "KOM", "ZZZ"}));
    // On the club saved last.
    QCOMPARE(bunka(mrizka, aktualniRadek(mrizka), 0), QStringLiteral("BBB"));
    QVERIFY(zpravy.zaznamy.isEmpty());
}

void TestKluby::opravaZeSeznamu() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    Fixture::pridejKlub(d, "AAA");
    const int id = Fixture::pridejKlub(d, "BBB", "Bobři");
    Fixture::pridejKlub(d, "CCC");
    TKluby okno(d);
    okno.show();
    // The double click is only sent once the list window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    auto* mrizka = prvek<QTableView>(okno, "dbgKluby");
    auto probehlo = priModalnim<TKlubyDetail>([](TKlubyDetail* detail) {
        QCOMPARE(detail->windowTitle(), QStringLiteral("Oprava údajů klubu"));
        QVERIFY(!prvek<QPushButton>(*detail, "bUlozNovy")->isEnabled());
        QCOMPARE(prvek<QLineEdit>(*detail, "eNazev")->text(), QStringLiteral("Bobři"));
        // The new abbreviation moves the club to the end of the list.
        napis(prvek<QLineEdit>(*detail, "eZkratka"), "ZZZ");
        prvek<QPushButton>(*detail, "bUlozKonec")->click();
    });
    // A double click edits, as "Op&ravit" does.
    dvojklik(mrizka, 1);
    QVERIFY(*probehlo);
    QCOMPARE(nacti(d, id).value("Zkratka").toString(), QStringLiteral("ZZZ"));
    // Renamed to ZZZ, the edited club moves from row 1 to the last row.
    QCOMPARE(sloupec(mrizka, 0), QStringList({"AAA", "CCC", "ZZZ"}));
    // Back on the same row position.
    QCOMPARE(aktualniRadek(mrizka), 1);
}

void TestKluby::odstraneniPoslednihoKlubu() {
    DocasnyProgram program;
    TData& d = program.data();
    ZachytZpravy zpravy;
    Fixture::pridejKlub(d, "AAA");
    Fixture::pridejKlub(d, "BBB");
    const int posledni = Fixture::pridejKlub(d, "CCC");
    TKluby okno(d);
    okno.show();
    auto* mrizka = prvek<QTableView>(okno, "dbgKluby");
    // The last row, CCC, is selected before removing.
    vyberRadek(mrizka, 2);
    // The single queued answer says yes to the confirmation question.
    zpravy.odpovedi = {true};
    prvek<QPushButton>(okno, "bOdstranit")->click();
    QCOMPARE(zpravy.texty(), QStringList{"Opravdu chcete odstranit vybraný klub?"});
    QCOMPARE(sloupec(mrizka, 0), QStringList({"AAA", "BBB"}));
    // With the last row gone, the current row moves to the new last row, index 1.
    QCOMPARE(aktualniRadek(mrizka), 1);
    // Removed, not deleted: entries and past meets still find it.
    QCOMPARE(nacti(d, posledni).value("Zkratka").toString(), QStringLiteral("CCC"));
    QCOMPARE(nacti(d, posledni).value("Odstranen").toInt(), 1);
}

// With no clubs, only Add is enabled, because Edit and Remove would have no row to act on.
void TestKluby::prazdnySeznam() {
    DocasnyProgram program;
    TKluby okno(program.data());
    okno.show();
    QVERIFY(prvek<QPushButton>(okno, "bPridat")->isEnabled());
    QVERIFY(!prvek<QPushButton>(okno, "bOpravit")->isEnabled());
    QVERIFY(!prvek<QPushButton>(okno, "bOdstranit")->isEnabled());
}

void TestKluby::vyberKlubu() {
    DocasnyProgram program;
    TData& d = program.data();
    // The names are built as "Klub " plus the abbreviation, so the text checked below can be
    // predicted.
    for (const char* z : {"KOM", "CHO", "HOD", "ČBU", "CBA"})
        Fixture::pridejKlub(d, QString::fromUtf8(z),
                            QStringLiteral("Klub ") + QString::fromUtf8(z));
    // ODS is removed, so the pick dialog must not list it.
    odstran(d, Fixture::pridejKlub(d, "ODS"));
    TVyberKlubu vyber(d);
    QCOMPARE(vyber.windowTitle(), QStringLiteral("Výběr klubu"));
    auto* mrizka = prvek<QTableView>(vyber, "dbgKluby");
    QAbstractItemModelTester tester(mrizka->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Czech sort order puts Č after C and CH after H, which gives CBA, ČBU, HOD, CHO, KOM.
    QCOMPARE(sloupec(mrizka, 0), QStringList({"CBA", "ČBU", "HOD", "CHO", "KOM"}));
    vyber.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vyber));
    // Row 3 is CHO, the second club added, so its ID is 2.
    vyberRadek(mrizka, 3);
    prvek<QPushButton>(vyber, "bVybrat")->click();
    QCOMPARE(vyber.result(), int(QDialog::Accepted));
    // KlubText joins the abbreviation and the name with a blank.
    QCOMPARE(vyber.text("KlubText"), QStringLiteral("CHO Klub CHO"));
    QCOMPARE(vyber.ID(), 2);
}

ZELVON_TEST_MAIN(TestKluby)
#include "test_kluby.moc"
