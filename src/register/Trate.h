#pragma once

#include <QString>
#include <QStringList>

// Distances, relays and split plans of disciplines.
namespace Trate {

// The distances the discipline editor offers, each with its unit ("50m" ... "25000m").
QStringList Vzdalenosti();
// The item of a distance ("400m").
QString Polozka(int delka);

// Checking a split plan: the number of splits and the list of their distances.
enum class Mezicasy { Platne, ChybaZadani, PocetNesouhlasi };
// Without splits the list is not tested.
Mezicasy KontrolaMezicasu(int pocetMezicasu, const QString& seznam);
// "Chyba v zadání mezičasů!" or "Počty mezičasů nesouhlasí!" (empty for Platne).
QString TextChyby(Mezicasy vysledek);

// A relay of `clenu` swimmers (0 for an individual race) must give every leg a whole
// multiple of 25 m.
bool PlatnaStafeta(int delka, int clenu);
// DelkaText: "400", or for a relay "4x100".
QString DelkaText(int delka, int clenu);

// The stroke box's item: "VZ - volný způsob".
QString PolozkaStylu(const QString& zkratka, const QString& popis);

} // namespace Trate
