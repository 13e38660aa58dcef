#pragma once

#include <QString>

class TData;

// A small evaluated meet for the results reports, its evaluated fields written directly.
//
// Clubs DUK, KOM, OLY, SLA, ZAB. Categories Žáci (2010), Dorost (2008), Muži (1990).
// Events: 1 100 VZ Žáci (evaluated: places 1, 1, 3, 4, 5, three disqualified, a reserve),
// 2 100 P Žáci (swum, not evaluated), 3 4x100 VZ Žáci (relays), 4 100 VZ Dorost,
// 5 50 Z Žáci, 6 100 VZ Muži (left out, with a result).
// Body1 in Žáci: KOM 16 + 14 (relay) = 30, SLA 5,3 + 5,3 + 5,3, ZAB 8,3 + 7,6 (both 15,90
// but different in binary), DUK 4 + 6 = 10; OLY only a reserve.
// diskvalifikace.dat: line 2 "2. Nedohmátnutí obrátky", line 5 "Ponoření. Celé tělo".
namespace ZavodSVysledky {

struct Kategorie {
    int zaci = 0, dorost = 0, muzi = 0;
};
Kategorie zaloz(TData& d);

// Sets an entry's result fields as the results entry and the evaluation would.
void nastav(TData& d, int prihlaska, double vyslCas, int discPoradi = 0, double wp = 0,
            double body1 = 0, double body2 = 0, const QString& mezicasy = {});

} // namespace ZavodSVysledky
