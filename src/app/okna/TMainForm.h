#pragma once

#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class TData;
class TRizeniZavodu;

// The main window: background, clock, title naming the open meet and the menu from which
// every other window is reached. It switches the menus between "no meet open" and "a meet
// open" and keeps the one user setting, the automatic time adjustment check.
//
// Each menu command has its own slot named after its item; a command opens its window
// from the slot's body.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(TData& data, QWidget* parent = nullptr);
    ~TMainForm() override;

    TData& data() const { return m_data; }

    // The meet control window (owned by this window), or null.
    TRizeniZavodu* rizeniZavodu() const;
    // Re-reads the meet control window's schedule when the window exists.
    void obnovRozpisRizeni();

    // Menus of an open meet (true) or of no open meet (false).
    void nastavMenu(bool otevren);
    // "Zelvon - <name> <dates>" for the open meet, or the no-meet title.
    void nastavTitulek();
    // The meet becomes the open one: the data module's value, the time adjustment switch,
    // title and menus. False when its row cannot be found.
    bool otevriZavod(int id);
    // Closes the open meet: menus, decimals, path, title; releases the meet control window.
    void zavriZavod();

    // Stored name of the check in the placement store.
    static constexpr const char* KlicAutomUpravy = "miAutomUprCasu.Checked";

public slots:
    // Závody
    void miNoveClick();       // TParametry as a new meet, then the new meet is opened
    void miOtevritClick();    // TOtevritZavody
    void miZavritClick();     // closes the open meet
    void miZavodyMainClick(); // TRizeniZavodu, modeless
    void miKonecClick();      // closes the main window
    // Databáze
    void miKlubyClick();      // TKluby
    void miDisciplinyClick(); // TDisciplinyForm
    void miKategorieClick();  // TKategorie
    void miPlavciClick();     // TPlavci, the swimmers' register
    // Rozpis disciplín
    void miZobrazitRozpisClick(); // TRozpisDisciplin on the open meet's schedule
    void miNovyRozpisClick();     // new template, then TRozpisDisciplin on it
    void miOtevritRozpisClick();  // TOtevritRD, then TRozpisDisciplin on the template
    // Přihlášky
    void miEditacePrihlasekClick();     // TPrihlasky "Zadávání přihlášek"
    void miImportLenexClick();          // TImportLenex, entries of clubs from a Lenex file
    void miPrihlaskyRozlosovaniClick(); // TRozlosovani, the draw of the whole meet
    void miOdhlaskyClick();             // TOdhlasky
    void miOdhlaseniClick();            // TOdhlaseni
    void miVyssiKolaClick();            // no action
    void miRegistrZPrihlasekClick();    // TRegistrZPrihlasek, swimmers from the entries
    // Bodování
    void miBodovaniClick(); // TBodovani
    // Sestavy
    void miVsechnyKlubyClick();            // TQRKlubyVse
    void miZucastneneKlubyClick();         // TQRKlubyPrihl
    void miPrihlaskyKlubyDetailClick();    // TQRKlubyPrijati
    void miPrihlaskyKlubySouhrnClick();    // TQRStatistika
    void miPrihlaskyDisciplinyClick();     // TQRDiscPrihl
    void miPredbStartListClick();          // TQRPredbRozl
    void miKonecStartListClick();          // TVyberDisciplin, then TQRKonecRozl
    void miStartovniListkyClick();         // TVyberDisciplin, then TQRStartListky
    void miSestavyRozpisDisciplinClick();  // TQRRozpisDisc
    void miVyhodnotitVseClick();           // every swum event not yet evaluated
    void miVyslCelkoveClick();             // TVyberDisciplin, then the overall results
    void miVyslRocnikyClick();             // TVyberDisciplin, then the results by years
    void miVysledkyCelkovePoradiClick();   // TVyberKategorii, then the races' final rankings
    void miVyslJednNejClick();             // TVyberKategorii, then the best performances
    void miVyslJednVseClick();             // TVyberKategorii, then all performances
    void miVyslDruzDiscClick();            // TVyberKategorii, then team points by places
    void miVyslDruzRocClick();             // TVyberKategorii, then team points within years
    void miVyslDruzFINAClick();            // TVyberKategorii, then team points by FINA points
    void miMedailovePoradiClick();         // TVyberKategorii, then the clubs' medal table
    void miVysledkyKlubuPlavciClick();     // TVyberKlubu, then its results by swimmer
    void miVysledkyKlubuDisciplinyClick(); // TVyberKlubu, then its results by event
    void miDiplomyClick();                 // TDiplomy, then the diplomas
    void miVysledkyPlavcuClick();          // TVyberKlubu, then its swimmers' results
    void miRegistrPlavcuClick();           // TQRRegistrPlavcu of every club
    void miExportVysledkuLenexClick();     // the meet's results as a Lenex file
    void miExportStartListinyLenexClick(); // the meet's start list as a Lenex file
    void miVysledkyNaWebClick();           // the meet's results as web pages in a folder
    // Nastavení
    void miAutomUprCasuClick();    // toggles the check
    void miNastaveniParamsClick(); // TParametry on the open meet
    // Nápověda
    void miNapovedaNapovedaClick(); // TNapoveda at the help's start
    void miOProgramuClick();        // TAbout

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void vytvorMenu();
    void vytvorHodiny();
    void tikHodin();
    QMenu* pridejMenu(QMenu* nadrazene, const char* jmeno, const QString& popis);
    QAction* pridejPolozku(QMenu* menu, const char* jmeno, const QString& popis,
                           void (TMainForm::*slot)());
    QAction* akce(const char* jmeno) const;
    QMenu* menu(const char* jmeno) const;
    void ulozAutomUpravu();
    // Before a results report of several events: offers to evaluate the swum events that are
    // not evaluated. False when their evaluation failed (the report is not to be shown).
    bool vyhodnotPredTiskem();
    // The process's current directory back to the program directory (after a preview).
    void vratAdresar();
    // Runs a window that changes the entries (guarded as a slot); then the meet control
    // window reads its counts again, also after an engine error.
    void zmenPrihlasky(const std::function<void()>& okno);

    TData& m_data;
    QLabel* m_lTime = nullptr;
    QLabel* m_lDate = nullptr;
    QTimer* m_hodiny = nullptr;
};
