#pragma once

#include <QString>
#include <optional>

// Performance points (WP) of a result from the points table of the common register.

// The points-table row of an event: B = BZ (seconds, used as stored), P = CasovyPredel
// (packed time), H = BodHodnotaPredelu, M = Mocnitel.
struct RadekBodTabulky {
    double BZ = 0;
    double CasovyPredel = 0;
    int BodHodnotaPredelu = 0;
    double Mocnitel = 0;
};

// The row for the event's discipline (distance, stroke), its category's points table and the
// meet's pool length; nothing when the table has no such row. Runs in the common register
// with the meet's schedule attached. Throws ChybaDb.
std::optional<RadekBodTabulky> NactiRadekBodTabulky(const QString& adresarObecne,
                                                    const QString& adresarZavodu, int rozpDiscId,
                                                    int delkaBazenu);

// Points of a packed result time, rounded to hundredths. 0 without a row, for a time below
// 0,01 (no result, disqualification), for an exponent of 0 or less and for anything that is
// not a finite number.
double VypoctiWP(const std::optional<RadekBodTabulky>& radek, double cas);
