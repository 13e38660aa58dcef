#pragma once

#include <QString>

struct LenexSoubor;

// A schedule made to fit a Lenex file, in the open meet and its register: every first-round
// event of the five strokes gets its discipline and one event per discipline and gender,
// in categories without an age limit ("Muži", "Ženy", "Všichni" for mixed relays). So every
// entry of the file has exactly one event to go to.
void RozpisZLenexu(const LenexSoubor& soubor, const QString& adresarObecne,
                   const QString& adresarZavodu);
