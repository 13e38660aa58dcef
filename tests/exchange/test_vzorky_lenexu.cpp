// Real Lenex files of several generators, when their folder is present: each is imported
// into a schedule generated from it, and the counts are checked against what the file holds.
// Without the folder the test is skipped, so that a machine without the samples passes.
#include "PomocLenexu.h"
#include "RozpisZLenexu.h"
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "exchange/ImportPrihlasek.h"
#include "exchange/ObsahLenexu.h"
#include "store/Dotaz.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

class TestVzorkyLenexu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void vzorek_data();
    void vzorek();

private:
    QString m_slozka;
};

void TestVzorkyLenexu::initTestCase() {
    m_slozka = PomocLenexu::slozkaVzorku();
    if (m_slozka.isEmpty())
        QSKIP("Složka se vzorky souborů Lenex chybí (proměnná ZELVON_LENEX_VZORKY ani "
              "../shared/data/lenex); test vzorků se přeskakuje.");
}

void TestVzorkyLenexu::vzorek_data() {
    QTest::addColumn<QString>("cesta");
    const QStringList soubory =
        QDir(m_slozka).entryList({"*.lef", "*.lxf"}, QDir::Files, QDir::Name);
    for (const QString& s : soubory)
        QTest::newRow(qPrintable(s)) << QDir(m_slozka).filePath(s);
    if (soubory.isEmpty())
        QSKIP("Ve složce se vzorky Lenex není žádný soubor .lef ani .lxf.");
}

void TestVzorkyLenexu::vzorek() {
    QFETCH(QString, cesta);
    DocasnyProgram program;
    TData& d = program.data();
    QVERIFY(Fixture::zalozZavod(d) > 0);

    // The file's own counts, read past our parser.
    const ObsahLenexu obsah = NactiObsahLenexu(cesta);
    QVERIFY2(obsah.ok(), qPrintable(obsah.chyba));
    const QString xml = QString::fromUtf8(obsah.xml);
    const qsizetype prihlasek = xml.count(QRegularExpression("<ENTRY[\\s/>]"));
    const qsizetype odhlasenych =
        xml.count(QRegularExpression("<ENTRY\\s[^>]*status=\"(WDR|RJC|SICK|DNS)\""));

    ImportPrihlasek imp(d.cestaObecne(), d.cestaZavodu());
    {
        ImportPrihlasek rozpis(d.cestaObecne(), d.cestaZavodu());
        QVERIFY2(rozpis.nacti(cesta), qPrintable(rozpis.chyba()));
        RozpisZLenexu(rozpis.soubor(), d.cestaObecne(), d.cestaZavodu());
    }
    QVERIFY2(imp.nacti(cesta), qPrintable(imp.chyba()));
    QCOMPARE(imp.nahled().polozky.size(), prihlasek);
    // A user settles every choice (an open event beside a gendered one) with its first event.
    for (const VolbaImportu& v : QList<VolbaImportu>(imp.nahled().volby))
        imp.zvol(v.klic, v.udalosti.first());

    const NahledImportu& n = imp.nahled();
    int odhlasene = 0;
    for (const PolozkaImportu& p : n.polozky) {
        switch (p.duvod) {
        case DuvodVynechani::Zadny:
        case DuvodVynechani::ChybiRocnik:
        case DuvodVynechani::NeuplnaStafeta:
        case DuvodVynechani::NeznamyZpusob:
        case DuvodVynechani::VyssiKolo:
        case DuvodVynechani::NeznameKolo:
        case DuvodVynechani::Duplicita:
            break;
        case DuvodVynechani::Odhlasena:
            ++odhlasene;
            break;
        default:
            // The generated schedule has an event for every entry of a first round.
            QFAIL(qPrintable(QStringLiteral("%1 (řádek %2): %3")
                                 .arg(p.prijmeni)
                                 .arg(p.radek)
                                 .arg(p.vysvetleni)));
        }
    }
    QCOMPARE(odhlasene, odhlasenych);
    // A new club is named by what the file gives for it, its short name or its code, never
    // by letters cut from its name while the file has either.
    for (const KlubImportu& k : n.kluby) {
        if (k.prirazeni.zpusob != KlubPrirazeni::Zpusob::Novy)
            continue;
        QStringList zeSouboru;
        for (QString z : {k.zkratkaSouboru, k.kod}) {
            z.remove(QRegularExpression("\\s"));
            if (!z.isEmpty() && z.size() <= 10 && !QRegularExpression("^0+$").match(z).hasMatch())
                zeSouboru << z;
        }
        if (!zeSouboru.isEmpty())
            QVERIFY2(std::any_of(zeSouboru.begin(), zeSouboru.end(),
                                 [&k](const QString& z) {
                                     return k.prirazeni.zkratka.startsWith(z.left(8));
                                 }),
                     qPrintable(k.nazevSouboru + ": " + k.prirazeni.zkratka));
    }

    const VysledekImportu v = imp.uloz();
    QVERIFY2(v.ulozeno, qPrintable(v.chyba));
    QCOMPARE(
        v.prihlasek, n.polozky.size() - [&] {
            int vynechano = 0;
            for (const auto& [duvod, pocet] : v.vynechane)
                vynechano += pocet;
            return vynechano;
        }());
    QCOMPARE(Dotaz::hodnota(d.cestaZavodu(), "SELECT COUNT(*) FROM Prihlasky").toInt(),
             v.prihlasek);
    // Relays with swimmers carry one year per member.
    QCOMPARE(
        Dotaz::hodnota(d.cestaZavodu(), "SELECT COUNT(*) FROM Prihlasky WHERE Rocnik LIKE '%;%'")
                .toInt() +
            Dotaz::hodnota(d.cestaZavodu(), "SELECT COUNT(*) FROM Prihlasky WHERE Rocnik = ''")
                .toInt(),
        v.stafet);
    qInfo("%s: přihlášek v souboru %lld\n%s", qPrintable(QFileInfo(cesta).fileName()),
          qlonglong(prihlasek), qPrintable(v.zprava()));
}

ZELVON_TEST_MAIN(TestVzorkyLenexu)
#include "test_vzorky_lenexu.moc"
