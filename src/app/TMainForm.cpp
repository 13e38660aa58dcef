/*
 * Builds the main window: a fixed-size client area holding two labels and a one-second timer that
 * calls tikHodin(), and a menu bar in which every menu, command and separator carries an object
 * name. Those names are the handles the rest of the class uses: akce() and menu() find items by
 * name, and nastavMenu() switches the items between the state with no meet open and the state with
 * one open. The check state of the automatic time adjustment command is read from Okna when the
 * menu is built and written back when the window closes, keyed by the window's object name. The
 * entry handlers build their dialogs on the shared TData and report database errors as messages.
 */
#include "app/TMainForm.h"

#include "app/TData.h"
#include "app/Zavody.h"
#include "draw/TRozlosovani.h"
#include "entries/TOdhlaseni.h"
#include "entries/TOdhlasky.h"
#include "entries/TPrihlasky.h"
#include "store/Databaze.h"
#include "store/Okna.h"
#include "store/Zpravy.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

TMainForm::TMainForm(TData& data, QWidget* parent) : QMainWindow(parent), m_data(data) {
    // The name must be set before vytvorMenu(), which reads the saved check state under
    // objectName(); vytvorMenu() must in turn run before nastavMenu(), whose lookups would
    // otherwise find nothing.
    setObjectName("TMainForm");
    vytvorMenu();
    vytvorHodiny();
    // Starts in the state with no meet open.
    nastavMenu(false);
    nastavTitulek();
}

TMainForm::~TMainForm() = default;

void TMainForm::vytvorHodiny() {
    auto* plocha = new QWidget(this);
    plocha->setObjectName("plocha");
    // Fixed at 660×396 pixels; the labels are plain children of it, placed without a layout.
    plocha->setFixedSize(660, 396);
    setCentralWidget(plocha);
    m_lTime = new QLabel(plocha);
    m_lTime->setObjectName("lTime");
    m_lDate = new QLabel(plocha);
    m_lDate->setObjectName("lDate");
    // Parented to the window, so the timer is deleted with it.
    m_hodiny = new QTimer(this);
    m_hodiny->setInterval(1000);
    connect(m_hodiny, &QTimer::timeout, this, &TMainForm::tikHodin);
    m_hodiny->start();
    // One call now, so the first update does not wait for the first one-second timeout.
    tikHodin();
}

void TMainForm::tikHodin() {}

// Adds a submenu to nadrazene, or a top-level menu to the menu bar when nadrazene is null. The
// menu and its menuAction() get the same object name, so menu(jmeno) finds the QMenu and
// akce(jmeno) finds the action that shows it in its parent; nastavMenu() hides whole menus through
// that action.
QMenu* TMainForm::pridejMenu(QMenu* nadrazene, const char* jmeno, const QString& popis) {
    QMenu* m = nadrazene ? nadrazene->addMenu(popis) : menuBar()->addMenu(popis);
    m->setObjectName(jmeno);
    m->menuAction()->setObjectName(jmeno);
    return m;
}

// Adds a command to m, names it for akce() and connects its triggered signal to the given member
// slot of this window; the action is returned so a caller can make it checkable.
QAction* TMainForm::pridejPolozku(QMenu* m, const char* jmeno, const QString& popis,
                                  void (TMainForm::*slot)()) {
    QAction* a = m->addAction(popis);
    a->setObjectName(jmeno);
    // The connection is made with this window as context, so it ends when either object is
    // destroyed.
    connect(a, &QAction::triggered, this, slot);
    return a;
}

void TMainForm::vytvorMenu() {
    QMenu* zavody = pridejMenu(nullptr, "miZavody", "Závody");
    pridejPolozku(zavody, "miNove", "&Nové", &TMainForm::miNoveClick);
    pridejPolozku(zavody, "miOtevrit", "&Otevřít", &TMainForm::miOtevritClick);
    pridejPolozku(zavody, "miZavrit", "&Zavřít", &TMainForm::miZavritClick);
    // Separators are QActions too, so naming them lets nastavMenu() hide this one through akce().
    zavody->addSeparator()->setObjectName("miZavMainBreak");
    pridejPolozku(zavody, "miZavodyMain", "&Hlavní okno", &TMainForm::miZavodyMainClick);
    zavody->addSeparator()->setObjectName("miKonecBreak");
    pridejPolozku(zavody, "miKonec", "&Konec", &TMainForm::miKonecClick);

    QMenu* databaze = pridejMenu(nullptr, "miDatabaze", "Databáze");
    pridejPolozku(databaze, "miKluby", "Kluby", &TMainForm::miKlubyClick);
    pridejPolozku(databaze, "miDiscipliny", "Disciplíny", &TMainForm::miDisciplinyClick);
    pridejPolozku(databaze, "miKategorie", "Kategorie", &TMainForm::miKategorieClick);

    QMenu* rozpis = pridejMenu(nullptr, "miRozpisDisciplin", "Rozpis disciplín");
    pridejPolozku(rozpis, "miZobrazitRozpis", "Zobrazit", &TMainForm::miZobrazitRozpisClick);
    pridejPolozku(rozpis, "miNovyRozpis", "Nový", &TMainForm::miNovyRozpisClick);
    pridejPolozku(rozpis, "miOtevritRozpis", "Otevřít", &TMainForm::miOtevritRozpisClick);

    QMenu* prihlasky = pridejMenu(nullptr, "miPrihlasky", "Přihlášky");
    pridejPolozku(prihlasky, "miEditacePrihlasek", "&Editace", &TMainForm::miEditacePrihlasekClick);
    pridejPolozku(prihlasky, "miPrihlaskyRozlosovani", "&Rozlosování",
                  &TMainForm::miPrihlaskyRozlosovaniClick);
    pridejPolozku(prihlasky, "miOdhlasky", "Odhlášky", &TMainForm::miOdhlaskyClick);
    pridejPolozku(prihlasky, "miOdhlaseni", "Odhlášení", &TMainForm::miOdhlaseniClick);
    pridejPolozku(prihlasky, "miVyssiKola", "Vyšší kola", &TMainForm::miVyssiKolaClick);

    // A menu-bar item of its own, without a submenu.
    QAction* bodovani = menuBar()->addAction("Bodování");
    bodovani->setObjectName("miBodovani");
    connect(bodovani, &QAction::triggered, this, &TMainForm::miBodovaniClick);

    // Nested up to three levels: Výsledky holds the Disciplíny, Jednotlivci and Družstva submenus,
    // each built by pridejMenu() on its parent.
    QMenu* sestavy = pridejMenu(nullptr, "miSestavy", "Sestavy");
    QMenu* kluby = pridejMenu(sestavy, "miPrehledKlubu", "Přehled klubů");
    pridejPolozku(kluby, "miVsechnyKluby", "Adresář", &TMainForm::miVsechnyKlubyClick);
    pridejPolozku(kluby, "miZucastneneKluby", "Zůčastněné", &TMainForm::miZucastneneKlubyClick);
    QMenu* prehled = pridejMenu(sestavy, "miPrehledPrihlasek", "Přehled přihlášek");
    pridejPolozku(prehled, "miPrihlaskyKlubyDetail", "Podle klubů - detail",
                  &TMainForm::miPrihlaskyKlubyDetailClick);
    pridejPolozku(prehled, "miPrihlaskyKlubySouhrn", "Podle klubů - statistika",
                  &TMainForm::miPrihlaskyKlubySouhrnClick);
    pridejPolozku(prehled, "miPrihlaskyDiscipliny", "Podle disciplín",
                  &TMainForm::miPrihlaskyDisciplinyClick);
    QMenu* startList = pridejMenu(sestavy, "miStartovniListina", "Startovní listina");
    pridejPolozku(startList, "miPredbStartList", "Předběžná", &TMainForm::miPredbStartListClick);
    pridejPolozku(startList, "miKonecStartList", "Konečná", &TMainForm::miKonecStartListClick);
    pridejPolozku(sestavy, "miStartovniListky", "Startovní lístky",
                  &TMainForm::miStartovniListkyClick);
    pridejPolozku(sestavy, "miSestavyRozpisDisciplin", "Rozpis disciplín",
                  &TMainForm::miSestavyRozpisDisciplinClick);
    QMenu* vysledky = pridejMenu(sestavy, "miSestavyVysledky", "Výsledky");
    QMenu* vyslDisc = pridejMenu(vysledky, "miVyslDiscipliny", "Disciplíny");
    pridejPolozku(vyslDisc, "miVyslCelkove", "Celkové", &TMainForm::miVyslCelkoveClick);
    pridejPolozku(vyslDisc, "miVyslRocniky", "Podle ročníků", &TMainForm::miVyslRocnikyClick);
    QMenu* jednotlivci = pridejMenu(vysledky, "miBodyJednotlivcu", "Jednotlivci");
    pridejPolozku(jednotlivci, "miVyslJednNej", "Přehled nejlepších výkonů",
                  &TMainForm::miVyslJednNejClick);
    pridejPolozku(jednotlivci, "miVyslJednVse", "Přehled všech výkonů",
                  &TMainForm::miVyslJednVseClick);
    QMenu* druzstva = pridejMenu(vysledky, "miBodyDruzstev", "Družstva");
    pridejPolozku(druzstva, "miVyslDruzDisc", "Podle umístění disciplínách",
                  &TMainForm::miVyslDruzDiscClick);
    pridejPolozku(druzstva, "miVyslDruzRoc", "Podle umístění v ročnících",
                  &TMainForm::miVyslDruzRocClick);
    pridejPolozku(druzstva, "miVyslDruzFINA", "Podle FINA bodů", &TMainForm::miVyslDruzFINAClick);

    QMenu* nastaveni = pridejMenu(nullptr, "miNastaveni", "Nastavení");
    // Checkable, so the check state has already flipped when miAutomUprCasuClick runs; that state
    // is what ulozAutomUpravu() saves.
    QAction* autom = pridejPolozku(nastaveni, "miAutomUprCasu", "Automatická úprava časů",
                                   &TMainForm::miAutomUprCasuClick);
    autom->setCheckable(true);
    // Restores the saved check state, checked when nothing has been stored yet.
    autom->setChecked(Okna::hodnota(objectName(), KlicAutomUpravy, true).toBool());
    pridejPolozku(nastaveni, "miNastaveniParams", "Parametry", &TMainForm::miNastaveniParamsClick);

    QMenu* napoveda = pridejMenu(nullptr, "miNapoveda", "Nápověda");
    pridejPolozku(napoveda, "miNapovedaNapoveda", "Nápověda", &TMainForm::miNapovedaNapovedaClick);
    napoveda->addSeparator()->setObjectName("miNapovedaBreak");
    pridejPolozku(napoveda, "miOProgramu", "O programu", &TMainForm::miOProgramuClick);
}

// Searches all descendants by object name and returns null when no action has that name;
// nastavMenu() and ulozAutomUpravu() dereference the result without a check, so the names they use
// must match those given in vytvorMenu().
QAction* TMainForm::akce(const char* jmeno) const {
    return findChild<QAction*>(jmeno);
}

// The same lookup for QMenu objects; a menu shares its name with its menuAction(), but only the
// QMenu is of this type.
QMenu* TMainForm::menu(const char* jmeno) const {
    return findChild<QMenu*>(jmeno);
}

// With otevren true, Nové and Otevřít are disabled and Zavřít enabled, Hlavní okno and its
// separator appear, the schedule menu offers Zobrazit instead of Nový and Otevřít, and Přihlášky,
// Sestavy, Nastavení and Bodování become visible; false gives the reverse.
void TMainForm::nastavMenu(bool otevren) {
    akce("miNove")->setEnabled(!otevren);
    akce("miOtevrit")->setEnabled(!otevren);
    akce("miZavrit")->setEnabled(otevren);
    akce("miZavMainBreak")->setVisible(otevren);
    akce("miZavodyMain")->setVisible(otevren);
    akce("miZobrazitRozpis")->setVisible(otevren);
    akce("miNovyRozpis")->setVisible(!otevren);
    akce("miOtevritRozpis")->setVisible(!otevren);
    // Hides whole menus through their menuAction(); Databáze and Nápověda stay visible in both
    // states.
    for (const char* m : {"miPrihlasky", "miSestavy", "miNastaveni"})
        menu(m)->menuAction()->setVisible(otevren);
    akce("miBodovani")->setVisible(otevren);
}

void TMainForm::nastavTitulek() {}

void TMainForm::otevriAktualniZavod() {}

void TMainForm::zavriZavod() {}

QWidget* TMainForm::rizeniZavodu() const {
    // Finds the meet control window by its object name; null when none is found.
    return NajdiOkno(const_cast<TMainForm*>(this), "TRizeniZavodu");
}

void TMainForm::obnovRozpisRizeni() {
    // Asks the control window, when one exists, to refresh its schedule by invoking ObnovRozpis by
    // name; with no window nothing happens.
    if (QWidget* w = rizeniZavodu())
        QMetaObject::invokeMethod(w, "ObnovRozpis");
}

void TMainForm::vratAdresar() {
    QDir::setCurrent(QString());
}

void TMainForm::ulozAutomUpravu() {
    // Stores the check state under the same window name and key that vytvorMenu() reads.
    Okna::nastavHodnotu(objectName(), KlicAutomUpravy, akce("miAutomUprCasu")->isChecked());
}

void TMainForm::closeEvent(QCloseEvent* e) {
    // Saves before passing the event on, so the setting is written whether the close comes from
    // Konec or from the window frame.
    ulozAutomUpravu();
    QMainWindow::closeEvent(e);
}

// --- Závody ---

void TMainForm::miNoveClick() {}

void TMainForm::miOtevritClick() {}

void TMainForm::miZavritClick() {
    zavriZavod();
}

void TMainForm::miZavodyMainClick() {
    // TRizeniZavodu: created with this window as owner, or refreshed when it exists.
}

void TMainForm::miKonecClick() {
    // Goes through closeEvent(), so the automatic adjustment setting is saved here as well.
    close();
}

// --- Databáze ---

void TMainForm::miKlubyClick() {
    // TKluby, modal
}

void TMainForm::miDisciplinyClick() {
    // TDisciplinyForm, modal
}

void TMainForm::miKategorieClick() {
    // TKategorie, modal
}

// --- Rozpis disciplín ---

void TMainForm::miZobrazitRozpisClick() {
    // TRozpisDisciplin on the open meet's schedule, modal; then obnovRozpisRizeni()
}

void TMainForm::miNovyRozpisClick() {
    // a new template, then TRozpisDisciplin on it, modal
}

void TMainForm::miOtevritRozpisClick() {
    // TOtevritRD, then TRozpisDisciplin on the chosen template, modal
}

// --- Přihlášky ---

void TMainForm::miEditacePrihlasekClick() {
    // The dialog is built and run inside the try, so a ChybaDb thrown by its constructor or by
    // exec() is shown as a message instead of leaving the handler.
    try {
        TPrihlasky prihlasky(m_data, this);
        prihlasky.setWindowTitle(QStringLiteral("Zadávání přihlášek"));
        prihlasky.exec();
    } catch (const ChybaDb& e) {
        Zpravy::chyba(e.zprava());
    }
}

void TMainForm::miPrihlaskyRozlosovaniClick() {
    // No exec() is called here: the dialog's draw command is invoked directly, and the control
    // window's schedule is refreshed afterwards.
    TRozlosovani rozlosovani(m_data, this);
    rozlosovani.bRozlosovatClick();
    obnovRozpisRizeni();
}

void TMainForm::miOdhlaskyClick() {
    // The same pattern as the entry editing: a database error becomes a message.
    try {
        TOdhlasky odhlasky(m_data, this);
        odhlasky.exec();
    } catch (const ChybaDb& e) {
        Zpravy::chyba(e.zprava());
    }
}

void TMainForm::miOdhlaseniClick() {
    // The same pattern again: a ChybaDb from building or running the dialog is reported through
    // Zpravy::chyba.
    try {
        TOdhlaseni odhlaseni(m_data, this);
        odhlaseni.exec();
    } catch (const ChybaDb& e) {
        Zpravy::chyba(e.zprava());
    }
}

void TMainForm::miVyssiKolaClick() {
    // Shown in the menu without an action: higher rounds are entered by the schedule.
}

// --- Bodování ---

void TMainForm::miBodovaniClick() {
    // TBodovani, modal
}

// --- Sestavy ---

void TMainForm::miVsechnyKlubyClick() {
    // TQRKlubyVse in the preview
}

void TMainForm::miZucastneneKlubyClick() {
    // TQRKlubyPrihl in the preview
}

void TMainForm::miPrihlaskyKlubyDetailClick() {
    // TQRKlubyPrijati in the preview
}

void TMainForm::miPrihlaskyKlubySouhrnClick() {
    // TQRStatistika in the preview
}

void TMainForm::miPrihlaskyDisciplinyClick() {
    // TQRDiscPrihl in the preview
}

void TMainForm::miPredbStartListClick() {
    // TQRPredbRozl in the preview
}

void TMainForm::miKonecStartListClick() {
    // TVyberDisciplin (drawn events), then TQRKonecRozl in the preview
}

void TMainForm::miStartovniListkyClick() {
    // TVyberDisciplin (drawn events), then TQRStartListky in the preview
}

void TMainForm::miSestavyRozpisDisciplinClick() {
    // TQRRozpisDisc in the preview
}

void TMainForm::miVyslCelkoveClick() {
    // TVyberDisciplin (swum events), then the overall results in the preview
}

void TMainForm::miVyslRocnikyClick() {
    // TVyberDisciplin (swum events), then the results by years of birth in the preview
}

void TMainForm::miVyslJednNejClick() {
    // TVyberKategorii, then the best performances in the preview
}

void TMainForm::miVyslJednVseClick() {
    // TVyberKategorii, then all performances in the preview
}

void TMainForm::miVyslDruzDiscClick() {
    // TVyberKategorii, then team points by places in events in the preview
}

void TMainForm::miVyslDruzRocClick() {
    // TVyberKategorii, then team points by places within years in the preview
}

void TMainForm::miVyslDruzFINAClick() {
    // TVyberKategorii, then team points by performance points in the preview
}

// --- Nastavení ---

void TMainForm::miAutomUprCasuClick() {}

void TMainForm::miNastaveniParamsClick() {
    // TParametry in editing mode, modal
}

// --- Nápověda ---

void TMainForm::miNapovedaNapovedaClick() {
    // help.htm with the system's default handler
}

void TMainForm::miOProgramuClick() {
    // TAbout, modal
}
