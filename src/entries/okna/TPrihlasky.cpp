/*
 * An entry editor built on TEditor. The constructor wraps EvidencePrihlasek's entries query in a
 * DotazModel for the grid and hands the delete query, sorting and search to TEditor. It then
 * builds the edit panel, fills the event drop-down and calls spust last. The TEditor overrides map
 * its record cycle onto the panel: ZobrazZaznam copies the current row into the fields, and
 * UlozZaznam gathers them into UdajePrihlasky and lets EvidencePrihlasek store them. Preumisti
 * then reselects the row. The club lives only as an ID in ceKlub's "tag" property, which is set by
 * typing, by the pick dialog or by a loaded record.
 */
#include "entries/okna/TPrihlasky.h"

#include "entries/EvidencePrihlasek.h"
#include "entries/StavLosovani.h"
#include "okna/CasovyBox.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "okna/VstupniFiltry.h"
#include "okna/VyberPsanim.h"
#include "register/VolbyRegistru.h"
#include "register/okna/TKlubyDetail.h"
#include "register/okna/TVyberKlubu.h"
#include "store/Casy.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Seznamy.h"
#include "store/Tabulky.h"
#include "store/VykladCasu.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace {

// Each label is parented to rodic, so Qt deletes it with the panel, and its buddy is box, so the
// pair stays linked for focus.
QLabel* popisek(const QString& text, QWidget* box, QWidget* rodic) {
    auto* l = new QLabel(text, rodic);
    l->setBuddy(box);
    return l;
}

} // namespace

TPrihlasky::TPrihlasky(TData& data, QWidget* parent) : TEditor(parent), m_data(data) {
    setObjectName(QStringLiteral("TPrihlasky"));
    setWindowTitle(QStringLiteral("Přihlášky - detail"));
    setMinimumSize(627, 426);

    // Created first, because the model, the list setup, the delete query and the event list below
    // all read its queries or data.
    m_evidence = new EvidencePrihlasek(data, this);
    Dotaz* q = m_evidence->qPrihlasky();
    auto* model = new DotazModel(q, this);
    model->pridejSloupec(QStringLiteral("Zkratka"), QStringLiteral("Klub"));
    model->pridejSloupec(QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"));
    model->pridejSloupec(QStringLiteral("Jmeno"), QStringLiteral("Jméno"));
    model->pridejSloupec(QStringLiteral("Rocnik"), QStringLiteral("Ročník"));
    model->pridejSloupec(QStringLiteral("DiscFullText"), QStringLiteral("Disciplína"));
    const int mista = data.desetinnaMista();
    // The time column formats each row's Cas through CasPrihlaskyVSeznamu. The meet's decimal
    // places are captured by value here, so a later change to desetinnaMista does not reach this
    // model.
    model->pridejSloupec(QStringLiteral("Cas"), QStringLiteral("Čas"),
                         Qt::AlignRight | Qt::AlignVCenter, [mista](const Dotaz& d, int radek) {
                             return CasPrihlaskyVSeznamu(mista, d.hodnota(radek, "Cas").toDouble());
                         });
    mrizka->setObjectName(QStringLiteral("dbgPrihlasky"));
    nastavSeznam(q, model);
    nastavTabulku(data.cestaZavodu(), QStringLiteral("Prihlasky"));
    nastavOdstraneni(m_evidence->qOdstranit(),
                     QStringLiteral("Opravdu chcete odstranit vybranou přihlášku?"));
    povolRazeni({{QStringLiteral("DiscFullText"), QStringLiteral("RozpDiscID")}});
    pridejHledani({QStringLiteral("Prijmeni"), QStringLiteral("Jmeno")});
    // One width per column, in the order the columns were added above (Klub 50 through Čas 65).
    // Adding a column needs a width here and a higher loop bound.
    const int sirky[] = {50, 115, 95, 70, 185, 65};
    for (int i = 0; i < 6; ++i)
        mrizka->horizontalHeader()->resizeSection(i, sirky[i]);

    bKontrola = new QPushButton(QStringLiteral("Kontrola údajů"), this);
    bKontrola->setObjectName(QStringLiteral("bKontrola"));
    pridejTlacitko(bKontrola, false);
    connect(bKontrola, &QPushButton::clicked, this, &TPrihlasky::bKontrolaClick);

    // The panel has to exist before NaplnDiscipliny fills cbDisciplina, and spust is called only
    // after both are in place.
    vytvorPanel();
    NaplnDiscipliny();
    spust();
}

void TPrihlasky::vytvorPanel() {
    QWidget* panel = obsahPanelu();
    auto* mrizkaPanelu = new QGridLayout(panel);

    ceKlub = new QLineEdit(panel);
    ceKlub->setObjectName(QStringLiteral("ceKlub"));
    // Tag 0 means no club is chosen yet. UlozZaznam reads this property as the club ID.
    ceKlub->setProperty("tag", 0);
    // The editor's own eventFilter watches this box for the keys that open the club pick dialog.
    ceKlub->installEventFilter(this);
    // Typing the club's abbreviation or name chooses it as well as the pick dialog does.
    auto* psaniKlubu =
        new VyberPsanim(ceKlub, [this] { return VolbyRegistru::kluby(m_data.cestaObecne()); });
    connect(psaniKlubu, &VyberPsanim::zvoleno, this,
            [this](int id) { ceKlub->setProperty("tag", id); });
    ceKlubButton = new QToolButton(panel);
    ceKlubButton->setObjectName(QStringLiteral("ceKlubButton"));
    ceKlubButton->setText(QStringLiteral("…"));
    ceKlubButton->setToolTip(QStringLiteral("Výběr klubu (F4)"));
    bNovyKlub = Okna::tlacitko(panel, "bNovyKlub", QStringLiteral("&Nový klub"));
    auto* klub = new QHBoxLayout;
    klub->setSpacing(2);
    klub->addWidget(ceKlub, 1);
    klub->addWidget(ceKlubButton);
    klub->addSpacing(8);
    klub->addWidget(bNovyKlub);

    ePrijmeni = new QLineEdit(panel);
    ePrijmeni->setObjectName(QStringLiteral("ePrijmeni"));
    ePrijmeni->setMaxLength(50);
    eJmeno = new QLineEdit(panel);
    eJmeno->setObjectName(QStringLiteral("eJmeno"));
    eJmeno->setMaxLength(50);
    eRocnik = new QLineEdit(panel);
    eRocnik->setObjectName(QStringLiteral("eRocnik"));
    eRocnik->setMaxLength(40);
    VstupniFiltry::BezMezer(eRocnik);

    cbDisciplina = new QComboBox(panel);
    cbDisciplina->setObjectName(QStringLiteral("cbDisciplina"));
    cbDisciplina->setEditable(true);
    cbDisciplina->setInsertPolicy(QComboBox::NoInsert);
    cbDisciplina->setCompleter(nullptr); // the list completes by itself (DoplnVyber)
    cbDisciplina->setMaxVisibleItems(20);
    cbDisciplina->setMinimumContentsLength(28);
    eCas = new TCasovyBox(panel);
    eCas->setObjectName(QStringLiteral("eCas"));
    eCas->nastavDesetinnaMista(-1);
    eCas->povolPrazdny(true); // no entry time
    eCas->setMaximumWidth(110);

    mrizkaPanelu->addWidget(popisek(QStringLiteral("Klub :"), ceKlub, panel), 0, 0);
    mrizkaPanelu->addLayout(klub, 0, 1, 1, 3);
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Příjmení :"), ePrijmeni, panel), 1, 0);
    mrizkaPanelu->addWidget(ePrijmeni, 1, 1);
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Jméno :"), eJmeno, panel), 1, 2);
    mrizkaPanelu->addWidget(eJmeno, 1, 3);
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Ročník(y) :"), eRocnik, panel), 2, 0);
    mrizkaPanelu->addWidget(eRocnik, 2, 1);
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Disciplína :"), cbDisciplina, panel), 3, 0);
    mrizkaPanelu->addWidget(cbDisciplina, 3, 1);
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Čas :"), eCas, panel), 3, 2);
    mrizkaPanelu->addWidget(eCas, 3, 3, Qt::AlignLeft);
    // The time box's explanation label sits one row below, spanning the two right-hand columns.
    mrizkaPanelu->addWidget(eCas->vyklad(), 4, 2, 1, 2);
    mrizkaPanelu->setColumnStretch(1, 3);
    mrizkaPanelu->setColumnStretch(3, 2);

    setTabOrder(ceKlub, ceKlubButton);
    setTabOrder(ceKlubButton, bNovyKlub);
    setTabOrder(bNovyKlub, ePrijmeni);
    setTabOrder(ePrijmeni, eJmeno);
    setTabOrder(eJmeno, eRocnik);
    setTabOrder(eRocnik, cbDisciplina);
    setTabOrder(cbDisciplina, eCas);
    // The tab chain ends at the save button, so Tab from the time goes straight to saving.
    setTabOrder(eCas, bUlozNova);
    // Enter moves on from the club box to the surname, past the buttons beside it.
    ceKlubButton->setFocusPolicy(Qt::ClickFocus);
    bNovyKlub->setFocusPolicy(Qt::ClickFocus);

    connect(ceKlubButton, &QToolButton::clicked, this, &TPrihlasky::ceKlubButtonClick);
    connect(bNovyKlub, &QPushButton::clicked, this, &TPrihlasky::bNovyKlubClick);
    connect(ePrijmeni, &QLineEdit::textEdited, this, [this] { velkePrvniPismeno(ePrijmeni); });
    connect(eJmeno, &QLineEdit::textEdited, this, [this] { velkePrvniPismeno(eJmeno); });
    // Entering the event list selects its text, so that typing starts a new choice.
    cbDisciplina->installEventFilter(this);
    connect(cbDisciplina->lineEdit(), &QLineEdit::textEdited, this,
            &TPrihlasky::cbDisciplinaChange);
    connect(cbDisciplina, &QComboBox::activated, this, &TPrihlasky::cbDisciplinaChange);
    connect(cbDisciplina, &QComboBox::currentIndexChanged, this, &TPrihlasky::nastavUkladani);
    // Zero is the same starting time that Pridat and PripravDalsi reset the box to.
    eCas->nastavCas(0);
}

void TPrihlasky::NaplnDiscipliny() {
    // Signals are blocked, so clear and addItem do not run nastavUkladani for every intermediate
    // index. The save buttons are therefore not updated by this refill.
    const QSignalBlocker blok(cbDisciplina);
    cbDisciplina->clear();
    const QList<Udalost>& udalosti = m_evidence->udalosti();
    for (const Udalost& u : udalosti)
        cbDisciplina->addItem(u.text(), u.id);
    // Selects the first event, or -1 when the meet has no events.
    cbDisciplina->setCurrentIndex(cbDisciplina->count() > 0 ? 0 : -1);
}

int TPrihlasky::zvolenaUdalost() const {
    const int i = cbDisciplina->currentIndex();
    // The item data holds the Udalost id. With an empty list the index is -1 and the result is 0.
    return i >= 0 ? cbDisciplina->itemData(i).toInt() : 0;
}

void TPrihlasky::cbDisciplinaChange() {
    // Runs for both typed text and a picked item: the list is completed from what was typed, and
    // saving is then re-judged for the resulting event.
    DoplnVyber(cbDisciplina);
    nastavUkladani();
}

// Entries are made for first rounds only. The time is judged against the chosen event.
void TPrihlasky::nastavUkladani() {
    // Both save buttons depend on the same test. When nothing is chosen, id 0 is what lzeZadavat
    // receives. The base time is set inside chranene.
    const bool lze = pBottom->isEnabled() && m_evidence->lzeZadavat(zvolenaUdalost());
    bUlozNova->setEnabled(lze);
    bUlozKonec->setEnabled(lze);
    chranene([this] { eCas->nastavZakladniCas(m_evidence->zakladniCas(zvolenaUdalost())); });
}

// A new entry is another swimmer of the same club, mostly in the same event.
void TPrihlasky::Pridat() {
    // The base class runs first. Only the swimmer's names, year and time are then reset, so the
    // club and the event stay as they were.
    TEditor::Pridat();
    for (QLineEdit* box : {ePrijmeni, eJmeno, eRocnik})
        box->clear();
    eCas->nastavCas(0);
}

// Between entries saved in a row, only the time is reset; every other field is kept.
void TPrihlasky::PripravDalsi() {
    eCas->nastavCas(0);
}

void TPrihlasky::NastavEditaci(bool zapnout) {
    TEditor::NastavEditaci(zapnout);
    // Also when the panel opens on an event of a later round.
    if (zapnout)
        nastavUkladani();
}

void TPrihlasky::velkePrvniPismeno(QLineEdit* box) {
    const QString text = VelkePrvniPismeno(box->text());
    if (text == box->text())
        return;
    // setText moves the cursor to the end, so its position is saved and restored. setText does not
    // emit textEdited, so this cannot trigger itself again.
    const int kurzor = box->cursorPosition();
    box->setText(text);
    box->setCursorPosition(kurzor);
}

void TPrihlasky::nastavKlub(int id, const QString& text) {
    ceKlub->setProperty("tag", id);
    ceKlub->setText(text);
}

void TPrihlasky::ZobrazZaznam() {
    Dotaz* q = m_evidence->qPrihlasky();
    // The club text is shown as stored in the row, while the tag receives the numeric KlubID.
    nastavKlub(q->cislo(QStringLiteral("KlubID")), q->text(QStringLiteral("KlubText")));
    eRocnik->setText(q->text(QStringLiteral("Rocnik")));
    ePrijmeni->setText(q->text(QStringLiteral("Prijmeni")));
    eJmeno->setText(q->text(QStringLiteral("Jmeno")));
    eCas->nastavCas(q->desetinne(QStringLiteral("Cas")));
    QStringList polozky;
    for (int i = 0; i < cbDisciplina->count(); ++i)
        polozky.append(cbDisciplina->itemText(i));
    // The event is found by its list text, using the ID followed by ". " as the key. For example,
    // RozpDiscID 12 is searched with "12. ".
    const int i =
        NajdiPolozku(polozky, q->text(QStringLiteral("RozpDiscID")) + QStringLiteral(". "));
    // Blocked so that loading a record does not run nastavUkladani.
    const QSignalBlocker blok(cbDisciplina);
    // When the event is not in the list, the first item is shown instead, or -1 when the list is
    // empty.
    cbDisciplina->setCurrentIndex(i >= 0 ? i : (cbDisciplina->count() > 0 ? 0 : -1));
}

QWidget* TPrihlasky::prvniPolePanelu() const {
    return ceKlub;
}

QWidget* TPrihlasky::poleProDalsi() const {
    return cbDisciplina;
}

// Maps the field named by a failed save to its widget. Zadne and any other value give nullptr, and
// focus then stays where it is.
QWidget* TPrihlasky::pole(PolePrihlasky p) const {
    switch (p) {
    case PolePrihlasky::Klub:
        return ceKlub;
    case PolePrihlasky::Prijmeni:
        return ePrijmeni;
    case PolePrihlasky::Jmeno:
        return eJmeno;
    case PolePrihlasky::Rocnik:
        return eRocnik;
    case PolePrihlasky::Disciplina:
        return cbDisciplina;
    case PolePrihlasky::Zadne:
        break;
    }
    return nullptr;
}

bool TPrihlasky::UlozZaznam() {
    // Saved by its shortcut, the time box was never left: check it as leaving would.
    if (!eCas->zkontrolujZadani()) {
        Zpravy::varovani(ChybaZadaniCasu);
        return false;
    }
    UdajePrihlasky p;
    // The tag is 0 when no club has been chosen; that value is passed on for uloz to judge.
    p.klubId = ceKlub->property("tag").toInt();
    p.prijmeni = ePrijmeni->text();
    p.jmeno = eJmeno->text();
    p.rocnik = eRocnik->text();
    p.udalostText = cbDisciplina->currentText();
    p.cas = eCas->text();
    Dotaz* q = m_evidence->qPrihlasky();
    // The original event counts only when an existing row is being edited. A new entry gives 0,
    // which rozlosovaneUdalosti drops.
    const int puvodni =
        Rezim == Editace::Opravovani && !q->prazdny() ? q->cislo(QStringLiteral("RozpDiscID")) : 0;
    // Judged before the change: moving the last competitor away leaves the heats behind.
    const QList<int> rozlosovane = rozlosovaneUdalosti({puvodni, CisloUdalosti(p.udalostText)});
    // The result message is shown whether or not the save succeeded. On failure, focus goes to the
    // field that uloz named.
    const EvidencePrihlasek::Ulozeni v = m_evidence->uloz(Rezim, p);
    Zpravy::ukaz(v.vysledek);
    if (!v.ulozeno) {
        if (QWidget* w = pole(v.pole))
            w->setFocus();
        return false;
    }
    // The draw warning comes only after a successful save. For example, moving an entry from event
    // 3 to event 5 while event 3 is drawn yields {3}.
    if (!rozlosovane.isEmpty())
        Zpravy::zprava(StavLosovani::Upozorneni(rozlosovane));
    return true;
}

bool TPrihlasky::OdstranZaznam() {
    // The event is read before TEditor::OdstranZaznam, while the current row is still the entry
    // being deleted.
    const QList<int> rozlosovane =
        rozlosovaneUdalosti({m_evidence->qPrihlasky()->cislo(QStringLiteral("RozpDiscID"))});
    if (!TEditor::OdstranZaznam())
        return false;
    if (!rozlosovane.isEmpty())
        Zpravy::zprava(StavLosovani::Upozorneni(rozlosovane));
    return true;
}

// Of the events, those whose heats do not follow their entries by themselves, ascending.
QList<int> TPrihlasky::rozlosovaneUdalosti(QList<int> udalosti) const {
    // Sorting lets unique remove duplicates. For example, {5, 0, 5} becomes {0, 5}; 0 is then
    // skipped, so only event 5 is checked.
    std::sort(udalosti.begin(), udalosti.end());
    udalosti.erase(std::unique(udalosti.begin(), udalosti.end()), udalosti.end());
    QList<int> rozlosovane;
    // std::as_const keeps the range-for from detaching the Qt list.
    for (int u : std::as_const(udalosti))
        if (u > 0 && StavLosovani::JeRozlosovana(m_data.cestaZavodu(), u))
            rozlosovane.append(u);
    return rozlosovane;
}

// The row number is ignored. After adding, the highest ID in Prihlasky is taken as the new entry;
// after editing, the current row's ID is used.
void TPrihlasky::Preumisti(bool pridano, int radek) {
    Q_UNUSED(radek);
    // After an edit the list stays on the edited entry wherever the sort order moved it.
    if (pridano)
        poZmeneRadku(NejvyssiID(m_data.cestaZavodu(), QStringLiteral("Prihlasky")));
    else
        poZmeneRadku(m_evidence->qPrihlasky()->cislo(QStringLiteral("ID")));
}

void TPrihlasky::bKontrolaClick() {
    Zpravy::zprava(QStringLiteral("Tato funkce není prozatím k dispozici."));
}

void TPrihlasky::ceKlubButtonClick() {
    // Does nothing while pBottom is disabled, the same condition nastavUkladani uses for the save
    // buttons.
    if (!pBottom->isEnabled())
        return;
    chranene([this] {
        // The dialog opens on the current club. Only an accepted choice with an ID above 0
        // replaces the club, shown as "Zkratka - Nazev".
        TVyberKlubu vyber(m_data, this);
        vyber.nastavID(ceKlub->property("tag").toInt());
        if (vyber.exec() == QDialog::Accepted && vyber.ID() > 0)
            nastavKlub(vyber.ID(), vyber.text(QStringLiteral("Zkratka")) + QStringLiteral(" - ") +
                                       vyber.text(QStringLiteral("Nazev")));
    });
    ceKlub->setFocus();
}

void TPrihlasky::bNovyKlubClick() {
    // ceKlub is not changed here, whatever zalozKlub creates; focus simply returns to the club
    // box.
    chranene([this] { TKlubyDetail::zalozKlub(m_data, this); });
    ceKlub->setFocus();
}

// F4, Alt+Down or a blank before anything is typed open the club's pick dialog, so that the
// keyboard alone will do.
bool TPrihlasky::eventFilter(QObject* o, QEvent* e) {
    if (o == ceKlub && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Counts as "nothing typed" when the box is empty, the cursor is at the start, or all of
        // the text is selected. For example, "AB" with the cursor at 0 lets Space open the dialog
        // instead of inserting a blank.
        const bool nicNapsano = ceKlub->text().isEmpty() || ceKlub->cursorPosition() == 0 ||
                                ceKlub->selectedText() == ceKlub->text();
        if (k->key() == Qt::Key_F4 || (k->key() == Qt::Key_Space && nicNapsano) ||
            (k->key() == Qt::Key_Down && k->modifiers() & Qt::AltModifier)) {
            ceKlubButtonClick();
            // Returning true consumes the key, so the box never receives it.
            return true;
        }
    }
    if (o == cbDisciplina && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, cbDisciplina->lineEdit(), &QLineEdit::selectAll);
    // Every other event passes on to TEditor's filter.
    return TEditor::eventFilter(o, e);
}
