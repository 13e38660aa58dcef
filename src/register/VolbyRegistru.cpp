/*
 * Reads the pick lists of clubs, disciplines and categories in use into Volba items: the ID, a
 * display text and a third part. Each function opens its own query, walks its rows and returns the
 * items in the query's order.
 */
#include "register/VolbyRegistru.h"

#include "store/Dotaz.h"

namespace VolbyRegistru {

QList<Volba> kluby(const QString& cestaObecne) {
    Dotaz q(cestaObecne, QStringLiteral("SELECT ID, Zkratka, Nazev FROM Kluby WHERE Odstranen = 0 "
                                        "ORDER BY Zkratka COLLATE CZ"));
    q.otevri();
    QList<Volba> volby;
    // The loop runs only on a non-empty result, and dalsi moves to the next row and gives false
    // after the last one.
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi())
        volby << Volba{q.cislo("ID"),
                       q.text("Zkratka") + QStringLiteral(" - ") + q.text("Nazev"),
                       {q.text("Nazev")}};
    return volby;
}

QList<Volba> discipliny(const QString& cestaObecne) {
    // Ordering by StafetaPocet puts individual races (0) before relays, then by distance and
    // stroke.
    Dotaz q(cestaObecne, QStringLiteral("SELECT D.ID, D.DelkaText, S.Popis "
                                        "FROM Discipliny D, Styly S "
                                        "WHERE D.StylID = S.ID AND D.Odstranena = 0 "
                                        "ORDER BY D.StafetaPocet, D.Delka, D.StylID"));
    q.otevri();
    QList<Volba> volby;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi())
        volby << Volba{q.cislo("ID"),
                       q.text("DelkaText") + QLatin1Char(' ') + q.text("Popis"),
                       {q.text("Popis")}};
    return volby;
}

QList<Volba> kategorie(const QString& cestaObecne) {
    Dotaz q(cestaObecne, QStringLiteral("SELECT ID, Nazev, RocnikText FROM Kategorie "
                                        "WHERE Odstranena = 0 ORDER BY Nazev COLLATE CZ"));
    q.otevri();
    QList<Volba> volby;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi())
        volby << Volba{
            q.cislo("ID"), q.text("Nazev") + QStringLiteral("  ") + q.text("RocnikText"), {}};
    return volby;
}

} // namespace VolbyRegistru
