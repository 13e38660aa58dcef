/*
 * Builds the club choice dialog: it names the window and its grid, and shows the clubs query from
 * the register's list in two columns, abbreviation and name.
 */
#include "register/okna/TVyberKlubu.h"

#include "register/SeznamyRegistru.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "zavod/TData.h"

#include <QTableView>

TVyberKlubu::TVyberKlubu(TData& data, QWidget* parent) : TVyber(parent) {
    setObjectName(QStringLiteral("TVyberKlubu"));
    setWindowTitle(QStringLiteral("Výběr klubu"));
    setMinimumSize(300, 250);
    mrizka->setObjectName(QStringLiteral("dbgKluby"));

    // The query lives as long as the dialog, which is its parent.
    qKluby = SeznamyRegistru::klubyKVyberu(data.cestaObecne(), this);
    auto* model = new DotazModel(qKluby, this);
    model->pridejSloupec(QStringLiteral("Zkratka"), QStringLiteral("Zkratka"));
    model->pridejSloupec(QStringLiteral("Nazev"), QStringLiteral("Název"));
    nastavSeznam(qKluby, model);
}
