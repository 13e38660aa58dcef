/*
 * Reads and writes the meet's lane numbering as one integer column of its Zavody row. A stored 0
 * or 1 gives the two known numberings, and any other value reads back as Nezadano.
 */
#include "zavod/CislovaniDrah.h"

#include "store/Dotaz.h"

// Stored as the number of the pool's first lane in the timing's files; -1 when not said.
CislovaniDrah NactiCislovaniDrah(const QString& cestaZavody, int idZavodu) {
    const QVariant prvni =
        Dotaz::hodnota(cestaZavody, "SELECT PrvniDrahaCasomiry FROM Zavody WHERE ID = :paramID",
                       {{"paramID", idZavodu}});
    // Both a missing row (an invalid value) and a NULL column read as not said.
    if (!prvni.isValid() || prvni.isNull())
        return CislovaniDrah::Nezadano;
    switch (prvni.toInt()) {
    case 0:
        return CislovaniDrah::OdNuly;
    case 1:
        return CislovaniDrah::OdJedne;
    default:
        return CislovaniDrah::Nezadano;
    }
}

void UlozCislovaniDrah(const QString& cestaZavody, int idZavodu, CislovaniDrah cislovani) {
    // Nezadano is written as -1, which the switch in NactiCislovaniDrah maps back to Nezadano, so
    // each of the three values survives a save and a load.
    const int prvni = cislovani == CislovaniDrah::OdNuly    ? 0
                      : cislovani == CislovaniDrah::OdJedne ? 1
                                                            : -1;
    Dotaz::proved(cestaZavody,
                  "UPDATE Zavody SET PrvniDrahaCasomiry = :paramPrvni WHERE ID = :paramID",
                  {{"paramPrvni", prvni}, {"paramID", idZavodu}});
}
