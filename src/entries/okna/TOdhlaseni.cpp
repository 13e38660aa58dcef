/*
 * Lists the withdrawn entries of the open meet from a query that Odhlasky builds, shown through
 * DotazModel. Cancelling a withdrawal rereads the query and moves to a nearby row, so the user can
 * go on cancelling. The cancel button is enabled only while the list has rows.
 */
#include "entries/okna/TOdhlaseni.h"

#include "entries/Odhlasky.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Editace.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TOdhlaseni::TOdhlaseni(TData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("TOdhlaseni"));
    setWindowTitle(QStringLiteral("Odhlášení"));
    setMinimumSize(600, 360);

    qOdhlaseni = Odhlasky::vytvorSeznamOdhlasenych(data, this);
    m_model = new DotazModel(qOdhlaseni, this);
    m_model->pridejSloupec(QStringLiteral("Zkratka"), QStringLiteral("Zkratka"));
    m_model->pridejSloupec(QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"));
    m_model->pridejSloupec(QStringLiteral("Jmeno"), QStringLiteral("Jméno"));
    m_model->pridejSloupec(QStringLiteral("Rocnik"), QStringLiteral("Ročník"));
    m_model->pridejSloupec(QStringLiteral("FullDiscText"), QStringLiteral("Disciplína"));

    dbgOdhlaseni = new QTableView(this);
    dbgOdhlaseni->setObjectName(QStringLiteral("dbgOdhlaseni"));
    Okna::svazMrizku(dbgOdhlaseni, m_model);
    dbgOdhlaseni->horizontalHeader()->setStretchLastSection(true);
    // Four widths for the first four columns; the discipline column takes the rest of the width.
    const int sirky[] = {60, 130, 100, 70};
    for (int i = 0; i < 4; ++i)
        dbgOdhlaseni->horizontalHeader()->resizeSection(i, sirky[i]);

    bZrusitOdhl = new QPushButton(QStringLiteral("Zrušit odhlášku"), this);
    bZrusitOdhl->setObjectName(QStringLiteral("bZrusitOdhl"));
    bZavrit = Okna::tlacitko(this, "bZavrit", QStringLiteral("Zavřít"));
    connect(bZrusitOdhl, &QPushButton::clicked, this, &TOdhlaseni::bZrusitOdhlClick);
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(bZrusitOdhl);
    tlacitka->addStretch(1);
    tlacitka->addWidget(bZavrit);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(dbgOdhlaseni, 1);
    hlavni->addLayout(tlacitka);

    Okna::priprav(this, false);
    NastavTlacitka();
}

void TOdhlaseni::NastavTlacitka() {
    // Disabling the button when the list is empty means a click always has a current row whose ID
    // can be read.
    bZrusitOdhl->setEnabled(!qOdhlaseni->prazdny());
}

void TOdhlaseni::bZrusitOdhlClick() {
    if (qOdhlaseni->prazdny())
        return;
    Okna::chranene([this] {
        // The row is taken before the reread shrinks the list. RadekPoOdstraneni picks the row to
        // land on from the old position and the new count, and a negative result leaves the cursor
        // where znovu put it.
        const int radek = qOdhlaseni->radek();
        Odhlasky::zrusOdhlasku(m_data, qOdhlaseni->cislo(QStringLiteral("ID")));
        qOdhlaseni->znovu();
        const int cil = Editace::RadekPoOdstraneni(radek, qOdhlaseni->pocet());
        if (cil >= 0)
            qOdhlaseni->naRadek(cil);
    });
    // This runs outside chranene, so the button is updated even after a failure.
    NastavTlacitka();
}
