#include "register/okna/TVyberKategorie.h"

#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "zavod/TData.h"

#include <QTableView>

TVyberKategorie::TVyberKategorie(TData& data, QWidget* parent) : TVyber(parent) {
    setObjectName(QStringLiteral("TVyberKategorie"));
    setWindowTitle(QStringLiteral("Vyberte kategorii"));
    setMinimumSize(220, 170);
    mrizka->setObjectName(QStringLiteral("dbgKategorie"));

    qKategorie = new Dotaz(data.cestaObecne(),
                           QStringLiteral("SELECT K.* FROM Kategorie K WHERE Odstranena = 0 "
                                          "ORDER BY Nazev COLLATE CZ"),
                           this);
    qKategorie->setObjectName(QStringLiteral("qKategorie"));
    auto* model = new DotazModel(qKategorie, this);
    model->pridejSloupec(QStringLiteral("Nazev"), QStringLiteral("Název"));
    model->pridejSloupec(QStringLiteral("RocnikText"), QStringLiteral("Ročník"), Qt::AlignCenter);
    nastavSeznam(qKategorie, model);
}

QString TVyberKategorie::KategLText() const {
    if (pocet() == 0)
        return {};
    return text(QStringLiteral("Nazev")) + QStringLiteral("  ") +
           text(QStringLiteral("RocnikText"));
}
