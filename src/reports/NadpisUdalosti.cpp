/*
 * Builds event and race headings by adding " — " parts to a text: the round name when there is
 * one, then the not-evaluated mark.
 */
#include "reports/NadpisUdalosti.h"

#include "store/NazvyKol.h"

namespace {
const QString Oddelovac = QStringLiteral(" — ");
}

QString NadpisUdalosti(const QString& textUdalosti, int typDiscipliny, bool nevyhodnocena) {
    QString nadpis = textUdalosti;
    // A plain single round (and an unknown code) has no round name.
    const QString kolo = NazevKola(typDiscipliny, false);
    if (!kolo.isEmpty())
        nadpis += Oddelovac + kolo;
    if (nevyhodnocena)
        nadpis += Oddelovac + QStringLiteral("nevyhodnoceno");
    return nadpis;
}

QString NadpisZavodu(const QString& textZavodu, bool nevyhodnoceny) {
    // Type 0 is passed so that no round name is added after "Celkové pořadí"; only the mark can
    // follow.
    return NadpisUdalosti(textZavodu + Oddelovac + QStringLiteral("Celkové pořadí"), 0,
                          nevyhodnoceny);
}
