#pragma once

#include "programme/Rozpis.h"

#include <QString>

// A schedule table with what refers to its events: a meet's RozpisDisciplin with the meet's
// entries, which the entries repository moves along with every renumbering of the events
// (and counts before an event goes); a template table alone. Every change of a meet's
// schedule goes through such a Rozpis. Throws ChybaDb.
[[nodiscard]] Rozpis RozpisSPrihlaskami(const QString& adresar, const QString& tabulka = {});
