#pragma once

#include <QString>

// A race swum in rounds as the reports' statements see it (VyhodnoceniZavodu::KolaZavodu):
// the rounds of one discipline and category (TypDiscipliny above 0, not left out) are one
// race, whose swims of one swimmer count once. Any other event is a race of its own.

// The race of the schedule row "RD" as one text value. Outside a race of rounds the value
// is vlastni: the event ("RD.ID"), or the entry ("P.ID") where each entry stands alone.
QString KlicZavodu(const QString& vlastni = QStringLiteral("RD.ID"));
