#pragma once

#include <QString>

// An entry has a result once its time or its disqualification is stored. From the first
// result of an event on, its draw stays as it was swum: neither the whole-meet draw nor the
// meet control window's draw, filling up or cancelling of the draw touches it.

// The condition on a row of Prihlasky.
inline constexpr const char* PodminkaVysledku = "VyslCas <> 0";

// Whether an entry of the event has a result. Throws ChybaDb.
bool MaVysledky(const QString& adresarZavodu, int rozpDiscId);
