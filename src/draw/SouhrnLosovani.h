#pragma once

#include "draw/Losovani.h"

#include <QList>
#include <QString>

class TData;

// What the whole-meet draw left in the meet: events drawn, competitors, reserves, heats, and
// the events it left as they were.
struct SouhrnLosovani {
    // An event the draw did not touch, named as the schedule lists it.
    struct Vynechana {
        QString udalost; // "4. 100 VZ Žáci"
        QString duvod;   // "má výsledky"

        bool operator==(const Vynechana&) const = default;
    };

    int discipliny = 0; // events with a competitor or a reserve
    int zavodnici = 0;  // entries "Z"
    int nahradnici = 0; // entries "N"
    int rozplavby = 0;  // heats (of all events together)
    QList<Vynechana> vynechane;

    // Counts the open meet's entries and names the events the draw left. Throws ChybaDb.
    static SouhrnLosovani nacti(TData& data, const QList<VynechanaDisciplina>& vynechane = {});
    // "Rozlosování je dokončeno. Rozlosované disciplíny: 12, závodníci: 245, náhradníci: 18,
    // rozplavby: 40.", then a line per event left as it was: "4. 100 VZ Žáci (má výsledky)".
    QString text() const;
};
