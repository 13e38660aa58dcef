#include "app/okna/TOtevritZavody.h"

#include "okna/Okna.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TOtevritZavody::TOtevritZavody(TData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("TOtevritZavody"));
    setWindowTitle(QStringLiteral("Otevřít závody"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Dotaz& q = m_data.qZavody();
    if (!q.jeOtevren())
        q.otevri();

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(
        new QLabel(QStringLiteral(" Vyberte závody, se kterými chcete pracovat :"), this));
    auto* radek = new QHBoxLayout;
    m_mrizka = new QTableView(this);
    m_mrizka->setObjectName(QStringLiteral("dbgZavody"));
    m_model = new DotazModel(&q, this);
    m_model->pridejSloupec(QStringLiteral("NazevZavodu"), QStringLiteral("Název závodů"));
    m_model->pridejSloupec(QStringLiteral("DatumKonani"), QStringLiteral("Datum konání"));
    m_model->pridejSloupec(QStringLiteral("Adresar"), QStringLiteral("Adresář"));
    Okna::svazMrizku(m_mrizka, m_model);
    m_mrizka->horizontalHeader()->resizeSection(0, 260);
    m_mrizka->horizontalHeader()->resizeSection(1, 150);
    m_mrizka->horizontalHeader()->setStretchLastSection(true);
    m_mrizka->setMinimumSize(520, 260);
    radek->addWidget(m_mrizka);

    auto* tlacitka = new QVBoxLayout;
    m_vybrat = new QPushButton(QStringLiteral("&Vybrat"), this);
    m_vybrat->setObjectName(QStringLiteral("bVybrat"));
    m_vybrat->setDefault(true);
    m_odstranit = new QPushButton(QStringLiteral("&Odstranit"), this);
    m_odstranit->setObjectName(QStringLiteral("bOdstranit"));
    m_odstranit->setAutoDefault(false);
    auto* zavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
    zavrit->setObjectName(QStringLiteral("bZavrit"));
    zavrit->setAutoDefault(false);
    tlacitka->addWidget(m_vybrat);
    tlacitka->addWidget(m_odstranit);
    tlacitka->addStretch();
    tlacitka->addWidget(zavrit);
    radek->addLayout(tlacitka);
    hlavni->addLayout(radek);

    connect(m_vybrat, &QPushButton::clicked, this, &TOtevritZavody::bVybratClick);
    connect(m_odstranit, &QPushButton::clicked, this, &TOtevritZavody::bOdstranitClick);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_mrizka, &QTableView::doubleClicked, this, &TOtevritZavody::dbgZavodyDblClick);

    // A grid and buttons only: Enter chooses, as the default button does.
    Okna::priprav(this, false);
    nastavTlacitka();
    m_mrizka->setFocus();
}

void TOtevritZavody::nastavTlacitka() {
    const bool radky = !m_data.qZavody().prazdny();
    m_vybrat->setEnabled(radky);
    m_odstranit->setEnabled(radky);
}

void TOtevritZavody::bVybratClick() {
    const Dotaz& q = m_data.qZavody();
    if (q.prazdny())
        return;
    m_vybraneId = q.cislo(QStringLiteral("ID"));
    accept();
}

void TOtevritZavody::dbgZavodyDblClick() {
    bVybratClick();
}

void TOtevritZavody::bOdstranitClick() {
    Dotaz* q = &m_data.qZavody();
    if (q->prazdny())
        return;
    if (Zpravy::otazka(QStringLiteral(
            "Opravdu chcete odstranit vybraný závod! Data budou nenávratně ztracena!"))) {
        const int radek = q->radek();
        try {
            OdstranZavod(m_data, q->cislo(QStringLiteral("ID")),
                         q->text(QStringLiteral("Adresar")));
        } catch (const ChybaDb& e) {
            Zpravy::chyba(e.zprava());
            nastavTlacitka();
            return;
        }
        q->znovu();
        // The row that followed the deleted one, or the new last row.
        if (!q->prazdny())
            q->naRadek(qMin(radek, q->pocet() - 1));
    }
    nastavTlacitka();
}
