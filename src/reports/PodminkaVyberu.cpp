/*
 * Turns a set of IDs into the SQL condition of a report, sorting the set and dropping repeats
 * first so that the shortest form can be chosen.
 */
#include "reports/PodminkaVyberu.h"

#include <QStringList>
#include <algorithm>

SeznamVyberu NormalizujVyber(SeznamVyberu vyber) {
    std::sort(vyber.begin(), vyber.end());
    vyber.erase(std::unique(vyber.begin(), vyber.end()), vyber.end());
    return vyber;
}

QString PodminkaVyberu(const QString& sloupec, const SeznamVyberu& vyber) {
    // This condition is false for every row.
    if (vyber.isEmpty())
        return QStringLiteral("1 = 0");
    const SeznamVyberu s = NormalizujVyber(vyber);
    if (s.size() == 1)
        return sloupec + QStringLiteral(" = ") + QString::number(s.first());
    // After normalising, a first member of 1 and a last member equal to the count means exactly
    // 1..n; for example, {3,1,2,2} becomes 1,2,3 and gives BETWEEN 1 AND 3.
    if (s.first() == 1 && s.last() == s.size())
        return sloupec + QStringLiteral(" BETWEEN 1 AND ") + QString::number(s.last());
    QStringList cleny;
    for (int c : s)
        cleny << QString::number(c);
    return sloupec + QStringLiteral(" IN (") + cleny.join(QLatin1Char(',')) + QLatin1Char(')');
}
