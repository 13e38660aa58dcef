/*
 * Loops asking for a name until KontrolaJmena accepts it, then creates the template.
 */
#include "programme/okna/NovyVzor.h"

#include "programme/Vzory.h"
#include "store/Zpravy.h"

namespace Vzory {

int NovyVzor(TData& data, const QString& zdrojAdresar, const QString& zdrojTabulka,
             const ZadejJmeno& zadejJmeno) {
    // Kept across rounds, so a refused name is offered again for editing.
    QString jmeno;
    for (;;) {
        if (!zadejJmeno(jmeno))
            return 0;
        if (Zpravy::ukaz(KontrolaJmena(data, jmeno)))
            break;
    }
    const Zalozeni z = ZalozVzor(data, jmeno, zdrojAdresar, zdrojTabulka);
    return Zpravy::ukaz(z.vysledek) ? z.id : 0;
}

} // namespace Vzory
