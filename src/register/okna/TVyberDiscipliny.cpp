/*
 * Picks a discipline from SeznamyRegistru::disciplinyKVyberu over the common data, showing the
 * length right-aligned and the stroke description in a fixed 280 by 320 dialog.
 */
#include "register/okna/TVyberDiscipliny.h"

#include "register/SeznamyRegistru.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "zavod/TData.h"

#include <QTableView>

TVyberDiscipliny::TVyberDiscipliny(TData& data, QWidget* parent) : TVyber(parent) {
    setObjectName(QStringLiteral("TVyberDiscipliny"));
    setWindowTitle(QStringLiteral("Výběr disciplíny"));
    mrizka->setObjectName(QStringLiteral("dbgDiscipliny"));

    // The query is parented to the dialog and handed to both the model and nastavSeznam.
    qDiscipliny = SeznamyRegistru::disciplinyKVyberu(data.cestaObecne(), this);
    auto* model = new DotazModel(qDiscipliny, this);
    model->pridejSloupec(QStringLiteral("DelkaText"), QStringLiteral("Délka"),
                         Qt::AlignRight | Qt::AlignVCenter);
    model->pridejSloupec(QStringLiteral("Popis"), QStringLiteral("Styl"));
    // A fixed-size dialog box.
    setFixedSize(280, 320);
    nastavSeznam(qDiscipliny, model);
}
