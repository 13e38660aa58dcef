#pragma once

class TData;

// A meet whose races are swum in rounds and evaluated as the program does it: the heats
// evaluated, the best advanced into the finals, the finals swum and evaluated.
//
// Clubs KOM and SLA; place points 9, 7, 6, 5, 4, 3, 2, 1.
// "Starší žákyně" (2010):
//   1 100 VZ Kvalifikace: Nováková Eva KOM 1:00,00 (WP 500), Svobodová Jana SLA 1:00,50
//     (490), Dvořáková Petra KOM 1:01,00 (480), Černá Lucie SLA 1:01,50 (470), Malá Tereza
//     KOM 1:02,00 (460), Veselá Anna SLA disqualified (reason 2);
//   2 100 VZ Finále A (2 lanes): Svobodová 59,80 (530), Nováková 59,90 (520);
//   3 100 VZ Finále B (2 lanes): Černá 1:01,50 (470, as in the heats), Dvořáková
//     disqualified (reason 1);
//   4 50 Z, a plain single round: Nováková 35,00 (400), Svobodová 35,50 (390);
//   5 100 Z Kvalifikace: Nováková 1:10,00 (300), Svobodová 1:10,50 (290);
//   6 100 Z Finále A (2 lanes): Svobodová 1:09,00 (310), Nováková 1:09,50 (295), swum but
//     not evaluated.
// "Mladší žákyně" (2012):
//   7 50 Z, a plain single round: Horáková Klára KOM 40,00 (350).
namespace ZavodSFinale {

struct Zavod {
    int starsi = 0; // category "Starší žákyně"
    int mladsi = 0; // category "Mladší žákyně"
};

Zavod zaloz(TData& d);

} // namespace ZavodSFinale
