/*
 * Main window: a fixed-size window whose central Plocha shows the pool picture for the open meet's
 * lane count, with a clock in a rounded frame that updates every second. The menus are built once;
 * every entry is named so that akce and menu can find it later, and every command runs through
 * Okna::chranenySlot. Opening a meet goes through TData first and only then updates the title,
 * picture and menus. Closing hides the meet menus and closes the meet control window, and only
 * then closes the meet in TData. The automatic time adjustment check is read from settings at
 * start and written back on each toggle and at close.
 */
#include "app/okna/TMainForm.h"

#include "app/okna/KresbaBazenu.h"
#include "app/okna/TAbout.h"
#include "app/okna/TOtevritZavody.h"
#include "app/okna/TParametry.h"
#include "draw/okna/TRozlosovani.h"
#include "entries/okna/TOdhlaseni.h"
#include "entries/okna/TOdhlasky.h"
#include "entries/okna/TPrihlasky.h"
#include "entries/okna/TRegistrZPrihlasek.h"
#include "exchange/okna/PrikazyExportu.h"
#include "exchange/okna/TImportLenex.h"
#include "help/okna/TNapoveda.h"
#include "okna/Okna.h"
#include "programme/okna/PrikazyRozpisu.h"
#include "register/okna/TDisciplinyForm.h"
#include "register/okna/TKategorie.h"
#include "register/okna/TKluby.h"
#include "register/okna/TPlavci.h"
#include "reports/okna/PrikazyPlavcu.h"
#include "reports/okna/PrikazySestav.h"
#include "running/VyhodnoceniVsech.h"
#include "running/okna/TRizeniZavodu.h"
#include "scoring/okna/TBodovani.h"
#include "store/Adresare.h"
#include "store/Cesky.h"
#include "store/ChybaSouboruDb.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Hodiny.h"
#include "store/Zpravy.h"
#include "zavod/Instalace.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The client area: the pool with the open meet's lanes (the property "pocetDrah"). The
// picture is drawn at the first paint that needs it, once per lane count.
class Plocha : public QWidget {
public:
    // The property starts unset, which reads as 0, so this first call always stores the no-meet
    // count and schedules a paint.
    explicit Plocha(QWidget* rodic) : QWidget(rodic) { nastavDrahy(KresleneDrahyBezZavodu); }

    void nastavDrahy(int drahy) {
        // The same count leaves nothing to redraw; a new count only schedules a paint, which draws
        // its picture or reuses a stored one.
        if (property("pocetDrah").toInt() == drahy)
            return;
        setProperty("pocetDrah", drahy);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const int drahy = property("pocetDrah").toInt();
        // Each lane count is drawn once and then reused from the cache.
        auto obrazek = m_obrazky.find(drahy);
        if (obrazek == m_obrazky.end())
            obrazek = m_obrazky.insert(drahy, KresbaBazenu(drahy));
        QPainter p(this);
        p.drawImage(rect(), *obrazek);
    }

private:
    // Pictures keyed by the requested lane count, kept for the window's life, one per distinct
    // count.
    QHash<int, QImage> m_obrazky;
};

// The rounded frame of the clock.
class RamecHodin : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x1b, 0x5e, 0x8f), 1.5));
        p.setBrush(QColor(255, 255, 255, 200));
        // Inset by 1 px so the 1.5 px pen is not clipped at the widget's edge; the
        // half-transparent fill lets the pool show through.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
};

} // namespace

TMainForm::TMainForm(TData& data, QWidget* parent) : QMainWindow(parent), m_data(data) {
    setObjectName("TMainForm");
    // A fixed window: system menu, minimise and close only.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The menus must exist before nastavMenu and akce, which find actions by object name. The
    // clock step creates the central Plocha that nastavTitulek sets the lanes on.
    vytvorMenu();
    vytvorHodiny();
    // Starts with no meet open, so the meet menus are hidden.
    nastavMenu(false);
    nastavTitulek();
    // vytvorMenu set the check from the stored setting, on by default; TData gets the same state
    // before any meet opens.
    m_data.nastavAutomUpravuCasu(akce("miAutomUprCasu")->isChecked());
    // The window takes exactly its layout's hint: the 660×396 pool plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // Always centred; the one thing it keeps between runs is the check above.
    if (QScreen* s = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

TMainForm::~TMainForm() = default;

void TMainForm::vytvorHodiny() {
    auto* plocha = new Plocha(this);
    plocha->setObjectName("plocha");
    // The same size as the picture KresbaBazenu draws, so drawImage shows it one to one.
    plocha->setFixedSize(660, 396);
    setCentralWidget(plocha);
    auto* ramec = new RamecHodin(plocha);
    ramec->setObjectName("ramecHodin");
    // A 112×50 frame 8 px from the top and from the right edge: 660 − 112 − 8 = 540.
    ramec->setGeometry(660 - 112 - 8, 8, 112, 50);
    auto* svisle = new QVBoxLayout(ramec);
    svisle->setContentsMargins(2, 4, 2, 4);
    svisle->setSpacing(0);
    m_lTime = new QLabel(ramec);
    m_lTime->setObjectName("lTime");
    m_lDate = new QLabel(ramec);
    m_lDate->setObjectName("lDate");
    QFont pismo = m_lTime->font();
    pismo.setPointSize(13);
    pismo.setBold(true);
    m_lTime->setFont(pismo);
    pismo.setPointSize(8);
    pismo.setBold(false);
    m_lDate->setFont(pismo);
    for (QLabel* l : {m_lTime, m_lDate}) {
        l->setAlignment(Qt::AlignCenter);
        // Translucent so that the frame's painted fill shows behind the text.
        l->setAttribute(Qt::WA_TranslucentBackground);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0x10, 0x3f, 0x6b));
        l->setPalette(p);
        svisle->addWidget(l);
    }
    // The timer is a child of the window and ends with it.
    m_hodiny = new QTimer(this);
    m_hodiny->setInterval(1000);
    connect(m_hodiny, &QTimer::timeout, this, &TMainForm::tikHodin);
    m_hodiny->start();
    // One tick at once, so the labels are filled before the first timeout a second later.
    tikHodin();
}

void TMainForm::tikHodin() {
    const QDateTime ted = Hodiny::ted();
    // Month names come from the Czech locale, in the form day, full month name, year.
    m_lDate->setText(Cesky::locale().toString(ted.date(), QStringLiteral("d. MMMM yyyy")));
    m_lTime->setText(ted.time().toString(QStringLiteral("H:mm:ss")));
}

QMenu* TMainForm::pridejMenu(QMenu* nadrazene, const char* jmeno, const QString& popis) {
    // A null parent means a top-level menu on the menu bar.
    QMenu* m = nadrazene ? nadrazene->addMenu(popis) : menuBar()->addMenu(popis);
    m->setObjectName(jmeno);
    // Giving the menu's action the same name lets akce find menu-bar entries as QActions too.
    m->menuAction()->setObjectName(jmeno);
    return m;
}

QAction* TMainForm::pridejPolozku(QMenu* m, const char* jmeno, const QString& popis,
                                  void (TMainForm::*slot)()) {
    QAction* a = m->addAction(popis);
    a->setObjectName(jmeno);
    // Every menu command is guarded: an engine error ends the command, not the program.
    connect(a, &QAction::triggered, this, Okna::chranenySlot(this, slot));
    // Returned so the caller can make it checkable, as the time adjustment entry does.
    return a;
}

void TMainForm::vytvorMenu() {
    QMenu* zavody = pridejMenu(nullptr, "miZavody", "Závody");
    pridejPolozku(zavody, "miNove", "&Nové", &TMainForm::miNoveClick);
    pridejPolozku(zavody, "miOtevrit", "&Otevřít", &TMainForm::miOtevritClick);
    pridejPolozku(zavody, "miZavrit", "&Zavřít", &TMainForm::miZavritClick);
    // Separators are named so that nastavMenu can hide the one before the main window entry.
    zavody->addSeparator()->setObjectName("miZavMainBreak");
    pridejPolozku(zavody, "miZavodyMain", "&Hlavní okno", &TMainForm::miZavodyMainClick);
    zavody->addSeparator()->setObjectName("miKonecBreak");
    pridejPolozku(zavody, "miKonec", "&Konec", &TMainForm::miKonecClick);

    QMenu* databaze = pridejMenu(nullptr, "miDatabaze", "Databáze");
    pridejPolozku(databaze, "miKluby", "Kluby", &TMainForm::miKlubyClick);
    pridejPolozku(databaze, "miDiscipliny", "Disciplíny", &TMainForm::miDisciplinyClick);
    pridejPolozku(databaze, "miKategorie", "Kategorie", &TMainForm::miKategorieClick);
    pridejPolozku(databaze, "miPlavci", "Plavci", &TMainForm::miPlavciClick);

    QMenu* rozpis = pridejMenu(nullptr, "miRozpisDisciplin", "Rozpis disciplín");
    pridejPolozku(rozpis, "miZobrazitRozpis", "Zobrazit", &TMainForm::miZobrazitRozpisClick);
    pridejPolozku(rozpis, "miNovyRozpis", "Nový", &TMainForm::miNovyRozpisClick);
    pridejPolozku(rozpis, "miOtevritRozpis", "Otevřít", &TMainForm::miOtevritRozpisClick);

    QMenu* prihlasky = pridejMenu(nullptr, "miPrihlasky", "Přihlášky");
    pridejPolozku(prihlasky, "miEditacePrihlasek", "&Editace", &TMainForm::miEditacePrihlasekClick);
    pridejPolozku(prihlasky, "miImportLenex", "Import přihlášek (Lenex)…",
                  &TMainForm::miImportLenexClick);
    pridejPolozku(prihlasky, "miPrihlaskyRozlosovani", "&Rozlosování",
                  &TMainForm::miPrihlaskyRozlosovaniClick);
    pridejPolozku(prihlasky, "miOdhlasky", "Odhlášky", &TMainForm::miOdhlaskyClick);
    pridejPolozku(prihlasky, "miOdhlaseni", "Odhlášení", &TMainForm::miOdhlaseniClick);
    pridejPolozku(prihlasky, "miVyssiKola", "Vyšší kola", &TMainForm::miVyssiKolaClick);
    pridejPolozku(prihlasky, "miRegistrZPrihlasek", "Vytvořit registr plavců z přihlášek…",
                  &TMainForm::miRegistrZPrihlasekClick);

    // A menu-bar item of its own, without a submenu.
    QAction* bodovani = menuBar()->addAction("Bodování");
    bodovani->setObjectName("miBodovani");
    connect(bodovani, &QAction::triggered, this,
            Okna::chranenySlot(this, &TMainForm::miBodovaniClick));

    QMenu* sestavy = pridejMenu(nullptr, "miSestavy", "Sestavy");
    QMenu* kluby = pridejMenu(sestavy, "miPrehledKlubu", "Přehled klubů");
    pridejPolozku(kluby, "miVsechnyKluby", "Adresář", &TMainForm::miVsechnyKlubyClick);
    pridejPolozku(kluby, "miZucastneneKluby", "Zúčastněné", &TMainForm::miZucastneneKlubyClick);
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
    pridejPolozku(vysledky, "miVyhodnotitVse", "Vyhodnotit vše", &TMainForm::miVyhodnotitVseClick);
    vysledky->addSeparator()->setObjectName("miVyhodnotitVseBreak");
    QMenu* vyslDisc = pridejMenu(vysledky, "miVyslDiscipliny", "Disciplíny");
    pridejPolozku(vyslDisc, "miVyslCelkove", "Celkové", &TMainForm::miVyslCelkoveClick);
    pridejPolozku(vyslDisc, "miVyslRocniky", "Podle ročníků", &TMainForm::miVyslRocnikyClick);
    pridejPolozku(vyslDisc, "miVysledkyCelkovePoradi", "Celkové pořadí",
                  &TMainForm::miVysledkyCelkovePoradiClick);
    QMenu* jednotlivci = pridejMenu(vysledky, "miBodyJednotlivcu", "Jednotlivci");
    pridejPolozku(jednotlivci, "miVyslJednNej", "Přehled nejlepších výkonů",
                  &TMainForm::miVyslJednNejClick);
    pridejPolozku(jednotlivci, "miVyslJednVse", "Přehled všech výkonů",
                  &TMainForm::miVyslJednVseClick);
    QMenu* druzstva = pridejMenu(vysledky, "miBodyDruzstev", "Družstva");
    pridejPolozku(druzstva, "miVyslDruzDisc", "Podle umístění v disciplínách",
                  &TMainForm::miVyslDruzDiscClick);
    pridejPolozku(druzstva, "miVyslDruzRoc", "Podle umístění v ročnících",
                  &TMainForm::miVyslDruzRocClick);
    pridejPolozku(druzstva, "miVyslDruzFINA", "Podle FINA bodů", &TMainForm::miVyslDruzFINAClick);
    pridejPolozku(vysledky, "miMedailovePoradi", "Medailové pořadí klubů",
                  &TMainForm::miMedailovePoradiClick);
    QMenu* vysledkyKlubu = pridejMenu(vysledky, "miVysledkyKlubu", "Výsledky klubu");
    pridejPolozku(vysledkyKlubu, "miVysledkyKlubuPlavci", "Podle plavců…",
                  &TMainForm::miVysledkyKlubuPlavciClick);
    pridejPolozku(vysledkyKlubu, "miVysledkyKlubuDiscipliny", "Podle disciplín…",
                  &TMainForm::miVysledkyKlubuDisciplinyClick);
    pridejPolozku(sestavy, "miDiplomy", "Diplomy…", &TMainForm::miDiplomyClick);
    QMenu* plavci = pridejMenu(sestavy, "miPrehledPlavcu", "Přehled plavců");
    pridejPolozku(plavci, "miVysledkyPlavcu", "Výsledky plavců klubu…",
                  &TMainForm::miVysledkyPlavcuClick);
    pridejPolozku(plavci, "miRegistrPlavcu", "Registr plavců", &TMainForm::miRegistrPlavcuClick);
    sestavy->addSeparator()->setObjectName("miSestavyExportBreak");
    pridejPolozku(sestavy, "miExportVysledkuLenex", "Export výsledků (Lenex)…",
                  &TMainForm::miExportVysledkuLenexClick);
    pridejPolozku(sestavy, "miExportStartListinyLenex", "Export startovní listiny (Lenex)…",
                  &TMainForm::miExportStartListinyLenexClick);
    pridejPolozku(sestavy, "miVysledkyNaWeb", "Výsledky na web…", &TMainForm::miVysledkyNaWebClick);

    QMenu* nastaveni = pridejMenu(nullptr, "miNastaveni", "Nastavení");
    QAction* autom = pridejPolozku(nastaveni, "miAutomUprCasu", "Automatická úprava časů",
                                   &TMainForm::miAutomUprCasuClick);
    autom->setCheckable(true);
    // The stored check, or true when the setting was never written.
    autom->setChecked(Okna::hodnota(objectName(), KlicAutomUpravy, true).toBool());
    pridejPolozku(nastaveni, "miNastaveniParams", "Parametry", &TMainForm::miNastaveniParamsClick);

    QMenu* napoveda = pridejMenu(nullptr, "miNapoveda", "Nápověda");
    pridejPolozku(napoveda, "miNapovedaNapoveda", "Nápověda", &TMainForm::miNapovedaNapovedaClick);
    napoveda->addSeparator()->setObjectName("miNapovedaBreak");
    pridejPolozku(napoveda, "miOProgramu", "O programu", &TMainForm::miOProgramuClick);
}

QAction* TMainForm::akce(const char* jmeno) const {
    // findChild searches all descendants by object name and gives null for an unknown name.
    // nastavMenu dereferences the result, so every name it uses must be created by vytvorMenu.
    return findChild<QAction*>(jmeno);
}

QMenu* TMainForm::menu(const char* jmeno) const {
    return findChild<QMenu*>(jmeno);
}

void TMainForm::nastavMenu(bool otevren) {
    // With a meet open, new and open are disabled and close is enabled. The main window entry and
    // the schedule view are shown, and new and open schedule are hidden. The entries, reports and
    // settings menus and scoring are shown. With no meet, each of these is reversed.
    akce("miNove")->setEnabled(!otevren);
    akce("miOtevrit")->setEnabled(!otevren);
    akce("miZavrit")->setEnabled(otevren);
    akce("miZavMainBreak")->setVisible(otevren);
    akce("miZavodyMain")->setVisible(otevren);
    akce("miZobrazitRozpis")->setVisible(otevren);
    akce("miNovyRozpis")->setVisible(!otevren);
    akce("miOtevritRozpis")->setVisible(!otevren);
    // Whole top-level menus are hidden through their menu-bar action.
    for (const char* m : {"miPrihlasky", "miSestavy", "miNastaveni"})
        menu(m)->menuAction()->setVisible(otevren);
    akce("miBodovani")->setVisible(otevren);
}

void TMainForm::nastavTitulek() {
    // The central widget is always the Plocha from vytvorHodiny; the check covers a call made
    // before it exists.
    if (auto* plocha = static_cast<Plocha*>(centralWidget()))
        plocha->nastavDrahy(m_data.zavodOtevren() ? m_data.zavod().pocetDrah
                                                  : KresleneDrahyBezZavodu);
    if (!m_data.zavodOtevren()) {
        setWindowTitle(QStringLiteral("Zelvon - nejsou vybrány žádné závody"));
        return;
    }
    const OtevrenyZavod& z = m_data.zavod();
    // The title is the program name, a dash, then the meet's name and its date of holding.
    setWindowTitle(QStringLiteral("Zelvon - ") + z.nazev + u' ' + z.datumKonani());
}

bool TMainForm::otevriZavod(int id) {
    bool nalezen = false;
    // Repeats until the open returns or the user stops retrying; a stop leaves nalezen false.
    for (;;) {
        try {
            // The check as it is now is passed with each open.
            nalezen = m_data.otevriZavod(id, akce("miAutomUprCasu")->isChecked());
            break;
        } catch (const ChybaDb& e) {
            // Not chranene: a meet locked by another program may be released, so the user
            // may try again.
            if (!Zpravy::opakovat(e))
                break;
        }
    }
    // A missing row or a stopped retry changes neither the title nor the menus.
    if (!nalezen)
        return false;
    nastavTitulek();
    nastavMenu(true);
    return true;
}

void TMainForm::zavriZavod() {
    // The menus are updated first, so no meet command can be chosen while closing.
    nastavMenu(false);
    // The meet control window goes first, so that no window reads the meet after it closed;
    // its own windows go with it.
    // Closing first keeps its placement and releases its child windows.
    if (TRizeniZavodu* rizeni = rizeniZavodu()) {
        rizeni->close();
        delete rizeni;
    }
    // TData closes the meet only after the window that reads it is gone; nastavTitulek then shows
    // the no-meet lanes and title.
    m_data.zavriZavod();
    nastavTitulek();
}

TRizeniZavodu* TMainForm::rizeniZavodu() const {
    return NajdiOkno<TRizeniZavodu>(this);
}

// Does nothing when the meet control window is not open.
void TMainForm::obnovRozpisRizeni() {
    if (TRizeniZavodu* rizeni = rizeniZavodu())
        rizeni->ObnovRozpis();
}

void TMainForm::vratAdresar() {
    // Makes the program's data path the process's working directory again.
    QDir::setCurrent(m_data.cestaProgramu());
}

void TMainForm::ulozAutomUpravu() {
    Okna::nastavHodnotu(objectName(), KlicAutomUpravy, akce("miAutomUprCasu")->isChecked());
}

void TMainForm::closeEvent(QCloseEvent* e) {
    // The check is stored on every close, whether or not it was toggled.
    ulozAutomUpravu();
    QMainWindow::closeEvent(e);
}

// --- Závody ---

void TMainForm::miNoveClick() {
    TParametry parametry(m_data, TParametry::NovyZavod, this);
    if (parametry.exec() != QDialog::Accepted)
        return;
    // The dialog has already stored the row; it is read back so that the meet opens only when the
    // row is really there.
    const int id = parametry.idNovehoZavodu();
    bool nalezen = false;
    // precteno is false when the read threw, and nalezen then stays false too.
    const bool precteno =
        Okna::chranene([&] { nalezen = NactiZavod(m_data.cestaZavody(), id).has_value(); });
    if (!nalezen) {
        // The row is gone: its directory would only be a leftover.
        if (precteno)
            SmazAdresarZavodu(m_data, NazevAdresareZavodu(id));
        Zpravy::varovani(
            QStringLiteral("Nepodařilo se nastavit právě vytvořené nové závody! Pokud by "
                           "se chyba opakovala častěji, kontaktujte autory programu."));
        return;
    }
    // Its result is not needed: a failed open leaves the window in its no-meet state.
    otevriZavod(id);
}

void TMainForm::miOtevritClick() {
    TOtevritZavody otevrit(m_data, this);
    // An ID of 0 means no meet was chosen.
    if (otevrit.exec() != QDialog::Accepted || otevrit.vybraneId() == 0)
        return;
    otevriZavod(otevrit.vybraneId());
}

void TMainForm::miZavritClick() {
    zavriZavod();
}

void TMainForm::miZavodyMainClick() {
    if (!m_data.zavodOtevren())
        return;
    TRizeniZavodu* rizeni = rizeniZavodu();
    // An existing window is refreshed and brought forward instead of creating a second one.
    if (rizeni) {
        rizeni->ObnovRozpis();
    } else {
        // If the guarded construction fails, there is no window to show, so the command ends.
        if (!Okna::chranene([&] {
                rizeni = new TRizeniZavodu(m_data, this);
                // The web pages follow the results when the user asked for it.
                connect(rizeni, &TRizeniZavodu::udalostVyhodnocena, this,
                        [this] { PrikazyExportu::obnovWebPoVyhodnoceni(m_data); });
            }))
            return;
    }
    // showNormal restores a minimised window, which show alone would leave minimised.
    if (rizeni->isMinimized())
        rizeni->showNormal();
    rizeni->show();
    rizeni->raise();
    rizeni->activateWindow();
}

void TMainForm::miKonecClick() {
    // Goes through closeEvent, which stores the check.
    close();
}

// --- Databáze ---

void TMainForm::miKlubyClick() {
    TKluby kluby(m_data, this);
    kluby.exec();
}

void TMainForm::miDisciplinyClick() {
    TDisciplinyForm discipliny(m_data, this);
    discipliny.exec();
}

void TMainForm::miKategorieClick() {
    TKategorie kategorie(m_data, this);
    kategorie.exec();
}

void TMainForm::miPlavciClick() {
    TPlavci plavci(m_data, this);
    plavci.exec();
}

// --- Rozpis disciplín ---

void TMainForm::miZobrazitRozpisClick() {
    // The meet control window refreshes its schedule after the view closes.
    ZobrazitRozpis(m_data, this);
    obnovRozpisRizeni();
}

void TMainForm::miNovyRozpisClick() {
    NovyRozpis(m_data, this);
}

void TMainForm::miOtevritRozpisClick() {
    OtevritRozpis(m_data, this);
}

// --- Přihlášky ---

void TMainForm::zmenPrihlasky(const std::function<void()>& okno) {
    // The refresh runs whether the window ended normally or its error was caught.
    Okna::chranene(okno);
    // The entries changed behind the meet control window's counts.
    obnovRozpisRizeni();
}

void TMainForm::miEditacePrihlasekClick() {
    zmenPrihlasky([this] {
        TPrihlasky prihlasky(m_data, this);
        prihlasky.setWindowTitle(QStringLiteral("Zadávání přihlášek"));
        prihlasky.exec();
    });
}

void TMainForm::miImportLenexClick() {
    // Passes the general and meet data paths and the meet's date range.
    ImportujPrihlaskyLenex(this, m_data.cestaObecne(), m_data.cestaZavodu(), m_data.zavod().datumOd,
                           m_data.zavod().datumDo);
}

void TMainForm::miPrihlaskyRozlosovaniClick() {
    // The dialog is not shown: its draw command runs straight away, and the object is discarded
    // afterwards.
    TRozlosovani rozlosovani(m_data, this);
    rozlosovani.bRozlosovatClick();
    obnovRozpisRizeni();
}

void TMainForm::miOdhlaskyClick() {
    zmenPrihlasky([this] {
        TOdhlasky odhlasky(m_data, this);
        odhlasky.exec();
    });
}

void TMainForm::miOdhlaseniClick() {
    zmenPrihlasky([this] {
        TOdhlaseni odhlaseni(m_data, this);
        odhlaseni.exec();
    });
}

void TMainForm::miVyssiKolaClick() {
    // Shown in the menu without an action: higher rounds are entered by the schedule.
}

void TMainForm::miRegistrZPrihlasekClick() {
    TRegistrZPrihlasek::spust(m_data, this);
}

// --- Bodování ---

void TMainForm::miBodovaniClick() {
    // There is nothing to score without an open meet.
    if (!m_data.zavodOtevren())
        return;
    TBodovani bodovani(m_data, this);
    bodovani.exec();
}

// --- Sestavy ---

void TMainForm::miVsechnyKlubyClick() {
    PrikazySestav::adresarKlubu(m_data, this);
}

void TMainForm::miZucastneneKlubyClick() {
    PrikazySestav::zucastneneKluby(m_data, this);
}

void TMainForm::miPrihlaskyKlubyDetailClick() {
    PrikazySestav::prijatiPodleKlubu(m_data, this);
}

void TMainForm::miPrihlaskyKlubySouhrnClick() {
    PrikazySestav::statistikaPodleKlubu(m_data, this);
}

void TMainForm::miPrihlaskyDisciplinyClick() {
    PrikazySestav::prihlaskyPodleDisciplin(m_data, this);
}

void TMainForm::miPredbStartListClick() {
    PrikazySestav::predbeznaStartovniListina(m_data, this);
}

void TMainForm::miKonecStartListClick() {
    PrikazySestav::konecnaStartovniListina(m_data, this);
}

void TMainForm::miStartovniListkyClick() {
    PrikazySestav::startovniListky(m_data, this);
}

void TMainForm::miSestavyRozpisDisciplinClick() {
    PrikazySestav::rozpisDisciplin(m_data, this);
}

void TMainForm::miVyhodnotitVseClick() {
    // Evaluates every event and shows the outcome, whether it failed or not.
    Zpravy::ukaz(VyhodnotVse(m_data.cestaZavodu(), m_data.cestaObecne()));
}

bool TMainForm::vyhodnotPredTiskem() {
    // Events that have results but are not yet evaluated, by ID; when there are none, the report
    // prints straight away.
    const QList<int> cekajici = NevyhodnoceneUdalosti(m_data.cestaZavodu());
    if (cekajici.isEmpty())
        return true;
    QStringList cisla;
    // For IDs 3 and 7, the question lists "3, 7".
    for (const int id : cekajici)
        cisla.append(QString::number(id));
    // Declining still prints the report, only without places and points for those events.
    if (!Zpravy::otazka(QStringLiteral("Disciplíny s výsledky, které nejsou vyhodnocené: %1.\n"
                                       "Bez vyhodnocení nebudou mít ve výsledcích pořadí a body. "
                                       "Vyhodnotit je nyní?")
                            .arg(cisla.join(QStringLiteral(", ")))))
        return true;
    // Printing goes on only when evaluating every event succeeded; a failure is shown and the
    // report is skipped.
    const VysledekOperace v = VyhodnotVse(m_data.cestaZavodu(), m_data.cestaObecne());
    if (v.selhalo())
        Zpravy::ukaz(v);
    return !v.selhalo();
}

void TMainForm::miVyslCelkoveClick() {
    if (vyhodnotPredTiskem())
        PrikazySestav::vysledkyCelkove(m_data, this);
}

void TMainForm::miVyslRocnikyClick() {
    if (vyhodnotPredTiskem())
        PrikazySestav::vysledkyPodleRocniku(m_data, this);
}

void TMainForm::miVysledkyCelkovePoradiClick() {
    if (vyhodnotPredTiskem())
        PrikazySestav::celkovePoradi(m_data, this);
}

void TMainForm::miVyslJednNejClick() {
    if (vyhodnotPredTiskem())
        PrikazySestav::nejlepsiVykony(m_data, this);
}

void TMainForm::miVyslJednVseClick() {
    if (vyhodnotPredTiskem())
        PrikazySestav::vsechnyVykony(m_data, this);
}

void TMainForm::miVyslDruzDiscClick() {
    if (vyhodnotPredTiskem())
        PrikazySestav::druzstvaPodleUmisteni(m_data, this);
}

void TMainForm::miVyslDruzRocClick() {
    if (vyhodnotPredTiskem())
        PrikazySestav::druzstvaPodleRocniku(m_data, this);
}

void TMainForm::miVyslDruzFINAClick() {
    if (vyhodnotPredTiskem())
        PrikazySestav::druzstvaPodleFinaBodu(m_data, this);
}

void TMainForm::miMedailovePoradiClick() {
    PrikazySestav::medailovePoradi(m_data, this);
}

void TMainForm::miVysledkyKlubuPlavciClick() {
    // true lists the results by swimmers, false by events, as the menu labels say.
    PrikazySestav::vysledkyKlubu(m_data, true, this);
}

void TMainForm::miVysledkyKlubuDisciplinyClick() {
    PrikazySestav::vysledkyKlubu(m_data, false, this);
}

void TMainForm::miDiplomyClick() {
    PrikazySestav::diplomy(m_data, this);
}

void TMainForm::miVysledkyPlavcuClick() {
    PrikazyPlavcu::vysledkyKlubu(m_data, this);
}

void TMainForm::miRegistrPlavcuClick() {
    PrikazyPlavcu::registr(m_data, this);
}

void TMainForm::miExportVysledkuLenexClick() {
    PrikazyExportu::vysledkyLenex(m_data, this);
}

void TMainForm::miExportStartListinyLenexClick() {
    PrikazyExportu::startovniListinaLenex(m_data, this);
}

void TMainForm::miVysledkyNaWebClick() {
    PrikazyExportu::vysledkyNaWeb(m_data, this);
}

// --- Nastavení ---

// The action inverts its check itself before it triggers.
void TMainForm::miAutomUprCasuClick() {
    // Reads the check as it is after the toggle, hands it to TData, and stores it at once rather
    // than only at close.
    m_data.nastavAutomUpravuCasu(akce("miAutomUprCasu")->isChecked());
    ulozAutomUpravu();
}

void TMainForm::miNastaveniParamsClick() {
    // The parameters can be edited only for an open meet.
    if (!m_data.zavodOtevren())
        return;
    TParametry parametry(m_data, TParametry::Editace, this);
    if (parametry.exec() != QDialog::Accepted)
        return;
    bool nalezen = false;
    try {
        // nalezen is true only when obnovZavod reports the meet found; the title and lanes are
        // then redrawn from it.
        nalezen = m_data.obnovZavod();
    } catch (const ChybaDb&) {
        // Not chranene: the warning below reports the failure and the meet closes.
    }
    if (!nalezen) {
        Zpravy::varovani(
            QStringLiteral("Při změně parametrů se objevila chyba! Pokud se bude problém "
                           "opakovat, kontaktujte autory programu."));
        // A meet that cannot be reloaded is closed rather than left open with stale values.
        zavriZavod();
        return;
    }
    nastavTitulek();
    // Limits are shown with the meet's decimal places.
    obnovRozpisRizeni();
}

// --- Nápověda ---

void TMainForm::miNapovedaNapovedaClick() {
    // Opens help at its introduction anchor.
    TNapoveda::otevri(this, Napoveda::KotvaUvodu);
}

void TMainForm::miOProgramuClick() {
    // The dialog shows the program's data path as its folder link.
    TAbout about(m_data.cestaProgramu(), this);
    about.exec();
}
