/*
 * Provides the base of the pick dialogs: a grid bound to a Dotaz through a DotazModel, with
 * "Vybrat" accepting and "Zavřít" rejecting. Subclasses call nastavSeznam from their constructor;
 * afterwards ID, hodnota and nastavID read or move the list's current row, which is the chosen
 * row.
 */
#include "register/okna/TVyber.h"

#include "okna/Okna.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Zpravy.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TVyber::TVyber(QWidget* parent) : QDialog(parent) {
    auto* hlavni = new QVBoxLayout(this);
    mrizka = new QTableView(this);
    mrizka->verticalHeader()->hide();
    // Row height is one line of text plus 6 pixels.
    mrizka->verticalHeader()->setDefaultSectionSize(mrizka->fontMetrics().height() + 6);
    mrizka->horizontalHeader()->setHighlightSections(false);
    mrizka->horizontalHeader()->setStretchLastSection(true);
    hlavni->addWidget(mrizka, 1);

    auto* tlacitka = new QHBoxLayout;
    bVybrat = new QPushButton(QStringLiteral("&Vybrat"), this);
    bVybrat->setObjectName(QStringLiteral("bVybrat"));
    bVybrat->setDefault(true);
    bZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
    bZavrit->setObjectName(QStringLiteral("bZavrit"));
    bZavrit->setAutoDefault(false);
    tlacitka->addStretch(1);
    tlacitka->addWidget(bVybrat);
    tlacitka->addWidget(bZavrit);
    hlavni->addLayout(tlacitka);

    connect(bVybrat, &QPushButton::clicked, this, &TVyber::bVybratClick);
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);
    // A double click goes through bVybratClick too, so an empty list cannot be accepted that way
    // either.
    connect(mrizka, &QTableView::doubleClicked, this, &TVyber::bVybratClick);
}

void TVyber::nastavSeznam(Dotaz* seznam, DotazModel* model) {
    m_seznam = seznam;
    Okna::svazMrizku(mrizka, model);
    // A failure to open the list is shown as a message instead of reaching the caller, and the
    // dialog is still built.
    try {
        m_seznam->otevri();
    } catch (const ChybaDb& e) {
        Zpravy::chyba(e.zprava());
    }
    mrizka->resizeColumnsToContents();
    // The picking windows choose with Enter (the default button), so Enter does not move
    // the focus here.
    Okna::priprav(this, false);
    bVybrat->setEnabled(pocet() > 0);
}

int TVyber::ID() const {
    return hodnota(QStringLiteral("ID")).toInt();
}

QVariant TVyber::hodnota(const QString& pole) const {
    // A negative row means no current row, so nothing is chosen.
    if (!m_seznam || m_seznam->prazdny() || m_seznam->radek() < 0)
        return {};
    return m_seznam->hodnota(pole);
}

bool TVyber::nastavID(int id) {
    if (!m_seznam || m_seznam->prazdny())
        return false;
    const int puvodni = m_seznam->radek();
    if (m_seznam->najdi(QStringLiteral("ID"), id))
        return true;
    // The row held before the search is restored when the ID is not found.
    m_seznam->naRadek(puvodni);
    return false;
}

int TVyber::pocet() const {
    return m_seznam ? m_seznam->pocet() : 0;
}

void TVyber::bVybratClick() {
    if (pocet() > 0)
        accept();
}
