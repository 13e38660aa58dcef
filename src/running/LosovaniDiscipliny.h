#pragma once

class TData;

// The draw operations of the meet control window on one event. Each counts the event's
// stored results when it is asked to run and refuses when there is any, so that a window
// whose buttons are out of date cannot turn swum entries back or reseed them.
namespace LosovaniDiscipliny {

enum class Vysledek {
    Hotovo,     // done
    Selhalo,    // a step failed; the draw has shown its message, what it wrote stays
    MaVysledky, // refused: the event has results; nothing changed
};

// Draws the event: selects competitors and reserves and seeds them, or only seeds it again
// when it already has competitors or reserves.
Vysledek Rozlosuj(TData& data, int rozpDiscId);
// Fills places left free by withdrawals and seeds the event again.
Vysledek Dopln(TData& data, int rozpDiscId);
// Every entry of the event that is not withdrawn back to "*" without heat and lane.
Vysledek ZrusRozlosovani(TData& data, int rozpDiscId);

inline constexpr const char* ZpravaMaVysledky =
    "V disciplíně jsou již zadány výsledky, její rozlosování už nelze měnit!";

} // namespace LosovaniDiscipliny
