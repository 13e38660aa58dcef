/*
 * Fills the shared check-list dialog with the events of the given kind; the shared dialog stores
 * and normalizes the checked choice.
 */
#include "reports/okna/TVyberDisciplin.h"

#include "okna/Okna.h"

TVyberDisciplin::TVyberDisciplin(TData& data, SeznamVyberu& vyber, DruhDisciplin druh,
                                 QWidget* parent)
    : VyberZeSeznamu(vyber, QStringLiteral("Výběr disciplín"), "clbDiscipliny", parent) {
    setObjectName(QStringLiteral("TVyberDisciplin"));
    setMinimumSize(450, 200);
    naplnit(NabidkaDisciplin(data, druh));
    Okna::priprav(this, false);
}
