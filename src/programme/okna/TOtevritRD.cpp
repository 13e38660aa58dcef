#include "programme/okna/TOtevritRD.h"

#include "okna/Okna.h"
#include "programme/Vzory.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Editace.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TOtevritRD::TOtevritRD(TData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("TOtevritRD"));
    setWindowTitle(QStringLiteral("Otevřít rozpis disciplín"));
    resize(360, 320);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(
        new QLabel(QStringLiteral(" Vyberte rozpis disciplín, se kterým chcete pracovat:"), this));

    qRDList = new Dotaz(data.cestaDiscList(),
                        QStringLiteral("SELECT * FROM RDList ORDER BY Nazev COLLATE CZ"), this);
    qRDList->setObjectName(QStringLiteral("qRDList"));
    auto* model = new DotazModel(qRDList, this);
    model->pridejSloupec(QStringLiteral("Nazev"), QStringLiteral("Nazev"));

    dbgRDList = new QTableView(this);
    dbgRDList->setObjectName(QStringLiteral("dbgRDList"));
    dbgRDList->verticalHeader()->hide();
    dbgRDList->horizontalHeader()->setStretchLastSection(true);
    hlavni->addWidget(dbgRDList, 1);
    Okna::svazMrizku(dbgRDList, model);

    auto* tlacitka = new QHBoxLayout;
    bVybrat = new QPushButton(QStringLiteral("&Vybrat"), this);
    bVybrat->setObjectName(QStringLiteral("bVybrat"));
    bVybrat->setDefault(true);
    bZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
    bZavrit->setObjectName(QStringLiteral("bZavrit"));
    bZavrit->setAutoDefault(false);
    bOdstranit = new QPushButton(QStringLiteral("&Odstranit"), this);
    bOdstranit->setObjectName(QStringLiteral("bOdstranit"));
    bOdstranit->setAutoDefault(false);
    tlacitka->addWidget(bOdstranit);
    tlacitka->addStretch(1);
    tlacitka->addWidget(bVybrat);
    tlacitka->addWidget(bZavrit);
    hlavni->addLayout(tlacitka);

    connect(bVybrat, &QPushButton::clicked, this, &TOtevritRD::bVybratClick);
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(bOdstranit, &QPushButton::clicked, this, &TOtevritRD::bOdstranitClick);
    connect(dbgRDList, &QTableView::doubleClicked, this, &TOtevritRD::bVybratClick);

    Okna::priprav(this, false);
    try {
        qRDList->otevri();
    } catch (const ChybaDb& e) {
        Zpravy::chyba(e.zprava());
    }
    nastavTlacitka();
}

void TOtevritRD::skryjOdstranit() {
    bOdstranit->hide();
}

int TOtevritRD::ID() const {
    return qRDList->prazdny() ? 0 : qRDList->cislo(QStringLiteral("ID"));
}

QString TOtevritRD::Nazev() const {
    return qRDList->prazdny() ? QString() : qRDList->text(QStringLiteral("Nazev"));
}

QString TOtevritRD::FileName() const {
    return qRDList->prazdny() ? QString() : qRDList->text(QStringLiteral("FileName"));
}

void TOtevritRD::nastavTlacitka() {
    const bool radky = !qRDList->prazdny();
    bVybrat->setEnabled(radky);
    bOdstranit->setEnabled(radky);
}

void TOtevritRD::bVybratClick() {
    if (!qRDList->prazdny())
        accept();
}

void TOtevritRD::bOdstranitClick() {
    if (qRDList->prazdny())
        return;
    if (Zpravy::otazka(Vzory::Texty::OtazkaOdstranit)) {
        const int radek = qRDList->radek();
        try {
            Vzory::OdstranVzor(m_data, ID());
        } catch (const ChybaDb& e) {
            Zpravy::varovani(
                QStringLiteral("Při odstraňování rozpisu disciplín se objevila chyba (") +
                e.zprava() + QStringLiteral("). Pokud by se tato chyba objevovala častěji,") +
                QStringLiteral(" kontaktujte autory programu."));
        }
        try {
            dbgRDList->setUpdatesEnabled(false);
            qRDList->znovu();
            const int cil = Editace::RadekPoOdstraneni(radek, qRDList->pocet());
            if (cil >= 0)
                qRDList->naRadek(cil);
            dbgRDList->setUpdatesEnabled(true);
        } catch (const ChybaDb& e) {
            dbgRDList->setUpdatesEnabled(true);
            Zpravy::chyba(e.zprava());
        }
    }
    nastavTlacitka();
}
