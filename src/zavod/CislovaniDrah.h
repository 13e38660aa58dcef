#pragma once

#include <QString>

// How the meet's timing system numbers its lanes, kept with the meet in its row of Zavody:
// its files name the pool's first lane 0 or 1. A file that lists only the occupied lanes
// does not show which.
enum class CislovaniDrah {
    Nezadano, // not said yet: a file holding lane 0 counts from 0, any other from 1
    OdNuly,
    OdJedne,
};

// The meet's setting; Nezadano for a meet the register does not hold. Throws ChybaDb.
CislovaniDrah NactiCislovaniDrah(const QString& cestaZavody, int idZavodu);
// Stores the setting with the meet. Throws ChybaDb.
void UlozCislovaniDrah(const QString& cestaZavody, int idZavodu, CislovaniDrah cislovani);
