/*
 * Picks a category from SeznamyRegistru::kategorieKVyberu, showing name and year columns;
 * KategLText joins the two for the chosen row.
 */
#include "register/okna/TVyberKategorie.h"

#include "register/SeznamyRegistru.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "zavod/TData.h"

#include <QTableView>

TVyberKategorie::TVyberKategorie(TData& data, QWidget* parent) : TVyber(parent) {
    setObjectName(QStringLiteral("TVyberKategorie"));
    setWindowTitle(QStringLiteral("Vyberte kategorii"));
    setMinimumSize(220, 170);
    mrizka->setObjectName(QStringLiteral("dbgKategorie"));

    qKategorie = SeznamyRegistru::kategorieKVyberu(data.cestaObecne(), this);
    auto* model = new DotazModel(qKategorie, this);
    model->pridejSloupec(QStringLiteral("Nazev"), QStringLiteral("Název"));
    model->pridejSloupec(QStringLiteral("RocnikText"), QStringLiteral("Ročník"), Qt::AlignCenter);
    nastavSeznam(qKategorie, model);
}

// An empty list gives an empty string rather than two lone blanks; otherwise the name, two spaces
// and the year text.
QString TVyberKategorie::KategLText() const {
    if (pocet() == 0)
        return {};
    return text(QStringLiteral("Nazev")) + QStringLiteral("  ") +
           text(QStringLiteral("RocnikText"));
}
