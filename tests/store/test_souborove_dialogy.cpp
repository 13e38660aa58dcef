// File dialogs start where the user's files are: each kind (reports, Lenex, web pages,
// timing) in the folder last used for it, before that in Documents (or home), and never in
// the program's data folder.
#include "TestProstredi.h"
#include "store/Nastaveni.h"
#include "store/Zpravy.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Zpravy::DruhSouboru;

Q_DECLARE_METATYPE(Zpravy::DruhSouboru)
Q_DECLARE_METATYPE(Zpravy::Druh)

namespace {

const QList<DruhSouboru> VsechnyDruhy = {DruhSouboru::Sestava, DruhSouboru::Lenex, DruhSouboru::Web,
                                         DruhSouboru::Casomira};
const char* const NazvyDruhu[] = {"sestava", "lenex", "web", "casomira"};

// One dialog of the kind, answered with `odpoved` (empty: cancelled); returns the request.
Zpravy::Pozadavek dialog(Zpravy::Druh druh, DruhSouboru souboru, const QString& odpoved = {}) {
    ZachytZpravy zpravy;
    zpravy.soubory = {odpoved};
    switch (druh) {
    case Zpravy::Druh::Otevrit:
        Zpravy::souborKOtevreni(souboru, QStringLiteral("Otevřít"), QStringLiteral("*"));
        break;
    case Zpravy::Druh::Ulozit:
        Zpravy::souborKUlozeni(souboru, QStringLiteral("Uložit"), QStringLiteral("zavod.pdf"),
                               QStringLiteral("*"));
        break;
    default:
        Zpravy::slozka(souboru, QStringLiteral("Složka"));
        break;
    }
    if (zpravy.zaznamy.size() != 1)
        return {};
    return zpravy.zaznamy[0];
}

// The folder a request starts in (a save proposes a name inside it).
QString start(const Zpravy::Pozadavek& p) {
    return p.druh == Zpravy::Druh::Ulozit ? QFileInfo(p.adresar).path() : p.adresar;
}

} // namespace

class TestSouboroveDialogy : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_domov;

private slots:
    void init() {
        // A home of this test: its Documents folder is made or left out per case.
        m_domov = m_tmp.filePath(QStringLiteral("domov %1").arg(QTest::currentDataTag()));
        QDir(m_domov).removeRecursively();
        QVERIFY(QDir().mkpath(m_domov));
        qputenv("HOME", QFile::encodeName(m_domov));
        Nastaveni::uzivatele().remove(QStringLiteral("Slozky"));
        // As in the running program: the current directory is the data folder.
        QVERIFY(QDir::setCurrent(m_tmp.path()));
    }

    void slozkaPodleDruhu_data() {
        QTest::addColumn<Zpravy::Druh>("druh");
        QTest::addColumn<DruhSouboru>("souboru");
        QTest::newRow("PDF sestavy") << Zpravy::Druh::Ulozit << DruhSouboru::Sestava;
        QTest::newRow("import Lenex") << Zpravy::Druh::Otevrit << DruhSouboru::Lenex;
        QTest::newRow("export Lenex") << Zpravy::Druh::Ulozit << DruhSouboru::Lenex;
        QTest::newRow("web") << Zpravy::Druh::Slozka << DruhSouboru::Web;
        QTest::newRow("casomira") << Zpravy::Druh::Slozka << DruhSouboru::Casomira;
    }
    void slozkaPodleDruhu() {
        QFETCH(Zpravy::Druh, druh);
        QFETCH(DruhSouboru, souboru);
        const QString dokumenty = QDir(m_domov).filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(dokumenty));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), dokumenty);

        // First in Documents; a save proposes its name there.
        Zpravy::Pozadavek p = dialog(druh, souboru);
        QCOMPARE(p.druh, druh);
        QCOMPARE(p.souboru, souboru);
        QCOMPARE(start(p), dokumenty);
        if (druh == Zpravy::Druh::Ulozit)
            QCOMPARE(QFileInfo(p.adresar).fileName(), QStringLiteral("zavod.pdf"));

        // The user goes elsewhere (a folder with Czech letters and a blank).
        const QString jinde = m_tmp.filePath(QStringLiteral("Závody 2024"));
        QVERIFY(QDir().mkpath(jinde));
        const QString odpoved = druh == Zpravy::Druh::Slozka
                                    ? jinde
                                    : QDir(jinde).filePath(QStringLiteral("soubor.lxf"));
        dialog(druh, souboru, odpoved);

        // The next dialog of that kind starts there, whatever kind of dialog it is; a
        // cancelled one forgets nothing.
        for (const Zpravy::Druh d :
             {Zpravy::Druh::Otevrit, Zpravy::Druh::Ulozit, Zpravy::Druh::Slozka})
            QCOMPARE(start(dialog(d, souboru)), jinde);
        // Other kinds still start in Documents.
        for (const DruhSouboru jiny : VsechnyDruhy)
            if (jiny != souboru)
                QCOMPARE(start(dialog(druh, jiny)), dokumenty);

        // A folder since removed (a USB disk taken out): Documents again.
        QVERIFY(QDir(jinde).removeRecursively());
        QCOMPARE(start(dialog(druh, souboru)), dokumenty);
    }

    // Without a Documents folder the home folder, never the current directory (the data).
    void bezDokumentu_data() {
        QTest::addColumn<DruhSouboru>("souboru");
        for (int i = 0; i < VsechnyDruhy.size(); ++i)
            QTest::newRow(NazvyDruhu[i]) << VsechnyDruhy[i];
    }
    void bezDokumentu() {
        QFETCH(DruhSouboru, souboru);
        QVERIFY(!QFileInfo::exists(QDir(m_domov).filePath(QStringLiteral("Documents"))));
        for (const Zpravy::Druh d :
             {Zpravy::Druh::Otevrit, Zpravy::Druh::Ulozit, Zpravy::Druh::Slozka}) {
            const Zpravy::Pozadavek p = dialog(d, souboru);
            QCOMPARE(start(p), m_domov);
            QCOMPARE(Zpravy::pocatecniSlozka(souboru), m_domov);
        }
    }
};

ZELVON_TEST_MAIN(TestSouboroveDialogy)
#include "test_souborove_dialogy.moc"
