/*
 * Adds a "Každou kategorii zvlášť" check box to the shared choice dialog and fills the list with
 * the meet's categories; kazdaZvlast reads the box once the dialog has closed.
 */
#include "reports/okna/TVyberKategorii.h"

#include "okna/Okna.h"

#include <QCheckBox>
#include <QVBoxLayout>

TVyberKategorii::TVyberKategorii(TData& data, SeznamVyberu& vyber, QWidget* parent)
    : VyberZeSeznamu(vyber, QStringLiteral("Výběr kategorií"), "clbKategorie", parent) {
    setObjectName(QStringLiteral("TVyberKategorii"));
    m_cbZvlast = new QCheckBox(QStringLiteral("Každou kategorii zvlášť"), this);
    m_cbZvlast->setObjectName(QStringLiteral("cbKategorieZvlast"));
    // Index 2 places the box after the prompt and the list, just above the button row.
    rozvrzeni()->insertWidget(2, m_cbZvlast);
    naplnit(NabidkaKategorii(data));
    Okna::priprav(this, false);
}

bool TVyberKategorii::kazdaZvlast() const {
    return m_cbZvlast->isChecked();
}
