/*
 * A picking dialog: a read-only grid over a query, where "&Vybrat" accepts the dialog for the
 * current row and "&Zavřít" rejects it, with an optional remove button. The caller sets the list
 * with nastavSeznam, which opens the query and enables the buttons. After the dialog closes, the
 * caller reads the chosen row through ID() and hodnota(). Accepting requires at least one row.
 */
#include "okna/TVyber.h"

#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Editace.h"
#include "store/Zpravy.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TVyber::TVyber(QWidget* parent) : QDialog(parent) {
    m_hlavni = new QVBoxLayout(this);
    mrizka = new QTableView(this);
    mrizka->verticalHeader()->hide();
    mrizka->verticalHeader()->setDefaultSectionSize(mrizka->fontMetrics().height() + 6);
    mrizka->horizontalHeader()->setHighlightSections(false);
    mrizka->horizontalHeader()->setStretchLastSection(true);
    m_hlavni->addWidget(mrizka, 1);

    m_tlacitka = new QHBoxLayout;
    bVybrat = new QPushButton(QStringLiteral("&Vybrat"), this);
    bVybrat->setObjectName(QStringLiteral("bVybrat"));
    // As the default button, "&Vybrat" answers Enter, so Enter picks the current row.
    bVybrat->setDefault(true);
    bZavrit = Okna::tlacitko(this, "bZavrit", QStringLiteral("&Zavřít"));
    m_tlacitka->addStretch(1);
    m_tlacitka->addWidget(bVybrat);
    m_tlacitka->addWidget(bZavrit);
    m_hlavni->addLayout(m_tlacitka);

    connect(bVybrat, &QPushButton::clicked, this, &TVyber::bVybratClick);
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(mrizka, &QTableView::doubleClicked, this, &TVyber::bVybratClick);
}

void TVyber::nastavNadpis(const QString& text) {
    m_hlavni->insertWidget(0, new QLabel(text, this));
}

void TVyber::pridejOdstranit(const QString& otazka) {
    m_otazkaOdstranit = otazka;
    bOdstranit = Okna::tlacitko(this, "bOdstranit", QStringLiteral("&Odstranit"));
    // Index 0 puts the remove button before the stretch, at the left, away from "&Vybrat" and
    // "&Zavřít".
    m_tlacitka->insertWidget(0, bOdstranit);
    connect(bOdstranit, &QPushButton::clicked, this, &TVyber::bOdstranitClick);
    nastavTlacitka();
}

void TVyber::nastavSeznam(Dotaz* seznam, DotazModel* model) {
    m_seznam = seznam;
    Okna::svazMrizku(mrizka, model);
    Okna::chranene([this] {
        if (!m_seznam->jeOtevren())
            m_seznam->otevri();
    });
    mrizka->resizeColumnsToContents();
    // The picking windows choose with Enter (the default button), so Enter does not move
    // the focus here.
    Okna::priprav(this, false);
    nastavTlacitka();
    mrizka->setFocus();
}

int TVyber::ID() const {
    return hodnota(QStringLiteral("ID")).toInt();
}

QVariant TVyber::hodnota(const QString& pole) const {
    // With no list, no rows or no current row the value is empty, so ID() then returns 0.
    if (!m_seznam || m_seznam->prazdny() || m_seznam->radek() < 0)
        return {};
    return m_seznam->hodnota(pole);
}

bool TVyber::nastavID(int id) {
    if (!m_seznam || m_seznam->prazdny())
        return false;
    // When the search fails, the list goes back to the row it was on before, and the caller learns
    // this from false.
    const int puvodni = m_seznam->radek();
    if (m_seznam->najdi(QStringLiteral("ID"), id))
        return true;
    m_seznam->naRadek(puvodni);
    return false;
}

int TVyber::pocet() const {
    return m_seznam ? m_seznam->pocet() : 0;
}

void TVyber::nastavTlacitka() {
    const bool radky = pocet() > 0;
    bVybrat->setEnabled(radky);
    if (bOdstranit)
        bOdstranit->setEnabled(radky);
}

void TVyber::bVybratClick() {
    if (pocet() > 0)
        accept();
}

void TVyber::bOdstranitClick() {
    if (pocet() == 0)
        return;
    if (Zpravy::otazka(m_otazkaOdstranit)) {
        // The row number is taken before the removal so the reopened list can return to the same
        // position, or to the last row if the list got shorter.
        const int radek = m_seznam->radek();
        if (odstranVybrany())
            obnovSeznam(radek);
    }
    nastavTlacitka();
}

void TVyber::obnovSeznam(int radek) {
    // Drawing is off across the reopen so the grid does not repaint during it. Okna::chranene ends
    // an error in its error box and returns, so drawing is still switched back on.
    mrizka->setUpdatesEnabled(false);
    Okna::chranene([this, radek] {
        m_seznam->znovu();
        const int cil = Editace::RadekPoOdstraneni(radek, m_seznam->pocet());
        if (cil >= 0)
            m_seznam->naRadek(cil);
    });
    mrizka->setUpdatesEnabled(true);
}
