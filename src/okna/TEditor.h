#pragma once

#include "store/Editace.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class Dotaz;
class DotazModel;
class QFrame;
class QHBoxLayout;
class QPushButton;
class QTableView;
class QVBoxLayout;
class QWidget;

// The list part shared by the register windows: a read-only whole-row grid over a query,
// the button row "&Přidat", "Op&ravit", "&Odstranit" ... "&Zavřít", removal with the
// question and the repositioning on the same row number, and reopening the list with the
// grid's display frozen. TKluby uses it alone (its add and edit open a dialog); TEditor
// adds the edit panel.
//
// Use in a subclass constructor:
//     setObjectName("TKluby");                       // the placement store's key
//     qKluby = SeznamyRegistru::kluby(data.cestaObecne(), this); // the core's list query
//     auto* model = new DotazModel(qKluby, this);    // columns of the grid
//     model->pridejSloupec("Zkratka", "Zkratka");
//     mrizka->setObjectName("dbgKluby");
//     nastavSeznam(qKluby, model);
//     nastavTabulku(data.cestaObecne(), "Kluby");      // NejvyssiID finds a new row there
//     nastavOdstraneni(SeznamyRegistru::odstraneniKlubu(data.cestaObecne(), this),
//                      "Opravdu chcete odstranit vybraný klub?");
//     spust();                                       // opens the list, buttons, placement
// Captions and objectNames of the standard buttons may be changed by the subclass
// (bOpravit->setText("&Opravit")). Further buttons go into the row with pridejTlacitko().
class TSeznam : public QDialog {
    Q_OBJECT
public:
    explicit TSeznam(QWidget* parent = nullptr);
    ~TSeznam() override;

    Dotaz* seznam() const { return m_seznam; }

public slots:
    void bPridatClick();
    void bOpravitClick();
    void bOdstranitClick();
    void bZavritClick();

protected:
    // The list query and its grid model; binds the grid (selection follows the current row).
    void nastavSeznam(Dotaz* seznam, DotazModel* model);
    // Table (and its directory) where the highest ID is the row just inserted.
    void nastavTabulku(const QString& adresar, const QString& tabulka);
    // The statement that removes the current row, with the parameter :ID, and the Yes/No
    // question asked before it (none when empty).
    void nastavOdstraneni(Dotaz* prikaz, const QString& otazka);
    // Opens the list, restores the placement, sets the buttons. Last step of a constructor.
    virtual void spust();

    // Clicking a column title orders the list by that column of the statement (again: the
    // other way round), numbers by value and texts in Czech order, the statement's own order
    // deciding ties; that order is the one at opening. A calculated field names in `nahrady`
    // the statement's field it sorts by (empty: it does not sort).
    void povolRazeni(const QHash<QString, QString>& nahrady = {});
    // A search box above the grid ("eHledat"): typing part of a text jumps to the first row
    // whose field (one of `pole`) begins with it, else to the first that contains it.
    void pridejHledani(const QStringList& pole);

    // Adds a button before "&Zavřít". Row buttons are enabled only while the list has rows
    // (and, in an editor, in browse mode); others only in browse mode.
    void pridejTlacitko(QPushButton* tlacitko, bool tlacitkoRadku);

    // Reopens the list with the display frozen, then goes to the row number (or the last
    // row when the list got shorter), to the row with the ID (the first row when there is
    // none), or to the row just inserted (false when it is not in the list).
    void znovuNaRadek(int radek);
    bool znovuNaId(int id);
    bool znovuNaNovy();
    // Reopens with the display frozen and runs `najdi` while it is frozen.
    void znovuOtevri(const std::function<void()>& najdi);
    // After the row with the ID was saved or removed: a list that keeps its rows current one by
    // one (Dotaz::obnovRadek) moves or drops just that row, any other is reopened. The current
    // row becomes the saved one; after a removal the one that took its place.
    void poZmeneRadku(int id);
    // Runs `prace` with the display frozen, then shows the current row.
    void zmrazene(const std::function<void()>& prace);

    // Enables the row buttons by whether the list has rows.
    virtual void NastavTlacitka();
    // What the buttons do; an editor switches to its panel, the club list opens a dialog.
    virtual void Pridat() {}
    virtual void Opravit() {}
    // Asks the question and runs the remove statement; returns whether something changed.
    // The list is then reopened on the same row number.
    virtual bool OdstranZaznam();
    // Whether the row buttons may be enabled apart from the rows (browse mode).
    virtual bool lzePracovatSRadky() const { return true; }
    // The current row changed (also after reopening) and the list has rows.
    virtual void ZmenaRadku() {}

    // Okna::chranene: runs a button's work, an engine error ends it in the standard error box;
    // returns whether the work ran to its end.
    bool chranene(const std::function<void()>& prace);

    QTableView* mrizka = nullptr;
    QWidget* pButtons = nullptr;
    QPushButton* bPridat = nullptr;
    QPushButton* bOpravit = nullptr;
    QPushButton* bOdstranit = nullptr;
    QPushButton* bZavrit = nullptr;
    // Layouts the subclass may extend: the window top to bottom, and the grid's row (for
    // buttons to the right of the grid).
    QVBoxLayout* m_hlavni = nullptr;
    QHBoxLayout* m_radekMrizky = nullptr;

    Dotaz* m_seznam = nullptr;
    DotazModel* m_model = nullptr;
    QList<QWidget*> m_tlacitkaRadku;
    QList<QWidget*> m_tlacitkaProhlizeni;

private:
    void radekZmenen();
    void hledej(const QString& text);

    QHBoxLayout* m_tlacitka = nullptr;
    QString m_adresarTabulky;
    QString m_tabulka;
    Dotaz* m_odstranit = nullptr;
    QString m_otazkaOdstraneni;
    bool m_zmrazeno = false;
    QStringList m_poleHledani;
    QString m_puvodniSql;
    int m_razeni = -1;
    bool m_sestupne = false;
    QHash<QString, QString> m_nahradyRazeni;
};

// The editor pattern: the list of TSeznam and an edit panel `pBottom` below it with
// "&Ulož a nová" (bUlozNova), "Ulož a &konec" (bUlozKonec) and "&Zrušit" (bZrusit).
//
// Modes (Rezim): Prohlizeni (browse), Pridavani (adding), Opravovani (editing) of
// Editace::Rezim. "&Přidat" enters adding and "Op&ravit" (or a double click while it is
// enabled) editing, with the panel on (NastavEditaci(true)); adding starts from the values
// shown. "&Ulož a nová" saves (UlozZaznam), reopens the list
// (Preumisti) and stays in adding mode with the values just saved; "Ulož a &konec" saves,
// reopens and returns to browse; "&Zrušit" returns to browse and shows the current row
// again. A failed save keeps the mode. The panel shows the current row (ZobrazZaznam) in
// browse mode whenever the row changes.
//
// A subclass:
//     - builds its boxes into obsahPanelu() (a widget inside pBottom; give it a layout),
//     - implements ZobrazZaznam() (fill the panel from the current row of m_seznam),
//       UlozZaznam() (fill the core's struct, call its save with Rezim and idRadku(), show
//       the outcome through Zpravy::ukaz and focus the refused box) and
//       prvniPolePanelu() (the focus when the panel is switched on),
//     - may override poleProDalsi() (the focus after "&Ulož a nová"), Preumisti() (where
//       the list lands after a save: by default the same row number after an edit and the
//       new row, by NejvyssiID of nastavTabulku(), after an insert), NastavEditaci()
//       (call the base, then switch its own extra controls), OdstranZaznam(),
//     - adds extra buttons with pridejTlacitko(); they are disabled while editing.
class TEditor : public TSeznam {
    Q_OBJECT
public:
    explicit TEditor(QWidget* parent = nullptr);

    Editace::Rezim rezim() const { return Rezim; }

public slots:
    void bUlozNovaClick();
    void bUlozKonecClick();
    void bZrusitClick();

protected:
    // The widget of the panel's own boxes.
    QWidget* obsahPanelu() const { return m_obsah; }

    // Checks the panel and stores it by the mode; returns whether a row was stored.
    virtual bool UlozZaznam() = 0;
    // Fills the panel from the current row of the list (which has rows).
    virtual void ZobrazZaznam() = 0;
    virtual QWidget* prvniPolePanelu() const = 0;
    virtual QWidget* poleProDalsi() const { return prvniPolePanelu(); }
    // After "&Ulož a nová" stored a row, before the focus goes to poleProDalsi(): boxes
    // that must not carry over into the next row are cleared here.
    virtual void PripravDalsi() {}
    // Reopens the list after a save; `radek` is the row number before it.
    virtual void Preumisti(bool pridano, int radek);

    // Panel, save buttons on and the list, its buttons off (focus into the first box), or
    // the exact opposite (focus unchanged).
    virtual void NastavEditaci(bool zapnout);

    void spust() override;
    void Pridat() override;
    void Opravit() override;
    bool lzePracovatSRadky() const override { return Rezim == Editace::Prohlizeni; }
    void ZmenaRadku() override;

    // The ID of the list's current row (0 for an empty list): the row a save updates while
    // editing.
    int idRadku() const;
    // The sequence "Ulož a ..." shares; returns whether the save succeeded.
    bool ulozAPreumisti();
    // Browse mode with the buttons by the rows and the focus on the grid.
    void doProhlizeni();

    Editace::Rezim Rezim = Editace::Prohlizeni;

    QFrame* pBottom = nullptr;
    QPushButton* bUlozNova = nullptr;
    QPushButton* bUlozKonec = nullptr;
    QPushButton* bZrusit = nullptr;

private:
    QWidget* m_obsah = nullptr;
};
