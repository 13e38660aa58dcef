/*
 * Decides who advances from an evaluated event into an event of the next round. The combo lists
 * the candidate events. Each choice asks Navrhni for a proposal split into sure advancers, a tie
 * at the last advancing place and the places after, and fills the table in that order. Tie rows
 * get a check box, and obnovPopisy labels every row as advancing, reserve or blank from the ticks
 * and the chosen event's reserve count. "Provést postup" checks the ticks with Rozhodni, writes
 * with Proved and accepts the dialog only on success.
 */
#include "running/okna/TVyssiKola.h"

#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "register/SeznamyRegistru.h"
#include "store/Casy.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/NazvyKol.h"
#include "store/Seznamy.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace PostupDoKola;

namespace {

// Column indices of the table in header order; PocetSloupcu is the column count.
enum Sloupec { Misto, Jmeno, Klub, Cas, Postup, PocetSloupcu };

const QString Postupuje = QStringLiteral("postupuje");
const QString Nahradnik = QStringLiteral("náhradník");

// Cells are enabled and selectable but not editable, and vertical centring is added to whatever
// alignment is given.
QTableWidgetItem* polozka(const QString& text, Qt::Alignment zarovnani = Qt::AlignLeft) {
    auto* p = new QTableWidgetItem(text);
    p->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    p->setTextAlignment(zarovnani | Qt::AlignVCenter);
    return p;
}

} // namespace

TVyssiKola::TVyssiKola(TData& data, int rozpDiscId, const QString& textDiscipliny,
                       const QList<DalsiKolo>& kola, QWidget* parent)
    : QDialog(parent), m_data(data), m_rozpDiscId(rozpDiscId), m_kola(kola) {
    setObjectName(QStringLiteral("TVyssiKola"));
    setWindowTitle(QStringLiteral("Vyšší kola - ") + textDiscipliny.trimmed());

    // Club abbreviations keyed by club ID, read once. A club missing from the hash shows an empty
    // cell.
    Okna::chranene([&] { m_kluby = SeznamyRegistru::zkratkyKlubu(data.cestaObecne()); });

    cbDalsiKolo = new QComboBox(this);
    cbDalsiKolo->setObjectName(QStringLiteral("cbDalsiKolo"));
    // Items are added in the order of m_kola, so combo index i is m_kola[i]; kolo() relies on
    // this.
    for (const DalsiKolo& k : m_kola)
        cbDalsiKolo->addItem(QStringLiteral("%1. %2 (míst %3, náhradníků %4)")
                                 .arg(k.id)
                                 .arg(NazevKola(k.typDiscipliny, true))
                                 .arg(k.mist)
                                 .arg(k.nahradniku));
    auto* lDalsiKolo = new QLabel(QStringLiteral("Postup do :"), this);
    lDalsiKolo->setBuddy(cbDalsiKolo);

    lStav = new QLabel(this);
    lStav->setObjectName(QStringLiteral("lStav"));
    lStav->setWordWrap(true);

    dbgPostup = new QTableWidget(0, PocetSloupcu, this);
    dbgPostup->setObjectName(QStringLiteral("dbgPostup"));
    dbgPostup->setHorizontalHeaderLabels({QStringLiteral("Místo"), QStringLiteral("Jméno"),
                                          QStringLiteral("Klub"), QStringLiteral("Čas"),
                                          QStringLiteral("Postup")});
    dbgPostup->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPostup->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgPostup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPostup->verticalHeader()->hide();
    dbgPostup->horizontalHeader()->setSectionResizeMode(Jmeno, QHeaderView::Stretch);
    dbgPostup->setColumnWidth(Misto, 50);
    dbgPostup->setColumnWidth(Klub, 70);
    dbgPostup->setColumnWidth(Cas, 80);
    dbgPostup->setColumnWidth(Postup, 110);

    bProvest = new QPushButton(QStringLiteral("&Provést postup"), this);
    bProvest->setObjectName(QStringLiteral("bProvest"));
    bStorno = Okna::tlacitko(this, "bStorno", QStringLiteral("&Storno"));

    auto* nahore = new QHBoxLayout;
    nahore->addWidget(lDalsiKolo);
    nahore->addWidget(cbDalsiKolo, 1);
    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    dole->addWidget(bProvest);
    dole->addWidget(bStorno);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(nahore);
    hlavni->addWidget(lStav);
    hlavni->addWidget(dbgPostup, 1);
    hlavni->addLayout(dole);

    connect(cbDalsiKolo, &QComboBox::currentIndexChanged, this, &TVyssiKola::cbDalsiKoloChange);
    // itemChanged fires for every cell set while filling and for every tick, and m_plneni makes
    // obnovPopisy skip the former.
    connect(dbgPostup, &QTableWidget::itemChanged, this, &TVyssiKola::obnovPopisy);
    connect(bProvest, &QPushButton::clicked, this, &TVyssiKola::bProvestClick);
    connect(bStorno, &QPushButton::clicked, this, &TVyssiKola::reject);

    Okna::priprav(this, false);
    cbDalsiKoloChange();
}

// The combo index is clamped into the list, so -1 (no current item) gives the first event. The
// list must not be empty.
const DalsiKolo& TVyssiKola::kolo() const {
    return m_kola.at(qBound(0, cbDalsiKolo->currentIndex(), int(m_kola.size()) - 1));
}

void TVyssiKola::cbDalsiKoloChange() {
    // Cleared first, so a failed proposal leaves empty lists and only its error, and the table
    // below gets no rows.
    m_navrh = {};
    try {
        m_navrh = Navrhni(m_data, m_rozpDiscId, kolo());
    } catch (const ChybaDb& e) {
        // Not chranene: the proposal shows its failure in the window's status line.
        m_navrh.chyba = e.zprava();
    }

    m_plneni = true;
    dbgPostup->setRowCount(0);
    const int desetinna = m_data.zavod().desetinnaMista;
    const auto radek = [&](const Plavec& p, bool veShode) {
        const int r = dbgPostup->rowCount();
        dbgPostup->insertRow(r);
        dbgPostup->setItem(r, Misto, polozka(QString::number(p.poradi) + u'.', Qt::AlignRight));
        dbgPostup->setItem(r, Jmeno, polozka(TextJmen(p.prijmeni, p.jmeno, p.rocnik)));
        dbgPostup->setItem(r, Klub, polozka(m_kluby.value(p.klubId)));
        // A swimmer without a time shows an empty cell, not a zero time.
        dbgPostup->setItem(
            r, Cas, polozka(p.cas > 0 ? FormatujCas(desetinna, p.cas) : QString(), Qt::AlignRight));
        QTableWidgetItem* postup = polozka(QString());
        // The swimmer's ID is stored in the Postup cell under Qt::UserRole, where vybraniZeShody
        // and obnovPopisy read it back.
        postup->setData(Qt::UserRole, p.id);
        if (veShode) {
            postup->setFlags(postup->flags() | Qt::ItemIsUserCheckable);
            postup->setCheckState(Qt::Unchecked);
        }
        dbgPostup->setItem(r, Postup, postup);
    };
    // Sure advancers come first, then the tie, then the later places; obnovPopisy relies on the
    // sure rows being at the top. Later places are capped at the event's reserve count: with 2
    // reserves and 5 swimmers after, only the first 2 are listed, and mid returns fewer when fewer
    // exist.
    for (const Plavec& p : m_navrh.jisti)
        radek(p, false);
    for (const Plavec& p : m_navrh.shoda)
        radek(p, true);
    // Those after the advancing places, as far as they may be reserves.
    for (const Plavec& p : m_navrh.dalsi.mid(0, kolo().nahradniku))
        radek(p, false);
    m_plneni = false;
    obnovPopisy();
}

// IDs of the ticked tie rows in table order; rows without a check box are never counted.
QList<int> TVyssiKola::vybraniZeShody() const {
    QList<int> vybrani;
    for (int r = 0; r < dbgPostup->rowCount(); ++r) {
        const QTableWidgetItem* p = dbgPostup->item(r, Postup);
        if ((p->flags() & Qt::ItemIsUserCheckable) && p->checkState() == Qt::Checked)
            vybrani << p->data(Qt::UserRole).toInt();
    }
    return vybrani;
}

// Tie rows are labelled first, so unticked tie swimmers take the reserve places before the later
// places do. With 2 reserves and a tie of 3 for 1 place, one ticked, the two unticked become
// reserves, the counter reaches 0 and every later row is left blank.
void TVyssiKola::obnovPopisy() {
    if (m_plneni)
        return;
    if (!m_navrh.chyba.isEmpty()) {
        lStav->setText(m_navrh.chyba);
        bProvest->setEnabled(false);
        return;
    }
    bProvest->setEnabled(true);
    const QList<int> vybrani = vybraniZeShody();
    int nahradniku = kolo().nahradniku;
    // setText fires itemChanged, and m_plneni keeps that from re-entering this method.
    m_plneni = true;
    // Those of the tie not chosen wait first, then the next places.
    for (int r = 0; r < dbgPostup->rowCount(); ++r) {
        QTableWidgetItem* p = dbgPostup->item(r, Postup);
        if (!(p->flags() & Qt::ItemIsUserCheckable))
            continue;
        const bool postupuje = vybrani.contains(p->data(Qt::UserRole).toInt());
        p->setText(postupuje ? Postupuje : nahradniku-- > 0 ? Nahradnik : QString());
    }
    const int jistych = int(m_navrh.jisti.size());
    for (int r = 0; r < dbgPostup->rowCount(); ++r) {
        QTableWidgetItem* p = dbgPostup->item(r, Postup);
        if (p->flags() & Qt::ItemIsUserCheckable)
            continue;
        // Sure advancers fill the first rows, so any row index below their count marks one of
        // them.
        p->setText(r < jistych ? Postupuje : nahradniku-- > 0 ? Nahradnik : QString());
    }
    m_plneni = false;

    // The tie's place comes from its first swimmer, and mistVeShode is how many of the tie may
    // advance.
    if (m_navrh.jeShoda())
        lStav->setText(QStringLiteral("Shoda na %1. místě: zaškrtněte %2 z %3 plavců, kteří "
                                      "postupují (podle rozplavání nebo rozhodnutí).")
                           .arg(m_navrh.shoda.first().poradi)
                           .arg(m_navrh.mistVeShode)
                           .arg(m_navrh.shoda.size()));
    else
        lStav->setText(QStringLiteral("Postupuje plavců: %1").arg(m_navrh.jisti.size()));
}

void TVyssiKola::bProvestClick() {
    if (!m_navrh.chyba.isEmpty())
        return;
    // A refused choice of ticks leaves the table as it was, for the user to correct.
    const Rozhodnuti r = Rozhodni(m_navrh, kolo().nahradniku, vybraniZeShody());
    if (!r.chyba.isEmpty()) {
        Zpravy::varovani(r.chyba);
        return;
    }
    const VysledekPostupu v = Proved(m_data, m_rozpDiscId, kolo().id, r);
    // After a failed write the proposal is built again for the same event, which also clears the
    // ticks.
    if (!v.uspech) {
        Zpravy::varovani(v.zprava);
        cbDalsiKoloChange();
        return;
    }
    // Only the next event's entries change, out of sight: say what was done.
    Zpravy::zprava(TextPostupu(v));
    accept();
}
