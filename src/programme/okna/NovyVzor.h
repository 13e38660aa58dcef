#pragma once

#include <QString>
#include <functional>

class TData;

namespace Vzory {

// Asks the user for a template name. `jmeno` holds the text to show and receives the typed
// one; false means cancelled.
using ZadejJmeno = std::function<bool(QString& jmeno)>;

// Creates a template holding a copy of the source schedule table: asks for a name until a
// new one is confirmed (a taken one is refused with its warning and asked again), then
// stores it (ZalozVzor). Returns the template's ID, or 0 when cancelled or failed (the user
// has been told why; nothing of the template is left behind). Throws ChybaDb.
int NovyVzor(TData& data, const QString& zdrojAdresar, const QString& zdrojTabulka,
             const ZadejJmeno& zadejJmeno);

} // namespace Vzory
