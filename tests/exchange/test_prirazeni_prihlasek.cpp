// Matching the entries of a Lenex file to the open meet: every entry's event or the reason
// it cannot have one, clubs matched or created, warnings, the user's choice where several
// events fit; storing in one transaction; a drawn meet afterwards.
#include "PomocLenexu.h"
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "draw/Losovani.h"
#include "entries/StavLosovani.h"
#include "exchange/ImportPrihlasek.h"
#include "exchange/LenexData.h"
#include "exchange/PrirazeniKlubu.h"
#include "store/Casy.h"
#include "store/Dotaz.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(DuvodVynechani)

class TestPrirazeniPrihlasek : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase();

    void prirazeni_data();
    void prirazeni();
    void kluby();
    void clenoveStafetATym();
    void varovani();
    void volbaMeziUdalostmi();
    void ulozeniVJedneTransakci();
    void opakovanyImportJeDuplicitni();
    void chybaStrojeUprostredNeuloziNic();
    void poImportuSeZavodRozlosuje();
    void uzavreneUdalosti_data();
    void uzavreneUdalosti();
    void klubPodKlubemRegistru();
    void zkratkaNovehoKlubu();
    void souborBezPrihlasek_data();
    void souborBezPrihlasek();
    void archivSViceSoubory();

private:
    // The fixture meet: built once for the tests that only read it, afresh for each test
    // that stores (and for the next reader after it).
    TData& d() { return m_program->data(); }
    void sdilenyZavod();
    void novyZavod();
    std::unique_ptr<ImportPrihlasek> nactiFixture();
    // Who an entry of the preview is: the athlete's surname, or "štafeta <club>/<number>".
    QString kdo(const ImportPrihlasek& imp, const PolozkaImportu& p) const;
    int pocet(const QString& adresar, const QString& tabulka) const;
    // Event 1 drawn (Beneš a competitor in heat 1), event 3 swum (a result of SKP's Rychlý).
    void uzavri();
    QString klicNovehoKlubu(const ImportPrihlasek& imp) const;

    std::unique_ptr<DocasnyProgram> m_program;
    std::unique_ptr<PevneHodiny> m_hodiny;
    bool m_zmenen = true;
    int m_pkb = 0, m_skp = 0;
};

void TestPrirazeniPrihlasek::sdilenyZavod() {
    if (m_zmenen)
        novyZavod();
    m_zmenen = false;
}

void TestPrirazeniPrihlasek::novyZavod() {
    m_program.reset();
    m_zmenen = true; // a test that stores owns it: the next reader builds its own
    m_hodiny = std::make_unique<PevneHodiny>(QDateTime(QDate(2025, 5, 1), QTime(10, 0)));
    m_program = std::make_unique<DocasnyProgram>();
    const PomocLenexu::ZavodFixture z = PomocLenexu::zalozZavodFixture(d());
    m_pkb = z.pkb;
    m_skp = z.skp;
}

void TestPrirazeniPrihlasek::cleanupTestCase() {
    m_program.reset();
    m_hodiny.reset();
}

std::unique_ptr<ImportPrihlasek> TestPrirazeniPrihlasek::nactiFixture() {
    auto imp = std::make_unique<ImportPrihlasek>(d().cestaObecne(), d().cestaZavodu());
    if (!imp->nacti(PomocLenexu::cestaFixture("prihlasky.lef")))
        qFatal("%s", qPrintable(imp->chyba()));
    return imp;
}

QString TestPrirazeniPrihlasek::kdo(const ImportPrihlasek& imp, const PolozkaImportu& p) const {
    const LenexKlub& k = imp.soubor().kluby[p.klub];
    if (p.jeStafeta())
        return QStringLiteral("štafeta %1/%2").arg(p.klub).arg(k.stafety[p.stafeta].cislo);
    return k.sportovci[p.sportovec].prijmeni;
}

int TestPrirazeniPrihlasek::pocet(const QString& adresar, const QString& tabulka) const {
    return Dotaz::hodnota(adresar, "SELECT COUNT(*) FROM " + tabulka).toInt();
}

// Every entry of the fixture: the event of the schedule it goes to, or why not.
void TestPrirazeniPrihlasek::prirazeni_data() {
    QTest::addColumn<QString>("kdo");
    QTest::addColumn<int>("udalostSouboru");
    QTest::addColumn<int>("kolikaty"); // the same swimmer in the same event again
    QTest::addColumn<int>("udalost");
    QTest::addColumn<DuvodVynechani>("duvod");
    QTest::addColumn<double>("cas");
    using D = DuvodVynechani;

    QTest::newRow("jednotlivec") << "Novák" << 101 << 0 << 1 << D::Zadny << 105.32;
    QTest::newRow("NT je bez času") << "Novák" << 103 << 0 << 5 << D::Zadny << BezCasu;
    QTest::newRow("nulový čas je bez času") << "Dvořáková" << 102 << 0 << 2 << D::Zadny << BezCasu;
    QTest::newRow("nečitelný čas je bez času") << "Svoboda" << 101 << 0 << 4 << D::Zadny << BezCasu;
    QTest::newRow("disciplína jen ve finále")
        << "Novák" << 104 << 0 << 0 << D::ChybiDisciplina << 40.0;
    QTest::newRow("disciplína chybí v registru")
        << "Novák" << 105 << 0 << 0 << D::ChybiDisciplina << 240.0;
    QTest::newRow("neznámý způsob") << "Novák" << 106 << 0 << 0 << D::NeznamyZpusob << 120.0;
    QTest::newRow("finále") << "Novák" << 109 << 0 << 0 << D::VyssiKolo << 105.32;
    QTest::newRow("neznámé kolo") << "Novák" << 110 << 0 << 0 << D::NeznameKolo << 105.32;
    QTest::newRow("událost chybí v souboru")
        << "Novák" << 999 << 0 << 0 << D::NeznamaUdalost << 105.32;
    QTest::newRow("opakuje se v souboru") << "Novák" << 101 << 1 << 0 << D::Duplicita << 104.0;
    QTest::newRow("ročník mimo kategorie")
        << "Veselá" << 102 << 0 << 0 << D::ChybiKategorie << 101.0;
    QTest::newRow("věková skupina vybere") << "Král" << 101 << 0 << 3 << D::Zadny << 59.1;
    QTest::newRow("dvě kategorie: volba") << "Malý" << 101 << 0 << 0 << D::Nejasna << 100.5;
    QTest::newRow("bez data narození") << "Bezdatový" << 101 << 0 << 0 << D::ChybiRocnik << 110.0;
    QTest::newRow("už v závodě je") << "Beneš" << 101 << 0 << 0 << D::Duplicita << 109.0;
    QTest::newRow("odhlášená") << "Odhlášený" << 101 << 0 << 0 << D::Odhlasena << 111.0;
    QTest::newRow("štafeta s plavci") << "štafeta 0/1" << 108 << 0 << 7 << D::Zadny << 205.4;
    QTest::newRow("neúplná štafeta")
        << "štafeta 0/2" << 108 << 0 << 0 << D::NeuplnaStafeta << BezCasu;
    QTest::newRow("družstvo bez plavců") << "štafeta 1/1" << 107 << 0 << 6 << D::Zadny << 230.0;
    QTest::newRow("nový klub") << "Èerný" << 101 << 0 << 1 << D::Zadny << 110.0;
}

void TestPrirazeniPrihlasek::prirazeni() {
    sdilenyZavod();
    QFETCH(QString, kdo);
    QFETCH(int, udalostSouboru);
    QFETCH(int, kolikaty);
    QFETCH(int, udalost);
    QFETCH(DuvodVynechani, duvod);
    QFETCH(double, cas);
    const auto imp = nactiFixture();
    const NahledImportu& n = imp->nahled();
    QCOMPARE(n.polozky.size(), imp->soubor().pocetPrihlasek());
    QList<const PolozkaImportu*> nalezene;
    for (const PolozkaImportu& p : n.polozky)
        if (this->kdo(*imp, p) == kdo && p.udalostSouboruId == udalostSouboru)
            nalezene.append(&p);
    QVERIFY(kolikaty < nalezene.size());
    const PolozkaImportu& p = *nalezene[kolikaty];
    QCOMPARE(p.duvod, duvod);
    QCOMPARE(p.udalostId, udalost);
    QCOMPARE(p.cas, cas);
    // Every entry says in a sentence where it goes or why it does not.
    QVERIFY(!p.vysvetleni.isEmpty());
    if (duvod == DuvodVynechani::Zadny)
        QVERIFY2(p.vysvetleni.startsWith(QString::number(udalost) + ". "),
                 qPrintable(p.vysvetleni));
}

void TestPrirazeniPrihlasek::kluby() {
    sdilenyZavod();
    const auto imp = nactiFixture();
    const QList<KlubImportu>& k = imp->nahled().kluby;
    QCOMPARE(k.size(), 3);
    // Name without accents and in capitals, abbreviation in small letters.
    QCOMPARE(k[0].prirazeni.zpusob, KlubPrirazeni::Zpusob::Nazvem);
    QCOMPARE(k[0].prirazeni.klubId, m_pkb);
    QCOMPARE(k[1].prirazeni.zpusob, KlubPrirazeni::Zpusob::Zkratkou);
    QCOMPARE(k[1].prirazeni.klubId, m_skp);
    QCOMPARE(k[2].prirazeni.zpusob, KlubPrirazeni::Zpusob::Novy);
    QCOMPARE(k[2].prirazeni.klubId, 0);
    QCOMPARE(k[2].prirazeni.zkratka, QStringLiteral("PÈHRÁDKU"));
    QCOMPARE(k[2].prirazeni.nazev, QStringLiteral("Plavci ÈERVENÉHO HRÁDKU"));
}

// A relay with positions stores its members in the entry editor's lists, in leg order and
// without the reserve; a relay without positions is the club's team.
void TestPrirazeniPrihlasek::clenoveStafetATym() {
    sdilenyZavod();
    const auto imp = nactiFixture();
    for (const PolozkaImportu& p : imp->nahled().polozky) {
        if (kdo(*imp, p) == "štafeta 0/1") {
            QCOMPARE(p.prijmeni, QStringLiteral("Novák;Horák;Němec;Pokorný"));
            QCOMPARE(p.jmeno, QStringLiteral("Jan;Jiří;Lukáš;Vít"));
            QCOMPARE(p.rocnik, QStringLiteral("2012;2013;2012;2013"));
        } else if (kdo(*imp, p) == "štafeta 0/2") {
            QVERIFY2(p.vysvetleni.contains("uvedených plavců 3, potřebných 4"),
                     qPrintable(p.vysvetleni));
        } else if (kdo(*imp, p) == "štafeta 1/1") {
            QCOMPARE(p.prijmeni, QStringLiteral("Sportovní klub Pardubice"));
            QCOMPARE(p.jmeno, QString());
            QCOMPARE(p.rocnik, QString());
        }
    }
}

// Damaged names are kept and flagged; an unreadable time is named with its line.
void TestPrirazeniPrihlasek::varovani() {
    sdilenyZavod();
    const auto imp = nactiFixture();
    const QString v = imp->nahled().varovani.join('\n');
    QVERIFY2(v.contains("„Plavci ÈERVENÉHO HRÁDKU“"), qPrintable(v));
    QVERIFY2(v.contains("„Èerný Adam“"), qPrintable(v));
    QVERIFY2(v.contains("„1:05“"), qPrintable(v));
    QCOMPARE(imp->nahled().varovani.size(), 3);
}

void TestPrirazeniPrihlasek::volbaMeziUdalostmi() {
    sdilenyZavod();
    const auto imp = nactiFixture();
    QCOMPARE(imp->nahled().volby.size(), 1);
    const VolbaImportu v = imp->nahled().volby.first();
    QCOMPARE(v.udalosti, (QList<int>{3, 4}));
    QCOMPARE(v.pocet, 1);
    QCOMPARE(v.zvolena, -1);
    const int pred = imp->nahled().pocetUlozenych();

    const auto maly = [&]() {
        for (const PolozkaImportu& p : imp->nahled().polozky)
            if (kdo(*imp, p) == "Malý")
                return p;
        return PolozkaImportu();
    };
    imp->zvol(v.klic, 4);
    QCOMPARE(maly().udalostId, 4);
    QCOMPARE(imp->nahled().volby.first().zvolena, 4);
    QCOMPARE(imp->nahled().pocetUlozenych(), pred + 1);
    imp->zvol(v.klic, 0);
    QCOMPARE(maly().duvod, DuvodVynechani::Vynechana);
    QCOMPARE(imp->nahled().pocetUlozenych(), pred);
    // A choice outside the candidates decides nothing.
    imp->zvol(v.klic, 1);
    QCOMPARE(maly().duvod, DuvodVynechani::Nejasna);
}

void TestPrirazeniPrihlasek::ulozeniVJedneTransakci() {
    novyZavod();
    const auto imp = nactiFixture();
    imp->zvol(imp->nahled().volby.first().klic, 4);
    const int klubu = pocet(d().cestaObecne(), "Kluby");
    const VysledekImportu v = imp->uloz();
    QVERIFY2(v.ulozeno, qPrintable(v.chyba));
    QCOMPARE(v.prihlasek, 9);
    QCOMPARE(v.stafet, 2);
    QCOMPARE(v.klubu, 3);
    QCOMPARE(v.novychKlubu, 1);
    QCOMPARE(pocet(d().cestaZavodu(), "Prihlasky"), 1 + 9);
    QCOMPARE(pocet(d().cestaObecne(), "Kluby"), klubu + 1);
    const QString zprava = v.zprava();
    QVERIFY2(zprava.contains("Uloženo přihlášek: 9 (z toho štafet: 2)"), qPrintable(zprava));
    QVERIFY2(zprava.contains("nově založených: 1"), qPrintable(zprava));
    QVERIFY2(zprava.contains("Neuloženo přihlášek: 12"), qPrintable(zprava));
    QVERIFY2(zprava.contains("– duplicitní přihláška: 2"), qPrintable(zprava));

    Dotaz novy(d().cestaObecne(), "SELECT * FROM Kluby WHERE Zkratka = 'PÈHRÁDKU'");
    novy.otevri();
    QCOMPARE(novy.pocet(), 1);
    QCOMPARE(novy.text("Nazev"), QStringLiteral("Plavci ÈERVENÉHO HRÁDKU"));
    QCOMPARE(novy.text("Mesto"), QStringLiteral("Červený Hrádek"));
    QCOMPARE(novy.text("KontaktOsoba"), QStringLiteral("Marie Zelená"));
    QCOMPARE(novy.text("Email"), QStringLiteral("plavci@example.invalid"));
    QCOMPARE(novy.logicka("Odstranen"), false);

    Dotaz stafeta(d().cestaZavodu(), "SELECT * FROM Prihlasky WHERE RozpDiscID = 7");
    stafeta.otevri();
    QCOMPARE(stafeta.pocet(), 1);
    QCOMPARE(stafeta.cislo("KlubID"), m_pkb);
    QCOMPARE(stafeta.text("Prijmeni"), QStringLiteral("Novák;Horák;Němec;Pokorný"));
    QCOMPARE(stafeta.text("Rocnik"), QStringLiteral("2012;2013;2012;2013"));
    QCOMPARE(stafeta.desetinne("Cas"), 205.4);
    QCOMPARE(stafeta.text("VyslRozlos"), QStringLiteral("*"));
    QCOMPARE(stafeta.cislo("VyssiKolo"), 7);
    QCOMPARE(stafeta.cislo("Rozplavba"), 0);

    // A team entry stores empty names and years, not NULL.
    QCOMPARE(Dotaz::hodnota(d().cestaZavodu(), "SELECT COUNT(*) FROM Prihlasky WHERE RozpDiscID = 6"
                                               " AND Jmeno = '' AND Rocnik = ''")
                 .toInt(),
             1);

    Dotaz cerny(d().cestaZavodu(), "SELECT KlubID, Cas FROM Prihlasky WHERE Prijmeni = 'Èerný'");
    cerny.otevri();
    QCOMPARE(cerny.cislo("KlubID"), novy.cislo("ID"));
    QCOMPARE(
        Dotaz::hodnota(d().cestaZavodu(), "SELECT Cas FROM Prihlasky WHERE Prijmeni = 'Dvořáková'")
            .toDouble(),
        BezCasu);
}

// The same file again finds every entry stored already.
void TestPrirazeniPrihlasek::opakovanyImportJeDuplicitni() {
    novyZavod();
    const auto imp = nactiFixture();
    imp->zvol(imp->nahled().volby.first().klic, 4);
    QVERIFY(imp->uloz().ulozeno);
    QCOMPARE(imp->nahled().pocetUlozenych(), 0);
    const auto znovu = nactiFixture();
    znovu->zvol(znovu->nahled().volby.first().klic, 4);
    QCOMPARE(znovu->nahled().pocetUlozenych(), 0);
    // The club created by the first import is now found by its name.
    QCOMPARE(znovu->nahled().kluby[2].prirazeni.zpusob, KlubPrirazeni::Zpusob::Nazvem);
    const VysledekImportu v = znovu->uloz();
    QVERIFY(v.ulozeno);
    QCOMPARE(v.prihlasek, 0);
    QCOMPARE(pocet(d().cestaZavodu(), "Prihlasky"), 1 + 9);
}

// An engine error after the new club and some entries were written takes them all back.
void TestPrirazeniPrihlasek::chybaStrojeUprostredNeuloziNic() {
    novyZavod();
    Dotaz::proved(d().cestaZavodu(), "CREATE TRIGGER Provokace BEFORE INSERT ON Prihlasky"
                                     " WHEN (SELECT COUNT(*) FROM Prihlasky) >= 4"
                                     " BEGIN SELECT RAISE(ABORT, 'provokovaná chyba'); END");
    const auto imp = nactiFixture();
    const int klubu = pocet(d().cestaObecne(), "Kluby");
    const VysledekImportu v = imp->uloz();
    QVERIFY(!v.ulozeno);
    QVERIFY2(v.chyba.contains("provokovaná chyba"), qPrintable(v.chyba));
    QVERIFY2(v.chyba.contains("Nebyla uložena žádná přihláška ani klub."), qPrintable(v.chyba));
    QCOMPARE(v.prihlasek, 0);
    QCOMPARE(pocet(d().cestaZavodu(), "Prihlasky"), 1);
    QCOMPARE(pocet(d().cestaObecne(), "Kluby"), klubu);
    // The preview stays as it was, ready for another try.
    QCOMPARE(imp->nahled().pocetUlozenych(), 8);
}

// "Done" means the meet is drawn as usual afterwards.
void TestPrirazeniPrihlasek::poImportuSeZavodRozlosuje() {
    novyZavod();
    const auto imp = nactiFixture();
    imp->zvol(imp->nahled().volby.first().klic, 3);
    QVERIFY(imp->uloz().ulozeno);
    TichyPrubeh prubeh;
    ZachytZpravy zpravy;
    QCOMPARE(Losovani(d()).RozlosujZavod(prubeh).stav(), VysledekOperace::Stav::Hotovo);
    QCOMPARE(Dotaz::hodnota(d().cestaZavodu(),
                            "SELECT COUNT(*) FROM Prihlasky WHERE VyslRozlos <> 'Z'"
                            " OR Rozplavba = 0 OR Draha = 0")
                 .toInt(),
             0);
}

void TestPrirazeniPrihlasek::uzavri() {
    const int benes =
        Dotaz::hodnota(d().cestaZavodu(), "SELECT ID FROM Prihlasky WHERE Prijmeni = 'Beneš'")
            .toInt();
    Fixture::nastavStav(d(), benes, "Z", 1, 4);
    const int rychly = Fixture::pridejPrihlasku(d(), 3, m_skp, "Rychlý", "Petr", "2010", 59.0);
    Fixture::nastavStav(d(), rychly, "Z", 1, 4, 58.5);
}

QString TestPrirazeniPrihlasek::klicNovehoKlubu(const ImportPrihlasek& imp) const {
    return imp.nahled().kluby[2].prirazeni.klic;
}

// Entries into events drawn or swum already are marked and left out, unless asked for: then
// they are stored as the entry editor stores a late entry (entered, in no heat) with its
// notice, and the heats stay as they are.
void TestPrirazeniPrihlasek::uzavreneUdalosti_data() {
    QTest::addColumn<bool>("pozdni");
    QTest::newRow("výchozí: neukládají se") << false;
    QTest::newRow("uložit jako pozdní") << true;
}

void TestPrirazeniPrihlasek::uzavreneUdalosti() {
    QFETCH(bool, pozdni);
    novyZavod();
    uzavri();
    const auto imp = nactiFixture();
    imp->nastavPozdniPrihlasky(pozdni);
    QStringList uzavrene;
    for (const PolozkaImportu& p : imp->nahled().polozky) {
        if (p.uzavrenaUdalost == 0)
            continue;
        uzavrene << QStringLiteral("%1 %2").arg(kdo(*imp, p)).arg(p.uzavrenaUdalost);
        if (pozdni) {
            QCOMPARE(p.duvod, DuvodVynechani::Zadny);
            QVERIFY(p.pozdni());
            QCOMPARE(p.udalostId, p.uzavrenaUdalost);
            QVERIFY2(p.vysvetleni.contains("pozdní přihláška"), qPrintable(p.vysvetleni));
        } else {
            QCOMPARE(p.duvod, p.uzavrenaUdalost == 1 ? DuvodVynechani::Rozlosovana
                                                     : DuvodVynechani::MaVysledky);
            QCOMPARE(p.udalostId, 0);
            QVERIFY2(p.vysvetleni.contains(p.uzavrenaUdalost == 1 ? "je již rozlosovaná"
                                                                  : "již má výsledky"),
                     qPrintable(p.vysvetleni));
        }
    }
    QCOMPARE(uzavrene, (QStringList{"Novák 1", "Král 3", "Èerný 1"}));

    const VysledekImportu v = imp->uloz();
    QVERIFY2(v.ulozeno, qPrintable(v.chyba));
    const QString zprava = v.zprava();
    QCOMPARE(v.prihlasek, pozdni ? 8 : 5);
    QCOMPARE(v.pozdnich, pozdni ? 3 : 0);
    QCOMPARE(pocet(d().cestaZavodu(), "Prihlasky"), 2 + v.prihlasek);
    if (pozdni) {
        QVERIFY2(zprava.contains("Z toho pozdních přihlášek do rozlosovaných disciplín: 3."),
                 qPrintable(zprava));
        QVERIFY2(zprava.contains(StavLosovani::Upozorneni({1, 3})), qPrintable(zprava));
        QVERIFY(!zprava.contains("rozlosovaná:"));
    } else {
        QVERIFY2(zprava.contains("– disciplína je již rozlosovaná: 2 (disciplína 1)"),
                 qPrintable(zprava));
        QVERIFY2(zprava.contains("– disciplína již má výsledky: 1 (disciplína 3)"),
                 qPrintable(zprava));
        QVERIFY(!zprava.contains(StavLosovani::Upozorneni({1, 3})));
    }
    // Stored late: entered, in no heat; the drawn and swum entries untouched.
    QCOMPARE(Dotaz::hodnota(d().cestaZavodu(),
                            "SELECT COUNT(*) FROM Prihlasky WHERE RozpDiscID IN (1, 3)"
                            " AND VyslRozlos = '*' AND Rozplavba = 0 AND Draha = 0")
                 .toInt(),
             pozdni ? 3 : 0);
    QCOMPARE(Dotaz::hodnota(d().cestaZavodu(),
                            "SELECT COUNT(*) FROM Prihlasky WHERE VyslRozlos = 'Z'"
                            " AND Rozplavba = 1 AND Draha = 4")
                 .toInt(),
             2);
    QCOMPARE(
        Dotaz::hodnota(d().cestaZavodu(), "SELECT VyslCas FROM Prihlasky WHERE Prijmeni = 'Rychlý'")
            .toDouble(),
        58.5);
}

// A club the register lacks, stored under a club of the register: its entries go there, no
// club is created, and entries the club has already count as duplicates.
void TestPrirazeniPrihlasek::klubPodKlubemRegistru() {
    novyZavod();
    Fixture::pridejPrihlasku(d(), 1, m_skp, "Èerný", "Adam", "2012", 110.0);
    const auto imp = nactiFixture();
    QCOMPARE(imp->nahled().kluby[2].prirazeni.zpusob, KlubPrirazeni::Zpusob::Novy);
    imp->priradKlub(klicNovehoKlubu(*imp), m_pkb);
    const KlubImportu& k = imp->nahled().kluby[2];
    QCOMPARE(k.prirazeni.zpusob, KlubPrirazeni::Zpusob::Volbou);
    QCOMPARE(k.prirazeni.klubId, m_pkb);
    QVERIFY(k.chybiVRegistru());

    // Under SKP the same entry is there already.
    imp->priradKlub(klicNovehoKlubu(*imp), m_skp);
    const auto cerny = [&imp, this] {
        for (const PolozkaImportu& p : imp->nahled().polozky)
            if (kdo(*imp, p) == "Èerný")
                return p;
        return PolozkaImportu();
    };
    QCOMPARE(cerny().duvod, DuvodVynechani::Duplicita);
    imp->priradKlub(klicNovehoKlubu(*imp), m_pkb);
    QCOMPARE(cerny().duvod, DuvodVynechani::Zadny);

    const int klubu = pocet(d().cestaObecne(), "Kluby");
    const VysledekImportu v = imp->uloz();
    QVERIFY2(v.ulozeno, qPrintable(v.chyba));
    QCOMPARE(v.novychKlubu, 0);
    QCOMPARE(pocet(d().cestaObecne(), "Kluby"), klubu);
    QCOMPARE(Dotaz::hodnota(d().cestaZavodu(),
                            "SELECT COUNT(*) FROM Prihlasky"
                            " WHERE Prijmeni = 'Èerný' AND KlubID = :k",
                            {{"k", m_pkb}})
                 .toInt(),
             1);
}

// The abbreviation of a new club can be changed before it is created, not to one the register
// or another new club has; the register is checked again when the club is stored.
void TestPrirazeniPrihlasek::zkratkaNovehoKlubu() {
    novyZavod();
    const auto imp = nactiFixture();
    const QString klic = klicNovehoKlubu(*imp);
    QVERIFY2(imp->nastavZkratku(klic, "pkb")
                 .contains("už v registru má klub „Plavecký klub "
                           "Brno“"),
             qPrintable(imp->nastavZkratku(klic, "pkb")));
    QCOMPARE(imp->nahled().kluby[2].prirazeni.zkratka, QStringLiteral("PÈHRÁDKU"));
    QCOMPARE(imp->nastavZkratku(klic, "ČHrádek"), QString());
    QCOMPARE(imp->nahled().kluby[2].prirazeni.zkratka, QStringLiteral("ČHrádek"));

    // Meanwhile another copy of the program gave the abbreviation to a club: nothing stored.
    const int klubu = Fixture::pridejKlub(d(), "ČHRÁDEK", "Jiný klub");
    const VysledekImportu odmitnuto = imp->uloz();
    QVERIFY(!odmitnuto.ulozeno);
    QVERIFY2(odmitnuto.chyba.contains("„Jiný klub“") &&
                 odmitnuto.chyba.contains("Nebyla uložena žádná přihláška ani klub."),
             qPrintable(odmitnuto.chyba));
    QCOMPARE(pocet(d().cestaZavodu(), "Prihlasky"), 1);
    Dotaz::proved(d().cestaObecne(), "UPDATE Kluby SET Zkratka = 'JINY' WHERE ID = :id",
                  {{"id", klubu}});

    const VysledekImportu v = imp->uloz();
    QVERIFY2(v.ulozeno, qPrintable(v.chyba));
    QCOMPARE(v.novychKlubu, 1);
    QCOMPARE(Dotaz::hodnota(d().cestaObecne(), "SELECT Nazev FROM Kluby WHERE Zkratka = 'ČHrádek'")
                 .toString(),
             QStringLiteral("Plavci ÈERVENÉHO HRÁDKU"));
}

// A file of results holds no entry: the preview and the summary say what the file is.
void TestPrirazeniPrihlasek::souborBezPrihlasek_data() {
    QTest::addColumn<QString>("cesta"); // empty: a results file built here
    QTest::addColumn<QString>("text");
    QTest::newRow("výsledky") << QString() << "Soubor obsahuje výsledky, ne přihlášky.";
    QTest::newRow("jen rozpis") << "rozpis"
                                << "Soubor neobsahuje žádné přihlášky.";
    const QString vzorky = PomocLenexu::slozkaVzorku();
    if (!vzorky.isEmpty())
        QTest::newRow("vzorek výsledků") << QDir(vzorky).filePath("example-results-masters.lxf")
                                         << "Soubor obsahuje výsledky, ne přihlášky.";
}

void TestPrirazeniPrihlasek::souborBezPrihlasek() {
    QFETCH(QString, cesta);
    QFETCH(QString, text);
    sdilenyZavod();
    QTemporaryDir tmp;
    QByteArray xml = PomocLenexu::fixture("prihlasky.lef");
    // Every entry of the fixture turned into a result, or dropped with the clubs.
    if (cesta.isEmpty()) {
        xml.replace("<ENTRIES>", "<RESULTS>").replace("</ENTRIES>", "</RESULTS>");
        xml.replace("<ENTRY ", "<RESULT ").replace("</ENTRY>", "</RESULT>");
        cesta = PomocLenexu::zapis(tmp.path(), "vysledky.lef", xml);
    } else if (cesta == "rozpis") {
        xml = xml.left(xml.indexOf("<CLUBS>")) + xml.mid(xml.indexOf("</CLUBS>") + 8);
        cesta = PomocLenexu::zapis(tmp.path(), "rozpis.lef", xml);
    }
    ImportPrihlasek imp(d().cestaObecne(), d().cestaZavodu());
    QVERIFY2(imp.nacti(cesta), qPrintable(imp.chyba()));
    QCOMPARE(imp.nahled().bezPrihlasek, text);
    const VysledekImportu v = imp.uloz();
    QVERIFY(v.ulozeno);
    QCOMPARE(v.prihlasek, 0);
    QVERIFY2(v.zprava().startsWith(text), qPrintable(v.zprava()));
    QVERIFY(!v.zprava().contains("Uloženo přihlášek"));
    // A file with entries says nothing of the kind.
    QVERIFY(nactiFixture()->nahled().bezPrihlasek.isEmpty());
}

// An archive of several .lef: the preview names the one read and those passed over.
void TestPrirazeniPrihlasek::archivSViceSoubory() {
    sdilenyZavod();
    QTemporaryDir tmp;
    const QByteArray xml = PomocLenexu::fixture("prihlasky.lef");
    const QString cesta =
        PomocLenexu::zapisZip(tmp.path(), "kluby.lxf",
                              {{"Brno.lef", xml}, {"oddily/Praha.lef", xml}, {"Plzen.lef", xml}});
    ImportPrihlasek imp(d().cestaObecne(), d().cestaZavodu());
    QVERIFY2(imp.nacti(cesta), qPrintable(imp.chyba()));
    QCOMPARE(imp.polozkaArchivu(), QStringLiteral("Brno.lef"));
    QCOMPARE(imp.nahled().varovani.first(),
             QStringLiteral("Archiv „kluby.lxf“ obsahuje více souborů Lenex: načten byl "
                            "„Brno.lef“, přeskočeny „oddily/Praha.lef“, „Plzen.lef“."));
    // The note stays through the choices.
    imp.zvol(imp.nahled().volby.first().klic, 4);
    QVERIFY(imp.nahled().varovani.first().startsWith("Archiv „kluby.lxf“"));
    QCOMPARE(imp.nahled().varovani.size(), 4);
}

ZELVON_TEST_MAIN(TestPrirazeniPrihlasek)
#include "test_prirazeni_prihlasek.moc"
