// The command "Import přihlášek (Lenex)…" and its preview window: the file through the
// message module, a refused file named in a warning, the preview's clubs, entries and
// choices, storing with its summary, cancelling that stores nothing.
#include "Modalni.h"
#include "OvladaniOken.h"
#include "PomocLenexu.h"
#include "app/okna/TMainForm.h"
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/StavLosovani.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

// Each slot drives the main window's "miImportLenex" command. Because QtTest calls init before
// every slot and cleanup after it, each slot starts from a new temporary program, the race fixture
// opened in a new main window and empty message records. The counts the tests compare against,
// such as one entry before any import, rely on that.
class TestOknoImportu : public QObject {
    Q_OBJECT
private slots:
    // Starts each test anew: the clock held fixed, a temporary program with the Lenex race
    // fixture, that race opened in a main window, and a message capture created after that.
    void init();
    // Releases in reverse order of creation: the message capture, then the window that uses the
    // program's data, then the program that owns the data, and the clock last.
    void cleanup();

    void nahledAUlozeni();
    void zrusitNeuloziNic();
    void nevybranaVolbaSeZepta();
    void odmitnutySoubor();
    void zrusenyVyberSouboru();
    void noveKlubyAZruseni();
    void klubPodKlubemRegistru();
    void pozdniPrihlasky_data();
    void pozdniPrihlasky();
    void souborSVysledky();
    void archivSViceSoubory();
    void seznamPlavcuACasti();

private:
    // The temporary program's data. It is valid only between init and cleanup.
    TData& d() { return m_program->data(); }
    // Counts the entries in the meet database. The fixture already holds one, so 1 after an import
    // means nothing was stored, and 10 after storing 9 means 1 + 9.
    int prihlasek() {
        return Dotaz::hodnota(d().cestaZavodu(), "SELECT COUNT(*) FROM Prihlasky").toInt();
    }
    // The register's clubs, every field of every row.
    QStringList klubyRegistru() {
        // Reads the register database, not the meet's. The rows are ordered by ID so that two
        // snapshots can be compared line by line.
        Dotaz q(d().cestaObecne(), "SELECT * FROM Kluby ORDER BY ID");
        q.otevri();
        QStringList radky;
        // prvni and dalsi return false past the last row. Every field of a row is joined with '|',
        // so a change in any column of any club makes the two lists differ.
        for (bool je = q.prvni(); je; je = q.dalsi()) {
            QStringList pole;
            for (const QString& p : q.pole())
                pole << q.hodnota(p).toString();
            radky << pole.join('|');
        }
        return radky;
    }
    // The preview's line of the entry of the athlete (the first of that surname).
    static QTreeWidgetItem* radekPlavce(QWidget* okno, const QString& kdo) {
        // Only the second level of the tree is searched, the entries under each club line. It
        // stops at the first child whose first column begins with the given surname.
        auto* strom = prvek<QTreeWidget>(*okno, "tvNahled");
        for (int i = 0; i < strom->topLevelItemCount(); ++i)
            for (int j = 0; j < strom->topLevelItem(i)->childCount(); ++j)
                if (strom->topLevelItem(i)->child(j)->text(0).startsWith(kdo))
                    return strom->topLevelItem(i)->child(j);
        // No entry line begins with that text.
        return nullptr;
    }
    // Runs the menu command with the file and hands the preview to `akce`.
    void importuj(const QString& soubor, std::function<void(QWidget*)> akce);

    // The clock is held at 1 May 2025 10:00 for the whole test.
    std::unique_ptr<PevneHodiny> m_hodiny;
    std::unique_ptr<DocasnyProgram> m_program;
    std::unique_ptr<TMainForm> m_okno;
    // Tests queue the paths the file dialog returns in `soubory` and the answers to questions in
    // `odpovedi`. They read what was shown from `zaznamy` and `posledni()`.
    std::unique_ptr<ZachytZpravy> m_zpravy;
};

void TestOknoImportu::init() {
    // The clock is created before the program and the window, so both are made while the time is
    // already fixed.
    m_hodiny = std::make_unique<PevneHodiny>(QDateTime(QDate(2025, 5, 1), QTime(10, 0)));
    m_program = std::make_unique<DocasnyProgram>();
    // The race fixture is written into the data before the window exists. The window then opens
    // the race, and init fails if it cannot.
    const PomocLenexu::ZavodFixture z = PomocLenexu::zalozZavodFixture(d());
    m_okno = std::make_unique<TMainForm>(d());
    QVERIFY(m_okno->otevriZavod(z.zavod));
    // The capture is created after the race is opened. Its first record is therefore the import's
    // own file dialog, and a test can count one record for the dialog alone.
    m_zpravy = std::make_unique<ZachytZpravy>();
}

void TestOknoImportu::cleanup() {
    m_zpravy.reset();
    m_okno.reset();
    m_program.reset();
    m_hodiny.reset();
}

// Queues the file as the dialog's answer, arms the modal handler and triggers the command. Then it
// checks that the preview appeared and that the dialog asked for Lenex files.
void TestOknoImportu::importuj(const QString& soubor, std::function<void(QWidget*)> akce) {
    m_zpravy->soubory << soubor;
    bool otevreno = false;
    // This must be armed before trigger, because the preview is modal and trigger returns only
    // once it is closed. Every `akce` passed in ends by clicking Uložit or Zrušit.
    NaModalniOkno([&](QWidget* okno) {
        otevreno = true;
        akce(okno);
    });
    auto* prikaz = m_okno->findChild<QAction*>("miImportLenex");
    QVERIFY(prikaz);
    // The menu text and its enabled state are checked before the command is used.
    QCOMPARE(prikaz->text(), QStringLiteral("Import přihlášek (Lenex)…"));
    QVERIFY(prikaz->isEnabled());
    prikaz->trigger();
    // A refused file shows a warning instead of the preview, and `otevreno` then stays false.
    QVERIFY(otevreno);
    // The file dialog went through the message module, for Lenex files.
    QCOMPARE(m_zpravy->zaznamy.first().druh, Zpravy::Druh::Otevrit);
    QCOMPARE(m_zpravy->zaznamy.first().souboru, Zpravy::DruhSouboru::Lenex);
    QVERIFY(m_zpravy->zaznamy.first().filtr.contains("*.lef *.lxf"));
}

void TestOknoImportu::nahledAUlozeni() {
    importuj(PomocLenexu::cestaFixture("prihlasky.lef"), [&](QWidget* okno) {
        // The preview is identified by its class name through the meta-object.
        QCOMPARE(okno->metaObject()->className(), "TImportLenex");
        QCOMPARE(okno->windowTitle(), QStringLiteral("Import přihlášek (Lenex)"));
        auto* strom = prvek<QTreeWidget>(*okno, "tvNahled");
        // There are three top-level lines, one per club of the file. The first is matched to PKB
        // by name, and the third becomes a new club.
        QCOMPARE(strom->topLevelItemCount(), 3);
        // The club line gives that club's own counts, 19 entries of which 13 will not be stored.
        // The summary label below gives the totals over all clubs.
        QCOMPARE(strom->topLevelItem(0)->text(0),
                 QStringLiteral("PLAVECKY KLUB BRNO  →  PKB – Plavecký klub Brno (podle názvu);"
                                "  přihlášek: 19, neuloží se: 13"));
        QVERIFY(strom->topLevelItem(2)->text(0).contains(
            "→  nový klub PÈHRÁDKU – Plavci ÈERVENÉHO HRÁDKU;"));
        QCOMPARE(strom->topLevelItem(0)->childCount(), 19);
        QTreeWidgetItem* novak = strom->topLevelItem(0)->child(0);
        QCOMPARE(novak->text(0), QStringLiteral("Novák Jan"));
        // Column 3 holds the entry time, and column 4 the event of the meet's schedule it goes to.
        QCOMPARE(novak->text(3), QStringLiteral("1:05,32"));
        QCOMPARE(novak->text(4), QStringLiteral("1. 100 VZ Žáci"));
        auto* souhrn = prvek<QLabel>(*okno, "lSouhrn");
        QVERIFY2(souhrn->text().contains("Uloží se: 8 (z toho štafet: 2)"),
                 qPrintable(souhrn->text()));
        // The file gives three warnings. archivSViceSoubory counts on this number.
        QCOMPARE(prvek<QListWidget>(*okno, "lbVarovani")->count(), 3);

        // The one choice: event 4 for Malý.
        auto* volby = prvek<QTableWidget>(*okno, "tblVolby");
        // There is a single unresolved choice, one table row with its combo box named by row
        // index. The box holds 4 items, and each event is found by its data.
        QCOMPARE(volby->rowCount(), 1);
        auto* volba = prvek<QComboBox>(*okno, "cbVolba0");
        QCOMPARE(volba->count(), 4);
        volba->setCurrentIndex(volba->findData(4));
        // Choosing event 4 for Malý makes that entry storable, so the stored total goes from 8 to
        // 9.
        QVERIFY2(souhrn->text().contains("Uloží se: 9"), qPrintable(souhrn->text()));

        // Only what will not be stored, on request.
        prvek<QCheckBox>(*okno, "cbJenNeulozene")->setChecked(true);
        // With the filter on, only entries that will not be stored remain. After the choice there
        // are 12 such lines across all clubs.
        int radku = 0;
        for (int i = 0; i < strom->topLevelItemCount(); ++i)
            radku += strom->topLevelItem(i)->childCount();
        QCOMPARE(radku, 12);

        // When ZELVON_SNIMKY names a directory, the full tree is saved as an image. The filter is
        // then turned back on, so storing happens in the same state either way.
        if (qEnvironmentVariableIsSet("ZELVON_SNIMKY")) {
            prvek<QCheckBox>(*okno, "cbJenNeulozene")->setChecked(false);
            okno->grab().save(qEnvironmentVariable("ZELVON_SNIMKY") + "/TImportLenex.png");
            prvek<QCheckBox>(*okno, "cbJenNeulozene")->setChecked(true);
        }
        // Saving closes the preview, which returns control to importuj.
        prvek<QPushButton>(*okno, "bUlozit")->click();
        QVERIFY(!okno->isVisible());
    });
    // Only the first 40 characters are compared, because the message continues past the stored
    // counts.
    QCOMPARE(m_zpravy->posledni().left(40),
             QStringLiteral("Uloženo přihlášek: 9 (z toho štafet: 2)."));
    // The result is 10: the fixture's one entry plus the 9 stored.
    QCOMPARE(prihlasek(), 10);
}

void TestOknoImportu::zrusitNeuloziNic() {
    // Cancelling right away stores no entry and shows no message.
    importuj(PomocLenexu::cestaFixture("prihlasky.lef"),
             [](QWidget* okno) { prvek<QPushButton>(*okno, "bZrusit")->click(); });
    // The single record is the file dialog, so cancelling produced no message of its own.
    QCOMPARE(prihlasek(), 1);
    QCOMPARE(m_zpravy->zaznamy.size(), 1); // the file dialog only
}

void TestOknoImportu::nevybranaVolbaSeZepta() {
    // The answers are used in order. The first question, about the open choice, is refused, so the
    // preview stays. The second time the save goes ahead.
    m_zpravy->odpovedi << false << true;
    importuj(PomocLenexu::cestaFixture("prihlasky.lef"), [&](QWidget* okno) {
        auto* ulozit = prvek<QPushButton>(*okno, "bUlozit");
        // After the refusal the window stays open, nothing is stored, and the message names the
        // one unchosen event.
        ulozit->click();
        QVERIFY(okno->isVisible());
        QCOMPARE(prihlasek(), 1);
        QVERIFY2(m_zpravy->posledni().contains("není vybrána disciplína rozpisu (1)"),
                 qPrintable(m_zpravy->posledni()));
        ulozit->click();
    });
    // The open choice is left out, so 8 are stored: 1 + 8 = 9 entries.
    QVERIFY(m_zpravy->posledni().startsWith("Uloženo přihlášek: 8"));
    QCOMPARE(prihlasek(), 9);
}

void TestOknoImportu::odmitnutySoubor() {
    // The command is triggered directly rather than through importuj, because no preview opens for
    // this file.
    m_zpravy->soubory << PomocLenexu::cestaFixture("dtd-entita.lef");
    m_okno->findChild<QAction*>("miImportLenex")->trigger();
    // There are two records, the file dialog and then a warning that names the file.
    QCOMPARE(m_zpravy->zaznamy.size(), 2);
    QCOMPARE(m_zpravy->zaznamy.last().druh, Zpravy::Druh::Varovani);
    QVERIFY(m_zpravy->posledni().contains("„dtd-entita.lef“"));
    QCOMPARE(prihlasek(), 1);
}

void TestOknoImportu::zrusenyVyberSouboru() {
    // No file is queued, so the dialog yields none. Only its record exists, and nothing is stored.
    m_okno->findChild<QAction*>("miImportLenex")->trigger();
    QCOMPARE(m_zpravy->zaznamy.size(), 1);
    QCOMPARE(prihlasek(), 1);
}

// Each club the register lacks is listed with the abbreviation it will be created with, from
// the file where it gives one; the abbreviation can be edited (not to one taken) or the club
// stored under a club of the register. "Zrušit" leaves the register as it was.
void TestOknoImportu::noveKlubyAZruseni() {
    // A snapshot of the register taken before the import, so it can be compared after cancelling.
    const QStringList pred = klubyRegistru();
    QTemporaryDir tmp;
    QByteArray xml = PomocLenexu::fixture("prihlasky.lef");
    // Gives the new club the code 0412 in an edited copy of the fixture. The proposed abbreviation
    // is then taken from that code.
    xml.replace("<CLUB name=\"Plavci ÈERVENÉHO HRÁDKU\" nation=\"CZE\">",
                "<CLUB name=\"Plavci ÈERVENÉHO HRÁDKU\" code=\"0412\" nation=\"CZE\">");
    importuj(PomocLenexu::zapis(tmp.path(), "kluby.lef", xml), [&](QWidget* okno) {
        auto* tabulka = prvek<QTableWidget>(*okno, "tblKluby");
        QVERIFY(prvek<QGroupBox>(*okno, "gbKluby")->isVisible());
        // Only this club of the file is missing from the register, so there is one row.
        QCOMPARE(tabulka->rowCount(), 1);
        QCOMPARE(tabulka->item(0, 0)->text(), QStringLiteral("Plavci ÈERVENÉHO HRÁDKU"));
        QCOMPARE(tabulka->item(0, 1)->text(), QStringLiteral("kód 0412"));
        auto* zkratka = prvek<QLineEdit>(*okno, "eZkratka0");
        auto* klub = prvek<QComboBox>(*okno, "cbKlub0");
        QCOMPARE(zkratka->text(), QStringLiteral("0412"));
        QVERIFY(zkratka->isEnabled());
        QCOMPARE(klub->currentText(), QStringLiteral("založit nový klub"));
        // The first item founds a new club; the others are clubs of the register, SKP among them.
        QCOMPARE(klub->count(), 3);
        auto* strom = prvek<QTreeWidget>(*okno, "tvNahled");
        QVERIFY(strom->topLevelItem(2)->text(0).contains("→  nový klub 0412 – Plavci"));

        // Taken in the register: said, and the abbreviation stays.
        napis(zkratka, "pkb");
        opust(zkratka);
        QVERIFY2(m_zpravy->posledni().contains("Zkratku „pkb“ už v registru má klub „Plavecký "
                                               "klub Brno“"),
                 qPrintable(m_zpravy->posledni()));
        QCOMPARE(m_zpravy->zaznamy.last().druh, Zpravy::Druh::Varovani);
        QCOMPARE(zkratka->text(), QStringLiteral("0412"));
        napis(zkratka, "ČHrádek");
        opust(zkratka);
        // A free abbreviation is accepted without a message, so the records stay at the dialog and
        // the one warning. The club line shows the new abbreviation.
        QCOMPARE(m_zpravy->zaznamy.size(), 2);
        QVERIFY2(strom->topLevelItem(2)->text(0).contains("→  nový klub ČHrádek – Plavci"),
                 qPrintable(strom->topLevelItem(2)->text(0)));

        // Under a club of the register: its abbreviation shown, nothing to edit.
        klub->setCurrentIndex(klub->findText("SKP – Sportovní klub Pardubice"));
        QVERIFY2(strom->topLevelItem(2)->text(0).contains(
                     "→  SKP – Sportovní klub Pardubice (podle volby)"),
                 qPrintable(strom->topLevelItem(2)->text(0)));
        QCOMPARE(zkratka->text(), QStringLiteral("SKP"));
        QVERIFY(!zkratka->isEnabled());
        // And back: the abbreviation typed before.
        klub->setCurrentIndex(0);
        QCOMPARE(zkratka->text(), QStringLiteral("ČHrádek"));
        QVERIFY(zkratka->isEnabled());

        if (qEnvironmentVariableIsSet("ZELVON_SNIMKY"))
            okno->grab().save(qEnvironmentVariable("ZELVON_SNIMKY") + "/TImportLenex-kluby.png");
        prvek<QPushButton>(*okno, "bZrusit")->click();
    });
    // After Zrušit the register is identical field by field, and no entries were added.
    QCOMPARE(klubyRegistru(), pred);
    QCOMPARE(prihlasek(), 1);
}

void TestOknoImportu::klubPodKlubemRegistru() {
    // The number of register clubs before the import. The same number after it shows that no club
    // was created.
    const int klubu = klubyRegistru().size();
    const int skp =
        Dotaz::hodnota(d().cestaObecne(), "SELECT ID FROM Kluby WHERE Zkratka = 'SKP'").toInt();
    // Answers yes to the question about the event choice left open, so the save goes ahead.
    m_zpravy->odpovedi << true; // the choice left open
    importuj(PomocLenexu::cestaFixture("prihlasky.lef"), [&](QWidget* okno) {
        auto* klub = prvek<QComboBox>(*okno, "cbKlub0");
        // The combo's data is the register club's ID, so SKP is selected by the ID just queried.
        klub->setCurrentIndex(klub->findData(skp));
        QCOMPARE(klub->currentText(), QStringLiteral("SKP – Sportovní klub Pardubice"));
        prvek<QPushButton>(*okno, "bUlozit")->click();
    });
    // The new club of the file was stored under SKP. None was founded, and Černý's entry carries
    // SKP's ID.
    QVERIFY2(m_zpravy->posledni().contains("nově založených: 0"), qPrintable(m_zpravy->posledni()));
    QCOMPARE(klubyRegistru().size(), klubu);
    QCOMPARE(Dotaz::hodnota(d().cestaZavodu(), "SELECT KlubID FROM Prihlasky"
                                               " WHERE Prijmeni = 'Èerný'")
                 .toInt(),
             skp);
}

// An entry into a drawn event is marked in the preview and left out, or stored late with the
// entry editor's notice when the box is checked.
void TestOknoImportu::pozdniPrihlasky_data() {
    QTest::addColumn<bool>("pozdni");
    QTest::newRow("výchozí") << false;
    QTest::newRow("pozdní přihlášky") << true;
}

void TestOknoImportu::pozdniPrihlasky() {
    QFETCH(bool, pozdni);
    // Changes the state of the fixture's one existing entry, Beneš's. After that the preview
    // treats event 1 as drawn.
    Fixture::nastavStav(
        d(),
        Dotaz::hodnota(d().cestaZavodu(), "SELECT ID FROM Prihlasky WHERE Prijmeni = 'Beneš'")
            .toInt(),
        "Z", 1, 4);
    // Answers yes to the question about the open event choice, so Uložit stores.
    m_zpravy->odpovedi << true; // the choice left open
    importuj(PomocLenexu::cestaFixture("prihlasky.lef"), [&](QWidget* okno) {
        auto* box = prvek<QCheckBox>(*okno, "cbPozdni");
        auto* souhrn = prvek<QLabel>(*okno, "lSouhrn");
        // The late-entry box is shown because entries go to a drawn event. It starts unchecked,
        // and both such entries are counted as not stored.
        QVERIFY(box->isVisible());
        QVERIFY(!box->isChecked());
        QVERIFY2(souhrn->text().contains(
                     "Do disciplín již rozlosovaných nebo s výsledky: 2 (neuloží se)."),
                 qPrintable(souhrn->text()));
        QTreeWidgetItem* novak = radekPlavce(okno, "Novák");
        QVERIFY2(novak->text(4).contains("je již rozlosovaná"), qPrintable(novak->text(4)));
        // Refused entries are drawn dark red. Once the box is checked they are drawn blue as late
        // entries.
        QCOMPARE(novak->foreground(4).color(), QColor(0xa0, 0x10, 0x10));
        // Checking the box rebuilds the lines, so Novák's line is looked up again.
        if (pozdni) {
            box->setChecked(true);
            QVERIFY2(souhrn->text().contains("(uloží se jako pozdní)"), qPrintable(souhrn->text()));
            novak = radekPlavce(okno, "Novák");
            QVERIFY2(novak->text(4).startsWith("1. 100 VZ Žáci – pozdní přihláška"),
                     qPrintable(novak->text(4)));
            QCOMPARE(novak->foreground(4).color(), QColor(0x1a, 0x4f, 0xa0));
            if (qEnvironmentVariableIsSet("ZELVON_SNIMKY"))
                okno->grab().save(qEnvironmentVariable("ZELVON_SNIMKY") +
                                  "/TImportLenex-pozdni.png");
        }
        prvek<QPushButton>(*okno, "bUlozit")->click();
    });
    const QString zprava = m_zpravy->posledni();
    // With late entries the message carries the entry editor's notice for event 1. Without them it
    // counts the 2 refused entries of event 1.
    QCOMPARE(zprava.contains(StavLosovani::Upozorneni({1})), pozdni);
    QCOMPARE(zprava.contains("– disciplína je již rozlosovaná: 2 (disciplína 1)"), !pozdni);
    // Event 1 holds Beneš's entry alone, or 1 + 2 = 3 when the late entries are stored.
    QCOMPARE(
        Dotaz::hodnota(d().cestaZavodu(), "SELECT COUNT(*) FROM Prihlasky WHERE RozpDiscID = 1")
            .toInt(),
        pozdni ? 3 : 1);
}

// A file of results: no preview, the warning says what the file is.
void TestOknoImportu::souborSVysledky() {
    QTemporaryDir tmp;
    QByteArray xml = PomocLenexu::fixture("prihlasky.lef");
    // Renames the entry elements to result elements, so the same content is read as a results
    // file.
    xml.replace("<ENTRIES>", "<RESULTS>").replace("</ENTRIES>", "</RESULTS>");
    xml.replace("<ENTRY ", "<RESULT ").replace("</ENTRY>", "</RESULT>");
    // The file is zipped as an .lxf. The warning must name the archive, not the .lef inside it.
    m_zpravy->soubory << PomocLenexu::zapisZip(tmp.path(), "vysledky.lxf", {{"vysledky.lef", xml}});
    m_okno->findChild<QAction*>("miImportLenex")->trigger();
    QCOMPARE(m_zpravy->zaznamy.size(), 2);
    QCOMPARE(m_zpravy->zaznamy.last().druh, Zpravy::Druh::Varovani);
    QVERIFY2(m_zpravy->posledni().startsWith("Soubor obsahuje výsledky, ne přihlášky.") &&
                 m_zpravy->posledni().contains("„vysledky.lxf“"),
             qPrintable(m_zpravy->posledni()));
    QCOMPARE(prihlasek(), 1);
}

// Of several .lef in an archive the preview says which was read and which were not.
void TestOknoImportu::archivSViceSoubory() {
    QTemporaryDir tmp;
    const QByteArray xml = PomocLenexu::fixture("prihlasky.lef");
    const QString cesta =
        PomocLenexu::zapisZip(tmp.path(), "kluby.lxf", {{"Brno.lef", xml}, {"Praha.lef", xml}});
    importuj(cesta, [&](QWidget* okno) {
        QCOMPARE(prvek<QLabel>(*okno, "lSoubor")->text(),
                 QStringLiteral("Soubor „kluby.lxf“ (načten „Brno.lef“) – Jarní kvalifikace"));
        auto* varovani = prvek<QListWidget>(*okno, "lbVarovani");
        // The count is the fixture's 3 warnings plus the note about the skipped file, which comes
        // first.
        QCOMPARE(varovani->count(), 4);
        QCOMPARE(varovani->item(0)->text(),
                 QStringLiteral("Archiv „kluby.lxf“ obsahuje více souborů Lenex: načten byl "
                                "„Brno.lef“, přeskočen „Praha.lef“."));
        prvek<QPushButton>(*okno, "bZrusit")->click();
    });
    QCOMPARE(prihlasek(), 1);
}

// A club's list of swimmers opens the preview (not a warning) and goes to the register;
// the file's sessions are listed, and cannot be taken over outside the meet's days.
void TestOknoImportu::seznamPlavcuACasti() {
    QTemporaryDir tmp;
    // A file with no entries at all: one club with two athletes and a session on 17 May 2025
    // without events.
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\"><MEETS>"
        "<MEET name=\"Plavci\" city=\"Brno\" nation=\"CZE\"><SESSIONS>"
        "<SESSION number=\"1\" date=\"2025-05-17\" daytime=\"09:00\"><EVENTS/></SESSION>"
        "</SESSIONS><CLUBS><CLUB name=\"Plavecký klub Brno\" code=\"0601\" nation=\"CZE\">"
        "<ATHLETES><ATHLETE athleteid=\"1\" lastname=\"Nový\" firstname=\"Jan\" gender=\"M\" "
        "birthdate=\"2012-03-04\" license=\"777\"/><ATHLETE athleteid=\"2\" lastname=\"Nová\" "
        "firstname=\"Eva\" gender=\"F\" birthdate=\"2013-04-05\"/></ATHLETES></CLUB></CLUBS>"
        "</MEET></MEETS></LENEX>\n";
    importuj(PomocLenexu::zapis(tmp.path(), "plavci.lef", xml), [&](QWidget* okno) {
        auto* ulozit = prvek<QPushButton>(*okno, "bUlozit");
        // A file of swimmers alone turns the save button into "save swimmers to the register".
        QCOMPARE(ulozit->text(), QStringLiteral("&Uložit plavce do registru"));
        QVERIFY(ulozit->isEnabled());
        auto* plavci = prvek<QTableWidget>(*okno, "tblPlavci");
        QCOMPARE(plavci->rowCount(), 2);
        // Column 3 gives the swimmer's match against the register, and column 1 the birth date as
        // dd.MM.yyyy.
        QCOMPARE(plavci->item(0, 3)->text(), QStringLiteral("nový plavec"));
        QCOMPARE(plavci->item(1, 1)->text(), QStringLiteral("05.04.2013"));
        auto* casti = prvek<QTreeWidget>(*okno, "tvCasti");
        QCOMPARE(casti->topLevelItemCount(), 1);
        QVERIFY2(casti->topLevelItem(0)->text(0).contains("začátek 9:00"),
                 qPrintable(casti->topLevelItem(0)->text(0)));
        // The session cannot be taken over here. The box is disabled, and its tooltip says the
        // date lies outside the meet's days.
        auto* prevzit = prvek<QCheckBox>(*okno, "cbPrevzitCasti");
        QVERIFY(!prevzit->isEnabled());
        QVERIFY2(prevzit->toolTip().contains("neleží ve dnech závodu"),
                 qPrintable(prevzit->toolTip()));
        ulozit->click();
    });
    QVERIFY2(m_zpravy->posledni().contains("Do registru plavců přidáno: 2"),
             qPrintable(m_zpravy->posledni()));
    // The file's "Plavecký klub Brno" was matched to the register's PKB, so both swimmers belong
    // to it.
    QCOMPARE(Dotaz::hodnota(d().cestaObecne(), "SELECT COUNT(*) FROM Plavci WHERE KlubID = "
                                               "(SELECT ID FROM Kluby WHERE Zkratka = 'PKB')")
                 .toInt(),
             2);
    // Storing swimmers adds no entry.
    QCOMPARE(prihlasek(), 1);
}

// The test's main function, given this class.
ZELVON_TEST_MAIN(TestOknoImportu)
#include "test_okno_importu.moc"
