/*
 * Maps a round-type code to its display name.
 */
#include "store/NazvyKol.h"

#include <QStringList>

QString NazevKola(int kod, bool pojmenovatStandard) {
    // Built once on the first call and shared by every later call.
    static const QStringList nazvy = {QStringLiteral("Kvalifikace"), QStringLiteral("Kv. - oprava"),
                                      QStringLiteral("1.Kolo"),      QStringLiteral("1.K - oprava"),
                                      QStringLiteral("2.Kolo"),      QStringLiteral("2.K - oprava"),
                                      QStringLiteral("3.Kolo"),      QStringLiteral("3.K - oprava"),
                                      QStringLiteral("4.Kolo"),      QStringLiteral("4.K - oprava"),
                                      QStringLiteral("5.Kolo"),      QStringLiteral("5.K - oprava"),
                                      QStringLiteral("Semifinále"),  QStringLiteral("Finále B"),
                                      QStringLiteral("Finále A")};
    // Codes 1..15 index the list from zero, so code 1 gives Kvalifikace and code 15 Finále A; 0,
    // negative and larger codes fall through to Standard or an empty string.
    if (kod >= 1 && kod <= 15)
        return nazvy.at(kod - 1);
    return pojmenovatStandard ? QStringLiteral("Standard") : QString();
}
