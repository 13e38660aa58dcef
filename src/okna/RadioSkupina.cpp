/*
 * Builds a group box of radio buttons whose button-group IDs equal their list positions, so the
 * checked ID is the item index.
 */
#include "okna/RadioSkupina.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioSkupina::TRadioSkupina(const QString& titulek, const QStringList& polozky, int sloupcu,
                             QWidget* parent)
    : QGroupBox(titulek, parent), m_skupina(new QButtonGroup(this)) {
    auto* mrizka = new QGridLayout(this);
    const int sloupce = qMax(1, sloupcu);
    // The rows per column round up. With 5 items in 2 columns there are 3 rows: items 0–2 go in
    // column 0 and items 3–4 in column 1. With no items the loop never divides by the zero row
    // count.
    const int radku = (int(polozky.size()) + sloupce - 1) / sloupce;
    for (int i = 0; i < polozky.size(); ++i) {
        auto* b = new QRadioButton(polozky.at(i), this);
        m_skupina->addButton(b, i);
        m_tlacitka.append(b);
        // Filled column by column, as the choices read top to bottom.
        mrizka->addWidget(b, i % radku, i / radku);
    }
    // Only the button turned on reports, so a change of choice is emitted once and not also for
    // the button turned off.
    connect(m_skupina, &QButtonGroup::idToggled, this, [this](int id, bool zapnuto) {
        if (zapnuto)
            emit zmeneno(id);
    });
}

int TRadioSkupina::index() const {
    return m_skupina->checkedId();
}

void TRadioSkupina::nastavIndex(int index) {
    if (QRadioButton* b = tlacitko(index))
        b->setChecked(true);
}
