/*
 * Asks the engine, in one EXISTS query, whether any entry of the event meets PodminkaVysledku, so
 * the scan stops at the first such row.
 */
#include "draw/ZadaneVysledky.h"

#include "store/Dotaz.h"

bool MaVysledky(const QString& adresarZavodu, int rozpDiscId) {
    return Dotaz::hodnota(adresarZavodu,
                          QStringLiteral("SELECT EXISTS (SELECT 1 FROM Prihlasky"
                                         " WHERE RozpDiscID = :ID AND %1)")
                              .arg(QLatin1String(PodminkaVysledku)),
                          {{QStringLiteral("ID"), rozpDiscId}})
        .toBool();
}
