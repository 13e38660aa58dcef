/*
 * Previews and then performs the creation of a swimmer register from the open meet's entries.
 * spust opens nothing without an open meet, and it reports a ChybaDb thrown while building or
 * running the dialog. The constructor computes the proposal once and shows its summary and the
 * rows of new swimmers. Vytvořit runs the command and closes with accept only when Zpravy::ukaz
 * returns true for its result.
 */
#include "entries/okna/TRegistrZPrihlasek.h"

#include "entries/RegistrZPrihlasek.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "store/Databaze.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

void TRegistrZPrihlasek::spust(TData& data, QWidget* parent) {
    if (!data.zavodOtevren())
        return;
    try {
        TRegistrZPrihlasek dialog(data, parent);
        dialog.exec();
    } catch (const ChybaDb& e) {
        Zpravy::chyba(e.zprava());
    }
}

TRegistrZPrihlasek::TRegistrZPrihlasek(TData& data, QWidget* parent)
    : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("TRegistrZPrihlasek"));
    setWindowTitle(QStringLiteral("Vytvořit registr plavců z přihlášek"));
    setMinimumSize(480, 360);

    const NavrhRegistru navrh = NavrhniRegistrZPrihlasek(m_data);

    auto* hlavni = new QVBoxLayout(this);
    lSouhrn = new QLabel(navrh.souhrn(), this);
    lSouhrn->setObjectName(QStringLiteral("lSouhrn"));
    lSouhrn->setWordWrap(true);
    hlavni->addWidget(lSouhrn);
    auto* lNovi = new QLabel(QStringLiteral("Noví plavci :"), this);
    hlavni->addWidget(lNovi);
    lbPlavci = new QListWidget(this);
    lbPlavci->setObjectName(QStringLiteral("lbPlavci"));
    lbPlavci->addItems(navrh.radkyNovych());
    lNovi->setBuddy(lbPlavci);
    hlavni->addWidget(lbPlavci, 1);

    auto* tlacitka = new QHBoxLayout;
    bVytvorit = Okna::tlacitko(this, "bVytvorit", QStringLiteral("&Vytvořit"));
    bZavrit = Okna::tlacitko(this, "bZavrit", QStringLiteral("&Zavřít"));
    tlacitka->addStretch(1);
    tlacitka->addWidget(bVytvorit);
    tlacitka->addWidget(bZavrit);
    hlavni->addLayout(tlacitka);
    // Creating is offered only when there are new swimmers or at least one entry. For example, no
    // new swimmers and 0 entries leave the button disabled.
    bVytvorit->setEnabled(!navrh.novi.isEmpty() || navrh.prihlasek > 0);

    connect(bVytvorit, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TRegistrZPrihlasek::bVytvoritClick));
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);
    Okna::priprav(this, false);
}

void TRegistrZPrihlasek::bVytvoritClick() {
    // The command receives only m_data, not the proposal shown, so it works from the data as it is
    // when clicked.
    if (Zpravy::ukaz(VytvorRegistrZPrihlasek(m_data)))
        accept();
}
