/*
 * Edits the swimmers of the register: a grid over the query of SeznamPlavcu, narrowed by a club
 * box and an "inactive too" check box, above a panel with one swimmer's fields. The constructor
 * builds the panel, the grid's columns, sorting, search, filter row and extra buttons, and calls
 * spust() last. The TEditor hooks fill the panel from the current row (ZobrazZaznam), gather it
 * into a Plavec for UlozPlavce (UlozZaznam) and then bring the list to the stored swimmer
 * (Preumisti, through m_ulozeny). Filter changes try to keep the same swimmer by ID; the extra
 * buttons act on the current row or the listed club.
 */
#include "register/okna/TPlavci.h"

#include "entries/VyskytyPlavcu.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "register/RepozitarPlavcu.h"
#include "register/SeznamPlavcu.h"
#include "register/UlozeniPlavce.h"
#include "register/VolbyRegistru.h"
#include "register/okna/TVyberPlavce.h"
#include "reports/TQRRegistrPlavcu.h"
#include "reports/TQRVysledkyPlavce.h"
#include "reports/okna/PrikazySestav.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Editace.h"
#include "store/Hodiny.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Maximum length of the surname and first-name boxes.
constexpr int DelkaJmena = 50;
// The gender box's items in order: unknown, man, woman.
const Pohlavi PohlaviVolby[] = {Pohlavi::Neurceno, Pohlavi::Muz, Pohlavi::Zena};
} // namespace

TPlavci::TPlavci(TData& data, QWidget* parent) : TEditor(parent), m_data(data) {
    setObjectName(QStringLiteral("TPlavci"));
    setWindowTitle(QStringLiteral("Plavci"));
    setMinimumSize(760, 480);
    mrizka->setObjectName(QStringLiteral("dbgPlavci"));

    vytvorPanel();

    // The grid model and the editor share this query; the filters below narrow it through m_plavci
    // rather than through the model.
    m_plavci = new SeznamPlavcu(m_data.cestaObecne(), this);
    auto* model = new DotazModel(m_plavci->qPlavci(), this);
    // Pairs of query field (plain ASCII, hence fromLatin1) and column caption, in display order.
    const QList<QPair<const char*, QString>> sloupce = {
        {"Prijmeni", QStringLiteral("Příjmení")}, {"Jmeno", QStringLiteral("Jméno")},
        {"Narozeni", QStringLiteral("Narozen")},  {"PohlaviText", QStringLiteral("Pohlaví")},
        {"Zkratka", QStringLiteral("Klub")},      {"RegCislo", QStringLiteral("Reg. číslo")},
        {"Narodnost", QStringLiteral("Stát")},    {"NeaktivniText", QStringLiteral("Neaktivní")},
        {"Poznamka", QStringLiteral("Poznámka")},
    };
    for (const auto& [pole, titulek] : sloupce)
        model->pridejSloupec(QString::fromLatin1(pole), titulek);
    nastavSeznam(m_plavci->qPlavci(), model);
    nastavTabulku(m_data.cestaObecne(), QStringLiteral("Plavci"));
    // The calculated columns sort by what they show.
    povolRazeni({{QStringLiteral("Narozeni"), QStringLiteral("Rocnik")},
                 {QStringLiteral("PohlaviText"), QStringLiteral("Pohlavi")},
                 {QStringLiteral("NeaktivniText"), QStringLiteral("Neaktivni")}});
    // The search looks only in surname, first name and registration number.
    pridejHledani(
        {QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"), QStringLiteral("RegCislo")});

    // The club filter above the search box.
    auto* filtr = new QHBoxLayout;
    cbKlub = new QComboBox(this);
    cbKlub->setObjectName(QStringLiteral("cbKlub"));
    cbKlub->setMinimumContentsLength(30);
    // Item data 0 stands for every club; filtrZmenen and bTiskClick pass the current data on as
    // the club ID, so 0 reaches SeznamPlavcu and the register report as "all clubs".
    cbKlub->addItem(QStringLiteral("(všechny kluby)"), 0);
    Okna::chranene([this] {
        for (const Volba& v : VolbyRegistru::kluby(m_data.cestaObecne()))
            cbKlub->addItem(v.text, v.id);
    });
    auto* lKlub = new QLabel(QStringLiteral("Klu&b :"), this);
    lKlub->setBuddy(cbKlub);
    cbNeaktivni = new QCheckBox(QStringLiteral("Zobrazit i ne&aktivní"), this);
    cbNeaktivni->setObjectName(QStringLiteral("cbNeaktivni"));
    filtr->addWidget(lKlub);
    filtr->addWidget(cbKlub);
    filtr->addSpacing(12);
    filtr->addWidget(cbNeaktivni);
    filtr->addStretch(1);
    m_hlavni->insertLayout(0, filtr);
    // Both filters go through filtrZmenen, which tries to keep the current swimmer selected by ID.
    connect(cbKlub, &QComboBox::currentIndexChanged, this,
            [this] { Okna::chranene([this] { filtrZmenen(); }); });
    connect(cbNeaktivni, &QCheckBox::toggled, this,
            [this] { Okna::chranene([this] { filtrZmenen(); }); });

    bNeaktivni = Okna::tlacitko(this, "bNeaktivni", QStringLiteral("Neak&tivní"));
    bSloucit = Okna::tlacitko(this, "bSloucit", QStringLiteral("Slou&čit…"));
    bVysledky = Okna::tlacitko(this, "bVysledky", QStringLiteral("&Výsledky"));
    bTisk = Okna::tlacitko(this, "bTisk", QStringLiteral("T&isk"));
    pridejTlacitko(bNeaktivni, true);
    pridejTlacitko(bSloucit, true);
    pridejTlacitko(bVysledky, true);
    pridejTlacitko(bTisk, false);
    // A swimmer's results are those of the open meet.
    bVysledky->setVisible(m_data.zavodOtevren());
    connect(bNeaktivni, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TPlavci::bNeaktivniClick));
    connect(bSloucit, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TPlavci::bSloucitClick));
    connect(bVysledky, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TPlavci::bVysledkyClick));
    connect(bTisk, &QPushButton::clicked, this, Okna::chranenySlot(this, &TPlavci::bTiskClick));

    spust();
}

void TPlavci::vytvorPanel() {
    QWidget* panel = obsahPanelu();
    // The swimmer's own club, separate from the filter box cbKlub: it has no "all clubs" item, so
    // index 0 here is the first real club.
    cbKlubPlavce = new QComboBox(panel);
    cbKlubPlavce->setObjectName(QStringLiteral("cbKlubPlavce"));
    Okna::chranene([this] {
        for (const Volba& v : VolbyRegistru::kluby(m_data.cestaObecne()))
            cbKlubPlavce->addItem(v.text, v.id);
    });
    ePrijmeni = new QLineEdit(panel);
    ePrijmeni->setObjectName(QStringLiteral("ePrijmeni"));
    ePrijmeni->setMaxLength(DelkaJmena);
    eJmeno = new QLineEdit(panel);
    eJmeno->setObjectName(QStringLiteral("eJmeno"));
    eJmeno->setMaxLength(DelkaJmena);
    eNarozeni = new QLineEdit(panel);
    eNarozeni->setObjectName(QStringLiteral("eNarozeni"));
    // Twelve characters hold a full date such as "17.09.2002" (ten) or a bare year.
    eNarozeni->setMaxLength(12);
    eNarozeni->setPlaceholderText(QStringLiteral("17.09.2002 nebo 2002"));
    cbPohlavi = new QComboBox(panel);
    cbPohlavi->setObjectName(QStringLiteral("cbPohlavi"));
    // Items are added in PohlaviVolby order, so a box index is an index into PohlaviVolby;
    // ZobrazZaznam and UlozZaznam convert through that.
    for (const Pohlavi p : PohlaviVolby)
        cbPohlavi->addItem(p == Pohlavi::Neurceno ? QStringLiteral("(nezadáno)") : TextPohlavi(p));
    eRegCislo = new QLineEdit(panel);
    eRegCislo->setObjectName(QStringLiteral("eRegCislo"));
    eRegCislo->setMaxLength(20);
    eNarodnost = new QLineEdit(panel);
    eNarodnost->setObjectName(QStringLiteral("eNarodnost"));
    eNarodnost->setMaxLength(3);
    // Wide enough for a three-letter code: four W's plus 16 pixels for the frame.
    eNarodnost->setMaximumWidth(
        eNarodnost->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 16);
    ePoznamka = new QLineEdit(panel);
    ePoznamka->setObjectName(QStringLiteral("ePoznamka"));
    ePoznamka->setMaxLength(150);

    // Four columns: labels in 0 and 2, boxes in 1 and 3 (both stretch); the club and the note span
    // columns 1 to 3.
    auto* mrizkaPanelu = new QGridLayout(panel);
    mrizkaPanelu->setContentsMargins(0, 0, 0, 0);
    const auto popisek = [panel](const QString& text, QWidget* box) {
        auto* l = new QLabel(text, panel);
        l->setBuddy(box);
        return l;
    };
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Klub :"), cbKlubPlavce), 0, 0);
    mrizkaPanelu->addWidget(cbKlubPlavce, 0, 1, 1, 3);
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Příjmení :"), ePrijmeni), 1, 0);
    mrizkaPanelu->addWidget(ePrijmeni, 1, 1);
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Jméno :"), eJmeno), 1, 2);
    mrizkaPanelu->addWidget(eJmeno, 1, 3);
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Narozen(a) :"), eNarozeni), 2, 0);
    mrizkaPanelu->addWidget(eNarozeni, 2, 1);
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Pohlaví :"), cbPohlavi), 2, 2);
    mrizkaPanelu->addWidget(cbPohlavi, 2, 3);
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Reg. číslo :"), eRegCislo), 3, 0);
    mrizkaPanelu->addWidget(eRegCislo, 3, 1);
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Stát :"), eNarodnost), 3, 2);
    mrizkaPanelu->addWidget(eNarodnost, 3, 3, Qt::AlignLeft);
    mrizkaPanelu->addWidget(popisek(QStringLiteral("Poznámka :"), ePoznamka), 4, 0);
    mrizkaPanelu->addWidget(ePoznamka, 4, 1, 1, 3);
    mrizkaPanelu->setColumnStretch(1, 1);
    mrizkaPanelu->setColumnStretch(3, 1);
}

QWidget* TPlavci::prvniPolePanelu() const {
    return cbKlubPlavce;
}

// For the next record the surname is offered, as PripravDalsi empties only the person's boxes and
// the club stays chosen.
QWidget* TPlavci::poleProDalsi() const {
    return ePrijmeni;
}

// An ID missing from the box falls back to item 0, every club; e.g. a removed club lists all
// swimmers. Changing the index emits currentIndexChanged, so filtrZmenen runs unless signals are
// blocked, as Preumisti does.
void TPlavci::nastavKlub(int klubId) {
    const int i = cbKlub->findData(klubId);
    cbKlub->setCurrentIndex(i >= 0 ? i : 0);
}

void TPlavci::filtrZmenen() {
    // The current swimmer's ID is read before the filter changes the query; 0 on an empty list.
    const int id = m_seznam->prazdny() ? 0 : m_seznam->cislo(QStringLiteral("ID"));
    m_plavci->nastavKlub(cbKlub->currentData().toInt());
    m_plavci->nastavNeaktivni(cbNeaktivni->isChecked());
    znovuNaId(id);
    NastavTlacitka();
    // Nothing left to show: the person's boxes are cleared, while club, gender and nation keep
    // their last values.
    if (m_seznam->prazdny())
        vyprazdniOsobu();
}

void TPlavci::nastavKlubPlavce(int klubId, const QString& zkratka) {
    // klubId 0 (no club) matches no item and leaves i at -1, so the box shows no club.
    int i = cbKlubPlavce->findData(klubId);
    // A club removed from the register still shows as the swimmer's.
    if (i < 0 && klubId > 0) {
        // The added item stays in the box for later rows too.
        cbKlubPlavce->addItem(zkratka, klubId);
        i = cbKlubPlavce->count() - 1;
    }
    cbKlubPlavce->setCurrentIndex(i);
}

void TPlavci::ZobrazZaznam() {
    const Dotaz& q = *m_seznam;
    nastavKlubPlavce(q.cislo(QStringLiteral("KlubID")), q.text(QStringLiteral("Zkratka")));
    ePrijmeni->setText(q.text(QStringLiteral("Prijmeni")));
    eJmeno->setText(q.text(QStringLiteral("Jmeno")));
    eNarozeni->setText(q.text(QStringLiteral("Narozeni")));
    const Pohlavi pohlavi = PohlaviZKodu(q.text(QStringLiteral("Pohlavi")));
    // The code's position in PohlaviVolby is the box index, e.g. Pohlavi::Zena gives 2.
    cbPohlavi->setCurrentIndex(
        int(std::find(std::begin(PohlaviVolby), std::end(PohlaviVolby), pohlavi) -
            std::begin(PohlaviVolby)));
    eRegCislo->setText(q.text(QStringLiteral("RegCislo")));
    eNarodnost->setText(q.text(QStringLiteral("Narodnost")));
    ePoznamka->setText(q.text(QStringLiteral("Poznamka")));
}

void TPlavci::ZmenaRadku() {
    TEditor::ZmenaRadku();
    // The button offers the opposite state: on an inactive row it reads "Aktivní", on an active
    // one "Neaktivní".
    bNeaktivni->setText(m_seznam->logicka(QStringLiteral("Neaktivni"))
                            ? QStringLiteral("Ak&tivní")
                            : QStringLiteral("Neak&tivní"));
}

void TPlavci::NastavEditaci(bool zapnout) {
    TEditor::NastavEditaci(zapnout);
    // The filters are disabled while a record is edited, so the list cannot be re-filtered under
    // the edited row.
    cbKlub->setEnabled(!zapnout);
    cbNeaktivni->setEnabled(!zapnout);
}

void TPlavci::vyprazdniOsobu() {
    ePrijmeni->clear();
    eJmeno->clear();
    eNarozeni->clear();
    eRegCislo->clear();
    ePoznamka->clear();
}

void TPlavci::Pridat() {
    TEditor::Pridat();
    // A new swimmer of the listed club (or of the current swimmer's), of the meet's nation.
    if (const int klub = cbKlub->currentData().toInt(); klub > 0)
        nastavKlubPlavce(klub, cbKlub->currentText());
    vyprazdniOsobu();
    // Index 0 is Pohlavi::Neurceno, shown as "(nezadáno)".
    cbPohlavi->setCurrentIndex(0);
    eNarodnost->setText(m_data.zavodOtevren() && !m_data.zavod().stat.isEmpty()
                            ? m_data.zavod().stat
                            : QStringLiteral("CZE"));
}

void TPlavci::PripravDalsi() {
    vyprazdniOsobu();
}

bool TPlavci::UlozZaznam() {
    Plavec p;
    // A new swimmer goes with ID 0; an edited one keeps the row's ID.
    p.id = Rezim == Editace::Opravovani ? idRadku() : 0;
    p.klubId = cbKlubPlavce->currentData().toInt();
    p.prijmeni = ePrijmeni->text();
    p.jmeno = eJmeno->text();
    // The box takes a date or a bare year (see its placeholder); CtiNarozeni gets the current year
    // along with the text, and both its date and year go into the record.
    const Narozeni narozeni = CtiNarozeni(eNarozeni->text(), Hodiny::dnes().year());
    p.datumNarozeni = narozeni.datum;
    p.rocnik = narozeni.rok;
    const int pohlavi = cbPohlavi->currentIndex();
    // An index outside PohlaviVolby, such as -1 for no selection, stores Neurceno.
    p.pohlavi = pohlavi >= 0 && pohlavi < int(std::size(PohlaviVolby)) ? PohlaviVolby[pohlavi]
                                                                       : Pohlavi::Neurceno;
    p.regCislo = eRegCislo->text();
    p.narodnost = eNarodnost->text();
    p.poznamka = ePoznamka->text();
    // The panel has no inactivity box, so an edit keeps the row's flag; a new swimmer keeps
    // Plavec's default.
    if (Rezim == Editace::Opravovani)
        p.neaktivni = m_seznam->logicka(QStringLiteral("Neaktivni"));
    // UlozPlavce reports the outcome, the field it objects to and the stored ID.
    const UlozeniPlavce u = UlozPlavce(m_data.cestaObecne(), Rezim, p);
    Zpravy::ukaz(u.vysledek);
    QWidget* pole = nullptr;
    // Focus moves to the box of the field UlozPlavce named; Zadne leaves it where it is.
    switch (u.pole) {
    case PolePlavce::Klub:
        pole = cbKlubPlavce;
        break;
    case PolePlavce::Prijmeni:
        pole = ePrijmeni;
        break;
    case PolePlavce::Jmeno:
        pole = eJmeno;
        break;
    case PolePlavce::Narozeni:
        pole = eNarozeni;
        break;
    case PolePlavce::Pohlavi:
        pole = cbPohlavi;
        break;
    case PolePlavce::RegCislo:
        pole = eRegCislo;
        break;
    case PolePlavce::Narodnost:
        pole = eNarodnost;
        break;
    case PolePlavce::Zadne:
        break;
    }
    if (pole)
        pole->setFocus();
    if (u.ulozeno()) {
        // Preumisti selects the row with this ID.
        m_ulozeny = u.id;
        // The box shows the birth as it is stored.
        eNarozeni->setText(TextNarozeni(narozeni.datum, narozeni.rok));
    }
    return u.ulozeno();
}

// Both arguments are unused; the list goes to m_ulozeny whether the swimmer was added or edited.
void TPlavci::Preumisti(bool, int) {
    // A swimmer saved into another club than the one listed is shown among that club's.
    const int klub = cbKlubPlavce->currentData().toInt();
    // Only a specific club filter can hide the saved swimmer; with 0 (every club) the filter stays
    // as it is.
    if (cbKlub->currentData().toInt() != 0 && cbKlub->currentData().toInt() != klub) {
        // Signals are blocked so nastavKlub does not start filtrZmenen; the query's club is
        // switched here directly instead.
        const QSignalBlocker ticho(cbKlub);
        nastavKlub(klub);
        // The box is read back rather than using klub: if the saved club is missing from the
        // filter box, nastavKlub fell back to item 0, e.g. filter 5 and saved club 7 not listed
        // gives every club.
        m_plavci->nastavKlub(cbKlub->currentData().toInt());
    }
    znovuNaId(m_ulozeny);
}

bool TPlavci::OdstranZaznam() {
    // Nothing is removed unless the user confirms; the return value is what Zpravy::ukaz makes of
    // OdstranPlavce's result.
    if (!Zpravy::otazka(QStringLiteral("Opravdu chcete odstranit vybraného plavce z registru?")))
        return false;
    return Zpravy::ukaz(OdstranPlavce(m_data, idRadku()));
}

void TPlavci::bNeaktivniClick() {
    if (m_seznam->prazdny())
        return;
    // Row and ID are taken before the change, as the list is repositioned afterwards by one of
    // them.
    const int id = idRadku();
    const int radek = m_seznam->radek();
    // The new state is the opposite of the row's.
    const bool neaktivni = !m_seznam->logicka(QStringLiteral("Neaktivni"));
    if (!Zpravy::ukaz(NastavNeaktivniPlavce(m_data.cestaObecne(), id, neaktivni)))
        return;
    // An inactive swimmer leaves a list that hides them; the next one takes the row.
    if (neaktivni && !cbNeaktivni->isChecked())
        znovuNaRadek(radek);
    else
        znovuNaId(id);
    NastavTlacitka();
    mrizka->setFocus();
}

void TPlavci::bSloucitClick() {
    if (m_seznam->prazdny())
        return;
    RepozitarPlavcu plavci(m_data.cestaObecne());
    // The current swimmer goes to SlucPlavce first and the picked record second; afterwards the
    // list returns to the current swimmer's ID.
    const std::optional<Plavec> zustava = plavci.podleId(idRadku());
    if (!zustava)
        return;
    TVyberPlavce vyber(m_data, this);
    vyber.setWindowTitle(QStringLiteral("Sloučit s plavcem"));
    vyber.nastavNadpis(
        QStringLiteral("Vyberte jiný záznam plavce %1 %2. Jeho přihlášky přejdou na vybraného "
                       "plavce a záznam z registru zmizí.")
            .arg(zustava->prijmeni, zustava->jmeno));
    // The likely other record: the same names and year, in any club.
    for (const Plavec& p : plavci.podleJmena(zustava->prijmeni, zustava->jmeno, zustava->rocnik))
        if (p.id != zustava->id && vyber.nastavID(p.id))
            break;
    if (vyber.exec() != QDialog::Accepted)
        return;
    const std::optional<Plavec> odchazi = plavci.podleId(vyber.ID());
    if (!odchazi)
        return;
    // The confirmation, showing both records with their clubs' abbreviations, is asked only when
    // two different records were picked.
    if (odchazi->id != zustava->id &&
        !Zpravy::otazka(OtazkaSlouceni(*zustava, m_seznam->text(QStringLiteral("Zkratka")),
                                       *odchazi, vyber.text(QStringLiteral("Zkratka")))))
        return;
    if (!Zpravy::ukaz(SlucPlavce(m_data, zustava->id, odchazi->id)))
        return;
    znovuNaId(zustava->id);
    NastavTlacitka();
}

void TPlavci::bVysledkyClick() {
    // The button is hidden without an open meet, but the slot is public and checks again.
    if (m_seznam->prazdny() || !m_data.zavodOtevren())
        return;
    TQRVysledkyPlavce sestava = TQRVysledkyPlavce::plavce(m_data, idRadku());
    NahledSestavy(m_data, sestava, this);
}

void TPlavci::bTiskClick() {
    // The register report follows the filters: the listed club (0 for every club) and whether
    // inactive swimmers are shown.
    TQRRegistrPlavcu sestava(m_data, cbKlub->currentData().toInt(), cbNeaktivni->isChecked());
    NahledSestavy(m_data, sestava, this);
}
