#pragma once

#include "entries/Prihlaska.h"
#include "register/Plavec.h"

#include <QList>

class RepozitarPlavcu;
class RepozitarPrihlasek;

// The starts of a swimmer of the register in the open meet: the entries linked to it (by any
// of its IDs, RepozitarPlavcu::totozni), alone or as a relay member, and the entries not
// linked to anybody that name it as it is in the register: the same club, surname and first
// name (trimmed, letter case ignored) and the year, which is how entries typed before the
// register (or before "Vytvořit registr plavců z přihlášek") still count. By event, then in
// order of entry. Throws ChybaDb.
QList<Prihlaska> StartyPlavce(const RepozitarPrihlasek& prihlasky, const RepozitarPlavcu& plavci,
                              const Plavec& plavec);
