/*
 * Loads the points-table row that applies to one scheduled event and turns a packed result time
 * into performance points. NactiRadekBodTabulky runs a single query in the common register, with
 * the meet's database attached as "Zavod", joining the schedule entry, discipline, stroke and
 * category to the points table by distance, stroke code, table code and pool length. VypoctiWP
 * takes that optional row with a time and picks one of two formulas by comparing the time with the
 * row's break time.
 */
#include "register/VypocetWP.h"

#include "store/Casy.h"
#include "store/Dotaz.h"

#include <cmath>

std::optional<RadekBodTabulky> NactiRadekBodTabulky(const QString& adresarObecne,
                                                    const QString& adresarZavodu, int rozpDiscId,
                                                    int delkaBazenu) {
    Dotaz q(adresarObecne,
            QStringLiteral("SELECT BZ, CasovyPredel, BodHodnotaPredelu, Mocnitel "
                           "FROM BodTabulka BT, Discipliny DS, Styly S, Kategorie K, "
                           "Zavod.RozpisDisciplin RD "
                           "WHERE RD.ID = :paramRozpDiscID AND DS.ID = RD.DisciplinaID AND "
                           "S.ID = DS.StylID AND K.ID = RD.KategorieID AND "
                           "BT.DelkaBazenu = :paramBazen AND BT.DelkaTrate = DS.Delka AND "
                           "BT.Styl = S.Zkratka AND BT.Kategorie = K.BodTabulka"));
    // The statement reads Zavod.RozpisDisciplin, so the meet's directory is attached under that
    // name before the query is opened.
    q.pripoj(QStringLiteral("Zavod"), adresarZavodu);
    q(QStringLiteral("paramRozpDiscID"), rozpDiscId)(QStringLiteral("paramBazen"), delkaBazenu);
    q.otevri();
    // No matching row yields nothing, and VypoctiWP then gives 0 for every time.
    if (q.prazdny())
        return std::nullopt;
    RadekBodTabulky r;
    r.BZ = q.desetinne(QStringLiteral("BZ"));
    r.CasovyPredel = q.desetinne(QStringLiteral("CasovyPredel"));
    r.BodHodnotaPredelu = q.cislo(QStringLiteral("BodHodnotaPredelu"));
    r.Mocnitel = q.desetinne(QStringLiteral("Mocnitel"));
    return r;
}

double VypoctiWP(const std::optional<RadekBodTabulky>& radek, double cas) {
    if (!radek || !std::isfinite(cas) || cas < 0.01)
        return 0;
    const double B = radek->BZ;
    const double P = radek->CasovyPredel;
    const double H = radek->BodHodnotaPredelu;
    const double M = radek->Mocnitel;
    // The slower-side formula raises to 3/M, so M must be positive; the negated test also rejects
    // NaN.
    if (!(M > 0) || !std::isfinite(M))
        return 0;
    // Equal texts are equal times, whatever binary value each was stored as.
    const qint64 t = KlicCasu(cas);
    const qint64 predel = KlicCasu(P);
    double hodnota;
    // At exactly the break time the table's own value H is returned, so neither formula decides
    // the boundary.
    if (t == predel) {
        hodnota = H;
    } else {
        // Faster than the break uses 1000·(B/(10T))^M, slower uses H − (H/10^(3−M))^(3/M) +
        // (B/T)^3; e.g. B = 600, T = 60, M = 1 on the faster side gives 1000·(600/600)^1 = 1000.
        const double T = NaSekundy(cas);
        if (t < predel)
            hodnota = 1000.0 * std::pow(B / (10.0 * T), M);
        else
            hodnota = H - std::pow(H / std::pow(10.0, 3.0 - M), 3.0 / M) + std::pow(B / T, 3.0);
    }
    if (!std::isfinite(hodnota))
        return 0;
    // Rounds half up to hundredths: 512.344 becomes 51234.4 + 0.5 = 51234.9, floored to 51234,
    // returned as 512.34.
    const double setiny = std::floor(100.0 * hodnota + 0.5);
    // A finite but huge value can still overflow to infinity once multiplied by 100.
    if (!std::isfinite(setiny))
        return 0;
    return setiny / 100.0;
}
