/*
 * Reads the register's IDs by date, then each meet through NactiZavod, skipping any row gone in
 * between.
 */
#include "zavod/SeznamZavodu.h"

#include "store/Dotaz.h"

QList<OtevrenyZavod> NactiZavody(const QString& cestaZavody) {
    Dotaz q(cestaZavody, QStringLiteral("SELECT ID FROM Zavody ORDER BY DatumOd, ID"));
    q.otevri();
    QList<OtevrenyZavod> zavody;
    for (bool je = q.prvni(); je; je = q.dalsi())
        if (std::optional<OtevrenyZavod> z = NactiZavod(cestaZavody, q.cislo(QStringLiteral("ID"))))
            zavody.append(*z);
    return zavody;
}
