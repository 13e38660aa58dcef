/*
 * Shows the entries of one event through PrihlaskyDiscipliny, which owns the query. DotazModel
 * displays that query's rows, formatting the time and status columns. The filter buttons, the
 * column headers and both action buttons forward to PrihlaskyDiscipliny. Each reread or change
 * runs through proved, which reports failures and then recomputes which buttons are enabled. The
 * query's moved and changed signals recompute them too, so the buttons follow the current row.
 */
#include "entries/okna/TDiscPrihlasky.h"

#include "entries/PrihlaskyDiscipliny.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "okna/RadioSkupina.h"
#include "store/Casy.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/VykladCasu.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TDiscPrihlasky::TDiscPrihlasky(TData& data, QWidget* parent)
    : QDialog(parent), m_data(data), m_seznam(new PrihlaskyDiscipliny(data, this)) {
    setObjectName(QStringLiteral("TDiscPrihlasky"));
    setWindowTitle(QStringLiteral("Přihlášky"));
    setModal(false);

    rgFilter = new TRadioSkupina(QStringLiteral(" Zobrazit : "),
                                 {QStringLiteral("Všechny"), QStringLiteral("Závodníky"),
                                  QStringLiteral("Náhradníky"), QStringLiteral("Odhlášené"),
                                  QStringLiteral("Postupující"), QStringLiteral("Neurčené")},
                                 6, this);
    rgFilter->setObjectName(QStringLiteral("rgFilter"));
    // The option positions act as PrihlaskyDiscipliny filter values: the initial index is its
    // Vsechny constant, and rgFilterClick passes the chosen position to NastavFiltr.
    rgFilter->nastavIndex(PrihlaskyDiscipliny::Vsechny);

    const Qt::Alignment stred = Qt::AlignCenter;
    m_model = new DotazModel(m_seznam->dotaz(), this);
    m_model->pridejSloupec(QStringLiteral("Zkratka"), QStringLiteral("Klub"));
    m_model->pridejSloupec(QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"));
    m_model->pridejSloupec(QStringLiteral("Jmeno"), QStringLiteral("Jméno"));
    m_model->pridejSloupec(QStringLiteral("Rocnik"), QStringLiteral("Ročník"));
    // The lambda reads data.desetinnaMista on each call rather than once, and the stored value is
    // converted to a double before formatting.
    m_model->pridejSloupec(QStringLiteral("Cas"), QStringLiteral("Čas"),
                           Qt::AlignRight | Qt::AlignVCenter, [&data](const Dotaz& q, int r) {
                               return CasPrihlaskyVSeznamu(
                                   data.desetinnaMista(),
                                   q.hodnota(r, QStringLiteral("Cas")).toDouble());
                           });
    // The raw VyslRozlos text is turned into the shown status by TextStatusu.
    m_model->pridejSloupec(QStringLiteral("VyslRozlos"), QStringLiteral("Status"),
                           Qt::AlignLeft | Qt::AlignVCenter, [](const Dotaz& q, int r) {
                               return PrihlaskyDiscipliny::TextStatusu(
                                   q.hodnota(r, QStringLiteral("VyslRozlos")).toString());
                           });
    m_model->pridejSloupec(QStringLiteral("Rozplavba"), QStringLiteral("Rozplavba"), stred);
    m_model->pridejSloupec(QStringLiteral("Draha"), QStringLiteral("Dráha"), stred);

    dbgPrihlasky = new QTableView(this);
    dbgPrihlasky->setObjectName(QStringLiteral("dbgPrihlasky"));
    Okna::svazMrizku(dbgPrihlasky, m_model);
    QHeaderView* zahlavi = dbgPrihlasky->horizontalHeader();
    zahlavi->setSectionsClickable(true);
    // The eight widths follow the eight columns in the order they were added; the last column
    // stretches to the window edge.
    const int sirky[] = {55, 120, 90, 55, 75, 55, 70, 50};
    for (int i = 0; i < 8; ++i)
        zahlavi->resizeSection(i, sirky[i]);
    zahlavi->setStretchLastSection(true);

    bOdhlasit = Okna::tlacitko(this, "bOdhlasit", QStringLiteral("&Odhlásit"));
    bOdstranit = Okna::tlacitko(this, "bOdstranit", QStringLiteral("Od&stranit"));
    bZavrit = Okna::tlacitko(this, "bZavrit", QStringLiteral("&Zavřít"));

    connect(rgFilter, &TRadioSkupina::zmeneno, this, &TDiscPrihlasky::rgFilterClick);
    connect(zahlavi, &QHeaderView::sectionClicked, this,
            &TDiscPrihlasky::dbgPrihlaskyTitleBtnClick);
    // Both signals refresh the buttons, because whether an entry can be withdrawn or removed
    // depends on the current row.
    connect(m_seznam->dotaz(), &Dotaz::posunuto, this, &TDiscPrihlasky::NastavTlacitka);
    connect(m_seznam->dotaz(), &Dotaz::zmeneno, this, &TDiscPrihlasky::NastavTlacitka);
    connect(bOdhlasit, &QPushButton::clicked, this, &TDiscPrihlasky::bOdhlasitClick);
    connect(bOdstranit, &QPushButton::clicked, this, &TDiscPrihlasky::bOdstranitClick);
    connect(bZavrit, &QPushButton::clicked, this, &TDiscPrihlasky::reject);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(bOdhlasit);
    tlacitka->addWidget(bOdstranit);
    tlacitka->addStretch(1);
    tlacitka->addWidget(bZavrit);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(rgFilter);
    hlavni->addWidget(dbgPrihlasky, 1);
    hlavni->addLayout(tlacitka);

    Okna::priprav(this, false);
    // The button stays hidden until ZobrazDisciplinu learns the round type; NastavTlacitka runs
    // last, once every widget exists.
    bOdstranit->hide();
    NastavTlacitka();
}

template <class F> void TDiscPrihlasky::proved(F&& akce) {
    // Okna::chranene shows an engine failure in the standard error box. NastavTlacitka runs after
    // it whether the action succeeded or failed.
    Okna::chranene(std::forward<F>(akce));
    NastavTlacitka();
}

void TDiscPrihlasky::ZobrazDisciplinu(int rozpDiscId, int typDiscipliny, const QString& text) {
    setWindowTitle(text);
    bOdstranit->setVisible(typDiscipliny > 1);
    // Only the event changes; the filter and sort order already set in m_seznam are kept.
    proved([&] { m_seznam->ZobrazDisciplinu(rozpDiscId); });
}

void TDiscPrihlasky::ObnovPrihlasky() {
    proved([&] { m_seznam->ObnovPrihlasky(); });
}

void TDiscPrihlasky::rgFilterClick(int volba) {
    m_seznam->NastavFiltr(volba);
    NastavTlacitka();
}

void TDiscPrihlasky::dbgPrihlaskyTitleBtnClick(int sloupec) {
    // The clicked section is mapped to the query field behind it, e.g. section 1 to "Prijmeni",
    // which becomes the sort order.
    proved([&] { m_seznam->SeradPodle(m_model->poleSloupce(sloupec)); });
}

void TDiscPrihlasky::NastavTlacitka() {
    bOdhlasit->setEnabled(m_seznam->lzeOdhlasit());
    bOdstranit->setEnabled(m_seznam->lzeOdstranit());
}

void TDiscPrihlasky::bOdhlasitClick() {
    // Checked again, so a call while withdrawing is not possible does nothing.
    if (!m_seznam->lzeOdhlasit())
        return;
    if (!Zpravy::otazka(QString::fromUtf8(PrihlaskyDiscipliny::OtazkaOdhlasit),
                        QString::fromUtf8(PrihlaskyDiscipliny::NadpisOtazky)))
        return;
    // The ID is read from the current row after the user has confirmed.
    const int id = m_seznam->dotaz()->cislo(QStringLiteral("ID"));
    proved([&] {
        // The entry may have got a result since the list was read.
        if (!PrihlaskyDiscipliny::Odhlas(m_data, id))
            Zpravy::varovani(QString::fromUtf8(PrihlaskyDiscipliny::ZpravaNelzeOdhlasit));
        // The list is reread even after a refusal, so the row shows its present state.
        m_seznam->ObnovPrihlasky();
    });
    // The owner is notified whether the withdrawal succeeded or was refused.
    emit prihlaskyZmeneny();
}

void TDiscPrihlasky::bOdstranitClick() {
    if (!m_seznam->lzeOdstranit())
        return;
    if (!Zpravy::otazka(QString::fromUtf8(PrihlaskyDiscipliny::OtazkaOdstranit),
                        QString::fromUtf8(PrihlaskyDiscipliny::NadpisOtazky)))
        return;
    const int id = m_seznam->dotaz()->cislo(QStringLiteral("ID"));
    proved([&] {
        if (!PrihlaskyDiscipliny::Odstran(m_data, id))
            Zpravy::varovani(QString::fromUtf8(PrihlaskyDiscipliny::ZpravaNelzeOdstranit));
        m_seznam->ObnovPrihlasky();
    });
    emit prihlaskyZmeneny();
}

void TDiscPrihlasky::reject() {
    QDialog::reject();
    // Leaves its owner at once, so that the meet control window no longer finds it.
    setParent(nullptr);
    // deleteLater postpones destruction until control returns to the event loop, so the code that
    // called reject finishes on a live object.
    deleteLater();
}
