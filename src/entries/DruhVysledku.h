#pragma once

#include <QString>

// What a stored result says. The entries table keeps a result as one number
// (Prihlasky.VyslCas, Prihlaska::vyslCas):
//   > 0       the swim time, packed (store/Casy.h);
//   0         no result yet;
//   -k        disqualified for reason k, line k of diskvalifikace.dat (a few dozen lines);
//   -1000001  did not start (DNS); -1000002 did not finish (DNF).
// The two codes lie far below any line of the reasons list, so no disqualification stored
// before them reads as DNS or DNF. Being negative, they stay unranked wherever "VyslCas < 0"
// means "no valid time" (the evaluation, the final ranking, the team points), and a copy of
// the program that does not know them shows them as a disqualification without a reason.
enum class DruhVysledku { Zadny, Cas, Diskvalifikace, Nenastoupil, Nedokoncil };

inline constexpr double VyslNenastoupil = -1000001;
inline constexpr double VyslNedokoncil = -1000002;

DruhVysledku DruhVyslCasu(double vyslCas);
// The stored value of DNS and DNF; 0 for the other kinds.
double VyslCasDruhu(DruhVysledku druh);
// "nenastoupil", "nedokončil" as the results lists print them; empty for the other kinds.
QString TextNeumisteni(DruhVysledku druh);
