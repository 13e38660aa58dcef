#include "register/okna/TVyberDiscipliny.h"

#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "zavod/TData.h"

#include <QTableView>

TVyberDiscipliny::TVyberDiscipliny(TData& data, QWidget* parent) : TVyber(parent) {
    setObjectName(QStringLiteral("TVyberDiscipliny"));
    setWindowTitle(QStringLiteral("Výběr disciplíny"));
    mrizka->setObjectName(QStringLiteral("dbgDiscipliny"));

    qDiscipliny =
        new Dotaz(data.cestaObecne(),
                  QStringLiteral("SELECT D.*, S.Popis, D.DelkaText || ' ' || S.Popis AS DiscLText "
                                 "FROM Discipliny D, Styly S "
                                 "WHERE D.StylID = S.ID AND D.Odstranena = 0 "
                                 "ORDER BY D.StafetaPocet, D.Delka, D.StylID"),
                  this);
    qDiscipliny->setObjectName(QStringLiteral("qDiscipliny"));
    auto* model = new DotazModel(qDiscipliny, this);
    model->pridejSloupec(QStringLiteral("DelkaText"), QStringLiteral("Délka"),
                         Qt::AlignRight | Qt::AlignVCenter);
    model->pridejSloupec(QStringLiteral("Popis"), QStringLiteral("Styl"));
    // A fixed-size dialog box.
    setFixedSize(280, 320);
    nastavSeznam(qDiscipliny, model);
}
