/*
 * Edits the diploma settings. The constructor copies a NastaveniDiplomu into the form's controls
 * and into a table with one row per diploma field. After the dialog closes, nastaveni() reads
 * everything back into a new NastaveniDiplomu. Paper size and orientation map to combo indexes 0
 * and 1. The table's cells are widgets addressed by the Sloupec numbers, so the constructor and
 * nastaveni() must place and read the same widget types in the same columns.
 */
#include "reports/okna/TDiplomy.h"

#include "okna/Prvky.h"
#include "store/Zpravy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Column numbers of the fields table; PocetSloupcu, placed last, is the column count.
enum Sloupec { SlTisknout, SlShora, SlVyska, SlBody, SlTucne, PocetSloupcu };

// Each box has one decimal and a 0.5 step. setValue runs after setRange, so a stored value outside
// the range is clamped into it.
QDoubleSpinBox* cislo(QWidget* rodic, double od, double po, double hodnota) {
    auto* s = new QDoubleSpinBox(rodic);
    s->setDecimals(1);
    s->setRange(od, po);
    s->setSingleStep(0.5);
    s->setValue(hodnota);
    return s;
}
} // namespace

TDiplomy::TDiplomy(const NastaveniDiplomu& n, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TDiplomy"));
    setWindowTitle(QStringLiteral("Diplomy"));

    m_seMist = new QSpinBox(this);
    m_seMist->setObjectName(QStringLiteral("seMist"));
    // A stored place outside 1–99 is clamped by the spin box.
    m_seMist->setRange(1, 99);
    m_seMist->setValue(n.doMista);
    m_cbVelikost = new QComboBox(this);
    m_cbVelikost->setObjectName(QStringLiteral("cbVelikost"));
    m_cbVelikost->addItems({QStringLiteral("A4"), QStringLiteral("A5")});
    // Any size other than A5 shows as A4, and any orientation other than landscape shows as
    // portrait. nastaveni() maps them back the same way.
    m_cbVelikost->setCurrentIndex(n.velikost == QPageSize::A5 ? 1 : 0);
    m_cbOrientace = new QComboBox(this);
    m_cbOrientace->setObjectName(QStringLiteral("cbOrientace"));
    m_cbOrientace->addItems({QStringLiteral("na výšku"), QStringLiteral("na šířku")});
    m_cbOrientace->setCurrentIndex(n.orientace == QPageLayout::Landscape ? 1 : 0);
    m_edPozadi = new QLineEdit(n.pozadi, this);
    m_edPozadi->setObjectName(QStringLiteral("edPozadi"));
    // Read-only, so the path changes only through the two buttons.
    m_edPozadi->setReadOnly(true);
    auto* bPozadi = Okna::tlacitko(this, "bPozadi", QStringLiteral("&Vybrat…"));
    auto* bBezPozadi = Okna::tlacitko(this, "bBezPozadi", QStringLiteral("&Bez pozadí"));
    m_seOkraj = cislo(this, 0, 40, n.okrajBoku);
    m_seOkraj->setObjectName(QStringLiteral("seOkraj"));

    m_tPole = new QTableWidget(PocetPoliDiplomu, PocetSloupcu, this);
    m_tPole->setObjectName(QStringLiteral("tPole"));
    m_tPole->setHorizontalHeaderLabels({QStringLiteral("Tisknout"), QStringLiteral("Shora (%)"),
                                        QStringLiteral("Výška (%)"), QStringLiteral("Písmo (b)"),
                                        QStringLiteral("Tučně")});
    for (int i = 0; i < PocetPoliDiplomu; ++i) {
        const PolohaPole& p = n.pole[i];
        // Row i belongs to field PoleDiplomu(i), and its name labels the print check box.
        auto* tisknout = new QCheckBox(NazevPoleDiplomu(PoleDiplomu(i)), m_tPole);
        tisknout->setChecked(p.tisknout);
        m_tPole->setCellWidget(i, SlTisknout, tisknout);
        // Ranges: from the top 0–99 %, height 1–100 %, font 4–200 points.
        m_tPole->setCellWidget(i, SlShora, cislo(m_tPole, 0, 99, p.shora));
        m_tPole->setCellWidget(i, SlVyska, cislo(m_tPole, 1, 100, p.vyska));
        m_tPole->setCellWidget(i, SlBody, cislo(m_tPole, 4, 200, p.body));
        auto* tucne = new QCheckBox(m_tPole);
        tucne->setChecked(p.tucne);
        m_tPole->setCellWidget(i, SlTucne, tucne);
    }
    m_tPole->verticalHeader()->hide();
    m_tPole->resizeColumnsToContents();

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Diplomy pro místa 1 až"), m_seMist);
    formular->addRow(QStringLiteral("Velikost papíru"), m_cbVelikost);
    formular->addRow(QStringLiteral("Orientace"), m_cbOrientace);
    auto* pozadi = new QHBoxLayout;
    pozadi->addWidget(m_edPozadi, 1);
    pozadi->addWidget(bPozadi);
    pozadi->addWidget(bBezPozadi);
    formular->addRow(QStringLiteral("Obrázek pozadí"), pozadi);
    formular->addRow(QStringLiteral("Okraj po stranách (%)"), m_seOkraj);

    auto* bNahled = new QPushButton(QStringLiteral("&Náhled"), this);
    bNahled->setObjectName(QStringLiteral("bNahled"));
    // "Náhled" is the default button and accepts the dialog; the caller then reads nastaveni() and
    // shows the diplomas.
    bNahled->setDefault(true);
    auto* bZrusit = Okna::tlacitko(this, "bZrusit", QStringLiteral("&Zrušit"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(bNahled);
    tlacitka->addWidget(bZrusit);

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(formular);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("Pole diplomu (poloha v procentech stránky, "
                                                   "písmo pro A4):"),
                                    this));
    rozvrzeni->addWidget(m_tPole, 1);
    rozvrzeni->addLayout(tlacitka);

    connect(bPozadi, &QPushButton::clicked, this, &TDiplomy::bPozadiClick);
    connect(bBezPozadi, &QPushButton::clicked, this, &TDiplomy::bBezPozadiClick);
    connect(bNahled, &QPushButton::clicked, this, &QDialog::accept);
    connect(bZrusit, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 480);
}

void TDiplomy::bPozadiClick() {
    const QString soubor = Zpravy::souborKOtevreni(Zpravy::DruhSouboru::Sestava,
                                                   QStringLiteral("Obrázek pozadí diplomu"),
                                                   QStringLiteral("Obrázky (*.png *.jpg *.jpeg)"));
    // An empty name, as from a cancelled file dialog, keeps the previous background.
    if (!soubor.isEmpty())
        m_edPozadi->setText(soubor);
}

void TDiplomy::bBezPozadiClick() {
    // An empty path means no background picture.
    m_edPozadi->clear();
}

NastaveniDiplomu TDiplomy::nastaveni() const {
    NastaveniDiplomu n;
    n.doMista = m_seMist->value();
    n.velikost = m_cbVelikost->currentIndex() == 1 ? QPageSize::A5 : QPageSize::A4;
    n.orientace =
        m_cbOrientace->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    n.pozadi = m_edPozadi->text();
    n.okrajBoku = m_seOkraj->value();
    for (int i = 0; i < PocetPoliDiplomu; ++i) {
        PolohaPole& p = n.pole[i];
        // These casts depend on the constructor's widget types in each column; changing one side
        // without the other breaks them.
        p.tisknout = static_cast<QCheckBox*>(m_tPole->cellWidget(i, SlTisknout))->isChecked();
        p.shora = static_cast<QDoubleSpinBox*>(m_tPole->cellWidget(i, SlShora))->value();
        p.vyska = static_cast<QDoubleSpinBox*>(m_tPole->cellWidget(i, SlVyska))->value();
        p.body = static_cast<QDoubleSpinBox*>(m_tPole->cellWidget(i, SlBody))->value();
        p.tucne = static_cast<QCheckBox*>(m_tPole->cellWidget(i, SlTucne))->isChecked();
    }
    return n;
}
