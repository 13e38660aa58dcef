#pragma once

#include "programme/CastZavodu.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Estimated start times of the events and heats of a meet, apart from the tables.
//
// Each session runs its events in programme order from its start. A heat takes its expected
// swim time; heats follow one another after the interval between heats, events after the
// interval between events and the break after the previous event. An event with heats swum
// has its actual time: its last saved heat ended when it was saved, the heats before it lie
// back from there, the heats after it and the rest of the session follow from there.
//
// Worked example, a session starting 17.09. 9:00, intervals 30 s and 60 s:
//   event 1, heats of 60 s and 90 s    heat 1 9:00:00, heat 2 9:01:30, ends 9:03:00
//   event 2, one heat of 120 s, break 300 s after it
//                                      starts 9:04:00 (9:03:00 + 60 s), ends 9:06:00
//   event 3                            starts 9:12:00 (9:06:00 + 300 s + 60 s)
// Had event 1's second heat been saved at 9:05:00, event 1 would run 9:02:00 (heat 1) to
// 9:05:00 (heat 2 9:03:30), event 2 would start 9:06:00 and event 3 9:14:00.

// One event as the estimate needs it.
struct UdalostKOdhadu {
    int id = 0;
    int cast = 1;               // the number of its session
    QList<int> rozplavby;       // the expected swim time of each heat, in seconds
    int prestavka = 0;          // a break after the event, in seconds
    QDateTime odplavano;        // when its results were last saved or evaluated; invalid: never
    int odplavanoRozplaveb = 0; // how many of its heats (from the first) had results then

    bool operator==(const UdalostKOdhadu&) const = default;
};

struct OdhadUdalosti {
    int id = 0;
    QDateTime zacatek;          // invalid when its session has no start or is not known
    QList<QDateTime> rozplavby; // the start of each heat
    QDateTime konec;
    bool skutecny = false; // the times rest on its actual time

    bool maCas() const { return zacatek.isValid(); }
};

// The estimate of every event, in the order given (the programme order). An event whose
// session is missing from casti, or has no start time, gets no times.
QList<OdhadUdalosti> OdhadniCasy(const QList<CastZavodu>& casti,
                                 const QList<UdalostKOdhadu>& udalosti,
                                 const IntervalyZavodu& intervaly);

// The session an event stored with the number belongs to: that one when it exists, else
// the last one (0 is an event added since the sessions were last changed). 0 when there are
// no sessions.
int CastUdalosti(const QList<CastZavodu>& casti, int ulozenaCast);

// "9:05": a time of day rounded to the minute.
QString TextCasuDne(const QDateTime& cas);
