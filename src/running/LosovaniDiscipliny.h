#pragma once

#include "store/VysledekOperace.h"

class TData;

// The draw operations of the meet control window on one event. Each counts the event's
// stored results when it is asked to run and refuses when there is any (failing with the
// warning ZpravaMaVysledky, nothing changed), so that a window whose buttons are out of date
// cannot turn swum entries back or reseed them. A failed step of the draw comes back with
// its warnings; what it wrote stays.
namespace LosovaniDiscipliny {

// Draws the event: selects competitors and reserves and seeds them, or only seeds it again
// when it already has competitors or reserves.
VysledekOperace Rozlosuj(TData& data, int rozpDiscId);
// Fills places left free by withdrawals and seeds the event again.
VysledekOperace Dopln(TData& data, int rozpDiscId);
// Every entry of the event that is not withdrawn back to "*" without heat and lane.
VysledekOperace ZrusRozlosovani(TData& data, int rozpDiscId);

inline constexpr const char* ZpravaMaVysledky =
    "V disciplíně jsou již zadány výsledky, její rozlosování už nelze měnit!";

} // namespace LosovaniDiscipliny
