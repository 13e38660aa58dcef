/*
 * Withdraws entries after a draw, by whole clubs, by the swimmers of one club or by the events of
 * one swimmer. The choices cascade: ObnovKluby reloads the clubs and selects the first, VyberKlub
 * loads that club's swimmers, VyberJednotlivce picks one and NaplnSeznam fills the tick list for
 * the chosen kind. After a withdrawal the refill starts at the level that may have emptied, so a
 * club or swimmer with nothing left drops out. Every slot runs through Okna::chranenySlot or
 * chranene, which reports database failures.
 */
#include "entries/okna/TOdhlasky.h"

#include "entries/StavLosovani.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "store/Databaze.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The tick list shows its items in two columns, filled top to bottom.
class DvousloupcovySeznam : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QListWidget::resizeEvent(e);
        // Each grid cell is half the viewport wide, so the top-to-bottom flow with wrapping lays
        // the items out in two columns; the cell height is the font height plus 6 pixels.
        setGridSize(QSize(viewport()->width() / 2, fontMetrics().height() + 6));
    }
};

} // namespace

TOdhlasky::TOdhlasky(TData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("TOdhlasky"));
    setWindowTitle(QStringLiteral("Odhlášky"));

    rgOdhlasit = new QGroupBox(QStringLiteral(" Odhlásit : "), this);
    rgOdhlasit->setObjectName(QStringLiteral("rgOdhlasit"));
    m_druhy = new QButtonGroup(this);
    auto* radek = new QHBoxLayout(rgOdhlasit);
    const struct {
        const char* jmeno;
        const char* text;
        Odhlasky::Druh druh;
    } druhy[] = {{"rbKluby", "Kluby", Odhlasky::Druh::Kluby},
                 {"rbJednotlivce", "Jednotlivce", Odhlasky::Druh::Jednotlivci},
                 {"rbDiscipliny", "Disciplíny", Odhlasky::Druh::Discipliny}};
    for (const auto& d : druhy) {
        auto* b = new QRadioButton(QString::fromUtf8(d.text), rgOdhlasit);
        b->setObjectName(QString::fromLatin1(d.jmeno));
        // The button IDs in the group are the Druh values, which lets druh() convert the checked
        // ID back.
        m_druhy->addButton(b, int(d.druh));
        radek->addWidget(b);
    }
    m_druhy->button(int(Odhlasky::Druh::Jednotlivci))->setChecked(true);

    pVyber = new QWidget(this);
    pVyber->setObjectName(QStringLiteral("pVyber"));
    auto* vyber = new QGridLayout(pVyber);
    vyber->setContentsMargins(0, 0, 0, 0);
    lKluby = new QLabel(QStringLiteral("Vyberte klub :"), pVyber);
    cbKluby = new QComboBox(pVyber);
    cbKluby->setObjectName(QStringLiteral("cbKluby"));
    lJednotlivci = new QLabel(QStringLiteral("Vyberte jednotlivce :"), pVyber);
    cbJednotlivci = new QComboBox(pVyber);
    cbJednotlivci->setObjectName(QStringLiteral("cbJednotlivci"));
    lKluby->setBuddy(cbKluby);
    lJednotlivci->setBuddy(cbJednotlivci);
    vyber->addWidget(lKluby, 0, 0);
    vyber->addWidget(cbKluby, 0, 1);
    vyber->addWidget(lJednotlivci, 1, 0);
    vyber->addWidget(cbJednotlivci, 1, 1);
    vyber->setColumnStretch(1, 1);

    lNapoveda = new QLabel(this);
    lNapoveda->setObjectName(QStringLiteral("lNapoveda"));
    lNapoveda->setWordWrap(true);
    clbData = new DvousloupcovySeznam(this);
    clbData->setObjectName(QStringLiteral("clbData"));
    clbData->setFlow(QListView::TopToBottom);
    clbData->setWrapping(true);
    clbData->setResizeMode(QListView::Adjust);
    clbData->setMinimumSize(520, 240);

    bOdstranit = new QPushButton(QStringLiteral("&Odstranit"), this);
    bOdstranit->setObjectName(QStringLiteral("bOdstranit"));
    bOdstranit->setDefault(true);
    bZavrit = Okna::tlacitko(this, "bZavrit", QStringLiteral("&Zavřít"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(bOdstranit);
    tlacitka->addWidget(bZavrit);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(rgOdhlasit);
    hlavni->addWidget(pVyber);
    hlavni->addWidget(lNapoveda);
    hlavni->addWidget(clbData, 1);
    hlavni->addLayout(tlacitka);

    connect(m_druhy, &QButtonGroup::idClicked, this,
            Okna::chranenySlot(this, &TOdhlasky::rgOdhlasitClick));
    connect(cbKluby, &QComboBox::activated, this, Okna::chranenySlot(this, &TOdhlasky::VyberKlub));
    connect(cbJednotlivci, &QComboBox::activated, this,
            Okna::chranenySlot(this, &TOdhlasky::VyberJednotlivce));
    connect(clbData, &QListWidget::itemChanged, this,
            Okna::chranenySlot(this, &TOdhlasky::clbDataClickCheck));
    connect(bOdstranit, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TOdhlasky::bOdstranitClick));
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);

    // A fixed window: its size comes from its layout.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Filling the clubs cascades down to the tick list; rgOdhlasitClick then sets which choices
    // are enabled and the hint.
    Okna::chranene([this] { ObnovKluby(); });
    rgOdhlasitClick();
    Okna::priprav(this, false);
}

Odhlasky::Druh TOdhlasky::druh() const {
    // The group is exclusive and a button is checked in the constructor, so checkedId is always
    // one of the three Druh values.
    return Odhlasky::Druh(m_druhy->checkedId());
}

void TOdhlasky::ObnovKluby() {
    // A club offered always has a swimmer to offer; the guard only keeps a damaged table
    // from sending the refills round in a circle.
    if (m_obnovujiKluby) {
        NaplnSeznam();
        return;
    }
    // Trace of the guard: ObnovKluby calls VyberKlub, then ObnovJednotlivce. If the club has no
    // swimmers but the combo box has clubs, that calls ObnovKluby again. While the flag is still
    // set, that second call only fills the list instead of reloading again.
    m_obnovujiKluby = true;
    // The scope guard clears the flag even when a database failure leaves this function early.
    const auto konec = qScopeGuard([this] { m_obnovujiKluby = false; });
    m_kluby = Odhlasky::kluby(m_data);
    {
        // The combo box is rebuilt with its signals blocked, and the selection is then applied by
        // calling VyberKlub directly.
        const QSignalBlocker blok(cbKluby);
        cbKluby->clear();
        for (const KlubKOdhlaseni& k : std::as_const(m_kluby))
            cbKluby->addItem(k.text());
        cbKluby->setCurrentIndex(m_kluby.isEmpty() ? -1 : 0);
    }
    VyberKlub();
}

void TOdhlasky::VyberKlub() {
    const int i = cbKluby->currentIndex();
    // An index outside m_kluby, such as -1 for an empty box, gives club ID 0, which
    // ObnovJednotlivce treats as no club.
    m_klubId = i >= 0 && i < m_kluby.size() ? m_kluby[i].id : 0;
    ObnovJednotlivce();
}

void TOdhlasky::ObnovJednotlivce() {
    m_plavci = m_klubId ? Odhlasky::jednotlivci(m_data, m_klubId) : QList<PlavecKOdhlaseni>{};
    {
        const QSignalBlocker blok(cbJednotlivci);
        cbJednotlivci->clear();
        for (const PlavecKOdhlaseni& p : std::as_const(m_plavci))
            cbJednotlivci->addItem(p.text());
        cbJednotlivci->setCurrentIndex(m_plavci.isEmpty() ? -1 : 0);
    }
    // If swimmers are found, the first is selected. If none are found while clubs remain, the
    // clubs are reloaded. With no clubs at all, only the list is emptied.
    if (!m_plavci.isEmpty())
        VyberJednotlivce();
    else if (cbKluby->count() > 0)
        ObnovKluby(); // the club has nothing left to withdraw and drops out
    else
        NaplnSeznam();
}

void TOdhlasky::VyberJednotlivce() {
    const int i = cbJednotlivci->currentIndex();
    // With no swimmer to pick, m_plavec becomes a default PlavecKOdhlaseni.
    m_plavec = i >= 0 && i < m_plavci.size() ? m_plavci[i] : PlavecKOdhlaseni{};
    NaplnSeznam();
}

void TOdhlasky::pridejPolozku(const QString& text) {
    auto* polozka = new QListWidgetItem(text, clbData);
    // Items can be ticked but not selected, so a tick is the only state bOdstranitClick reads.
    polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    polozka->setCheckState(Qt::Unchecked);
}

void TOdhlasky::NaplnSeznam() {
    // Signals are blocked while the list is rebuilt, so clbDataClickCheck is not called; the
    // button is disabled at the end because every new item starts unticked.
    const QSignalBlocker blok(clbData);
    clbData->clear();
    m_seznamKlubu.clear();
    m_starty.clear();
    switch (druh()) {
    case Odhlasky::Druh::Kluby:
        // Clubs for this kind are read again into m_seznamKlubu, separately from m_kluby behind
        // the combo box; bOdstranitClick takes the ticked rows from m_seznamKlubu.
        m_seznamKlubu = Odhlasky::kluby(m_data);
        for (const KlubKOdhlaseni& k : std::as_const(m_seznamKlubu))
            pridejPolozku(k.text());
        break;
    case Odhlasky::Druh::Jednotlivci:
        for (const PlavecKOdhlaseni& p : std::as_const(m_plavci))
            pridejPolozku(p.text());
        break;
    case Odhlasky::Druh::Discipliny:
        // The events are read only when the club has swimmers; otherwise the list stays empty.
        if (!m_plavci.isEmpty())
            m_starty = Odhlasky::starty(m_data, m_klubId, m_plavec);
        for (const StartKOdhlaseni& s : std::as_const(m_starty))
            pridejPolozku(s.text());
        break;
    }
    bOdstranit->setEnabled(false);
}

void TOdhlasky::rgOdhlasitClick() {
    QString napoveda;
    switch (druh()) {
    case Odhlasky::Druh::Kluby:
        // For clubs the whole selection panel is off. For swimmers only the club is chosen, and
        // for events both the club and the swimmer are chosen.
        pVyber->setEnabled(false);
        napoveda = QStringLiteral("Vyberte kluby, které chcete odstranit.");
        break;
    case Odhlasky::Druh::Jednotlivci:
        pVyber->setEnabled(true);
        lJednotlivci->setEnabled(false);
        cbJednotlivci->setEnabled(false);
        napoveda = QStringLiteral("Vyberte jednotlivce, které chcete odstranit.");
        break;
    case Odhlasky::Druh::Discipliny:
        pVyber->setEnabled(true);
        lJednotlivci->setEnabled(true);
        cbJednotlivci->setEnabled(true);
        napoveda = QStringLiteral("Vyberte disciplíny, které chcete odstranit.");
        break;
    }
    // The hint is replaced only when no club has anything to withdraw and nothing in the meet has
    // been drawn, withdrawn entries included; a failure keeps the hint chosen above.
    Okna::chranene([&] {
        NaplnSeznam();
        // Empty lists before any draw are no fault: entries are deleted in "Editace" then.
        if (cbKluby->count() == 0 && !StavLosovani::NecoRozlosovano(m_data.cestaZavodu()))
            napoveda = StavLosovani::PredLosovanim;
    });
    clbData->setToolTip(napoveda);
    lNapoveda->setText(napoveda);
}

QList<int> TOdhlasky::zaskrtnute() const {
    QList<int> radky;
    for (int i = 0; i < clbData->count(); ++i)
        if (clbData->item(i)->checkState() == Qt::Checked)
            radky.append(i);
    return radky;
}

void TOdhlasky::clbDataClickCheck() {
    bOdstranit->setEnabled(!zaskrtnute().isEmpty());
}

void TOdhlasky::bOdstranitClick() {
    const QList<int> radky = zaskrtnute();
    if (radky.isEmpty())
        return;
    const Odhlasky::Druh d = druh();
    if (!Zpravy::otazka(Odhlasky::otazka(d, int(radky.size())), QStringLiteral("Potvrzení")))
        return;
    // Computed before the withdrawal, since the refill that follows rebuilds clbData.
    const bool vsechny = radky.size() == clbData->count();
    Okna::chranene([&] {
        switch (d) {
        case Odhlasky::Druh::Kluby: {
            QList<int> kluby;
            for (int i : radky)
                kluby.append(m_seznamKlubu[i].id);
            Odhlasky::odhlasKluby(m_data, kluby);
            // Withdrawn clubs drop out, so the whole cascade starts again from the clubs.
            ObnovKluby();
            break;
        }
        case Odhlasky::Druh::Jednotlivci: {
            QList<PlavecKOdhlaseni> plavci;
            for (int i : radky)
                plavci.append(m_plavci[i]);
            Odhlasky::odhlasJednotlivce(m_data, m_klubId, plavci);
            // If every swimmer of the club was ticked, the club has nothing left and the clubs are
            // reloaded; otherwise only its swimmers are.
            if (vsechny)
                ObnovKluby();
            else
                ObnovJednotlivce();
            break;
        }
        case Odhlasky::Druh::Discipliny: {
            QList<int> starty;
            for (int i : radky)
                starty.append(m_starty[i].rozpDiscId);
            Odhlasky::odhlasStarty(m_data, m_klubId, m_plavec, starty);
            // If every event of the swimmer was ticked, the swimmers are reloaded so that this
            // swimmer drops out; otherwise only the list is refilled.
            if (vsechny)
                ObnovJednotlivce();
            else
                NaplnSeznam();
            break;
        }
        }
    });
}
