/*
 * Completes typed text against a list of choices in two passes, shown texts first and further keys
 * after, so any matching shown text wins over every key.
 */
#include "store/Doplneni.h"

Doplneni NajdiDoplneni(const QList<Volba>& volby, const QString& napsano) {
    if (napsano.isEmpty())
        return {};
    for (int i = 0; i < volby.size(); ++i)
        if (volby[i].text.startsWith(napsano, Qt::CaseInsensitive))
            return {i, volby[i].text};
    for (int i = 0; i < volby.size(); ++i)
        for (const QString& klic : volby[i].klice)
            if (klic.startsWith(napsano, Qt::CaseInsensitive))
                return {i, klic};
    return {};
}
