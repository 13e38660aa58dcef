#pragma once

class TData;

// A small meet with heats and a final of one discipline, for the event headings.
//
// Club KOM and SLA, category "Starší žákyně" (2010). Events: 1 100 VZ Starší žákyně
// "Kvalifikace" (evaluated), 2 100 VZ Starší žákyně "Finále A" (swum, not evaluated),
// 3 50 Z Starší žákyně, a plain single round (evaluated). Nováková Eva and Svobodová Jana
// swim all of them, seeded in heat 1; WP falls from the final (540, 530) over the heats
// (520, 510) to 50 Z (500, 490).
namespace ZavodSKoly {

// Returns the category's ID.
int zaloz(TData& d);

} // namespace ZavodSKoly
