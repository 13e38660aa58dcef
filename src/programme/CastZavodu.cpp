/*
 * Derives the expected swim time of a distance from a table of distances and times, and builds
 * display names for meet sessions.
 */
#include "programme/CastZavodu.h"

#include <algorithm>

QList<StandardniCas> VychoziStandardniCasy() {
    return {{25, 25}, {50, 45}, {100, 100}, {200, 200}, {400, 400}, {800, 780}, {1500, 1440}};
}

int StandardniSekundy(const QList<StandardniCas>& casy, int delka) {
    const StandardniCas* kratsi = nullptr;    // the longest listed distance below this one
    const StandardniCas* nejkratsi = nullptr; // for a distance below every listed one
    for (const StandardniCas& c : casy) {
        // Distances of zero or below are skipped because they would divide by zero in the scaling.
        if (c.delka <= 0)
            continue;
        if (c.delka == delka)
            return std::max(c.sekundy, 1);
        if (c.delka < delka && (!kratsi || c.delka > kratsi->delka))
            kratsi = &c;
        if (!nejkratsi || c.delka < nejkratsi->delka)
            nejkratsi = &c;
    }
    const StandardniCas* zaklad = kratsi ? kratsi : nejkratsi;
    // With no usable entry, the distance in metres is taken as seconds, at least 10.
    if (!zaklad)
        return std::max(delka, 10);
    // The product is taken in 64 bits. With the default list, 300 m scales from 200 m in 200 s to
    // 300 s, and 20 m scales from the shortest entry (25 m in 25 s) to 20 s.
    return std::max(10, int(qint64(zaklad->sekundy) * delka / zaklad->delka));
}

QString TextCasti(const CastZavodu& c) {
    if (!c.nazev.trimmed().isEmpty())
        return c.nazev.trimmed();
    // A blank or whitespace-only name falls back to the session number.
    return QStringLiteral("%1. část").arg(c.cislo);
}

QString TextCastiSDatem(const CastZavodu& c) {
    if (!c.datum.isValid())
        return TextCasti(c);
    return QStringLiteral("%1 — %2").arg(TextCasti(c),
                                         c.datum.toString(QStringLiteral("dd.MM.yyyy")));
}
