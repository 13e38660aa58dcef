/*
 * Builds the register windows. TSeznam is a dialog with a read-only grid over a Dotaz list and a
 * row of add, edit, remove and close buttons; TEditor adds an edit panel with save and cancel
 * buttons below the grid. Moves and changes of the list reach radekZmenen, which passes them to
 * the virtual ZmenaRadku only outside a frozen reopen and only when there is a current row.
 * Reopening after a save, a removal or a sort goes through zmrazene, which reports the final row
 * once. TEditor switches modes with NastavEditaci, enabling either the panel or the list side.
 */
#include "okna/TEditor.h"

#include "okna/CasovyBox.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "store/Cesky.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/RazeniSeznamu.h"
#include "store/Tabulky.h"
#include "store/Zpravy.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------------------
// TSeznam

TSeznam::TSeznam(QWidget* parent) : QDialog(parent) {
    m_hlavni = new QVBoxLayout(this);

    m_radekMrizky = new QHBoxLayout;
    mrizka = new QTableView(this);
    mrizka->setObjectName(QStringLiteral("dbgSeznam"));
    mrizka->verticalHeader()->hide();
    mrizka->verticalHeader()->setDefaultSectionSize(mrizka->fontMetrics().height() + 6);
    mrizka->horizontalHeader()->setHighlightSections(false);
    mrizka->horizontalHeader()->setStretchLastSection(true);
    m_radekMrizky->addWidget(mrizka, 1);
    m_hlavni->addLayout(m_radekMrizky, 1);

    pButtons = new QWidget(this);
    pButtons->setObjectName(QStringLiteral("pButtons"));
    m_tlacitka = new QHBoxLayout(pButtons);
    m_tlacitka->setContentsMargins(0, 0, 0, 0);
    bPridat = Okna::tlacitko(pButtons, "bPridat", QStringLiteral("&Přidat"));
    bOpravit = Okna::tlacitko(pButtons, "bOpravit", QStringLiteral("Op&ravit"));
    bOdstranit = Okna::tlacitko(pButtons, "bOdstranit", QStringLiteral("&Odstranit"));
    bZavrit = Okna::tlacitko(pButtons, "bZavrit", QStringLiteral("&Zavřít"));
    m_tlacitka->addWidget(bPridat);
    m_tlacitka->addWidget(bOpravit);
    m_tlacitka->addWidget(bOdstranit);
    m_tlacitka->addStretch(1);
    m_tlacitka->addWidget(bZavrit);
    m_hlavni->addWidget(pButtons);

    // The row buttons start as edit and remove; NastavTlacitka enables this list by whether there
    // are rows, and pridejTlacitko may append more.
    m_tlacitkaRadku = {bOpravit, bOdstranit};

    connect(bPridat, &QPushButton::clicked, this, &TSeznam::bPridatClick);
    connect(bOpravit, &QPushButton::clicked, this, &TSeznam::bOpravitClick);
    connect(bOdstranit, &QPushButton::clicked, this, &TSeznam::bOdstranitClick);
    connect(bZavrit, &QPushButton::clicked, this, &TSeznam::bZavritClick);
    // The double click edits only through an enabled "Op&ravit", so it does nothing on an empty
    // list or when a subclass has disabled the button.
    connect(mrizka, &QTableView::doubleClicked, this, [this] {
        if (bOpravit->isEnabled())
            bOpravitClick();
    });
}

// Added buttons die with the window's children, after the lists that name them: they must
// not report back then.
TSeznam::~TSeznam() {
    for (QWidget* w : m_tlacitkaRadku + m_tlacitkaProhlizeni)
        disconnect(w, &QObject::destroyed, this, nullptr);
}

void TSeznam::nastavSeznam(Dotaz* seznam, DotazModel* model) {
    m_seznam = seznam;
    m_model = model;
    Okna::svazMrizku(mrizka, model);
    connect(seznam, &Dotaz::posunuto, this, Okna::chranenySlot(this, &TSeznam::radekZmenen));
    connect(seznam, &Dotaz::zmeneno, this, Okna::chranenySlot(this, &TSeznam::radekZmenen));
}

void TSeznam::povolRazeni(const QHash<QString, QString>& nahrady) {
    m_nahradyRazeni = nahrady;
    QHeaderView* zahlavi = mrizka->horizontalHeader();
    zahlavi->setSectionsClickable(true);
    connect(zahlavi, &QHeaderView::sectionClicked, this, [this, zahlavi](int sloupec) {
        // While the grid is disabled (the editor's edit mode), a click on a title changes nothing.
        if (!m_seznam || !m_model || !mrizka->isEnabled())
            return;
        QString pole = m_model->poleSloupce(sloupec);
        // A calculated field sorts by the statement's field behind it, or not at all.
        pole = m_nahradyRazeni.value(pole, pole);
        if (pole.isEmpty())
            return;
        // The statement at the first sort is remembered, so each later sort is built from it and
        // not from an already sorted statement.
        if (m_puvodniSql.isEmpty())
            m_puvodniSql = m_seznam->sql();
        // Clicking column 2 first sorts ascending, because m_razeni was -1. Clicking it again
        // flips to descending, and a third time back to ascending; another column starts
        // ascending.
        const bool sestupne = m_razeni == sloupec && !m_sestupne;
        m_razeni = sloupec;
        m_sestupne = sestupne;
        const QString sql = SerazenySeznam(m_puvodniSql, pole, sestupne);
        // The current ID is read before reopening so the same record stays current in the new
        // order. A list without an ID field goes to row 0.
        const QVariant id = m_seznam->indexPole(QStringLiteral("ID")) >= 0
                                ? m_seznam->hodnota(QStringLiteral("ID"))
                                : QVariant();
        chranene([&] {
            m_seznam->nastavSql(sql);
            if (id.isValid())
                znovuNaId(id.toInt());
            else
                znovuNaRadek(0);
        });
        zahlavi->setSortIndicatorShown(true);
        zahlavi->setSortIndicator(sloupec, sestupne ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}

void TSeznam::pridejHledani(const QStringList& pole) {
    m_poleHledani = pole;
    auto* radek = new QHBoxLayout;
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("eHledat"));
    box->setClearButtonEnabled(true);
    box->setPlaceholderText(QStringLiteral("část jména nebo názvu"));
    auto* popisek = new QLabel(QStringLiteral("&Hledat :"), this);
    popisek->setBuddy(box);
    radek->addWidget(popisek);
    radek->addWidget(box, 1);
    m_hlavni->insertLayout(0, radek);
    connect(box, &QLineEdit::textEdited, this, &TSeznam::hledej);
}

void TSeznam::hledej(const QString& text) {
    // Both sides are lowered with the Czech locale, so the match ignores case. A cleared or blank
    // box leaves the row where it is.
    const QString hledane = Cesky::locale().toLower(text.trimmed());
    if (!m_seznam || hledane.isEmpty() || !mrizka->isEnabled())
        return;
    int obsahuje = -1;
    // Rows are scanned in list order, and the first prefix hit returns at once; a mere containment
    // is only remembered for the earliest row. With fields ["Jmeno"] and rows "Kovář", "Novák",
    // typing "no" goes to row 1 and typing "ov" to row 0.
    for (int r = 0; r < m_seznam->pocet(); ++r) {
        for (const QString& pole : std::as_const(m_poleHledani)) {
            const QString t = Cesky::locale().toLower(m_seznam->hodnota(r, pole).toString());
            if (t.startsWith(hledane)) {
                m_seznam->naRadek(r);
                return;
            }
            if (obsahuje < 0 && t.contains(hledane))
                obsahuje = r;
        }
    }
    if (obsahuje >= 0)
        m_seznam->naRadek(obsahuje);
}

void TSeznam::nastavTabulku(const QString& adresar, const QString& tabulka) {
    m_adresarTabulky = adresar;
    m_tabulka = tabulka;
}

void TSeznam::nastavOdstraneni(Dotaz* prikaz, const QString& otazka) {
    m_odstranit = prikaz;
    m_otazkaOdstraneni = otazka;
}

void TSeznam::spust() {
    // A list its logic opened already is not read twice.
    chranene([this] {
        if (!m_seznam->jeOtevren())
            m_seznam->otevri();
    });
    // Widths to fit the rows; a layout the user left last time wins.
    mrizka->resizeColumnsToContents();
    Okna::priprav(this);
    NastavTlacitka();
    // radekZmenen is called here directly, so ZmenaRadku runs for the row the opened list is on.
    radekZmenen();
}

void TSeznam::pridejTlacitko(QPushButton* b, bool tlacitkoRadku) {
    b->setParent(pButtons);
    b->setAutoDefault(false);
    // The row is bPridat, bOpravit, bOdstranit, stretch, bZavrit. Inserting at bZavrit's index
    // minus one (3) puts the new button before the stretch, with the left-hand group, and each
    // later button goes after the ones added earlier.
    m_tlacitka->insertWidget(m_tlacitka->indexOf(bZavrit) - 1, b);
    if (tlacitkoRadku)
        m_tlacitkaRadku.append(b);
    else
        m_tlacitkaProhlizeni.append(b);
    // A button deleted before the window drops out of both lists, so NastavTlacitka and
    // NastavEditaci never touch a dead widget.
    connect(b, &QObject::destroyed, this, [this, b] {
        m_tlacitkaRadku.removeAll(b);
        m_tlacitkaProhlizeni.removeAll(b);
    });
}

void TSeznam::znovuOtevri(const std::function<void()>& najdi) {
    zmrazene([&] {
        m_seznam->znovu();
        if (najdi)
            najdi();
    });
}

void TSeznam::poZmeneRadku(int id) {
    // A list that updates rows in place refreshes just the row with this ID; any other list is
    // reopened and searched for the ID.
    if (m_seznam->obnovujeRadky())
        zmrazene([&] { m_seznam->obnovRadek(id); });
    else
        znovuNaId(id);
}

void TSeznam::zmrazene(const std::function<void()>& prace) {
    // With m_zmrazeno set, radekZmenen ignores every move made during the work, so ZmenaRadku runs
    // once at the end for the row the work ended on. If the work throws, the guard still restores
    // drawing and the flag, but the final radekZmenen is skipped.
    m_zmrazeno = true;
    mrizka->setUpdatesEnabled(false);
    {
        // An engine error that ends the work leaves the grid drawn all the same.
        const auto rozmrazeni = qScopeGuard([this] {
            m_zmrazeno = false;
            mrizka->setUpdatesEnabled(true);
        });
        prace();
    }
    radekZmenen();
}

void TSeznam::znovuNaRadek(int radek) {
    znovuOtevri([this, radek] {
        const int cil = Editace::RadekPoOdstraneni(radek, m_seznam->pocet());
        if (cil >= 0)
            m_seznam->naRadek(cil);
    });
}

bool TSeznam::znovuNaId(int id) {
    bool nalezen = false;
    znovuOtevri([this, id, &nalezen] {
        // An ID of 0 or less is never searched for, e.g. idRadku() of an empty list. When the ID
        // is not found, the list goes to its first row if it has any.
        nalezen = id > 0 && m_seznam->najdi(QStringLiteral("ID"), id);
        if (!nalezen && !m_seznam->prazdny())
            m_seznam->prvni();
    });
    return nalezen;
}

bool TSeznam::znovuNaNovy() {
    return znovuNaId(NejvyssiID(m_adresarTabulky, m_tabulka));
}

void TSeznam::NastavTlacitka() {
    // Row buttons need the list set, at least one row and lzePracovatSRadky, which in an editor
    // means browse mode.
    const bool radky = m_seznam && !m_seznam->prazdny() && lzePracovatSRadky();
    for (QWidget* w : std::as_const(m_tlacitkaRadku))
        w->setEnabled(radky);
}

bool TSeznam::OdstranZaznam() {
    if (!m_odstranit)
        return false;
    // With no remove statement, or a "No" to a non-empty question, this returns false and the list
    // is left as it is.
    if (!m_otazkaOdstraneni.isEmpty() && !Zpravy::otazka(m_otazkaOdstraneni))
        return false;
    m_odstranit->nastavParametr(QStringLiteral("ID"), m_seznam->hodnota(QStringLiteral("ID")));
    m_odstranit->proved();
    return true;
}

void TSeznam::bPridatClick() {
    chranene([this] { Pridat(); });
}

void TSeznam::bOpravitClick() {
    if (!m_seznam || m_seznam->prazdny())
        return;
    chranene([this] { Opravit(); });
}

void TSeznam::bOdstranitClick() {
    if (!m_seznam || m_seznam->prazdny())
        return;
    chranene([this] {
        // The row number and the ID are read before the remove so the list can be repositioned by
        // them afterwards; a list without an ID field passes 0.
        const int radek = m_seznam->radek();
        const int id = m_seznam->indexPole(QStringLiteral("ID")) >= 0
                           ? m_seznam->cislo(QStringLiteral("ID"))
                           : 0;
        if (!OdstranZaznam())
            return;
        // A list that updates rows in place drops just the removed row; otherwise it is reopened
        // on the same row number.
        if (m_seznam->obnovujeRadky())
            poZmeneRadku(id);
        else
            znovuNaRadek(radek);
        NastavTlacitka();
        mrizka->setFocus();
    });
}

void TSeznam::bZavritClick() {
    reject();
}

bool TSeznam::chranene(const std::function<void()>& prace) {
    return Okna::chranene(prace);
}

void TSeznam::radekZmenen() {
    // Nothing is reported while frozen, without a list, on an empty list or with no current row
    // (row below 0).
    if (m_zmrazeno || !m_seznam || m_seznam->prazdny() || m_seznam->radek() < 0)
        return;
    ZmenaRadku();
}

// ---------------------------------------------------------------------------------------
// TEditor

TEditor::TEditor(QWidget* parent) : TSeznam(parent) {
    pBottom = new QFrame(this);
    pBottom->setObjectName(QStringLiteral("pBottom"));
    pBottom->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QHBoxLayout(pBottom);
    m_obsah = new QWidget(pBottom);
    panel->addWidget(m_obsah, 1);

    auto* ulozeni = new QVBoxLayout;
    bUlozNova = Okna::tlacitko(pBottom, "bUlozNova", QStringLiteral("&Ulož a nová"));
    bUlozKonec = Okna::tlacitko(pBottom, "bUlozKonec", QStringLiteral("Ulož a &konec"));
    // "&Zavřít" of the list keeps Alt+Z.
    bZrusit = Okna::tlacitko(pBottom, "bZrusit", QStringLiteral("Zru&šit"));
    ulozeni->addWidget(bUlozNova);
    ulozeni->addWidget(bUlozKonec);
    ulozeni->addWidget(bZrusit);
    ulozeni->addStretch(1);
    panel->addLayout(ulozeni);
    m_hlavni->addWidget(pBottom);

    connect(bUlozNova, &QPushButton::clicked, this, &TEditor::bUlozNovaClick);
    connect(bUlozKonec, &QPushButton::clicked, this, &TEditor::bUlozKonecClick);
    connect(bZrusit, &QPushButton::clicked, this, &TEditor::bZrusitClick);
    // Cancelling shows the stored record again: a faulty time typed meanwhile is no obstacle.
    TCasovyBox::bezKontroly(bZrusit);
}

void TEditor::spust() {
    // Browse mode is set before the base spust, so its radekZmenen makes ZmenaRadku fill the panel
    // from the current row.
    Rezim = Editace::Prohlizeni;
    NastavEditaci(false);
    TSeznam::spust();
}

void TEditor::NastavEditaci(bool zapnout) {
    pBottom->setEnabled(zapnout);
    bUlozNova->setEnabled(zapnout);
    bUlozKonec->setEnabled(zapnout);
    bZrusit->setEnabled(zapnout);
    bPridat->setEnabled(!zapnout);
    // Disabling the grid also stops sorting and searching, both of which check
    // mrizka->isEnabled(), so the current row cannot move under an open panel.
    mrizka->setEnabled(!zapnout);
    for (QWidget* w : std::as_const(m_tlacitkaRadku))
        w->setEnabled(!zapnout);
    for (QWidget* w : std::as_const(m_tlacitkaProhlizeni))
        w->setEnabled(!zapnout);
    if (zapnout) {
        if (QWidget* prvni = prvniPolePanelu())
            prvni->setFocus();
    }
}

void TEditor::Pridat() {
    Rezim = Editace::Pridavani;
    NastavEditaci(true);
}

void TEditor::Opravit() {
    Rezim = Editace::Opravovani;
    NastavEditaci(true);
}

void TEditor::ZmenaRadku() {
    // While the panel is on it holds what the user typed (or just saved).
    if (Rezim == Editace::Prohlizeni)
        ZobrazZaznam();
}

void TEditor::Preumisti(bool pridano, int radek) {
    if (pridano)
        znovuNaNovy();
    else
        znovuNaRadek(radek);
}

bool TEditor::ulozAPreumisti() {
    // In browse mode nothing is saved; a refused save returns false and keeps the mode.
    if (Rezim == Editace::Prohlizeni || !UlozZaznam())
        return false;
    const int radek = m_seznam->radek();
    // Rezim still holds the mode of the save here, so during the reopen ZmenaRadku leaves the
    // panel showing what was saved.
    Preumisti(Rezim == Editace::Pridavani, radek);
    return true;
}

void TEditor::doProhlizeni() {
    Rezim = Editace::Prohlizeni;
    NastavEditaci(false);
    NastavTlacitka();
    mrizka->setFocus();
}

void TEditor::bUlozNovaClick() {
    chranene([this] {
        if (!ulozAPreumisti())
            return;
        // The mode becomes adding even after an edit, so the next save inserts a new row, starting
        // from the values shown.
        Rezim = Editace::Pridavani;
        PripravDalsi();
        if (QWidget* dalsi = poleProDalsi())
            dalsi->setFocus();
    });
}

void TEditor::bUlozKonecClick() {
    chranene([this] {
        if (!ulozAPreumisti())
            return;
        doProhlizeni();
        // The list may have landed on another row than the one saved (same row number,
        // new sort order): the panel must show the row the list is on.
        if (!m_seznam->prazdny())
            ZobrazZaznam();
    });
}

void TEditor::bZrusitClick() {
    chranene([this] {
        // Nothing is saved. With rows the panel is refilled from the current row; with none it
        // keeps its contents.
        doProhlizeni();
        if (!m_seznam->prazdny())
            ZobrazZaznam();
    });
}

int TEditor::idRadku() const {
    // Reads the current row's ID field; an empty list gives 0, which znovuNaId never searches for.
    return seznam()->prazdny() ? 0 : seznam()->hodnota(QStringLiteral("ID")).toInt();
}
