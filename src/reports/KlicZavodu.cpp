#include "reports/KlicZavodu.h"

QString KlicZavodu(const QString& vlastni) {
    // The other event's ID follows a "-" so that it never meets a discipline's key.
    return QStringLiteral("(CASE WHEN RD.TypDiscipliny > 0 AND RD.Vynechat = 0 "
                          "THEN RD.DisciplinaID || '/' || RD.KategorieID "
                          "ELSE '-' || ") +
           vlastni + QStringLiteral(" END)");
}
