#pragma once

#include <QString>

// What the whole-meet draw left in the meet: events drawn, competitors, reserves, heats.
struct SouhrnLosovani {
    int discipliny = 0; // events with a competitor or a reserve
    int zavodnici = 0;  // entries "Z"
    int nahradnici = 0; // entries "N"
    int rozplavby = 0;  // heats (of all events together)

    // Counts the open meet's entries. Throws ChybaDb.
    static SouhrnLosovani nacti(const QString& adresarZavodu);
    // "Rozlosování je dokončeno. Rozlosované disciplíny: 12, závodníci: 245, náhradníci: 18,
    // rozplavby: 40."
    QString text() const;
};
