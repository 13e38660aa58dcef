/*
 * Answers whether a meet's entries have been drawn and words the notice about drawn events. Both
 * checks ask the meet's database for a single row of Prihlasky whose status matches a condition
 * from RepozitarPrihlasek::podminkaStavu. The value comes back invalid when no row exists, so the
 * answer is whether such a row exists.
 */
#include "entries/StavLosovani.h"

#include "entries/RepozitarPrihlasek.h"
#include "store/Dotaz.h"

#include <QStringList>

namespace StavLosovani {

// Only competitors and reserves count. LIMIT 1 stops at the first match, and an event with no such
// entry yields no row, so the result is false.
bool JeRozlosovana(const QString& adresarZavodu, int udalostId) {
    return Dotaz::hodnota(adresarZavodu,
                          QStringLiteral("SELECT 1 FROM Prihlasky WHERE "
                                         "RozpDiscID = :paramRozpDiscID AND ") +
                              RepozitarPrihlasek::podminkaStavu(
                                  {StavPrihlasky::Zavodnik, StavPrihlasky::Nahradnik}) +
                              QStringLiteral(" LIMIT 1"),
                          {{"paramRozpDiscID", udalostId}})
        .isValid();
}

// Unlike JeRozlosovana, there is no event filter, and withdrawn entries also count, so a meet
// whose drawn entries were all withdrawn afterwards still reports true.
bool NecoRozlosovano(const QString& adresarZavodu) {
    return Dotaz::hodnota(adresarZavodu, QStringLiteral("SELECT 1 FROM Prihlasky WHERE ") +
                                             RepozitarPrihlasek::podminkaStavu(
                                                 {StavPrihlasky::Zavodnik, StavPrihlasky::Nahradnik,
                                                  StavPrihlasky::Odhlaseny}) +
                                             QStringLiteral(" LIMIT 1"))
        .isValid();
}

// The numbers are printed in the order given; nothing here sorts them or drops repeats.
QString Upozorneni(const QList<int>& rozlosovane) {
    if (rozlosovane.isEmpty())
        return {};
    // A single event gets the singular sentence with its number, e.g. {3} names event 3.
    if (rozlosovane.size() == 1)
        return QStringLiteral("Disciplína %1 je již rozlosovaná. Její rozplavby tuto změnu "
                              "nezahrnují, dokud disciplínu znovu nerozlosujete nebo "
                              "nedoplníte.")
            .arg(rozlosovane.first());
    // Several events are joined with ", ", e.g. {3, 7, 12} gives "3, 7, 12" in the plural
    // sentence.
    QStringList cisla;
    for (int c : rozlosovane)
        cisla.append(QString::number(c));
    return QStringLiteral("Disciplíny %1 jsou již rozlosované. Jejich rozplavby tuto změnu "
                          "nezahrnují, dokud je znovu nerozlosujete nebo nedoplníte.")
        .arg(cisla.join(QStringLiteral(", ")));
}

} // namespace StavLosovani
