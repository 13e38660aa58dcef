/*
 * Rewrites a list's statement so that it orders by one field first and keeps the statement's own
 * last ORDER BY as tie-breakers.
 */
#include "store/RazeniSeznamu.h"

QString SerazenySeznam(const QString& sql, const QString& pole, bool sestupne) {
    const QString smer = sestupne ? QStringLiteral(" DESC") : QString();
    QString vysledek = sql;
    // The last ORDER BY, in any letter case, is cut off; its 8 characters are skipped and its tail
    // follows the new keys after a comma.
    const qsizetype poradi =
        vysledek.lastIndexOf(QStringLiteral("ORDER BY"), -1, Qt::CaseInsensitive);
    const QString zbytek =
        poradi >= 0 ? QStringLiteral(", ") + vysledek.mid(poradi + 8).trimmed() : QString();
    if (poradi >= 0)
        vysledek.truncate(poradi);
    vysledek += QStringLiteral(" ORDER BY (CASE WHEN typeof(%1) IN ('integer', 'real') THEN %1 "
                               "END)%2, %1 COLLATE CZ%2")
                    .arg(pole, smer) +
                zbytek;
    return vysledek;
}
