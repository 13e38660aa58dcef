/*
 * Counts the drawn state of the open meet in one query of four scalar subqueries, then turns the
 * events the draw skipped into their schedule names; text() formats both into the summary message.
 */
#include "draw/SouhrnLosovani.h"

#include "entries/RepozitarPrihlasek.h"
#include "programme/RepozitarUdalosti.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

SouhrnLosovani SouhrnLosovani::nacti(TData& data, const QList<VynechanaDisciplina>& vynechane) {
    const QString zavodnik = RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik});
    const QString nahradnik = RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Nahradnik});
    // The fourth count takes the distinct (event, heat) pairs of competitors with a heat above
    // zero, so heats of separate events are counted apart: heats 1 to 3 in each of two events give
    // 6.
    Dotaz q(
        data.cestaZavodu(),
        QStringLiteral("SELECT (SELECT COUNT(DISTINCT RozpDiscID) FROM Prihlasky WHERE ") +
            RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik, StavPrihlasky::Nahradnik}) +
            QStringLiteral("), (SELECT COUNT(*) FROM Prihlasky WHERE ") + zavodnik +
            QStringLiteral("), (SELECT COUNT(*) FROM Prihlasky WHERE ") + nahradnik +
            QStringLiteral("), (SELECT COUNT(*) FROM (SELECT DISTINCT RozpDiscID, Rozplavba "
                           "FROM Prihlasky WHERE ") +
            zavodnik + QStringLiteral(" AND Rozplavba > 0))"));
    q.otevri();
    SouhrnLosovani s;
    // With no row, the counts stay at zero.
    if (!q.prazdny()) {
        s.discipliny = q.hodnota(0, 0).toInt();
        s.zavodnici = q.hodnota(0, 1).toInt();
        s.nahradnici = q.hodnota(0, 2).toInt();
        s.rozplavby = q.hodnota(0, 3).toInt();
    }
    if (vynechane.isEmpty())
        return s;
    const QHash<int, Udalost> udalosti =
        RepozitarUdalosti(data.cestaZavodu()).podleIdSNazvy(data.cestaObecne());
    for (const VynechanaDisciplina& v : vynechane) {
        const auto u = udalosti.constFind(v.id);
        s.vynechane.append(
            {u != udalosti.cend() ? u->text() : QString::number(v.id) + u'.', v.duvod});
    }
    return s;
}

QString SouhrnLosovani::text() const {
    QString t = QStringLiteral("Rozlosování je dokončeno. Rozlosované disciplíny: %1, "
                               "závodníci: %2, náhradníci: %3, rozplavby: %4.")
                    .arg(discipliny)
                    .arg(zavodnici)
                    .arg(nahradnici)
                    .arg(rozplavby);
    if (vynechane.isEmpty())
        return t;
    t += QStringLiteral("\n\nBeze změny zůstaly disciplíny:");
    // Each skipped event goes on its own line after a blank line, as "name (reason)".
    for (const Vynechana& v : vynechane)
        t += QStringLiteral("\n%1 (%2)").arg(v.udalost, v.duvod);
    return t;
}
