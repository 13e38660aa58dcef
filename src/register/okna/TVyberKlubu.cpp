#include "register/okna/TVyberKlubu.h"

#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "zavod/TData.h"

#include <QTableView>

TVyberKlubu::TVyberKlubu(TData& data, QWidget* parent) : TVyber(parent) {
    setObjectName(QStringLiteral("TVyberKlubu"));
    setWindowTitle(QStringLiteral("Výběr klubu"));
    setMinimumSize(300, 250);
    mrizka->setObjectName(QStringLiteral("dbgKluby"));

    qKluby = new Dotaz(data.cestaObecne(),
                       QStringLiteral("SELECT ID, Zkratka, Nazev, "
                                      "Zkratka || ' ' || COALESCE(Nazev, '') AS KlubText "
                                      "FROM Kluby WHERE Odstranen = 0 "
                                      "ORDER BY Zkratka COLLATE CZ"),
                       this);
    qKluby->setObjectName(QStringLiteral("qKluby"));
    auto* model = new DotazModel(qKluby, this);
    model->pridejSloupec(QStringLiteral("Zkratka"), QStringLiteral("Zkratka"));
    model->pridejSloupec(QStringLiteral("Nazev"), QStringLiteral("Název"));
    nastavSeznam(qKluby, model);
}
