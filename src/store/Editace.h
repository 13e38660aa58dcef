#pragma once

#include "store/VysledekOperace.h"

#include <QString>
#include <functional>

class Dotaz;

// Rules shared by the editors of the program that need no window: the editing modes and
// the storing step of a save with its outcome.
namespace Editace {

// The mode of an editor (its Rezim).
enum Rezim { Prohlizeni = 0, Pridavani = 1, Opravovani = 2 };

// Runs the insert (adding) or update (editing) of a save. An engine error fails with the
// warning "Při ukládání nového záznamu se objevila chyba (...)" or "Při ukládání změn se
// objevila chyba (...)" and the closing sentence, an unknown number of affected rows (-1)
// with the warning "Nebyla uložena žádná data!".
VysledekOperace ProvedUlozeni(Dotaz& prikaz, int rezim);
// The same with the storing step as a function that gives the number of affected rows (a
// repository's write).
VysledekOperace ProvedUlozeni(const std::function<int()>& ulozeni, int rezim);

// The row to show after the row `radek` was removed from a list that now has `pocet` rows:
// the same position, or the new last row when the list got shorter; -1 for an empty list.
int RadekPoOdstraneni(int radek, int pocet);

} // namespace Editace
