/*
 * Drives the main window as a user would and checks what each command leaves behind. Menu actions
 * are found by object name and triggered. Dialogs are filled and confirmed by a handler handed to
 * NaModalniOkno before the command runs. The checks then read TData, the Zavody table, the meet's
 * directory on disk, which actions are enabled or visible, and the window title. Each test makes
 * its own DocasnyProgram; init clears the stored window settings and puts in an opener that opens
 * nothing. Meets are made either directly through ZalozZavod (zavod) or through the dialogs
 * (zalozPresMenu), and messages are recorded and answered in order through ZachytZpravy.
 */
#include "Fixture.h"
#include "Modalni.h"
#include "TestProstredi.h"
#include "app/okna/NabidkaRegistru.h"
#include "app/okna/TMainForm.h"
#include "exchange/okna/PrikazyExportu.h"
#include "running/okna/TRizeniZavodu.h"
#include "store/Adresare.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/Otevirani.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

// The main window driven as a user drives it: the menu, the meet dialogs, the title.
class TestHlavniOkno : public QObject {
    Q_OBJECT

    static QAction* akce(TMainForm& okno, const char* jmeno) {
        // findChild searches the whole object tree by object name. qFatal aborts the run, so a
        // renamed action stops everything at once instead of surfacing later as a null
        // dereference.
        auto* a = okno.findChild<QAction*>(jmeno);
        if (!a)
            qFatal("chybí položka %s", jmeno);
        return a;
    }
    // Same lookup for widgets inside a dialog or the window. The type T takes part in the match,
    // so a widget with the right name but another class also counts as missing.
    template <class T> static T* prvek(QWidget* okno, const char* jmeno) {
        T* w = okno->findChild<T*>(jmeno);
        if (!w)
            qFatal("chybí prvek %s", jmeno);
        return w;
    }
    static int pocetZavodu(TData& d) {
        // Counts rows straight from the Zavody table, not from the cached qZavody query, so tests
        // can check that the two agree after a failed creation.
        return Dotaz::hodnota(d.cestaZavody(), "SELECT COUNT(*) FROM Zavody").toInt();
    }
    // A meet row and directory as "&Nové" leaves them, without the windows.
    static int zavod(TData& d, const QString& nazev, QDate od, int desetinnaMista = 2) {
        // Only the name, the dates and the decimals are set; lane count, pool length, nation and
        // timing keep the struct's defaults. With datumDo equal to datumOd the meet lasts one day,
        // so its title shows one date, e.g. "Velká cena 17.09.2002".
        ParametryZavodu p;
        p.nazev = nazev;
        p.datumOd = od;
        p.datumDo = od;
        p.pocetDesMist = desetinnaMista;
        const int id = ZalozZavod(d, p);
        // Re-reads the register query so the cached rows include the meet just created, as the
        // Open dialog's grid and qZavody().pocet() will see it.
        d.qZavody().znovu();
        return id;
    }
    // "&Nové" with the parameters dialog filled and confirmed.
    static void zalozPresMenu(TMainForm& okno, const QString& nazev, int desetinnaMista) {
        // The handler is registered before the trigger because the dialog is modal and the trigger
        // returns only after it closes. The dates 17.9. to 19.9.2002 produce the range title
        // "17.09. - 19.09.2002" that later tests compare.
        NaModalniOkno([=](QWidget* dlg) {
            prvek<QLineEdit>(dlg, "eNazevZavodu")->setText(nazev);
            prvek<QDateEdit>(dlg, "dtDatumOd")->setDate(QDate(2002, 9, 17));
            prvek<QDateEdit>(dlg, "dtDatumDo")->setDate(QDate(2002, 9, 19));
            prvek<QSpinBox>(dlg, "ePocetDesMist")->setValue(desetinnaMista);
            prvek<QPushButton>(dlg, "bOk")->click();
        });
        akce(okno, "miNove")->trigger();
    }
    // "&Otevřít" choosing the meet with this name.
    static void otevriPresMenu(TMainForm& okno, const QString& nazev) {
        NaModalniOkno([=](QWidget* dlg) {
            // The first column holds the meet's name. If several rows match, the last one selected
            // wins; if none matches, nothing is selected before bVybrat is clicked.
            auto* mrizka = prvek<QTableView>(dlg, "dbgZavody");
            for (int r = 0; r < mrizka->model()->rowCount(); ++r)
                if (mrizka->model()->index(r, 0).data().toString() == nazev)
                    mrizka->selectRow(r);
            prvek<QPushButton>(dlg, "bVybrat")->click();
        });
        akce(okno, "miOtevrit")->trigger();
    }
    static bool viditelne(TMainForm& okno, const char* jmeno) {
        // QAction::isVisible reports the action's own visible flag, not whether a menu is on
        // screen, so it works while no menu is open.
        return akce(okno, jmeno)->isVisible();
    }
    static bool menuViditelne(TMainForm& okno, const char* jmeno) {
        // A submenu's visibility is held by its menuAction, the entry it shows in the parent menu
        // or menu bar.
        auto* m = okno.findChild<QMenu*>(jmeno);
        if (!m)
            qFatal("chybí menu %s", jmeno);
        return m->menuAction()->isVisible();
    }

private slots:
    void init() {
        // Removes the window's stored settings so nothing from an earlier test carries over. The
        // replacement opener reports success without opening anything, so a clicked link never
        // leaves the test and raises no error message.
        QSettings("Zelvon", "Zelvon").remove("TMainForm");
        Otevirani::nastavOtviratko([](const QUrl&) { return true; });
    }
    // Cleared after every test, so an opener a test installs for itself, as oProgramu does, does
    // not outlive it.
    void cleanup() { Otevirani::nastavOtviratko({}); }

    void menuObsahujeVsechnyPolozky() {
        DocasnyProgram prog;
        TMainForm okno(prog.data());
        // Each pair is an object name and its exact text, including the & that marks the mnemonic
        // and the single ellipsis character of dialog commands.
        const QList<QPair<const char*, QString>> polozky{
            {"miNove", "&Nové"},
            {"miOtevrit", "&Otevřít"},
            {"miZavrit", "&Zavřít"},
            {"miZavodyMain", "&Hlavní okno"},
            {"miKonec", "&Konec"},
            {"miKluby", "Kluby"},
            {"miDiscipliny", "Disciplíny"},
            {"miKategorie", "Kategorie"},
            {"miPlavci", "Plavci"},
            {"miZobrazitRozpis", "Zobrazit"},
            {"miNovyRozpis", "Nový"},
            {"miOtevritRozpis", "Otevřít"},
            {"miEditacePrihlasek", "&Editace"},
            {"miPrihlaskyRozlosovani", "&Rozlosování"},
            {"miOdhlasky", "Odhlášky"},
            {"miOdhlaseni", "Odhlášení"},
            {"miVyssiKola", "Vyšší kola"},
            {"miRegistrZPrihlasek", "Vytvořit registr plavců z přihlášek…"},
            {"miBodovani", "Bodování"},
            {"miVsechnyKluby", "Adresář"},
            {"miZucastneneKluby", "Zúčastněné"},
            {"miPrihlaskyKlubyDetail", "Podle klubů - detail"},
            {"miPrihlaskyKlubySouhrn", "Podle klubů - statistika"},
            {"miPrihlaskyDiscipliny", "Podle disciplín"},
            {"miPredbStartList", "Předběžná"},
            {"miKonecStartList", "Konečná"},
            {"miStartovniListky", "Startovní lístky"},
            {"miSestavyRozpisDisciplin", "Rozpis disciplín"},
            {"miVyslCelkove", "Celkové"},
            {"miVyslRocniky", "Podle ročníků"},
            {"miVysledkyCelkovePoradi", "Celkové pořadí"},
            {"miVyslJednNej", "Přehled nejlepších výkonů"},
            {"miVyslJednVse", "Přehled všech výkonů"},
            {"miVyslDruzDisc", "Podle umístění v disciplínách"},
            {"miVyslDruzRoc", "Podle umístění v ročnících"},
            {"miVyslDruzFINA", "Podle FINA bodů"},
            {"miMedailovePoradi", "Medailové pořadí klubů"},
            {"miVysledkyKlubu", "Výsledky klubu"},
            {"miVysledkyKlubuPlavci", "Podle plavců…"},
            {"miVysledkyKlubuDiscipliny", "Podle disciplín…"},
            {"miDiplomy", "Diplomy…"},
            {"miVysledkyPlavcu", "Výsledky plavců klubu…"},
            {"miRegistrPlavcu", "Registr plavců"},
            {"miExportVysledkuLenex", "Export výsledků (Lenex)…"},
            {"miExportStartListinyLenex", "Export startovní listiny (Lenex)…"},
            {"miVysledkyNaWeb", "Výsledky na web…"},
            {"miAutomUprCasu", "Automatická úprava časů"},
            {"miNastaveniParams", "Parametry"},
            {"miNapovedaNapoveda", "Nápověda"},
            {"miOProgramu", "O programu"},
        };
        // Structured bindings unpack each QPair into the action name and the expected text.
        for (const auto& [jmeno, popis] : polozky)
            QCOMPARE(akce(okno, jmeno)->text(), popis);
        // Top menus in their order, "Bodování" without a submenu.
        QStringList hlavni;
        for (QAction* a : okno.menuBar()->actions())
            hlavni << a->text();
        // The menu bar's actions in order; "Bodování" sits on the bar as a plain action, which the
        // next check confirms has no submenu.
        QCOMPARE(hlavni, (QStringList{"Závody", "Databáze", "Rozpis disciplín", "Přihlášky",
                                      "Bodování", "Sestavy", "Nastavení", "Nápověda"}));
        QVERIFY(!akce(okno, "miBodovani")->menu());
        // Separators: before "&Hlavní okno" (named), before "&Konec", inside "Nápověda".
        const QList<QAction*> zavody = okno.findChild<QMenu*>("miZavody")->actions();
        // The Závody menu lays out as: Nové 0, Otevřít 1, Zavřít 2, the named separator 3, Hlavní
        // okno 4, a plain separator 5, Konec 6, so seven entries in all.
        QCOMPARE(zavody.size(), 7);
        QCOMPARE(zavody[3]->objectName(), QString("miZavMainBreak"));
        QVERIFY(zavody[3]->isSeparator());
        QVERIFY(zavody[5]->isSeparator());
        const QList<QAction*> napoveda = okno.findChild<QMenu*>("miNapoveda")->actions();
        // The help menu has two commands with a separator between them at index 1.
        QCOMPARE(napoveda.size(), 3);
        QVERIFY(napoveda[1]->isSeparator());
        // Checked after init cleared the stored settings, so this is the size the window has
        // without any saved geometry.
        QCOMPARE(okno.centralWidget()->size(), QSize(660, 396));
    }

    void stavMenu_data() {
        QTest::addColumn<bool>("otevren");
        // Each row runs stavMenu once: once with no meet open and once with one opened through the
        // dialog.
        QTest::newRow("zadne zavody") << false;
        QTest::newRow("otevrene zavody") << true;
    }
    void stavMenu() {
        QFETCH(bool, otevren);
        DocasnyProgram prog;
        // The recorder lives for the whole test; the final check fails if any message at all was
        // shown while the menus were updated.
        ZachytZpravy zpravy;
        TMainForm okno(prog.data());
        if (otevren) {
            // The meet is made directly and then opened through the menu, so the menu state being
            // checked comes from the window's own response to opening.
            zavod(prog.data(), "Velká cena", QDate(2002, 9, 17));
            otevriPresMenu(okno, "Velká cena");
            QVERIFY(prog.data().zavodOtevren());
        }
        // Nové and Otevřít are enabled only without an open meet, Zavřít only with one. The
        // schedule's Zobrazit replaces Nový and Otevřít once a meet is open.
        QCOMPARE(akce(okno, "miNove")->isEnabled(), !otevren);
        QCOMPARE(akce(okno, "miOtevrit")->isEnabled(), !otevren);
        QCOMPARE(akce(okno, "miZavrit")->isEnabled(), otevren);
        QCOMPARE(viditelne(okno, "miZavodyMain"), otevren);
        QCOMPARE(viditelne(okno, "miZavMainBreak"), otevren);
        QCOMPARE(viditelne(okno, "miZobrazitRozpis"), otevren);
        QCOMPARE(viditelne(okno, "miNovyRozpis"), !otevren);
        QCOMPARE(viditelne(okno, "miOtevritRozpis"), !otevren);
        for (const char* m : {"miPrihlasky", "miSestavy", "miNastaveni"})
            QCOMPARE(menuViditelne(okno, m), otevren);
        QCOMPARE(viditelne(okno, "miBodovani"), otevren);
        // These four menus and the commands below stay visible and usable in both states; only the
        // meet-bound menus follow the open meet.
        for (const char* m : {"miZavody", "miDatabaze", "miRozpisDisciplin", "miNapoveda"})
            QVERIFY(menuViditelne(okno, m));
        for (const char* a : {"miKonec", "miKluby", "miDiscipliny", "miKategorie", "miPlavci",
                              "miNapovedaNapoveda", "miOProgramu"})
            QVERIFY(viditelne(okno, a) && akce(okno, a)->isEnabled());
        // A one-day meet shows its name and single date after the separator; with none open the
        // title says so instead.
        QCOMPARE(okno.windowTitle(), otevren ? QString("Zelvon - Velká cena 17.09.2002")
                                             : QString("Zelvon - nejsou vybrány žádné závody"));
        QVERIFY(zpravy.zaznamy.isEmpty());
    }

    void novyZavodPresMenu() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZachytZpravy zpravy;
        TMainForm okno(d);
        // Three decimals are chosen so the check at desetinnaMista can tell the dialog's value
        // from the default of two.
        zalozPresMenu(okno, "Velká cena", 3);
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
        QVERIFY(d.zavodOtevren());
        const int id = d.idZavodu();
        QVERIFY(id > 0);
        // The meet's directory is NazevAdresareZavodu(id) directly under the register path, and
        // the file names in it are the same as in Empty.
        QCOMPARE(d.cestaZavodu(), d.cestaZavody() + NazevAdresareZavodu(id));
        QCOMPARE(QDir(d.cestaZavodu()).entryList(QDir::Files),
                 QDir(d.cestaEmpty()).entryList(QDir::Files));
        for (const char* tabulka : {"RozpisDisciplin", "Prihlasky"})
            QVERIFY(Databaze::maTabulku(d.cestaZavodu(), tabulka));
        QCOMPARE(d.desetinnaMista(), 3);
        // Automatic time adjustment is on for a fresh program and is not turned off by creating a
        // meet.
        QVERIFY(d.automUpravaCasu());
        // A multi-day meet in one year prints the year once: "17.09. - 19.09.2002".
        QCOMPARE(okno.windowTitle(), QString("Zelvon - Velká cena 17.09. - 19.09.2002"));
        QVERIFY(!akce(okno, "miNove")->isEnabled());
    }

    // The template cannot be copied: the meet is not created and leaves nothing behind.
    void novyZavodBezSablony() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZachytZpravy zpravy;
        TMainForm okno(d);
        // All connections are closed first so no open database keeps files inside Empty while it
        // is being removed.
        Databaze::odpojVse();
        QVERIFY(QDir(d.cestaEmpty()).removeRecursively());
        zalozPresMenu(okno, "Velká cena", 2);
        // Creation fails at the directory step, which gives this warning. The checks that follow
        // show the all-or-nothing rule: no row in the table, none in the cached query, no meet
        // open, no directory left in the register.
        QCOMPARE(zpravy.texty(), QStringList{"Nepodařilo se založit adresář pro nové závody! Nové "
                                             "závody nebudou založeny!"});
        QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Varovani);
        QCOMPARE(pocetZavodu(d), 0);
        QCOMPARE(d.qZavody().pocet(), 0);
        QVERIFY(!d.zavodOtevren());
        QVERIFY(QDir(d.cestaZavody()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(akce(okno, "miNove")->isEnabled());
        QCOMPARE(okno.windowTitle(), QString("Zelvon - nejsou vybrány žádné závody"));
    }

    void zruseniNovehoNicNezalozi() {
        DocasnyProgram prog;
        TMainForm okno(prog.data());
        // The dialog is closed with bZavrit instead of bOk, so no row may be written and no meet
        // opened.
        NaModalniOkno([](QWidget* dlg) { prvek<QPushButton>(dlg, "bZavrit")->click(); });
        akce(okno, "miNove")->trigger();
        QCOMPARE(pocetZavodu(prog.data()), 0);
        QVERIFY(!prog.data().zavodOtevren());
    }

    void zavreniZavodu() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZachytZpravy zpravy;
        TMainForm okno(d);
        zalozPresMenu(okno, "Velká cena", 3);
        QVERIFY(d.zavodOtevren());
        akce(okno, "miZavodyMain")->trigger();
        // QPointer becomes null once the object is deleted, so it can check that closing the meet
        // destroyed the control window.
        QPointer<TRizeniZavodu> rizeni = okno.rizeniZavodu();
        QVERIFY(rizeni && rizeni->isVisible());
        // A top-level window owned by the control window; it has to vanish together with its
        // parent when the meet closes.
        QPointer<QWidget> vlastni = new QWidget(rizeni, Qt::Window);
        akce(okno, "miZavrit")->trigger();
        QVERIFY(!d.zavodOtevren());
        // After closing, the decimals fall back to the default of two from the meet's three.
        QCOMPARE(d.desetinnaMista(), 2);
        QVERIFY(d.automUpravaCasu());
        QCOMPARE(okno.windowTitle(), QString("Zelvon - nejsou vybrány žádné závody"));
        QVERIFY(akce(okno, "miNove")->isEnabled());
        QVERIFY(akce(okno, "miOtevrit")->isEnabled());
        QVERIFY(!akce(okno, "miZavrit")->isEnabled());
        QVERIFY(!okno.rizeniZavodu());
        // QTRY_VERIFY keeps processing events until the condition holds or times out, which allows
        // for deletion deferred through the event loop.
        QTRY_VERIFY(rizeni.isNull());
        QVERIFY(vlastni.isNull());
        // The register stays open; the meet can be opened again.
        QCOMPARE(d.qZavody().pocet(), 1);
        // Opening the same meet again brings back its stored three decimals.
        otevriPresMenu(okno, "Velká cena");
        QVERIFY(d.zavodOtevren());
        QCOMPARE(d.desetinnaMista(), 3);
        QVERIFY(zpravy.zaznamy.isEmpty());
    }

    void hlavniOknoObnoviExistujici() {
        DocasnyProgram prog;
        TMainForm okno(prog.data());
        zavod(prog.data(), "Velká cena", QDate(2002, 9, 17));
        otevriPresMenu(okno, "Velká cena");
        akce(okno, "miZavodyMain")->trigger();
        TRizeniZavodu* rizeni = okno.rizeniZavodu();
        QVERIFY(rizeni && rizeni->isVisible());
        auto* rozpis = prvek<QTableView>(rizeni, "dbgRozpisDisciplin");
        QCOMPARE(rozpis->model()->rowCount(), 0);
        // Minimised before the schedule changes, to show that the command both restores the window
        // and reloads its grid.
        rizeni->showMinimized();
        // An event laid out meanwhile shows after the command: the schedule is read again.
        Fixture::pridejUdalost(prog.data(), Fixture::pridejDisciplinu(prog.data(), 100, 1),
                               Fixture::pridejKategorii(prog.data(), "Muži"));
        // The second trigger reuses the existing window: the same pointer, one row after the
        // reload, no longer minimised. A third trigger still leaves exactly one TRizeniZavodu.
        akce(okno, "miZavodyMain")->trigger();
        QCOMPARE(okno.rizeniZavodu(), rizeni);
        QCOMPARE(rozpis->model()->rowCount(), 1);
        QVERIFY(!rizeni->isMinimized());
        QVERIFY(rizeni->isVisible());
        akce(okno, "miZavodyMain")->trigger();
        QCOMPARE(okno.findChildren<TRizeniZavodu*>().size(), 1);
    }

    // The results commands ask for the events already swum or for the categories first.
    void vysledkoveSestavyZMenu_data() {
        QTest::addColumn<QString>("polozka");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("vyzva");
        // The colon after a space is part of the label texts and is compared exactly.
        const QString discipliny = "Vyberte disciplíny, pro které chcete zobrazit výsledky :";
        const QString kategorie = "Vyberte kategorie, pro které chcete zobrazit výsledky :";
        QTest::newRow("Celkové") << "miVyslCelkove"
                                 << "TVyberDisciplin" << discipliny;
        QTest::newRow("Podle ročníků") << "miVyslRocniky"
                                       << "TVyberDisciplin" << discipliny;
        // The row name is the action's object name, since QTest::newRow takes a const char*.
        for (const char* p :
             {"miVysledkyCelkovePoradi", "miVyslJednNej", "miVyslJednVse", "miVyslDruzDisc",
              "miVyslDruzRoc", "miVyslDruzFINA", "miMedailovePoradi"})
            QTest::newRow(p) << p << "TVyberKategorii" << kategorie;
    }
    void vysledkoveSestavyZMenu() {
        QFETCH(QString, polozka);
        QFETCH(QString, dialog);
        QFETCH(QString, vyzva);
        DocasnyProgram prog;
        TMainForm okno(prog.data());
        zavod(prog.data(), "Velká cena", QDate(2002, 9, 17));
        otevriPresMenu(okno, "Velká cena");
        // A QCOMPARE that fails inside the lambda returns only from the lambda. The flag
        // separately proves a dialog appeared at all, which the lambda cannot prove by itself.
        bool ukazan = false;
        NaModalniOkno([&](QWidget* dlg) {
            ukazan = true;
            QCOMPARE(dlg->objectName(), dialog);
            QCOMPARE(prvek<QLabel>(dlg, "lPopis")->text(), vyzva);
            prvek<QPushButton>(dlg, "bZrusit")->click();
        });
        // akce takes a const char*; the object names are plain ASCII, so Latin-1 conversion keeps
        // them intact.
        akce(okno, polozka.toLatin1().constData())->trigger();
        QVERIFY(ukazan);
        // After Zrušit, no modal widget may remain, so no second dialog follows the cancelled one.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The Lenex exports: the place missing is asked about first; the save dialog's name gets
    // .lxf when it has no suffix of its own, and the file is a zip archive.
    void exportLenexu_data() {
        QTest::addColumn<QString>("polozka");
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("výsledky") << "miExportVysledkuLenex"
                                  << "Export výsledků (Lenex)"
                                  << "Výsledky jsou uloženy v souboru „export.lxf“: disciplín 0, "
                                     "přihlášek 0, výsledků 0.";
        QTest::newRow("startovní listina")
            << "miExportStartListinyLenex"
            << "Export startovní listiny (Lenex)"
            << "Startovní listina je uložena v souboru „export.lxf“: disciplín 0, přihlášek 0.";
    }
    void exportLenexu() {
        QFETCH(QString, polozka);
        QFETCH(QString, titulek);
        QFETCH(QString, zprava);
        DocasnyProgram prog;
        TMainForm okno(prog.data());
        zavod(prog.data(), "Velká cena", QDate(2002, 9, 17));
        otevriPresMenu(okno, "Velká cena");
        QAction* prikaz = akce(okno, polozka.toLatin1().constData());
        // Made after the meet is opened, so only the export's messages are recorded. The prepared
        // answer false declines the question about the missing place, and the export stops after
        // that one record.
        ZachytZpravy zpravy;
        zpravy.odpovedi = {false};
        prikaz->trigger();
        QCOMPARE(zpravy.zaznamy.size(), 1);
        QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
        QVERIFY(zpravy.posledni().startsWith("V parametrech závodů chybí místo konání"));

        zpravy.vymaz();
        // No WHERE clause is needed since the register holds just this meet. obnovZavod re-reads
        // the row, so the export sees the new place.
        Dotaz::proved(prog.data().cestaZavody(), "UPDATE Zavody SET Misto = 'Brno'");
        QVERIFY(prog.data().obnovZavod());
        const QString cesta = prog.cesta() + "export";
        // The prepared save path has no suffix. The records are then the save dialog and the final
        // message, and the message names export.lxf with zero events and entries for the empty
        // meet.
        zpravy.soubory = {cesta};
        prikaz->trigger();
        QCOMPARE(zpravy.zaznamy.size(), 2);
        QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Ulozit);
        QCOMPARE(zpravy.zaznamy[0].souboru, Zpravy::DruhSouboru::Lenex);
        QCOMPARE(zpravy.zaznamy[0].text, titulek);
        QVERIFY(zpravy.zaznamy[0].adresar.endsWith(".lxf"));
        QCOMPARE(zpravy.posledni(), zprava);
        QFile soubor(cesta + ".lxf");
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        // peek reads without moving the position; every zip archive starts with these four bytes.
        QCOMPARE(soubor.peek(4), QByteArray("PK\x03\x04", 4));
    }

    // "Výsledky na web…": the folder through the folder dialog, the pages made now, and made
    // again after an evaluation only when the user said so, and only for that meet.
    void vysledkyNaWeb_data() {
        QTest::addColumn<bool>("obnovovat");
        QTest::newRow("obnovovat") << true;
        QTest::newRow("neobnovovat") << false;
    }
    void vysledkyNaWeb() {
        QFETCH(bool, obnovovat);
        DocasnyProgram prog;
        TMainForm okno(prog.data());
        zavod(prog.data(), "Velká cena", QDate(2002, 9, 17));
        otevriPresMenu(okno, "Velká cena");
        const QString slozka = prog.cesta() + "web";
        QVERIFY(QDir().mkpath(slozka));
        ZachytZpravy zpravy;
        // The folder is supplied for the folder dialog, and the prepared answer becomes the reply
        // to the question whether to regenerate the pages after evaluations.
        zpravy.soubory = {slozka};
        zpravy.odpovedi = {obnovovat};
        akce(okno, "miVysledkyNaWeb")->trigger();
        // Three records in order: the folder dialog, the question, and the final message, which
        // counts one page for the empty meet.
        QCOMPARE(zpravy.zaznamy.size(), 3);
        QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Slozka);
        QCOMPARE(zpravy.zaznamy[0].souboru, Zpravy::DruhSouboru::Web);
        QCOMPARE(zpravy.zaznamy[0].text, QString("Výsledky na web"));
        QCOMPARE(zpravy.zaznamy[1].druh, Zpravy::Druh::Otazka);
        QCOMPARE(zpravy.posledni(), QString("Stránky výsledků jsou uloženy ve složce „web“ "
                                            "(stránek: 1); úvodní stránka je index.html."));
        QVERIFY(QFile::exists(slozka + "/index.html"));
        QVERIFY(QFile::exists(slozka + "/styl.css"));

        // The start page is removed so that regeneration can be detected by its return.
        QVERIFY(QFile::remove(slozka + "/index.html"));
        PrikazyExportu::obnovWebPoVyhodnoceni(prog.data());
        QCOMPARE(QFile::exists(slozka + "/index.html"), obnovovat);
        // The choice belongs to that meet.
        QFile::remove(slozka + "/index.html");
        // With the meet closed, the stored yes no longer applies, and no page is made even in the
        // row that answered yes.
        prog.data().zavriZavod();
        PrikazyExportu::obnovWebPoVyhodnoceni(prog.data());
        QVERIFY(!QFile::exists(slozka + "/index.html"));
    }

    void otevritPrazdnyRegistr() {
        DocasnyProgram prog;
        TMainForm okno(prog.data());
        bool zkontrolovano = false;
        NaModalniOkno([&](QWidget* dlg) {
            QCOMPARE(dlg->windowTitle(), QString("Otevřít závody"));
            // With no rows, both buttons that act on a selected meet are disabled.
            QVERIFY(!prvek<QPushButton>(dlg, "bVybrat")->isEnabled());
            QVERIFY(!prvek<QPushButton>(dlg, "bOdstranit")->isEnabled());
            // A double click on an empty grid chooses nothing.
            auto* mrizka = prvek<QTableView>(dlg, "dbgZavody");
            // The point lies inside an empty grid, so neither click hits a row; the dialog must
            // stay open and nothing is opened.
            QTest::mouseClick(mrizka->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
            QTest::mouseDClick(mrizka->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
            QVERIFY(dlg->isVisible());
            zkontrolovano = true;
            prvek<QPushButton>(dlg, "bZavrit")->click();
        });
        akce(okno, "miOtevrit")->trigger();
        QVERIFY(zkontrolovano);
        QVERIFY(!prog.data().zavodOtevren());
    }

    void dvojklikOtevre() {
        DocasnyProgram prog;
        TMainForm okno(prog.data());
        zavod(prog.data(), "Jarní", QDate(2002, 3, 1));
        zavod(prog.data(), "Letní", QDate(2002, 7, 1));
        NaModalniOkno([](QWidget* dlg) {
            // The grid lists meets in the order Jarní, Letní, Podzimní, as the odstraneni rows
            // show. Row 1 here is Letní, which the title check confirms.
            auto* mrizka = prvek<QTableView>(dlg, "dbgZavody");
            QCOMPARE(mrizka->model()->headerData(0, Qt::Horizontal).toString(),
                     QString("Název závodů"));
            QCOMPARE(mrizka->model()->headerData(1, Qt::Horizontal).toString(),
                     QString("Datum konání"));
            QCOMPARE(mrizka->model()->headerData(2, Qt::Horizontal).toString(), QString("Adresář"));
            mrizka->selectRow(1);
            const QRect bunka = mrizka->visualRect(mrizka->model()->index(1, 0));
            // A click and then a double click on the centre of the selected row's first cell opens
            // that meet and closes the dialog.
            QTest::mouseClick(mrizka->viewport(), Qt::LeftButton, {}, bunka.center());
            QTest::mouseDClick(mrizka->viewport(), Qt::LeftButton, {}, bunka.center());
        });
        akce(okno, "miOtevrit")->trigger();
        QVERIFY(prog.data().zavodOtevren());
        QCOMPARE(okno.windowTitle(), QString("Zelvon - Letní 01.07.2002"));
    }

    // Deleting a meet selects the one that followed it, or the new last one.
    void odstraneni_data() {
        // Grid order before deletion: Jarní 0, Letní 1, Podzimní 2. Deleting 1 leaves Podzimní
        // current, the one that followed. Deleting 2 leaves Letní, the new last. Deleting 0 leaves
        // Letní. In "ne" the answer is no: all three stay and row 1, Letní, remains current.
        QTest::addColumn<int>("radek");
        QTest::addColumn<bool>("ano");
        QTest::addColumn<QStringList>("zbyva");
        QTest::addColumn<QString>("vybrany");
        QTest::newRow("prostredni") << 1 << true << QStringList{"Jarní", "Podzimní"} << "Podzimní";
        QTest::newRow("posledni") << 2 << true << QStringList{"Jarní", "Letní"} << "Letní";
        QTest::newRow("prvni") << 0 << true << QStringList{"Letní", "Podzimní"} << "Letní";
        QTest::newRow("ne") << 1 << false << QStringList{"Jarní", "Letní", "Podzimní"} << "Letní";
    }
    void odstraneni() {
        QFETCH(int, radek);
        QFETCH(bool, ano);
        QFETCH(QStringList, zbyva);
        QFETCH(QString, vybrany);
        DocasnyProgram prog;
        TData& d = prog.data();
        TMainForm okno(d);
        // Created in an order that differs from the grid's, so the expected lists depend on the
        // grid's order, not on creation order.
        QList<int> id{zavod(d, "Podzimní", QDate(2002, 10, 1)),
                      zavod(d, "Jarní", QDate(2002, 3, 1)), zavod(d, "Letní", QDate(2002, 7, 1))};
        // The directory name of the row to delete is read before the deletion, since the row is
        // gone afterwards.
        const QString smazany = d.qZavody().hodnota(radek, "Adresar").toString();
        ZachytZpravy zpravy;
        // One answer for the confirmation question that bOdstranit asks.
        zpravy.odpovedi << ano;
        QStringList nazvy;
        QString aktualni;
        NaModalniOkno([&](QWidget* dlg) {
            auto* mrizka = prvek<QTableView>(dlg, "dbgZavody");
            mrizka->selectRow(radek);
            prvek<QPushButton>(dlg, "bOdstranit")->click();
            for (int r = 0; r < mrizka->model()->rowCount(); ++r)
                nazvy << mrizka->model()->index(r, 0).data().toString();
            // The current row's name is taken while the dialog is still open; after bZavrit the
            // grid is gone.
            aktualni = mrizka->model()->index(mrizka->currentIndex().row(), 0).data().toString();
            prvek<QPushButton>(dlg, "bZavrit")->click();
        });
        akce(okno, "miOtevrit")->trigger();
        QCOMPARE(zpravy.texty(), QStringList{"Opravdu chcete odstranit vybraný závod! Data budou "
                                             "nenávratně ztracena!"});
        QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
        QCOMPARE(nazvy, zbyva);
        QCOMPARE(aktualni, vybrany);
        // The cached query's current record follows the grid's current row after deletion.
        QCOMPARE(d.qZavody().text("NazevZavodu"), vybrany);
        // The directory remains only when the deletion was declined.
        QCOMPARE(QDir(d.cestaZavody() + smazany).exists(), !ano);
        QCOMPARE(pocetZavodu(d), int(zbyva.size()));
        QVERIFY(!d.zavodOtevren());
    }

    void odstraneniPoslednihoZakazeTlacitka() {
        DocasnyProgram prog;
        TData& d = prog.data();
        TMainForm okno(d);
        zavod(d, "Jediný", QDate(2002, 3, 1));
        ZachytZpravy zpravy;
        bool vybratPovolen = true, odstranitPovolen = true;
        NaModalniOkno([&](QWidget* dlg) {
            // With a single row, the click deletes it; no answer is prepared, and the count of
            // zero confirms it went through.
            prvek<QPushButton>(dlg, "bOdstranit")->click();
            // With the grid empty after deleting its only row, both buttons that need a selected
            // meet must be disabled.
            vybratPovolen = prvek<QPushButton>(dlg, "bVybrat")->isEnabled();
            odstranitPovolen = prvek<QPushButton>(dlg, "bOdstranit")->isEnabled();
            prvek<QPushButton>(dlg, "bZavrit")->click();
        });
        akce(okno, "miOtevrit")->trigger();
        QVERIFY(!vybratPovolen);
        QVERIFY(!odstranitPovolen);
        QCOMPARE(pocetZavodu(d), 0);
    }

    void parametryOtevrenehoZavodu() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZachytZpravy zpravy;
        TMainForm okno(d);
        // A second meet sits in the register beside the opened one. After the edit, the open meet
        // keeps its ID, uses one decimal, and its title shows the new name with the unchanged
        // dates.
        zavod(d, "Jiné", QDate(2002, 1, 1));
        zalozPresMenu(okno, "Velká cena", 2);
        const int id = d.idZavodu();
        NaModalniOkno([](QWidget* dlg) {
            QCOMPARE(prvek<QLineEdit>(dlg, "eNazevZavodu")->text(), QString("Velká cena"));
            prvek<QLineEdit>(dlg, "eNazevZavodu")->setText("Malá cena");
            prvek<QSpinBox>(dlg, "ePocetDesMist")->setValue(1);
            prvek<QPushButton>(dlg, "bOk")->click();
        });
        akce(okno, "miNastaveniParams")->trigger();
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
        QCOMPARE(d.idZavodu(), id);
        QCOMPARE(d.desetinnaMista(), 1);
        QCOMPARE(okno.windowTitle(), QString("Zelvon - Malá cena 17.09. - 19.09.2002"));
    }

    // The standard register is offered until declined: declined, it is not asked again; a
    // register that has anything is never offered.
    void nabidkaRegistruJednou() {
        // Cleared before each block, so the decline in the first block cannot be what keeps the
        // second block silent.
        QSettings("Zelvon", "Zelvon").remove("TMainForm");
        {
            DocasnyProgram prog;
            TData& d = prog.data();
            ZachytZpravy zpravy;
            zpravy.odpovedi = {false};
            // Declined once, a second offer to the same program asks nothing, and no categories
            // are imported.
            NabidniStandardniRegistr(d);
            QCOMPARE(zpravy.zaznamy.size(), 1);
            QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
            NabidniStandardniRegistr(d);
            QCOMPARE(zpravy.zaznamy.size(), 1);
            QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Kategorie").toInt(), 0);
        }
        QSettings("Zelvon", "Zelvon").remove("TMainForm");
        DocasnyProgram prog;
        TData& d = prog.data();
        Fixture::pridejKlub(d, "KOM", "Kometa"); // clubs do not count
        Fixture::pridejDisciplinu(d, 100, 1);
        ZachytZpravy zpravy;
        // A register with a discipline is never offered, although clubs alone do not count; the
        // discipline count stays 1, so nothing is imported.
        NabidniStandardniRegistr(d);
        QVERIFY(zpravy.zaznamy.isEmpty());
        QCOMPARE(Dotaz::hodnota(d.cestaObecne(), "SELECT COUNT(*) FROM Discipliny").toInt(), 1);
    }

    // The offer is made per data folder: declined in one folder, another empty folder is
    // still offered; the decline holds for the folder however its path is written and after
    // a restart.
    void nabidkaRegistruProKazdyAdresar() {
        QSettings("Zelvon", "Zelvon").remove("TMainForm");
        DocasnyProgram a;
        DocasnyProgram b;
        {
            ZachytZpravy zpravy;
            zpravy.odpovedi = {false};
            NabidniStandardniRegistr(a.data());
            QCOMPARE(zpravy.zaznamy.size(), 1);
            QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
            NabidniStandardniRegistr(a.data());
            QCOMPARE(zpravy.zaznamy.size(), 1);
        }
        // The decline is kept per folder path; a path through Obecne and back up names the same
        // folder and matches.
        QVERIFY(RegistrOdmitnut(a.cesta()));
        QVERIFY(RegistrOdmitnut(a.cesta() + "Obecne/../"));
        QVERIFY(!RegistrOdmitnut(b.cesta()));
        {
            ZachytZpravy zpravy;
            zpravy.odpovedi = {true};
            // Accepted in b: categories are imported, the next offer is silent because the
            // register is no longer empty, and b is not marked as declined.
            NabidniStandardniRegistr(b.data());
            QCOMPARE(zpravy.zaznamy.size(), 1);
            QVERIFY(
                Dotaz::hodnota(b.data().cestaObecne(), "SELECT COUNT(*) FROM Kategorie").toInt() >
                0);
            // Filled, the register is no longer offered.
            NabidniStandardniRegistr(b.data());
            QCOMPARE(zpravy.zaznamy.size(), 1);
        }
        QVERIFY(!RegistrOdmitnut(b.cesta()));
        // After a.ukonci the stored decline still silences the offer for a, and a's register stays
        // without categories.
        a.ukonci();
        {
            ZachytZpravy zpravy;
            NabidniStandardniRegistr(a.data());
            QVERIFY(zpravy.zaznamy.isEmpty());
        }
        QCOMPARE(Dotaz::hodnota(a.data().cestaObecne(), "SELECT COUNT(*) FROM Kategorie").toInt(),
                 0);
        // A third empty folder is offered although two answers are stored.
        DocasnyProgram c;
        ZachytZpravy zpravy;
        zpravy.odpovedi = {false};
        NabidniStandardniRegistr(c.data());
        QCOMPARE(zpravy.zaznamy.size(), 1);
        QVERIFY(RegistrOdmitnut(a.cesta()) && RegistrOdmitnut(c.cesta()));
    }

    // The pool picture has the open meet's lanes, and six while no meet is open.
    void bazenMaDrahyZavodu() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZachytZpravy zpravy;
        TMainForm okno(d);
        QWidget* plocha = prvek<QWidget>(&okno, "plocha");
        // The count is read from the widget's pocetDrah property; six is what it shows before any
        // meet is open.
        QCOMPARE(plocha->property("pocetDrah").toInt(), 6);
        zalozPresMenu(okno, "Velká cena", 2);
        NaModalniOkno([](QWidget* dlg) {
            prvek<QSpinBox>(dlg, "ePocetDrah")->setValue(8);
            prvek<QPushButton>(dlg, "bOk")->click();
        });
        akce(okno, "miNastaveniParams")->trigger();
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
        // The dialog's eight lanes reach both the meet's parameters in TData and the picture;
        // closing the meet brings the picture back to six.
        QCOMPARE(d.zavod().pocetDrah, 8);
        QCOMPARE(plocha->property("pocetDrah").toInt(), 8);
        akce(okno, "miZavrit")->trigger();
        QCOMPARE(plocha->property("pocetDrah").toInt(), 6);
    }

    // The meet's row disappears while the dialog is open: the meet is closed with a message.
    void parametryZtracenehoZavodu() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZachytZpravy zpravy;
        TMainForm okno(d);
        zalozPresMenu(okno, "Velká cena", 3);
        const int id = d.idZavodu();
        NaModalniOkno([&](QWidget* dlg) {
            // The row is deleted inside the handler, after the dialog has read it and before bOk,
            // so storing the changes finds no row.
            Dotaz::proved(d.cestaZavody(), "DELETE FROM Zavody WHERE ID = :id", {{"id", id}});
            prvek<QPushButton>(dlg, "bOk")->click();
        });
        akce(okno, "miNastaveniParams")->trigger();
        QCOMPARE(zpravy.texty(), QStringList{"Při změně parametrů se objevila chyba! Pokud se bude "
                                             "problém opakovat, kontaktujte autory programu."});
        QVERIFY(!d.zavodOtevren());
        // The failed change closes the meet: decimals fall back to two, the title shows no meet,
        // and Nové is enabled again.
        QCOMPARE(d.desetinnaMista(), 2);
        QCOMPARE(okno.windowTitle(), QString("Zelvon - nejsou vybrány žádné závody"));
        QVERIFY(akce(okno, "miNove")->isEnabled());
    }

    // The new row is gone before the meet could be opened: no meet is open, no directory.
    void novyZavodSeNenajde() {
        DocasnyProgram prog;
        TData& d = prog.data();
        ZachytZpravy zpravy;
        TMainForm okno(d);
        NaModalniOkno([&](QWidget* dlg) {
            prvek<QLineEdit>(dlg, "eNazevZavodu")->setText("Velká cena");
            prvek<QPushButton>(dlg, "bOk")->click();
            // The DELETE runs right after the click, inside the handler, before control returns to
            // the command. Opening the new meet then fails with this message, and the check on the
            // register directory shows its directory was removed as well.
            Dotaz::proved(d.cestaZavody(), "DELETE FROM Zavody");
        });
        akce(okno, "miNove")->trigger();
        QCOMPARE(zpravy.texty(),
                 QStringList{"Nepodařilo se nastavit právě vytvořené nové závody! Pokud by se "
                             "chyba opakovala častěji, kontaktujte autory programu."});
        QVERIFY(!d.zavodOtevren());
        QVERIFY(QDir(d.cestaZavody()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(akce(okno, "miNove")->isEnabled());
    }

    void automatickaUpravaPrezijeRestart() {
        DocasnyProgram prog;
        {
            TMainForm okno(prog.data());
            // The action is checkable and starts checked while nothing is stored, matching TData's
            // own flag.
            QAction* check = akce(okno, "miAutomUprCasu");
            QVERIFY(check->isCheckable());
            QVERIFY(check->isChecked()); // checked before anything is stored
            QVERIFY(prog.data().automUpravaCasu());
            // Triggering a checkable action toggles it, and the window passes the new state on to
            // TData.
            check->trigger();
            QVERIFY(!check->isChecked());
            QVERIFY(!prog.data().automUpravaCasu());
            // The window is closed before its scope ends, and prog.ukonci follows, so the second
            // window starts from what was stored.
            okno.close();
        }
        prog.ukonci();
        {
            TMainForm okno(prog.data());
            QVERIFY(!akce(okno, "miAutomUprCasu")->isChecked());
            QVERIFY(!prog.data().automUpravaCasu());
            zavod(prog.data(), "Velká cena", QDate(2002, 9, 17));
            otevriPresMenu(okno, "Velká cena");
            // Opening a meet does not change the setting, and a setting turned on while a meet is
            // open is still on after the next restart with no meet open.
            QVERIFY(!prog.data().automUpravaCasu());
            akce(okno, "miAutomUprCasu")->trigger();
            QVERIFY(prog.data().automUpravaCasu());
        }
        prog.ukonci();
        TMainForm okno(prog.data());
        QVERIFY(akce(okno, "miAutomUprCasu")->isChecked());
    }

    void oProgramu() {
        DocasnyProgram prog;
        TMainForm okno(prog.data());
        QList<QUrl> otevrene;
        // This opener records each URL and reports failure, so every clicked link also produces
        // the error message checked at the end.
        Otevirani::nastavOtviratko([&](const QUrl& u) {
            otevrene << u;
            return false;
        });
        ZachytZpravy zpravy;
        QString verze, adresarDat;
        bool podtrzeno = false, podtrzenoPoOdchodu = true;
        QColor barva;
        NaModalniOkno([&](QWidget* dlg) {
            verze = prvek<QLabel>(dlg, "lVerze")->text();
            auto* odkaz = prvek<QLabel>(dlg, "lWWWAdresa");
            // A synthetic enter event with the same local, scene and global point; sendEvent
            // delivers it synchronously, so the font and palette can be read right after.
            QEnterEvent vstup(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QApplication::sendEvent(odkaz, &vstup);
            podtrzeno = odkaz->font().underline();
            barva = odkaz->palette().color(QPalette::WindowText);
            QTest::mouseClick(odkaz, Qt::LeftButton);
            // After leaving, the underline must be gone again.
            QEvent odchod(QEvent::Leave);
            QApplication::sendEvent(odkaz, &odchod);
            podtrzenoPoOdchodu = odkaz->font().underline();
            auto* data = prvek<QLabel>(dlg, "lAdresarDat");
            adresarDat = data->text();
            // The data folder label is clickable too; it is the second URL recorded.
            QTest::mouseClick(data, Qt::LeftButton);
            prvek<QPushButton>(dlg, "bOk")->click();
        });
        akce(okno, "miOProgramu")->trigger();
        QCOMPARE(verze, QString("Zelvon verze 1.00"));
        QVERIFY(podtrzeno);
        QCOMPARE(barva, QColor(Qt::blue));
        QVERIFY(!podtrzenoPoOdchodu);
        QCOMPARE(otevrene.size(), 2);
        QCOMPARE(otevrene[0].host(), QString("www.zelvon.example"));
        // Where the data lives, and the link opens that folder.
        QCOMPARE(adresarDat, QDir::toNativeSeparators(prog.cesta()));
        QCOMPARE(QDir(otevrene[1].toLocalFile()), QDir(prog.cesta()));
        QCOMPARE(zpravy.texty(),
                 QStringList({"Nepodařilo se otevřít odkaz!", "Nepodařilo se otevřít odkaz!"}));
    }

    void hodiny() {
        DocasnyProgram prog;
        // The fixed time is set up before the window is built, so the labels' first text already
        // comes from it.
        PevneHodiny hodiny(QDateTime(QDate(2002, 9, 17), QTime(9, 5, 7)));
        TMainForm okno(prog.data());
        // The hour has no leading zero while minutes and seconds do; the date uses the Czech
        // genitive month name.
        QCOMPARE(prvek<QLabel>(&okno, "lTime")->text(), QString("9:05:07"));
        QCOMPARE(prvek<QLabel>(&okno, "lDate")->text(), QString("17. září 2002"));
    }
};

ZELVON_TEST_MAIN(TestHlavniOkno)
#include "test_hlavni_okno.moc"
