#pragma once

class TData;

// The counts of one event's entries that the meet control window shows, and the buttons
// they enable.
struct StatistikaDiscipliny {
    int prihlaseno = 0;     // every entry
    int odhlaseno = 0;      // "O"
    int prijato = 0;        // "Z" or "P"
    int nahradniku = 0;     // "N"
    int zadanoVysledku = 0; // a result or a disqualification is stored
};

// Counts the entries of the event in the open meet. Throws ChybaDb.
StatistikaDiscipliny NactiStatistiku(TData& data, int rozpDiscId);

// Which of the meet control window's event buttons are enabled. Once a result of the event
// is stored it can no longer be drawn, filled up or have its draw cancelled.
struct StavTlacitek {
    bool prihlasky = false;
    bool vyssiKola = false;
    bool vysledky = false;
    bool rozlosovat = false;
    bool doplnit = false;
    bool zrusitRozlosovani = false;
    bool startovniListky = false;

    bool operator==(const StavTlacitek&) const = default;
};

// An empty schedule has no event and enables none of the buttons: StavTlacitek{}.
StavTlacitek UrciStavTlacitek(const StatistikaDiscipliny& s, int typDiscipliny);
