#pragma once

#include <QString>
#include <optional>

// The value types of Lenex as the entries import needs them.
namespace TypyLenexu {

// A swim time "HH:MM:SS.hh" (one to three decimals) as a packed time. "NT", an empty text
// and the zero time mean no entry time (BezCasu). std::nullopt for a text that is no time.
std::optional<double> CasPrihlasky(const QString& text);

// The abbreviation of our stroke (Styly.Zkratka) for FREE, BACK, BREAST, FLY and MEDLEY;
// empty for any other stroke.
QString ZkratkaZpusobu(const QString& zpusob);

// The year of a date "YYYY-MM-DD" (also a bare "YYYY"); 0 when it cannot be read.
int Rok(const QString& datum);

// Whether the round is a first round, into which clubs enter (timed final, heats, a final
// without preceding round); a later round; or a round this program does not know.
enum class DruhKola { Prvni, Vyssi, Neznamy };
DruhKola Kolo(const QString& kolo, int predchoziId);

} // namespace TypyLenexu
