/*
 * Enters results for one event at a time. ZadavaniVysledku (m_jadro) holds the event, its lanes
 * query and the rules. This window moves data between that query and its boxes: ZobrazRadek fills
 * the detail panel from the current row, and UlozVysledek checks the boxes and passes a
 * ZadaniVysledku back. Tab 0, "<Všichni>", lists all lanes and each further tab is one heat.
 * m_zalozka mirrors the tab shown, so each user change passes OpustitRozplavbu, which checks a
 * complete heat and may refuse. Saving, loading timing and evaluating emit vysledkyZmeneny.
 */
#include "running/okna/TZadavaniVysledku.h"

#include "entries/DruhVysledku.h"
#include "okna/CasovyBox.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "reports/okna/PrikazySestav.h"
#include "running/okna/TDalsiMezicasy.h"
#include "running/okna/TNahledCasomiry.h"
#include "store/Casy.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// The buttons here keep the dialog's own Enter: the focused button, or the first one, is
// pressed.
constexpr bool KlavesaEnter = true;

// Two decimals with a decimal comma, so 61.2 gives "61,20".
QString cislo2(double v) {
    return QString::number(v, 'f', 2).replace(u'.', u',');
}

} // namespace

TZadavaniVysledku::TZadavaniVysledku(TData& data, QWidget* parent)
    : QDialog(parent), m_data(data), m_jadro(new ZadavaniVysledku(data, this)) {
    setObjectName(QStringLiteral("TZadavaniVysledku"));
    setWindowTitle(QStringLiteral("Zadávání výsledků"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setMinimumSize(544, 415);
    postavOkno();
    Okna::priprav(this);
    // The buttons and panel take the core's state before any event is handed over.
    NastavTlacitka();
}

void TZadavaniVysledku::postavOkno() {
    tcRozplavby = new QTabBar(this);
    tcRozplavby->setObjectName(QStringLiteral("tcRozplavby"));
    tcRozplavby->setExpanding(false);
    tcRozplavby->setFocusPolicy(Qt::NoFocus);
    // The heats stay in sight however small the window gets.
    tcRozplavby->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The only tab until NastavRozplavby replaces the whole set for an event.
    tcRozplavby->addTab(QStringLiteral("<Všichni>"));
    connect(tcRozplavby, &QTabBar::currentChanged, this, &TZadavaniVysledku::tcRozplavbyChange);
    // The tab strip takes no focus: the heats are reached from the keyboard by these keys, as
    // the tabs of other programs are; the change goes through the heat check like a click.
    const auto posunZalozky = [this](int o) {
        // The index is clamped rather than wrapped, so on the last heat the forward keys stay put.
        tcRozplavby->setCurrentIndex(
            std::clamp(tcRozplavby->currentIndex() + o, 0, tcRozplavby->count() - 1));
    };
    for (const QKeySequence& k :
         {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_Tab)})
        connect(new QShortcut(k, this), &QShortcut::activated, this,
                [posunZalozky] { posunZalozky(1); });
    for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::Key_PageUp),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)})
        connect(new QShortcut(k, this), &QShortcut::activated, this,
                [posunZalozky] { posunZalozky(-1); });

    dbgVysledky = new QTableView(this);
    dbgVysledky->setObjectName(QStringLiteral("dbgVysledky"));
    // The model reads the core's query, so re-reading rows in the core also refreshes the grid.
    m_model = new DotazModel(m_jadro->radky().dotaz(), this);
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    const auto stred = Qt::AlignCenter;
    m_model->pridejSloupec(QStringLiteral("Rozplavba"), QStringLiteral("Rozpl."), stred);
    m_model->pridejSloupec(QStringLiteral("Draha"), QStringLiteral("Dráha"), stred);
    m_model->pridejSloupec(QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"));
    m_model->pridejSloupec(QStringLiteral("Jmeno"), QStringLiteral("Jméno"));
    m_model->pridejSloupec(QStringLiteral("Zkratka"), QStringLiteral("Klub"));
    m_model->pridejSloupec(QStringLiteral("Rocnik"), QStringLiteral("Ročník"), stred);
    m_model->pridejSloupec(
        QStringLiteral("VyslCas"), QStringLiteral("Čas"), vpravo, [this](const Dotaz& q, int r) {
            return TextVysledku(q.hodnota(r, QStringLiteral("VyslCas")).toDouble(),
                                m_jadro->desetinnaMista());
        });
    // A time the heat check adjusted stands out, with the time typed, until the evaluation.
    m_model->nastavVzhled(QStringLiteral("VyslCas"),
                          [this](const Dotaz& q, int r, int role) -> QVariant {
                              const QString poznamka =
                                  PoznamkaUpravy(q.hodnota(r, QStringLiteral("ZadanyCas")),
                                                 q.hodnota(r, QStringLiteral("VyslCas")).toDouble(),
                                                 m_jadro->desetinnaMista());
                              // With no note, no role gets a tooltip, colour or bold font.
                              if (poznamka.isEmpty())
                                  return {};
                              switch (role) {
                              case Qt::ToolTipRole:
                                  return poznamka;
                              case Qt::ForegroundRole:
                                  return QColor(Qt::darkRed);
                              case Qt::FontRole: {
                                  QFont tucne = dbgVysledky->font();
                                  tucne.setBold(true);
                                  return tucne;
                              }
                              default:
                                  return {};
                              }
                          });
    m_model->pridejSloupec(QStringLiteral("RozplPoradi"), QStringLiteral("Poř. roz."), stred);
    m_model->pridejSloupec(QStringLiteral("DiscPoradi"), QStringLiteral("Poř. dis."), stred);
    m_model->pridejSloupec(QStringLiteral("WP"), QStringLiteral("WP"), vpravo,
                           [](const Dotaz& q, int r) {
                               return cislo2(q.hodnota(r, QStringLiteral("WP")).toDouble());
                           });
    m_model->pridejSloupec(QStringLiteral("Mezicasy"), QStringLiteral("Mezičasy"));
    Okna::svazMrizku(dbgVysledky, m_model);
    dbgVysledky->horizontalHeader()->setStretchLastSection(true);
    // Widths for the first ten columns in the order they were added; the eleventh, Mezicasy, takes
    // the rest as the last section.
    const int sirky[] = {45, 45, 120, 90, 80, 55, 70, 65, 65, 60};
    for (int i = 0; i < int(std::size(sirky)); ++i)
        dbgVysledky->setColumnWidth(i, sirky[i]);
    // Each move of the query's current row refills the detail panel through ZobrazRadek.
    connect(m_jadro->radky().dotaz(), &Dotaz::posunuto, this, &TZadavaniVysledku::ZobrazRadek);

    pDetail = new QWidget(this);
    pDetail->setObjectName(QStringLiteral("pDetail"));
    lJmena = new QLabel(pDetail);
    lJmena->setObjectName(QStringLiteral("lJmena"));
    QFont pismo = lJmena->font();
    pismo.setBold(true);
    pismo.setUnderline(true);
    lJmena->setFont(pismo);

    auto* lPoradi = new QLabel(QStringLiteral("Pořadí v rozplavbě :"), pDetail);
    eRozplPoradi = new QSpinBox(pDetail);
    eRozplPoradi->setObjectName(QStringLiteral("eRozplPoradi"));
    // The range stays 0..0 until NastavDisciplinu sets the maximum to the event's lane count.
    eRozplPoradi->setRange(0, 0);
    eRozplPoradi->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lPoradi->setBuddy(eRozplPoradi);
    auto* lCas = new QLabel(QStringLiteral("Výsledný čas :"), pDetail);
    eVyslCas = new TCasovyBox(pDetail);
    eVyslCas->setObjectName(QStringLiteral("eVyslCas"));
    lCas->setBuddy(eVyslCas);
    cbDiskvalifikace = new QCheckBox(QStringLiteral("    Diskvalifikace"), pDetail);
    cbDiskvalifikace->setObjectName(QStringLiteral("cbDiskvalifikace"));
    cbDuvod = new QComboBox(pDetail);
    cbDuvod->setObjectName(QStringLiteral("cbDuvod"));
    // The reason at list index i is stored as reason number i + 1; UlozVysledek and ZobrazRadek
    // convert between the two.
    cbDuvod->addItems(m_jadro->duvody());
    cbDuvod->setEnabled(false);
    cbDuvod->setMinimumContentsLength(18);
    cbDuvod->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (m_jadro->duvody().isEmpty()) {
        // Without the list a disqualification could not name its reason.
        const QString napoveda = QStringLiteral(
            "Diskvalifikaci nelze zadat: seznam důvodů (soubor diskvalifikace.dat vedle "
            "programu) chybí nebo je prázdný.");
        cbDiskvalifikace->setEnabled(false);
        cbDiskvalifikace->setToolTip(napoveda);
        cbDuvod->setToolTip(napoveda);
        cbDuvod->setPlaceholderText(QStringLiteral("chybí seznam důvodů"));
    }
    connect(cbDiskvalifikace, &QCheckBox::clicked, this, &TZadavaniVysledku::cbDiskvalifikaceClick);
    // Reached by Alt+N and Alt+K rather than by Enter: the lane's usual path (place, time,
    // disqualification, splits, save) stays as many keys as before.
    cbNenastoupil = new QCheckBox(QStringLiteral("    &Nenastoupil"), pDetail);
    cbNenastoupil->setObjectName(QStringLiteral("cbNenastoupil"));
    cbNedokoncil = new QCheckBox(QStringLiteral("    Nedo&končil"), pDetail);
    cbNedokoncil->setObjectName(QStringLiteral("cbNedokoncil"));
    for (QCheckBox* box : {cbNenastoupil, cbNedokoncil}) {
        // Click focus keeps the two boxes out of the Tab chain.
        box->setFocusPolicy(Qt::ClickFocus);
        connect(box, &QCheckBox::clicked, this, [this, box](bool zaskrtnuto) {
            neumistenyClick(box, zaskrtnuto);
            // From the keyboard the box keeps the focus: Enter goes on to the splits.
            box->setFocus(Qt::ShortcutFocusReason);
        });
    }

    auto* levy = new QGridLayout;
    levy->addWidget(lPoradi, 0, 0);
    levy->addWidget(eRozplPoradi, 0, 1, Qt::AlignLeft);
    levy->addWidget(lCas, 1, 0);
    levy->addWidget(eVyslCas, 1, 1, Qt::AlignLeft);
    levy->addWidget(eVyslCas->vyklad(), 2, 1);
    levy->addWidget(cbDiskvalifikace, 3, 0, 1, 2);
    levy->addWidget(cbDuvod, 4, 0, 1, 2);
    levy->addWidget(cbNenastoupil, 5, 0, 1, 2);
    levy->addWidget(cbNedokoncil, 6, 0, 1, 2);
    levy->setRowStretch(7, 1);
    eRozplPoradi->setFixedWidth(60);
    eVyslCas->setFixedWidth(90);

    auto* gbMezicasy = new QGroupBox(QStringLiteral(" Mezičasy : "), pDetail);
    gbMezicasy->setObjectName(QStringLiteral("gbMezicasy"));
    auto* mezicasy = new QGridLayout(gbMezicasy);
    // All RadkuMezicasu rows are built once, and NastavMezicasy shows as many as the event's split
    // plan needs. lMezicasy and eMezicasy are indexed in parallel.
    for (int i = 0; i < RadkuMezicasu; ++i) {
        auto* popisek = new QLabel(gbMezicasy);
        popisek->setObjectName(QStringLiteral("lMezicas%1").arg(i + 1));
        popisek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new TCasovyBox(gbMezicasy);
        box->setObjectName(QStringLiteral("eMezicas%1").arg(i + 1));
        box->setFixedWidth(90);
        popisek->setBuddy(box);
        mezicasy->addWidget(popisek, i, 0);
        mezicasy->addWidget(box, i, 1, Qt::AlignLeft);
        lMezicasy.append(popisek);
        eMezicasy.append(box);
    }
    bDalsiMezicasy = Okna::tlacitko(gbMezicasy, "bDalsiMezicasy", QStringLiteral("Další mezičasy"),
                                    KlavesaEnter);
    mezicasy->addWidget(bDalsiMezicasy, RadkuMezicasu - 1, 0, 1, 2);
    mezicasy->setColumnStretch(2, 1);
    connect(bDalsiMezicasy, &QPushButton::clicked, this, &TZadavaniVysledku::bDalsiMezicasyClick);

    auto* detail = new QGridLayout(pDetail);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->addWidget(lJmena, 0, 0, 1, 2);
    detail->addLayout(levy, 1, 0);
    detail->addWidget(gbMezicasy, 1, 1);
    detail->setColumnStretch(1, 1);

    bUlozDalsi = Okna::tlacitko(this, "bUlozDalsi", QStringLiteral("Ulož a další"), KlavesaEnter);
    bUloz = Okna::tlacitko(this, "bUloz", QStringLiteral("Ulož"), KlavesaEnter);
    bNactiZOmegy =
        Okna::tlacitko(this, "bNactiZOmegy", QStringLiteral("Načti z Omegy"), KlavesaEnter);
    bVyhodnoceni =
        Okna::tlacitko(this, "bVyhodnoceni", QStringLiteral("Vyhodnocení"), KlavesaEnter);
    bTisk = Okna::tlacitko(this, "bTisk", QStringLiteral("Tisk"), KlavesaEnter);
    bZavrit = Okna::tlacitko(this, "bZavrit", QStringLiteral("Zavřít"), KlavesaEnter);
    lStav = new QLabel(this);
    lStav->setObjectName(QStringLiteral("lStav"));
    lStav->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* b : {bUlozDalsi, bUloz, bNactiZOmegy, bVyhodnoceni, bTisk})
        tlacitka->addWidget(b);
    tlacitka->addStretch(1);
    tlacitka->addWidget(bZavrit);
    connect(bUlozDalsi, &QPushButton::clicked, this, &TZadavaniVysledku::bUlozDalsiClick);
    connect(bUloz, &QPushButton::clicked, this, &TZadavaniVysledku::bUlozClick);
    connect(bVyhodnoceni, &QPushButton::clicked, this, &TZadavaniVysledku::bVyhodnoceniClick);
    connect(bTisk, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TZadavaniVysledku::bTiskClick));
    connect(bNactiZOmegy, &QPushButton::clicked, this, &TZadavaniVysledku::bNactiZOmegyClick);
    connect(bZavrit, &QPushButton::clicked, this, &QWidget::close);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->setSpacing(4);
    hlavni->addWidget(tcRozplavby);
    hlavni->addWidget(dbgVysledky, 1);
    hlavni->addWidget(pDetail);
    hlavni->addLayout(tlacitka);
    hlavni->addWidget(lStav);

    // One further-splits dialog serves the window's whole life; NastavMezicasy rebuilds it for
    // each split plan.
    m_dalsi = new TDalsiMezicasy(this);
    NastavMezicasy();
}

// The core takes the event first, and the split boxes and heat tabs are then rebuilt from it; the
// tab reset returns to "<Všichni>". A faulty split plan is only reported, and entry goes on.
void TZadavaniVysledku::NastavDisciplinu(const DisciplinaVysledku& d) {
    setWindowTitle(d.text);
    lStav->clear();
    Okna::chranene([&] { m_jadro->nastavDisciplinu(d); });
    if (m_jadro->plan().chybny)
        Zpravy::varovani(QString::fromUtf8(ZpravaChybyPlanuMezicasu));
    // std::max keeps a negative lane count from the core from giving the box a negative maximum.
    eRozplPoradi->setMaximum(std::max(m_jadro->pocetDrah(), 0));
    NastavMezicasy();
    NastavRozplavby();
}

// Only the first zobrazenychRadku rows are shown: with 3, rows 0–2 are visible and the rest
// hidden. Every box gets the event's decimal places, and the result box also gets the base time.
void TZadavaniVysledku::NastavMezicasy() {
    const PlanMezicasu& plan = m_jadro->plan();
    const int radku = plan.zobrazenychRadku();
    for (int i = 0; i < RadkuMezicasu; ++i) {
        lMezicasy[i]->setText(plan.popis(i));
        lMezicasy[i]->setVisible(i < radku);
        eMezicasy[i]->setVisible(i < radku);
        eMezicasy[i]->nastavDesetinnaMista(m_jadro->desetinnaMista());
    }
    bDalsiMezicasy->setVisible(plan.maDalsi());
    eVyslCas->nastavDesetinnaMista(m_jadro->desetinnaMista());
    eVyslCas->nastavZakladniCas(m_jadro->zakladniCas());
    m_dalsi->postav(plan, m_jadro->desetinnaMista());
}

void TZadavaniVysledku::ObnovVysledky() {
    // The current lane's ID is kept through the re-read, and the rebuilt tabs then return to
    // "<Všichni>" on that lane.
    obnovRadky(m_jadro->radky().aktualniId());
    NastavRozplavby();
}

void TZadavaniVysledku::obnovRadky(int id) {
    // Re-reads the lanes and places the query on lane id.
    Okna::chranene([this, id] { m_jadro->radky().obnov(id); });
}

// Tabs are rebuilt with signals blocked, so removing them does not run tcRozplavbyChange and its
// heat check; m_zalozka and ZmenaZalozky are then set by hand. If the heat count cannot be read it
// stays 0, leaving only the tabs TextyRozplaveb gives for 0.
void TZadavaniVysledku::NastavRozplavby() {
    int pocet = 0;
    Okna::chranene([&] { pocet = m_jadro->radky().pocetRozplaveb(); });
    {
        const QSignalBlocker blok(tcRozplavby);
        while (tcRozplavby->count() > 0)
            tcRozplavby->removeTab(0);
        for (const QString& text : TextyRozplaveb(pocet))
            tcRozplavby->addTab(text);
        tcRozplavby->setCurrentIndex(0);
    }
    m_zalozka = 0;
    ZmenaZalozky();
}

void TZadavaniVysledku::tcRozplavbyChange(int index) {
    if (index == m_zalozka)
        return;
    if (!OpustitRozplavbu()) {
        // A refused change puts the tab back with signals blocked, so this slot does not run a
        // second time for it.
        const QSignalBlocker blok(tcRozplavby);
        tcRozplavby->setCurrentIndex(m_zalozka);
        return;
    }
    m_zalozka = index;
    ZmenaZalozky();
}

// Switches tab without the heat check; bUlozDalsiClick uses it after the check has passed.
void TZadavaniVysledku::nastavZalozku(int index) {
    {
        const QSignalBlocker blok(tcRozplavby);
        tcRozplavby->setCurrentIndex(index);
    }
    m_zalozka = index;
    ZmenaZalozky();
}

void TZadavaniVysledku::ZmenaZalozky() {
    RadkyVysledku& radky = m_jadro->radky();
    // Read before the core switches heat, so "<Všichni>" returns to the lane that was current.
    const int id = radky.aktualniId();
    // Updates stay off while the core switches heat and the row is chosen, so the grid is not
    // drawn in between. A heat whose lanes all have results starts at its first row.
    dbgVysledky->setUpdatesEnabled(false);
    m_jadro->nastavRozplavbu(m_zalozka);
    // A heat is typed in lane order: entering it starts at its first lane lacking a result,
    // whatever row was selected before, so that results never go onto another swimmer.
    if (m_zalozka == 0)
        radky.naId(id);
    else if (!radky.naPrvniBezVysledku())
        radky.dotaz()->prvni();
    dbgVysledky->setUpdatesEnabled(true);
    NastavTlacitka();
    // In a heat the focus goes to the place box of the chosen lane; on "<Všichni>" it goes to the
    // grid.
    if (m_zalozka > 0)
        fokusNaPoradi();
    else
        dbgVysledky->setFocus(Qt::OtherFocusReason);
}

bool TZadavaniVysledku::OpustitRozplavbu() {
    // Leaving "<Všichni>", or a heat with lanes still missing, needs no check.
    if (m_zalozka == 0 || !m_jadro->radky().vseZadano())
        return true;
    return KontrolaRozplavby();
}

// Runs the core's check in up to two rounds. A question goes to the user: yes repeats the check
// with true, while no refuses without a further message. Lze passes, re-reading rows and notifying
// the owner when results were written. Konflikt, Chyba and a second question all warn and refuse.
// If chranene does not complete, lze stays false.
bool TZadavaniVysledku::KontrolaRozplavby() {
    bool lze = false;
    Okna::chranene([&] {
        VysledekKontroly v = m_jadro->kontrolujRozplavbu();
        if (v.stav == VysledekKontroly::Stav::Otazka) {
            if (!Zpravy::otazka(v.zprava))
                return;
            v = m_jadro->kontrolujRozplavbu(true);
        }
        switch (v.stav) {
        case VysledekKontroly::Stav::Lze:
            if (v.zapsano > 0) {
                obnovRadky(m_jadro->radky().aktualniId());
                emit vysledkyZmeneny();
            }
            if (!v.zprava.isEmpty())
                Zpravy::zprava(v.zprava);
            lze = true;
            return;
        case VysledekKontroly::Stav::Konflikt:
            Zpravy::varovani(v.zprava);
            return;
        case VysledekKontroly::Stav::Otazka:
        case VysledekKontroly::Stav::Chyba:
            Zpravy::varovani(v.zprava);
            return;
        }
    });
    return lze;
}

void TZadavaniVysledku::ZobrazRadek() {
    const Dotaz* q = m_jadro->radky().dotaz();
    const int mista = m_jadro->desetinnaMista();
    // An empty list, or a query with no current row, clears every box of the panel.
    if (q->prazdny() || q->radek() < 0) {
        lJmena->clear();
        eRozplPoradi->setValue(0);
        eVyslCas->nastavCas(0);
        cbDiskvalifikace->setChecked(false);
        cbNenastoupil->setChecked(false);
        cbNedokoncil->setChecked(false);
        cbDuvod->setEnabled(false);
        m_ulozeneMezicasy.clear();
    } else {
        const JmenaRadku jmena =
            TextJmenRadku(q->text(QStringLiteral("Prijmeni")), q->text(QStringLiteral("Jmeno")),
                          q->text(QStringLiteral("Rocnik")), q->text(QStringLiteral("Zkratka")));
        lJmena->setText(QStringLiteral("Dráha %1: ").arg(q->cislo(QStringLiteral("Draha"))) +
                        jmena.text);
        if (jmena.chyba)
            Zpravy::varovani(QString::fromUtf8(ZpravaChybyJmen));
        const double vysledek = q->desetinne(QStringLiteral("VyslCas"));
        eRozplPoradi->setValue(q->cislo(QStringLiteral("RozplPoradi")));
        const DruhVysledku druh = DruhVyslCasu(vysledek);
        const bool diskvalifikace = druh == DruhVysledku::Diskvalifikace;
        // A negative result is a code for a result without a time and is shown as its text; any
        // other value is shown as a time.
        if (vysledek < 0)
            eVyslCas->setText(TextVysledku(vysledek, mista));
        else
            eVyslCas->nastavCas(vysledek);
        cbDiskvalifikace->setChecked(diskvalifikace);
        cbNenastoupil->setChecked(druh == DruhVysledku::Nenastoupil);
        cbNedokoncil->setChecked(druh == DruhVysledku::Nedokoncil);
        // A disqualification is stored as minus its reason number, so -3 selects list index 2, the
        // third reason. Every other result selects no reason.
        cbDuvod->setCurrentIndex(diskvalifikace ? int(-vysledek) - 1 : -1);
        m_ulozeneMezicasy = UlozeneMezicasy(q->text(QStringLiteral("Mezicasy")));
    }
    // Only visible split boxes get their stored split; hidden ones are set to 0.
    for (int i = 0; i < RadkuMezicasu; ++i)
        eMezicasy[i]->nastavCas(eMezicasy[i]->isVisibleTo(this)
                                    ? CtiCas(TextMezicasu(m_ulozeneMezicasy, i, mista))
                                    : 0);
    m_dalsi->napln(m_ulozeneMezicasy);
    // A ticked status box disables the place and time boxes, as in neumistenyClick.
    const bool bezMista = zaskrtnutyDruh() != nullptr;
    cbDuvod->setEnabled(cbDiskvalifikace->isChecked());
    eRozplPoradi->setEnabled(!bezMista);
    eVyslCas->setEnabled(!bezMista);
}

// Returns the first ticked box in a fixed order; neumistenyClick keeps at most one ticked.
QCheckBox* TZadavaniVysledku::zaskrtnutyDruh() const {
    for (QCheckBox* box : {cbDiskvalifikace, cbNenastoupil, cbNedokoncil})
        if (box->isChecked())
            return box;
    return nullptr;
}

void TZadavaniVysledku::cbDiskvalifikaceClick(bool zaskrtnuto) {
    neumistenyClick(cbDiskvalifikace, zaskrtnuto);
    // Ticking disqualification preselects the first reason.
    if (zaskrtnuto)
        cbDuvod->setCurrentIndex(0);
}

void TZadavaniVysledku::neumistenyClick(QCheckBox* box, bool zaskrtnuto) {
    // Ticking one status box unticks the other two.
    if (zaskrtnuto)
        for (QCheckBox* jiny : {cbDiskvalifikace, cbNenastoupil, cbNedokoncil})
            if (jiny != box)
                jiny->setChecked(false);
    cbDuvod->setEnabled(cbDiskvalifikace->isChecked());
    // Without a valid swim there is no place and no time; the boxes wait for a result instead.
    const bool bezMista = zaskrtnutyDruh() != nullptr;
    eRozplPoradi->setEnabled(!bezMista);
    eVyslCas->setEnabled(!bezMista);
    if (bezMista) {
        eRozplPoradi->setValue(0);
        eVyslCas->setText(QStringLiteral("0"));
    } else {
        // After the last box is unticked, a time box still showing one of the status texts is set
        // back to time 0.
        const QString text = eVyslCas->text();
        for (const char* t : {TextDiskvalifikace, TextNenastoupil, TextNedokoncil})
            if (text == QString::fromUtf8(t))
                eVyslCas->nastavCas(0);
    }
}

QStringList TZadavaniVysledku::textyMezicasu() const {
    QStringList texty;
    for (const TCasovyBox* box : eMezicasy)
        texty.append(box->text());
    return texty;
}

bool TZadavaniVysledku::UlozVysledek() {
    RadkyVysledku& radky = m_jadro->radky();
    // Nothing is saved on "<Všichni>" or without a current lane, so results go in heat by heat
    // only.
    if (m_zalozka == 0 || radky.aktualniId() == 0)
        return false;
    const bool dq = cbDiskvalifikace->isChecked();
    const bool bezCasu = zaskrtnutyDruh() != nullptr;
    // Saved from a button or its shortcut, a box may not have been left: check it as leaving
    // would, before anything is stored.
    QList<TCasovyBox*> boxy;
    // The result box is skipped when a status box is ticked. Visible split boxes are always
    // checked, and the first failing one takes the focus.
    if (!bezCasu)
        boxy.append(eVyslCas);
    for (TCasovyBox* box : std::as_const(eMezicasy))
        if (box->isVisibleTo(this))
            boxy.append(box);
    for (TCasovyBox* box : std::as_const(boxy)) {
        if (!box->zkontrolujZadani()) {
            Zpravy::varovani(ChybaZadaniCasu);
            box->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // The further-splits dialog's boxes are checked after the visible ones.
    if (m_dalsi->chybnyBox()) {
        Zpravy::varovani(QString::fromUtf8(ZpravaChybnyMezicas));
        bDalsiMezicasy->setFocus(Qt::OtherFocusReason);
        return false;
    }
    ZadaniVysledku z;
    z.id = radky.aktualniId();
    // The place is 0 under a ticked status box, since neumistenyClick set it so.
    z.poradi = eRozplPoradi->value();
    z.cas = bezCasu ? 0 : eVyslCas->cas();
    z.diskvalifikace = dq;
    z.nenastoupil = cbNenastoupil->isChecked();
    z.nedokoncil = cbNedokoncil->isChecked();
    // currentIndex -1 (no reason chosen) gives reason 0, and index 2 gives reason 3.
    z.duvod = cbDuvod->currentIndex() + 1;
    z.mezicasy = SlozMezicasy(textyMezicasu(), m_dalsi->text());
    const VysledekUlozeni v = m_jadro->uloz(z);
    switch (v.stav) {
    case VysledekUlozeni::Stav::Ulozeno:
        // A saved result clears the evaluation: what the status line said no longer holds.
        lStav->clear();
        emit vysledkyZmeneny();
        return true;
    case VysledekUlozeni::Stav::Odmitnuto:
        Zpravy::varovani(v.zprava);
        return false;
    // The lane was not found. Rows are re-read, the query is placed as on entering a heat, and the
    // owner re-counts.
    case VysledekUlozeni::Stav::Nenalezeno:
        Zpravy::varovani(v.zprava);
        obnovRadky(z.id);
        if (m_zalozka > 0 && !radky.naPrvniBezVysledku())
            radky.dotaz()->prvni();
        NastavTlacitka();
        emit vysledkyZmeneny();
        return false;
    case VysledekUlozeni::Stav::Chyba:
        Zpravy::varovani(v.zprava);
        return false;
    }
    // Reached only for a state the switch does not list.
    return false;
}

// After the save the query stays on the lane, and naPrvniBezVysledku moves to the next lane
// missing a result. When none is left, the complete heat is checked and, if it passes, the first
// heat with missing lanes opens without a second check. A value of 0, or one beyond the tabs,
// stays on the current heat.
void TZadavaniVysledku::bUlozDalsiClick() {
    if (!UlozVysledek())
        return;
    RadkyVysledku& radky = m_jadro->radky();
    obnovRadky(radky.aktualniId());
    if (!radky.naPrvniBezVysledku() && KontrolaRozplavby()) {
        int nezadana = 0;
        Okna::chranene([&] { nezadana = m_jadro->radky().prvniNezadanaRozplavba(); });
        if (nezadana > 0 && nezadana < tcRozplavby->count())
            nastavZalozku(nezadana);
    }
    NastavTlacitka();
    fokusNaPoradi();
}

void TZadavaniVysledku::bUlozClick() {
    if (!UlozVysledek())
        return;
    RadkyVysledku& radky = m_jadro->radky();
    // The row position, not the lane ID, is kept, so the cursor stays on the same line after the
    // re-read.
    const int radek = radky.dotaz()->radek();
    obnovRadky(radky.aktualniId());
    // A complete heat is checked right away, and whatever the outcome the window stays on the
    // heat.
    if (radky.vseZadano())
        KontrolaRozplavby();
    radky.dotaz()->naRadek(radek);
    m_jadro->oznacZmenu();
    NastavTlacitka();
    dbgVysledky->setFocus(Qt::OtherFocusReason);
}

void TZadavaniVysledku::bVyhodnoceniClick() {
    Vyhodnot();
}

bool TZadavaniVysledku::Vyhodnot() {
    // Places across heats rest on the checked times of every heat: the shown heat, the only
    // one that may hold unchecked results, is checked first.
    if (m_zalozka > 0 && m_jadro->radky().vseZadano() && !KontrolaRozplavby())
        return false;
    // Rows are re-read and the owner notified whether or not the evaluation succeeded. Only
    // success fills the status line and emits udalostVyhodnocena.
    const VysledekVyhodnoceni v = m_jadro->vyhodnot();
    if (!v.uspech) {
        lStav->clear();
        Zpravy::varovani(v.zprava);
    } else {
        lStav->setText(TextVyhodnoceni(v));
        emit udalostVyhodnocena();
    }
    obnovRadky(m_jadro->radky().aktualniId());
    NastavTlacitka();
    emit vysledkyZmeneny();
    return v.uspech;
}

void TZadavaniVysledku::bTiskClick() {
    // Nothing happens before an event has been handed over.
    const int id = m_jadro->disciplina().id;
    if (id == 0)
        return;
    // A list of an event not evaluated would print no places and points, or old ones.
    if (!JeVyhodnocena(m_data.cestaZavodu(), id)) {
        // If the user answers no, or the evaluation fails, nothing is printed.
        if (!Zpravy::otazka(QString::fromUtf8(OtazkaTiskuNevyhodnocene)) || !Vyhodnot())
            return;
    }
    PrikazySestav::vysledkyUdalosti(m_data, id, this);
}

// The chosen folder is remembered under this window's object name. A cancelled choice returns
// empty and keeps the stored one.
QString TZadavaniVysledku::vyberSlozkuCasomiry() {
    const QString slozka =
        Zpravy::slozka(Zpravy::DruhSouboru::Casomira, QStringLiteral("Složka s výsledky časomíry"));
    if (!slozka.isEmpty())
        Okna::nastavHodnotu(objectName(), QStringLiteral("SlozkaCasomiry"), slozka);
    return slozka;
}

void TZadavaniVysledku::bNactiZOmegyClick() {
    RadkyVysledku& radky = m_jadro->radky();
    const int rozplavba = radky.rozplavba();
    // Timing is read into one heat, so nothing happens on "<Všichni>" or without an event.
    if (rozplavba == 0 || m_jadro->disciplina().id == 0)
        return;
    QString slozka = Okna::hodnota(objectName(), QStringLiteral("SlozkaCasomiry")).toString();
    if (slozka.isEmpty())
        slozka = vyberSlozkuCasomiry();
    if (slozka.isEmpty())
        return;
    CislovaniDrah cislovani = CislovaniDrah::Nezadano;
    // The lane numbering the event uses; if it cannot be read, nothing is loaded.
    if (!Okna::chranene([&] { cislovani = m_jadro->cislovaniDrah(); }))
        return;
    VysledekCasomiry soubor = m_jadro->nactiCasomiru(slozka, cislovani);
    // A missing file may mean the wrong folder: the user may choose another one.
    while (!soubor.ok && soubor.chybiSoubor) {
        if (!Zpravy::otazka(soubor.chyba +
                            QStringLiteral("\nChcete vybrat jinou složku s výsledky časomíry?")))
            return;
        slozka = vyberSlozkuCasomiry();
        if (slozka.isEmpty())
            return;
        soubor = m_jadro->nactiCasomiru(slozka, cislovani);
    }
    // A file whose lanes fit only the other numbering goes to the preview, where the user
    // may switch to it; any other fault of the file is shown as it is.
    if (!soubor.ok) {
        // The other numbering swaps counting from zero with counting from one. Nezadano has no
        // other, so its fault is shown as it is.
        const CislovaniDrah jine = cislovani == CislovaniDrah::OdNuly    ? CislovaniDrah::OdJedne
                                   : cislovani == CislovaniDrah::OdJedne ? CislovaniDrah::OdNuly
                                                                         : cislovani;
        // This only tests whether the other numbering loads; the preview still opens on the
        // current one.
        if (jine == cislovani || !m_jadro->nactiCasomiru(slozka, jine).ok) {
            Zpravy::varovani(soubor.chyba);
            return;
        }
    }
    std::unique_ptr<TNahledCasomiry> nahled;
    // The preview is also built inside chranene, and a failure there ends the load.
    if (!Okna::chranene(
            [&] { nahled = std::make_unique<TNahledCasomiry>(*m_jadro, slozka, cislovani, this); }))
        return;
    if (nahled->exec() != QDialog::Accepted)
        return;
    VysledekUlozeni v;
    if (!Okna::chranene([&] {
            // The numbering the preview ended on is stored before its times, in one guarded step.
            m_jadro->ulozCislovaniDrah(nahled->cislovani());
            v = m_jadro->ulozCasomiru(nahled->nahled());
        }))
        return;
    if (!v.ulozeno())
        Zpravy::varovani(v.zprava);
    obnovRadky(radky.aktualniId());
    if (v.ulozeno()) {
        // As after "Ulož": a complete heat is checked now, and again when it is left.
        if (radky.vseZadano())
            KontrolaRozplavby();
        m_jadro->oznacZmenu();
    }
    NastavTlacitka();
    dbgVysledky->setFocus(Qt::OtherFocusReason);
}

void TZadavaniVysledku::bDalsiMezicasyClick() {
    // Afterwards the focus goes to "Ulož a další", the next step for a lane.
    m_dalsi->exec();
    bUlozDalsi->setFocus(Qt::TabFocusReason);
}

void TZadavaniVysledku::NastavTlacitka() {
    StavOvladaniVysledku s;
    // If the state cannot be read, s stays default-constructed.
    Okna::chranene([&] { s = m_jadro->stavOvladani(); });
    pDetail->setEnabled(s.panel);
    bUlozDalsi->setEnabled(s.ulozADalsi);
    bUloz->setEnabled(s.uloz);
    bNactiZOmegy->setEnabled(s.nactiZOmegy);
    bVyhodnoceni->setEnabled(s.vyhodnoceni);
    bTisk->setEnabled(s.tisk);
}

void TZadavaniVysledku::fokusNaPoradi() {
    // Nothing takes the focus while the panel is disabled.
    if (!pDetail->isEnabled())
        return;
    // A lane without a valid swim has no place to type: its ticked box is the one to change.
    if (QCheckBox* box = zaskrtnutyDruh(); box && !eRozplPoradi->isEnabled()) {
        box->setFocus(Qt::TabFocusReason);
        return;
    }
    eRozplPoradi->setFocus(Qt::TabFocusReason);
    eRozplPoradi->selectAll();
}
