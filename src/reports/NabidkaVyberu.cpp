/*
 * Builds the items of the choice lists. Events are found by SQL over the meet's entries and headed
 * through Ciselniky; categories are read from the schedule with their names from the attached
 * register.
 */
#include "reports/NabidkaVyberu.h"

#include "entries/RepozitarPrihlasek.h"
#include "reports/Ciselniky.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

QList<PolozkaVyberu> NabidkaDisciplin(TData& data, DruhDisciplin druh) {
    using R = RepozitarPrihlasek;
    // Drawn: any event with an accepted entry or a reserve. Swum: events with accepted entries
    // where no entry accepted by VyslRozlos still has VyslCas 0.
    const QString sql =
        druh == DruhDisciplin::Rozlosovane
            ? QStringLiteral("SELECT DISTINCT RozpDiscID FROM Prihlasky WHERE ") +
                  R::podminkaStavu({StavPrihlasky::Zavodnik, StavPrihlasky::Nahradnik}) +
                  QStringLiteral(" ORDER BY RozpDiscID")
            : QStringLiteral("SELECT DISTINCT P1.RozpDiscID FROM Prihlasky AS P1 WHERE ") +
                  R::podminkaStavu({StavPrihlasky::Zavodnik}) +
                  QStringLiteral(" AND (P1.RozpDiscID NOT IN (SELECT P2.RozpDiscID FROM "
                                 "Prihlasky AS P2 WHERE P2.VyslCas = 0 AND ") +
                  R::podminkaStavu({StavPrihlasky::Zavodnik}, QStringLiteral("P2.VyslRozlos")) +
                  QStringLiteral(")) ORDER BY P1.RozpDiscID");
    // Loaded once, before the rows are read, so each event heading is a hash lookup.
    const Ciselniky ciselniky(data);
    Dotaz q(data.cestaZavodu(), sql);
    q.otevri();
    QList<PolozkaVyberu> vysledek;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi()) {
        // The two statements name the column differently, so it is read by position.
        const int udalost = q.cislo(q.pole().first());
        vysledek << PolozkaVyberu{udalost, ciselniky.nadpisUdalosti(udalost)};
    }
    return vysledek;
}

QList<PolozkaVyberu> NabidkaKategorii(TData& data) {
    // DISTINCT over the ID and both names lists each category once however many events name it.
    Dotaz q(data.cestaZavodu(),
            QStringLiteral("SELECT DISTINCT RD.KategorieID, K.Nazev, K.RocnikText "
                           "FROM RozpisDisciplin RD, Obecne.Kategorie K "
                           "WHERE RD.KategorieID = K.ID ORDER BY K.Nazev COLLATE CZ"));
    // Attached before opening, because the statement reads Obecne.Kategorie.
    q.pripoj(QStringLiteral("Obecne"), data.cestaObecne());
    q.otevri();
    QList<PolozkaVyberu> vysledek;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi())
        vysledek << PolozkaVyberu{q.cislo("KategorieID"),
                                  q.text("Nazev") + QLatin1Char(' ') + q.text("RocnikText")};
    return vysledek;
}
