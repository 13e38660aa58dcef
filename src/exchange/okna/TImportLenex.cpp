/*
 * Shows a preview of a Lenex entry import held by an ImportPrihlasek and lets the user settle what
 * the file leaves open before anything is stored. ImportujPrihlaskyLenex picks and loads the file,
 * stops with a warning when nothing can be imported, and otherwise runs the TImportLenex dialog
 * modally over the same import object. Each choice in the dialog is handed to m_import: the event
 * for an ambiguous entry, a club mapping or abbreviation, swimmer updates, sessions or late
 * entries. The affected tables and the preview are then rebuilt from m_import.nahled(). Saving
 * calls uloz and closes the dialog only on success.
 */
#include "exchange/okna/TImportLenex.h"

#include "exchange/ImportPrihlasek.h"
#include "exchange/ObsahLenexu.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "okna/VstupniFiltry.h"
#include "programme/CastZavodu.h"
#include "store/Casy.h"
#include "store/Databaze.h"
#include "store/Seznamy.h"
#include "store/Zpravy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Columns of the preview tree; PocetSloupcu is their count and sizes both the tree and the
// colouring loops.
enum Sloupec { SKdo, SRocnik, SDisciplina, SCas, SZarazeni, PocetSloupcu };

// Describes where a file club goes: to a register club found by abbreviation, by name or by the
// user's choice, or to a new club, which falls out of the switch to the last line.
QString TextKlubu(const KlubPrirazeni& k) {
    switch (k.zpusob) {
    case KlubPrirazeni::Zpusob::Zkratkou:
        return QStringLiteral("%1 – %2 (podle zkratky)").arg(k.zkratka, k.nazev);
    case KlubPrirazeni::Zpusob::Nazvem:
        return QStringLiteral("%1 – %2 (podle názvu)").arg(k.zkratka, k.nazev);
    case KlubPrirazeni::Zpusob::Volbou:
        return QStringLiteral("%1 – %2 (podle volby)").arg(k.zkratka, k.nazev);
    case KlubPrirazeni::Zpusob::Novy:
        break;
    }
    return QStringLiteral("nový klub %1 – %2").arg(k.zkratka, k.nazev);
}

QString TextPlavce(const PolozkaImportu& p) {
    // A relay entry without a given name or year is shown by its team name, or as just "štafeta"
    // when that is empty too. Otherwise the names are shown, with a relay prefix when it is a
    // relay.
    if (p.jeStafeta() && p.jmeno.isEmpty() && p.rocnik.isEmpty())
        return p.prijmeni.isEmpty() ? QStringLiteral("štafeta")
                                    : QStringLiteral("štafeta %1").arg(p.prijmeni);
    const QString jmena = TextJmen(p.prijmeni, p.jmeno, p.rocnik);
    return p.jeStafeta() ? QStringLiteral("štafeta: ") + jmena : jmena;
}

enum SloupecKlubu { KNazev, KKod, KZkratka, KUlozitPod, PocetSloupcuKlubu };

enum SloupecPlavcu { PJmeno, PNarozeni, PKlub, PRegistr, PAktualizovat, PocetSloupcuPlavcu };

QString TextShody(const SportovecImportu& s) {
    // A swimmer that will not be stored shows the reason from vynechano before any match is
    // considered. Novy and Opakovany both read as new, and Rozdilny lists the differing fields.
    if (!s.ulozi())
        return QStringLiteral("neuloží se: ") + s.vynechano;
    switch (s.shoda) {
    case ShodaSportovce::Novy:
    case ShodaSportovce::Opakovany:
        return QStringLiteral("nový plavec");
    case ShodaSportovce::Stejny:
        return QStringLiteral("v registru");
    case ShodaSportovce::Rozdilny:
        break;
    }
    return QStringLiteral("v registru, liší se: ") + s.rozdily.join(QStringLiteral(", "));
}

// The file's own club code and short name, as far as it gives them.
QString KodKlubu(const KlubImportu& k) {
    QStringList casti;
    if (!k.kod.isEmpty())
        casti.append(QStringLiteral("kód %1").arg(k.kod));
    if (!k.zkratkaSouboru.isEmpty())
        casti.append(QStringLiteral("krátký název %1").arg(k.zkratkaSouboru));
    // With neither value present, the cell shows a dash instead of staying empty.
    return casti.isEmpty() ? QStringLiteral("–") : casti.join(QStringLiteral(", "));
}

// Returns the first club whose assignment key matches, or null when none does. Several file clubs
// may share a key, and only the first of them is returned.
const KlubImportu* KlubSKlicem(const NahledImportu& n, const QString& klic) {
    for (const KlubImportu& k : n.kluby)
        if (k.prirazeni.klic == klic)
            return &k;
    return nullptr;
}

} // namespace

TImportLenex::TImportLenex(ImportPrihlasek& import, QWidget* parent)
    : QDialog(parent), m_import(import) {
    setObjectName(QStringLiteral("TImportLenex"));
    setWindowTitle(QStringLiteral("Import přihlášek (Lenex)"));
    setMinimumSize(900, 660);

    lSoubor = new QLabel(this);
    lSoubor->setObjectName(QStringLiteral("lSoubor"));
    // The label names the file, the archive entry read from it when there was one, and the meet
    // name from the file. Each part is left out when it is empty.
    lSoubor->setText(QStringLiteral("Soubor %1%2%3")
                         .arg(JmenoVeZprave(import.cesta()),
                              import.polozkaArchivu().isEmpty()
                                  ? QString()
                                  : QStringLiteral(" (načten „%1“)").arg(import.polozkaArchivu()),
                              import.soubor().nazevZavodu.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" – ") + import.soubor().nazevZavodu));
    lSouhrn = new QLabel(this);
    lSouhrn->setObjectName(QStringLiteral("lSouhrn"));
    lSouhrn->setWordWrap(true);
    cbJenNeulozene = new QCheckBox(QStringLiteral("&Jen přihlášky, které se neuloží"), this);
    cbJenNeulozene->setObjectName(QStringLiteral("cbJenNeulozene"));
    // Only the preview depends on this filter, so nothing else is rebuilt.
    connect(cbJenNeulozene, &QCheckBox::toggled, this, &TImportLenex::zobrazNahled);
    cbPozdni = new QCheckBox(
        QStringLiteral("Uložit i do &rozlosovaných disciplín (jako pozdní přihlášky, stejně "
                       "jako při zadání v okně přihlášek)"),
        this);
    cbPozdni->setObjectName(QStringLiteral("cbPozdni"));
    cbPozdni->setChecked(import.pozdniPrihlasky());
    // Allowing late entries changes which entries will be stored, so both the club rows and the
    // preview are redrawn after the import is told.
    connect(cbPozdni, &QCheckBox::toggled, this, [this](bool ano) {
        m_import.nastavPozdniPrihlasky(ano);
        zobrazKluby();
        zobrazNahled();
    });

    tvNahled = new QTreeWidget(this);
    tvNahled->setObjectName(QStringLiteral("tvNahled"));
    tvNahled->setColumnCount(PocetSloupcu);
    tvNahled->setHeaderLabels({QStringLiteral("Klub / plavec"), QStringLiteral("Ročník"),
                               QStringLiteral("Disciplína v souboru"), QStringLiteral("Čas"),
                               QStringLiteral("Zařazení v rozpisu")});
    tvNahled->setAlternatingRowColors(true);
    tvNahled->setMinimumHeight(260);
    tvNahled->setUniformRowHeights(true);
    tvNahled->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Widths for the first four columns; the last column takes the remaining width.
    const int sirky[] = {260, 70, 190, 70};
    for (int i = 0; i < 4; ++i)
        tvNahled->header()->resizeSection(i, sirky[i]);

    gbVolby = new QGroupBox(
        QStringLiteral(" Přihlášky, které se hodí do více disciplín rozpisu – vyberte: "), this);
    gbVolby->setObjectName(QStringLiteral("gbVolby"));
    // Three columns: the file event, the entry count, and a combo box cell filled in naplnVolby.
    tblVolby = new QTableWidget(0, 3, gbVolby);
    tblVolby->setObjectName(QStringLiteral("tblVolby"));
    tblVolby->setHorizontalHeaderLabels({QStringLiteral("Disciplína v souboru"),
                                         QStringLiteral("Přihlášek"),
                                         QStringLiteral("Zařadit do")});
    tblVolby->verticalHeader()->hide();
    tblVolby->setSelectionMode(QAbstractItemView::NoSelection);
    tblVolby->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblVolby->horizontalHeader()->resizeSection(0, 220);
    tblVolby->horizontalHeader()->resizeSection(1, 70);
    tblVolby->horizontalHeader()->setStretchLastSection(true);
    auto* volby = new QVBoxLayout(gbVolby);
    volby->addWidget(tblVolby);

    gbKluby = new QGroupBox(
        QStringLiteral(" Kluby, které v registru nejsou – založí se se zkratkou, nebo "
                       "přihlášky uložte pod klub registru: "),
        this);
    gbKluby->setObjectName(QStringLiteral("gbKluby"));
    tblKluby = new QTableWidget(0, PocetSloupcuKlubu, gbKluby);
    tblKluby->setObjectName(QStringLiteral("tblKluby"));
    tblKluby->setHorizontalHeaderLabels({QStringLiteral("Klub v souboru"),
                                         QStringLiteral("V souboru"), QStringLiteral("Zkratka"),
                                         QStringLiteral("Uložit pod")});
    tblKluby->verticalHeader()->hide();
    tblKluby->setSelectionMode(QAbstractItemView::NoSelection);
    tblKluby->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblKluby->horizontalHeader()->resizeSection(KNazev, 260);
    tblKluby->horizontalHeader()->resizeSection(KKod, 190);
    tblKluby->horizontalHeader()->resizeSection(KZkratka, 110);
    tblKluby->horizontalHeader()->setStretchLastSection(true);
    auto* kluby = new QVBoxLayout(gbKluby);
    kluby->addWidget(tblKluby);

    gbCasti = new QGroupBox(QStringLiteral(" Části závodu v souboru: "), this);
    gbCasti->setObjectName(QStringLiteral("gbCasti"));
    tvCasti = new QTreeWidget(gbCasti);
    tvCasti->setObjectName(QStringLiteral("tvCasti"));
    tvCasti->setHeaderHidden(true);
    tvCasti->setMaximumHeight(150);
    cbPrevzitCasti =
        new QCheckBox(QStringLiteral("Převzít &části závodu ze souboru (datum, začátek, "
                                     "rozcvička, název; disciplíny s přihláškami do svých částí)"),
                      gbCasti);
    cbPrevzitCasti->setObjectName(QStringLiteral("cbPrevzitCasti"));
    connect(cbPrevzitCasti, &QCheckBox::toggled, this, [this](bool ano) {
        m_import.nastavPrevzetiCasti(ano);
        zobrazNahled();
    });
    auto* casti = new QVBoxLayout(gbCasti);
    casti->addWidget(tvCasti);
    casti->addWidget(cbPrevzitCasti);

    gbPlavci = new QGroupBox(
        QStringLiteral(" Plavci ze souboru v registru plavců – noví se přidají, změny u "
                       "nalezených se uloží jen zaškrtnuté: "),
        this);
    gbPlavci->setObjectName(QStringLiteral("gbPlavci"));
    tblPlavci = new QTableWidget(0, PocetSloupcuPlavcu, gbPlavci);
    tblPlavci->setObjectName(QStringLiteral("tblPlavci"));
    tblPlavci->setHorizontalHeaderLabels(
        {QStringLiteral("Plavec"), QStringLiteral("Narození"), QStringLiteral("Klub v souboru"),
         QStringLiteral("Registr plavců"), QStringLiteral("Převzít změny")});
    tblPlavci->verticalHeader()->hide();
    tblPlavci->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPlavci->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPlavci->horizontalHeader()->resizeSection(PJmeno, 220);
    tblPlavci->horizontalHeader()->resizeSection(PNarozeni, 90);
    tblPlavci->horizontalHeader()->resizeSection(PKlub, 170);
    tblPlavci->horizontalHeader()->resizeSection(PRegistr, 300);
    tblPlavci->horizontalHeader()->setStretchLastSection(true);
    tblPlavci->setMaximumHeight(180);
    // Only the check column of a row that got a checkbox reacts; other item changes are ignored or
    // blocked while filling. The swimmer key sits in the UserRole data of that cell.
    connect(tblPlavci, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != PAktualizovat || !(item->flags() & Qt::ItemIsUserCheckable))
            return;
        m_import.aktualizujPlavce(item->data(Qt::UserRole).toString(),
                                  item->checkState() == Qt::Checked);
        zobrazNahled();
    });
    auto* plavci = new QVBoxLayout(gbPlavci);
    plavci->addWidget(tblPlavci);

    gbVarovani = new QGroupBox(QStringLiteral(" Upozornění: "), this);
    gbVarovani->setObjectName(QStringLiteral("gbVarovani"));
    lbVarovani = new QListWidget(gbVarovani);
    lbVarovani->setObjectName(QStringLiteral("lbVarovani"));
    lbVarovani->setWordWrap(true);
    lbVarovani->setMaximumHeight(120);
    // Warnings are taken once from the loaded preview and are not refreshed later; the group is
    // hidden when there are none.
    lbVarovani->addItems(import.nahled().varovani);
    auto* varovani = new QVBoxLayout(gbVarovani);
    varovani->addWidget(lbVarovani);
    gbVarovani->setVisible(lbVarovani->count() > 0);

    // Enter in an abbreviation box ends its editing, it stores nothing.
    bUlozit =
        Okna::tlacitko(this, "bUlozit",
                       import.nahled().jenPlavci ? QStringLiteral("&Uložit plavce do registru")
                                                 : QStringLiteral("&Uložit přihlášky"));
    bZrusit = Okna::tlacitko(this, "bZrusit", QStringLiteral("&Zrušit"));
    connect(bUlozit, &QPushButton::clicked, this, &TImportLenex::bUlozitClick);
    connect(bZrusit, &QPushButton::clicked, this, &QDialog::reject);

    auto* dole = new QWidget(this);
    auto* doleRozlozeni = new QVBoxLayout(dole);
    doleRozlozeni->setContentsMargins(0, 0, 0, 0);
    doleRozlozeni->addWidget(gbVolby);
    doleRozlozeni->addWidget(gbKluby);
    doleRozlozeni->addWidget(gbPlavci);
    doleRozlozeni->addWidget(gbCasti);
    doleRozlozeni->addWidget(gbVarovani);
    // The preview gets four times the stretch of the option groups below it, and neither pane can
    // be collapsed to nothing.
    auto* delic = new QSplitter(Qt::Vertical, this);
    delic->setObjectName(QStringLiteral("spDelic"));
    delic->setChildrenCollapsible(false);
    delic->addWidget(tvNahled);
    delic->addWidget(dole);
    delic->setStretchFactor(0, 4);
    delic->setStretchFactor(1, 1);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(cbJenNeulozene);
    tlacitka->addStretch(1);
    tlacitka->addWidget(bUlozit);
    tlacitka->addWidget(bZrusit);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(lSoubor);
    hlavni->addWidget(lSouhrn);
    hlavni->addWidget(cbPozdni);
    hlavni->addWidget(delic, 1);
    hlavni->addLayout(tlacitka);

    // naplnKluby builds m_noveKluby, which zobrazKluby and zmenaZkratky index by row, so it must
    // run before any club signal can fire. The summary and the tree come last, from the fully set
    // up controls.
    naplnVolby();
    naplnKluby();
    naplnPlavce();
    naplnCasti();
    zobrazNahled();
    Okna::priprav(this, false);
}

void TImportLenex::naplnVolby() {
    const QList<VolbaImportu>& volby = m_import.nahled().volby;
    gbVolby->setVisible(!volby.isEmpty());
    tblVolby->setRowCount(int(volby.size()));
    for (int i = 0; i < volby.size(); ++i) {
        const VolbaImportu& v = volby[i];
        tblVolby->setItem(i, 0, new QTableWidgetItem(v.popis));
        auto* pocet = new QTableWidgetItem(QString::number(v.pocet));
        pocet->setTextAlignment(Qt::AlignCenter);
        tblVolby->setItem(i, 1, pocet);
        // Item data is -1 for the prompt, an event id for each candidate, and 0 for leaving the
        // entry unassigned. The current item is found by v.zvolena, and a value that is not in the
        // list leaves no current item.
        auto* box = new QComboBox(tblVolby);
        box->setObjectName(QStringLiteral("cbVolba%1").arg(i));
        box->addItem(QStringLiteral("– vyberte disciplínu –"), -1);
        for (int j = 0; j < v.udalosti.size(); ++j)
            box->addItem(v.textyUdalosti[j], v.udalosti[j]);
        box->addItem(QStringLiteral("nezařazovat"), 0);
        box->setCurrentIndex(box->findData(v.zvolena));
        const QString klic = v.klic;
        // The handler is connected after the initial selection, so setting it does not call zvol.
        // The key is captured by value rather than as a reference into the preview's list.
        connect(box, &QComboBox::currentIndexChanged, this, [this, box, klic] {
            m_import.zvol(klic, box->currentData().toInt());
            zobrazNahled();
        });
        tblVolby->setCellWidget(i, 2, box);
    }
    // As high as its rows, up to four; the rest scrolls.
    tblVolby->resizeRowsToContents();
    // The height covers the header, both frames and at most four rows. With seven choices, for
    // example, the box shows four rows and scrolls the other three.
    int vyska = tblVolby->horizontalHeader()->sizeHint().height() + 2 * tblVolby->frameWidth();
    for (int i = 0; i < std::min<qsizetype>(volby.size(), 4); ++i)
        vyska += tblVolby->rowHeight(i);
    tblVolby->setFixedHeight(vyska);
}

void TImportLenex::naplnPlavce() {
    const NahledImportu& n = m_import.nahled();
    // Blocking the table keeps the itemChanged handler from firing while the cells are replaced.
    // Otherwise it would call aktualizujPlavce for each checkbox set here.
    const QSignalBlocker blok(tblPlavci);
    gbPlavci->setVisible(!n.sportovci.isEmpty());
    // Existing rows are reused and each cell's item is replaced, so calling this again after a
    // club change is enough to refresh the table.
    tblPlavci->setRowCount(int(n.sportovci.size()));
    for (int i = 0; i < n.sportovci.size(); ++i) {
        const SportovecImportu& s = n.sportovci[i];
        const Plavec& p = s.zeSouboru;
        tblPlavci->setItem(i, PJmeno, new QTableWidgetItem(p.prijmeni + u' ' + p.jmeno));
        tblPlavci->setItem(i, PNarozeni, new QTableWidgetItem(TextNarozeni(p)));
        // value gives an empty club for an index out of range rather than failing.
        tblPlavci->setItem(i, PKlub, new QTableWidgetItem(n.kluby.value(s.klub).nazevSouboru));
        auto* shoda = new QTableWidgetItem(TextShody(s));
        shoda->setToolTip(shoda->text());
        tblPlavci->setItem(i, PRegistr, shoda);
        auto* zmeny = new QTableWidgetItem;
        // Only a stored swimmer that differs from the register gets a checkbox. Other rows have no
        // check state, and the handler ignores them.
        if (s.ulozi() && s.shoda == ShodaSportovce::Rozdilny) {
            zmeny->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            zmeny->setCheckState(s.aktualizovat ? Qt::Checked : Qt::Unchecked);
            zmeny->setData(Qt::UserRole, s.klic());
        } else {
            zmeny->setFlags(Qt::ItemIsEnabled);
        }
        tblPlavci->setItem(i, PAktualizovat, zmeny);
    }
}

void TImportLenex::naplnCasti() {
    const NahledImportu& n = m_import.nahled();
    gbCasti->setVisible(!n.casti.isEmpty());
    // The tree is rebuilt from scratch. Each session lists the file events under it, with times
    // shown in a form such as "9:05".
    tvCasti->clear();
    for (const CastImportu& c : n.casti) {
        QString text = TextCastiSDatem(c.cast);
        if (c.cast.zacatek.isValid())
            text += QStringLiteral(", začátek ") + c.cast.zacatek.toString(u"H:mm");
        if (c.cast.rozcvicka.isValid())
            text += QStringLiteral(", rozcvička ") + c.cast.rozcvicka.toString(u"H:mm");
        auto* cast = new QTreeWidgetItem(tvCasti, {text});
        for (const QString& u : c.udalosti)
            new QTreeWidgetItem(cast, {u});
    }
    tvCasti->expandAll();
    // A non-empty nelzePrevzitCasti both disables taking over the sessions and gives the reason in
    // the tooltip; an empty text clears the tooltip.
    cbPrevzitCasti->setEnabled(n.nelzePrevzitCasti.isEmpty());
    cbPrevzitCasti->setToolTip(n.nelzePrevzitCasti);
}

void TImportLenex::naplnKluby() {
    const NahledImportu& n = m_import.nahled();
    // One row is made per assignment key of a club missing from the register, in the order the
    // clubs first appear. Clubs with the same key share a row, and m_noveKluby maps each row to
    // its key.
    m_noveKluby.clear();
    for (const KlubImportu& k : n.kluby)
        if (k.chybiVRegistru() && !m_noveKluby.contains(k.prirazeni.klic))
            m_noveKluby.append(k.prirazeni.klic);
    gbKluby->setVisible(!m_noveKluby.isEmpty());
    tblKluby->setRowCount(int(m_noveKluby.size()));
    for (int i = 0; i < m_noveKluby.size(); ++i) {
        const KlubImportu* k = KlubSKlicem(n, m_noveKluby[i]);
        auto* nazev = new QTableWidgetItem(k->nazevSouboru);
        nazev->setToolTip(k->nazevSouboru);
        tblKluby->setItem(i, KNazev, nazev);
        tblKluby->setItem(i, KKod, new QTableWidgetItem(KodKlubu(*k)));

        auto* zkratka = new QLineEdit(tblKluby);
        zkratka->setObjectName(QStringLiteral("eZkratka%1").arg(i));
        // The length limit and the no-blanks filter apply while typing; nastavZkratku still has
        // the final say in zmenaZkratky.
        zkratka->setMaxLength(DelkaZkratkyKlubu);
        VstupniFiltry::BezMezer(zkratka);
        // The row index is captured, and it stays valid because the rows are only built here.
        connect(zkratka, &QLineEdit::editingFinished, this, [this, i] { zmenaZkratky(i); });
        tblKluby->setCellWidget(i, KZkratka, zkratka);

        auto* pod = new QComboBox(tblKluby);
        pod->setObjectName(QStringLiteral("cbKlub%1").arg(i));
        // Data 0 means creating a new club; every other item carries a register club id.
        pod->addItem(QStringLiteral("založit nový klub"), 0);
        for (const KlubCile& r : m_import.klubyRegistru())
            pod->addItem(QStringLiteral("%1 – %2").arg(r.zkratka, r.nazev), r.id);
        const QString klic = m_noveKluby[i];
        // A new mapping changes which swimmers are matched, hence the refills after priradKlub.
        connect(pod, &QComboBox::currentIndexChanged, this, [this, pod, klic] {
            m_import.priradKlub(klic, pod->currentData().toInt());
            zobrazKluby();
            naplnPlavce(); // the swimmers are looked for in the club chosen
            zobrazNahled();
        });
        tblKluby->setCellWidget(i, KUlozitPod, pod);
    }
    // As high as its rows, up to five; the rest scrolls.
    tblKluby->resizeRowsToContents();
    // Same sizing as the choice table, but up to five rows.
    int vyska = tblKluby->horizontalHeader()->sizeHint().height() + 2 * tblKluby->frameWidth();
    for (int i = 0; i < std::min<qsizetype>(m_noveKluby.size(), 5); ++i)
        vyska += tblKluby->rowHeight(i);
    tblKluby->setFixedHeight(vyska);
    // Sets the line edits and combo boxes to the import's current assignments. Their signals are
    // already connected, and zobrazKluby blocks them.
    zobrazKluby();
}

// The rows' controls after a choice: the abbreviation of a club to be created can be edited,
// a club stored under one of the register shows that club's.
void TImportLenex::zobrazKluby() {
    const NahledImportu& n = m_import.nahled();
    for (int i = 0; i < m_noveKluby.size(); ++i) {
        const KlubImportu* k = KlubSKlicem(n, m_noveKluby[i]);
        if (!k)
            continue;
        // Blocking both widgets keeps these updates made in code from calling zmenaZkratky or
        // priradKlub again. A register id that is not in the combo box gives -1, which max turns
        // into item 0.
        const bool novy = k->prirazeni.zpusob == KlubPrirazeni::Zpusob::Novy;
        auto* zkratka = qobject_cast<QLineEdit*>(tblKluby->cellWidget(i, KZkratka));
        const QSignalBlocker blokZkratky(zkratka);
        zkratka->setText(k->prirazeni.zkratka);
        zkratka->setEnabled(novy);
        auto* pod = qobject_cast<QComboBox*>(tblKluby->cellWidget(i, KUlozitPod));
        const QSignalBlocker blokKlubu(pod);
        pod->setCurrentIndex(std::max(0, pod->findData(novy ? 0 : k->prirazeni.klubId)));
    }
}

void TImportLenex::zmenaZkratky(int radek) {
    auto* box = qobject_cast<QLineEdit*>(tblKluby->cellWidget(radek, KZkratka));
    const KlubImportu* k = KlubSKlicem(m_import.nahled(), m_noveKluby.value(radek));
    // editingFinished also fires when focus leaves the box with nothing changed, and the equality
    // test skips that case. A row whose club is no longer Novy ignores edits.
    if (!box || !k || k->prirazeni.zpusob != KlubPrirazeni::Zpusob::Novy ||
        box->text() == k->prirazeni.zkratka)
        return;
    // The old abbreviation is copied before the call, because k points into the preview that
    // nastavZkratku may change.
    const QString puvodni = k->prirazeni.zkratka;
    const QString chyba = m_import.nastavZkratku(m_noveKluby[radek], box->text());
    // A refused abbreviation is put back with signals blocked, so the reset does not set off
    // another check, and the reason is then shown.
    if (!chyba.isEmpty()) {
        {
            const QSignalBlocker blok(box);
            box->setText(puvodni);
        }
        Zpravy::varovani(chyba);
        return;
    }
    // As after a club choice, the swimmer table is refilled before the preview.
    naplnPlavce();
    zobrazNahled();
}

void TImportLenex::zobrazNahled() {
    const NahledImportu& n = m_import.nahled();
    // Counts for the summary: clubs to be created, and entries aimed at events already drawn or
    // with results (uzavrenaUdalost > 0).
    int novych = 0;
    for (const KlubImportu& k : n.kluby)
        if (k.prirazeni.zpusob == KlubPrirazeni::Zpusob::Novy)
            ++novych;
    int uzavrenych = 0;
    for (const PolozkaImportu& p : n.polozky)
        if (p.uzavrenaUdalost > 0)
            ++uzavrenych;
    QString souhrn = QStringLiteral("Přihlášek v souboru: %1. Uloží se: %2 (z toho štafet: %3), "
                                    "neuloží se: %4. Klubů v souboru: %5 (z toho nových: %6).")
                         .arg(n.polozky.size())
                         .arg(n.pocetUlozenych())
                         .arg(n.pocetStafet())
                         .arg(n.pocetVynechanych())
                         .arg(n.kluby.size())
                         .arg(novych);
    if (uzavrenych > 0)
        souhrn += QStringLiteral(" Do disciplín již rozlosovaných nebo s výsledky: %1 (%2).")
                      .arg(uzavrenych)
                      .arg(cbPozdni->isChecked() ? QStringLiteral("uloží se jako pozdní")
                                                 : QStringLiteral("neuloží se"));
    if (!n.sportovci.isEmpty())
        souhrn += QStringLiteral(" Plavců v souboru: %1, do registru se přidá: %2, "
                                 "aktualizuje: %3.")
                      .arg(n.sportovci.size())
                      .arg(n.pocetNovychPlavcu())
                      .arg(n.pocetAktualizovanychPlavcu());
    lSouhrn->setText(souhrn);
    // The late-entry checkbox appears only when some entry is aimed at such an event.
    cbPozdni->setVisible(uzavrenych > 0);
    if (n.prevzitCasti)
        souhrn += QStringLiteral(" Převezme se částí závodu: %1.").arg(n.casti.size());
    // Saving is possible whenever anything at all would be stored: entries, new or updated
    // swimmers, or sessions.
    bUlozit->setEnabled(n.pocetUlozenych() > 0 || n.pocetNovychPlavcu() > 0 ||
                        n.pocetAktualizovanychPlavcu() > 0 || n.prevzitCasti);

    const bool jenNeulozene = cbJenNeulozene->isChecked();
    const QBrush neulozena(QColor(0xa0, 0x10, 0x10));
    const QBrush pozdni(QColor(0x1a, 0x4f, 0xa0));
    // Updates are off while the tree is cleared and refilled, so it is not repainted for every
    // item.
    tvNahled->setUpdatesEnabled(false);
    tvNahled->clear();
    // The per-club rows, entry counts and unsaved counts are indexed by p.klub, which must be a
    // valid index into n.kluby.
    QList<QTreeWidgetItem*> kluby(n.kluby.size(), nullptr);
    QList<int> pocty(n.kluby.size(), 0), neulozeno(n.kluby.size(), 0);
    for (const PolozkaImportu& p : n.polozky) {
        ++pocty[p.klub];
        if (!p.ulozi())
            ++neulozeno[p.klub];
    }
    for (int i = 0; i < n.kluby.size(); ++i) {
        // With the filter on, a club with nothing unsaved gets no row, and its null slot makes the
        // entry loop skip that club's entries.
        if (jenNeulozene && neulozeno[i] == 0)
            continue;
        auto* klub = new QTreeWidgetItem(tvNahled);
        // One line across the columns: the club of the file, where it goes, its counts.
        klub->setText(SKdo, QStringLiteral("%1  →  %2;  přihlášek: %3, neuloží se: %4")
                                .arg(n.kluby[i].nazevSouboru, TextKlubu(n.kluby[i].prirazeni))
                                .arg(pocty[i])
                                .arg(neulozeno[i]));
        QFont tucne = klub->font(SKdo);
        tucne.setBold(true);
        klub->setFont(SKdo, tucne);
        klub->setFirstColumnSpanned(true);
        kluby[i] = klub;
    }
    for (const PolozkaImportu& p : n.polozky) {
        if ((jenNeulozene && p.ulozi()) || !kluby[p.klub])
            continue;
        auto* radek = new QTreeWidgetItem(kluby[p.klub]);
        radek->setText(SKdo, TextPlavce(p));
        radek->setText(SRocnik, p.rocnik);
        radek->setText(SDisciplina, p.udalostSouboru);
        // BezCasu marks an entry without an entry time.
        radek->setText(SCas,
                       p.cas == BezCasu ? QStringLiteral("bez času") : FormatujCas(-1, p.cas));
        radek->setTextAlignment(SCas, Qt::AlignRight | Qt::AlignVCenter);
        radek->setText(SZarazeni, p.vysvetleni);
        radek->setToolTip(SZarazeni, p.vysvetleni);
        // Unsaved entries are drawn in dark red and late ones in dark blue; the rest keep the
        // default colour.
        if (!p.ulozi())
            for (int s = 0; s < PocetSloupcu; ++s)
                radek->setForeground(s, neulozena);
        else if (p.pozdni())
            for (int s = 0; s < PocetSloupcu; ++s)
                radek->setForeground(s, pozdni);
    }
    tvNahled->expandAll();
    tvNahled->setUpdatesEnabled(true);
}

void TImportLenex::bUlozitClick() {
    const NahledImportu& n = m_import.nahled();
    // Entries still waiting for an event choice (Nejasna) are counted, so the user can stop and
    // choose before saving.
    int nevybranych = 0;
    for (const PolozkaImportu& p : n.polozky)
        if (p.duvod == DuvodVynechani::Nejasna)
            ++nevybranych;
    if (nevybranych > 0 &&
        !Zpravy::otazka(QStringLiteral("Přihlášky, u kterých není vybrána disciplína rozpisu "
                                       "(%1), se neuloží. Uložit ostatní přihlášky?")
                            .arg(nevybranych)))
        return;
    // On failure the dialog stays open behind the warning; only success shows the summary and
    // closes the dialog with accept.
    const VysledekImportu v = m_import.uloz();
    if (!v.ulozeno) {
        Zpravy::varovani(v.chyba);
        return;
    }
    Zpravy::zprava(v.zprava());
    accept();
}

void ImportujPrihlaskyLenex(QWidget* rodic, const QString& adresarObecne,
                            const QString& adresarZavodu, const QDate& prvniDen,
                            const QDate& posledniDen) {
    // Cancelling the file dialog ends the command.
    const QString soubor = Zpravy::souborKOtevreni(
        Zpravy::DruhSouboru::Lenex, QStringLiteral("Import přihlášek (Lenex)"),
        QStringLiteral("Soubory Lenex (*.lef *.lxf);;Všechny soubory (*)"));
    if (soubor.isEmpty())
        return;
    ImportPrihlasek import(adresarObecne, adresarZavodu);
    import.nastavDnyZavodu(prvniDen, posledniDen);
    bool nacteno = false;
    // A false result from chranene stops here. A read that completes but fails gives its reason
    // through chyba.
    if (!Okna::chranene(QStringLiteral("Při čtení rozpisu a přihlášek závodu se objevila chyba"),
                        [&] { nacteno = import.nacti(soubor); }))
        return;
    if (!nacteno) {
        Zpravy::varovani(import.chyba());
        return;
    }
    // A file with nothing importable ends in a warning instead of the dialog. The exception is a
    // file that carries swimmers only, which the dialog then stores into the register.
    if (!import.nahled().bezPrihlasek.isEmpty() && !import.nahled().jenPlavci) {
        QString text = import.nahled().bezPrihlasek +
                       QStringLiteral("\nZe souboru %1 nelze importovat žádnou přihlášku.")
                           .arg(JmenoVeZprave(soubor));
        if (!import.preskoceneSoubory().isEmpty())
            text += QLatin1Char('\n') + import.nahled().varovani.first();
        Zpravy::varovani(text);
        return;
    }
    // The dialog runs modally on the stack and works on import, which outlives it.
    TImportLenex okno(import, rodic);
    okno.exec();
}
