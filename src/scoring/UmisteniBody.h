#pragma once

#include "store/VysledekOperace.h"

#include <QString>

class Dotaz;
class QObject;

// The meet's table of place points (UmisteniBody): places 1..n without gaps, each with
// points for the event's ranking and for the ranking within a year of birth.
namespace UmisteniBody {

// The table by place: every field of UmisteniBody, a ready query owned by `vlastnik` (the
// window opens it).
[[nodiscard]] Dotaz* Seznam(const QString& adresarZavodu, QObject* vlastnik);

// Number of places in the table of the meet directory. Throws ChybaDb.
int Pocet(const QString& adresarZavodu);

// Resizes the table to pocetMist places: the last places are removed, or the places after the last
// one are appended with 0 points. Stored whole or not at all. Throws ChybaDb.
void ZmenPocet(const QString& adresarZavodu, int pocetMist);
// ZmenPocet with its outcome for the window: an engine failure is the warning "Při úpravě
// tabulky s body se objevila chyba: <engine>" with the advice to close the window and try
// again on a line of its own.
VysledekOperace UpravPocetMist(const QString& adresarZavodu, int pocetMist);

// Points of one place (for the category, or for the subcategory). Throws ChybaDb.
void NastavBody(const QString& adresarZavodu, int umisteni, bool subkategorie, int body);

// The row (from 0) to show after resizing to pocetMist places while the row radek (from 0)
// was shown: the last row when the rows end before it, the same row when it is the last
// one, else the first row; -1 when the table is empty.
int RadekPoZmene(int pocetMist, int radek);

} // namespace UmisteniBody
