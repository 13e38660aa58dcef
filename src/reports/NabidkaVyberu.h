#pragma once

#include <QList>
#include <QString>

class TData;

// What the choice dialogs offer: one item per event or category with its key.
struct PolozkaVyberu {
    int id = 0;
    QString text;
};

enum class DruhDisciplin {
    Rozlosovane, // events with an accepted entry or a reserve
    Odplavane    // events with accepted entries, none of them still without a result
};

// The events of the open meet as the reports head them ("4. 100 VZ Žáci", "6. 100 VZ Žáci
// — Finále A"), in order of number.
QList<PolozkaVyberu> NabidkaDisciplin(TData& data, DruhDisciplin druh);
// The categories that events of the open meet name, by name: "Žáci 2010-2011".
QList<PolozkaVyberu> NabidkaKategorii(TData& data);
