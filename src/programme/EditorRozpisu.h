#pragma once

#include "programme/UdalostRozpisu.h"
#include "store/VysledekOperace.h"

#include <QString>

class Dotaz;
class QObject;
class Rozpis;

// What the schedule editor does with its table (a meet's schedule or a template), so that the
// window holds no statement of its own.
namespace EditorRozpisu {

// The editor's list: Rozpis::sqlSeznamu() with the common register attached as "Obecne", a
// ready query owned by `vlastnik` (the window opens it).
[[nodiscard]] Dotaz* seznam(const Rozpis& rozpis, const QString& cestaObecne, QObject* vlastnik);

// Stores the event by the editor's mode: appended as the next number while adding, over the
// event `id` while editing; the outcome of Editace::ProvedUlozeni. Throws ChybaDb when the
// next number cannot be read.
VysledekOperace uloz(const Rozpis& rozpis, int rezim, int id, const UdalostRozpisu& udalost);

// Rozpis::nahradZeVzoru with its outcome: its refusal, or an engine failure as the warning
// "Nepodařilo se vytvořit rozpis disciplín ze vzoru!".
VysledekOperace nahradZeVzoru(Rozpis& rozpis, const QString& adresarVzoru,
                              const QString& tabulkaVzoru);

} // namespace EditorRozpisu
