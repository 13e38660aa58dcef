#pragma once

#include "store/VysledekOperace.h"

#include <QList>
#include <QString>

// "Vyhodnotit vše": every event of the meet that has a result and is not evaluated yet is
// evaluated as "Vyhodnocení" evaluates one (VyhodnotUdalost), all of them in one transaction:
// either every one is stored or, on the first failure, none. Events evaluated before keep
// their places, points and the time they were swum; events without a result are left alone.
//
// A meet with events 1 and 2 swum, 1 evaluated after its last heat and 2 not, and 3 not swum:
// event 2 is evaluated, 1 and 3 are not touched; the summary says
//   "Vyhodnoceno disciplín: 1 (24 výsledků, 1 diskvalifikace, 0 bez výsledku).
//    Již vyhodnocených disciplín: 1."
struct SouhrnVyhodnoceni {
    int udalosti = 0;         // events evaluated now
    int jizVyhodnocenych = 0; // events with a result that were evaluated already
    int vysledku = 0;
    int diskvalifikaci = 0;
    int bezVysledku = 0;
    QList<int> cekajiNaKolo; // rounds evaluated whose race still waits for another round

    // The summary as the user reads it, one sentence per line.
    QString text() const;
};

// The events with a result that are not evaluated, in schedule order. Throws ChybaDb.
[[nodiscard]] QList<int> NevyhodnoceneUdalosti(const QString& adresarZavodu);

// Evaluates them (see above). Done with the summary as its message (also when there was
// nothing to evaluate), or failed with the message of the event that failed; souhrn, when
// given, receives the figures of a done evaluation.
[[nodiscard]] VysledekOperace VyhodnotVse(const QString& adresarZavodu,
                                          const QString& adresarObecne,
                                          SouhrnVyhodnoceni* souhrn = nullptr);
