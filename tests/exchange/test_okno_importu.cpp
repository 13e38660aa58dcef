// The command "Import přihlášek (Lenex)…" and its preview window: the file through the
// message module, a refused file named in a warning, the preview's clubs, entries and
// choices, storing with its summary, cancelling that stores nothing.
#include "Modalni.h"
#include "OvladaniOken.h"
#include "PomocLenexu.h"
#include "app/okna/TMainForm.h"
#include "common/TestProstredi.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

class TestOknoImportu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nahledAUlozeni();
    void zrusitNeuloziNic();
    void nevybranaVolbaSeZepta();
    void odmitnutySoubor();
    void zrusenyVyberSouboru();

private:
    TData& d() { return m_program->data(); }
    int prihlasek() {
        return Dotaz::hodnota(d().cestaZavodu(), "SELECT COUNT(*) FROM Prihlasky").toInt();
    }
    // Runs the menu command with the file and hands the preview to `akce`.
    void importuj(const QString& soubor, std::function<void(QWidget*)> akce);

    std::unique_ptr<PevneHodiny> m_hodiny;
    std::unique_ptr<DocasnyProgram> m_program;
    std::unique_ptr<TMainForm> m_okno;
    std::unique_ptr<ZachytZpravy> m_zpravy;
};

void TestOknoImportu::init() {
    m_hodiny = std::make_unique<PevneHodiny>(QDateTime(QDate(2025, 5, 1), QTime(10, 0)));
    m_program = std::make_unique<DocasnyProgram>();
    const PomocLenexu::ZavodFixture z = PomocLenexu::zalozZavodFixture(d());
    m_okno = std::make_unique<TMainForm>(d());
    QVERIFY(m_okno->otevriZavod(z.zavod));
    m_zpravy = std::make_unique<ZachytZpravy>();
}

void TestOknoImportu::cleanup() {
    m_zpravy.reset();
    m_okno.reset();
    m_program.reset();
    m_hodiny.reset();
}

void TestOknoImportu::importuj(const QString& soubor, std::function<void(QWidget*)> akce) {
    m_zpravy->soubory << soubor;
    bool otevreno = false;
    NaModalniOkno([&](QWidget* okno) {
        otevreno = true;
        akce(okno);
    });
    auto* prikaz = m_okno->findChild<QAction*>("miImportLenex");
    QVERIFY(prikaz);
    QCOMPARE(prikaz->text(), QStringLiteral("Import přihlášek (Lenex)…"));
    QVERIFY(prikaz->isEnabled());
    prikaz->trigger();
    QVERIFY(otevreno);
    // The file dialog went through the message module, for Lenex files.
    QCOMPARE(m_zpravy->zaznamy.first().druh, Zpravy::Druh::Otevrit);
    QCOMPARE(m_zpravy->zaznamy.first().souboru, Zpravy::DruhSouboru::Lenex);
    QVERIFY(m_zpravy->zaznamy.first().filtr.contains("*.lef *.lxf"));
}

void TestOknoImportu::nahledAUlozeni() {
    importuj(PomocLenexu::cestaFixture("prihlasky.lef"), [&](QWidget* okno) {
        QCOMPARE(okno->metaObject()->className(), "TImportLenex");
        QCOMPARE(okno->windowTitle(), QStringLiteral("Import přihlášek (Lenex)"));
        auto* strom = prvek<QTreeWidget>(*okno, "tvNahled");
        QCOMPARE(strom->topLevelItemCount(), 3);
        QCOMPARE(strom->topLevelItem(0)->text(0),
                 QStringLiteral("PLAVECKY KLUB BRNO  →  PKB – Plavecký klub Brno (podle názvu);"
                                "  přihlášek: 19, neuloží se: 13"));
        QVERIFY(strom->topLevelItem(2)->text(0).contains(
            "→  nový klub PÈHRÁDKU – Plavci ÈERVENÉHO HRÁDKU;"));
        QCOMPARE(strom->topLevelItem(0)->childCount(), 19);
        QTreeWidgetItem* novak = strom->topLevelItem(0)->child(0);
        QCOMPARE(novak->text(0), QStringLiteral("Novák Jan"));
        QCOMPARE(novak->text(3), QStringLiteral("1:05,32"));
        QCOMPARE(novak->text(4), QStringLiteral("1. 100 VZ Žáci"));
        auto* souhrn = prvek<QLabel>(*okno, "lSouhrn");
        QVERIFY2(souhrn->text().contains("Uloží se: 8 (z toho štafet: 2)"),
                 qPrintable(souhrn->text()));
        QCOMPARE(prvek<QListWidget>(*okno, "lbVarovani")->count(), 3);

        // The one choice: event 4 for Malý.
        auto* volby = prvek<QTableWidget>(*okno, "tblVolby");
        QCOMPARE(volby->rowCount(), 1);
        auto* volba = prvek<QComboBox>(*okno, "cbVolba0");
        QCOMPARE(volba->count(), 4);
        volba->setCurrentIndex(volba->findData(4));
        QVERIFY2(souhrn->text().contains("Uloží se: 9"), qPrintable(souhrn->text()));

        // Only what will not be stored, on request.
        prvek<QCheckBox>(*okno, "cbJenNeulozene")->setChecked(true);
        int radku = 0;
        for (int i = 0; i < strom->topLevelItemCount(); ++i)
            radku += strom->topLevelItem(i)->childCount();
        QCOMPARE(radku, 12);

        if (qEnvironmentVariableIsSet("ZELVON_SNIMKY")) {
            prvek<QCheckBox>(*okno, "cbJenNeulozene")->setChecked(false);
            okno->grab().save(qEnvironmentVariable("ZELVON_SNIMKY") + "/TImportLenex.png");
            prvek<QCheckBox>(*okno, "cbJenNeulozene")->setChecked(true);
        }
        prvek<QPushButton>(*okno, "bUlozit")->click();
        QVERIFY(!okno->isVisible());
    });
    QCOMPARE(m_zpravy->posledni().left(40),
             QStringLiteral("Uloženo přihlášek: 9 (z toho štafet: 2)."));
    QCOMPARE(prihlasek(), 10);
}

void TestOknoImportu::zrusitNeuloziNic() {
    importuj(PomocLenexu::cestaFixture("prihlasky.lef"),
             [](QWidget* okno) { prvek<QPushButton>(*okno, "bZrusit")->click(); });
    QCOMPARE(prihlasek(), 1);
    QCOMPARE(m_zpravy->zaznamy.size(), 1); // the file dialog only
}

void TestOknoImportu::nevybranaVolbaSeZepta() {
    m_zpravy->odpovedi << false << true;
    importuj(PomocLenexu::cestaFixture("prihlasky.lef"), [&](QWidget* okno) {
        auto* ulozit = prvek<QPushButton>(*okno, "bUlozit");
        ulozit->click();
        QVERIFY(okno->isVisible());
        QCOMPARE(prihlasek(), 1);
        QVERIFY2(m_zpravy->posledni().contains("není vybrána disciplína rozpisu (1)"),
                 qPrintable(m_zpravy->posledni()));
        ulozit->click();
    });
    QVERIFY(m_zpravy->posledni().startsWith("Uloženo přihlášek: 8"));
    QCOMPARE(prihlasek(), 9);
}

void TestOknoImportu::odmitnutySoubor() {
    m_zpravy->soubory << PomocLenexu::cestaFixture("dtd-entita.lef");
    m_okno->findChild<QAction*>("miImportLenex")->trigger();
    QCOMPARE(m_zpravy->zaznamy.size(), 2);
    QCOMPARE(m_zpravy->zaznamy.last().druh, Zpravy::Druh::Varovani);
    QVERIFY(m_zpravy->posledni().contains("„dtd-entita.lef“"));
    QCOMPARE(prihlasek(), 1);
}

void TestOknoImportu::zrusenyVyberSouboru() {
    m_okno->findChild<QAction*>("miImportLenex")->trigger();
    QCOMPARE(m_zpravy->zaznamy.size(), 1);
    QCOMPARE(prihlasek(), 1);
}

ZELVON_TEST_MAIN(TestOknoImportu)
#include "test_okno_importu.moc"
