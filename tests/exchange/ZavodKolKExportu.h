#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class TData;

// A meet with a race swum in rounds, to publish; built through the draw's advancement and the
// evaluation, as the meet control leaves it. Clubs K1..K3, category "Dorost" (1990-1991, ranked
// by year too), 100 VZ and 50 Z.
//  1. 100 VZ Dorost, the first round (type 1), evaluated: "Plavec A" 60,00, B 60,50,
//     C 61,00, D 61,50, E 62,00, F 62,50 (as stored) in two heats; A to C born 1990, D to F 1991;
//     club K1 has A and D, K2 B and E, K3 C and F.
//  2.. the later rounds of the race, as given ("type/places"), filled from the first round,
//     not swum.
//  last: 50 Z Dorost, a single round, evaluated: "Plavec G" 30,00, "Plavec H" 31,00 (K1).
class ZavodKolKExportu {
public:
    ZavodKolKExportu(TData& d, const QList<QPair<int, int>>& kola);

    int rozplavby = 0;
    int samostatna = 0;
    QMap<int, int> kola; // round type -> event

    // A later round's results "A 59.00", "A DQ" (disqualified) or "A -" (no result).
    void plavou(int typ, const QStringList& popisy);
    // Evaluates the event as the meet control does.
    bool vyhodnot(int udalost);
    // The swimmer's entry in the event ("A").
    int prihlaska(int udalost, const QString& plavec) const;

private:
    void seradRozplavby(int udalost);
    bool postup(int udalost);

    TData& m_d;
};
