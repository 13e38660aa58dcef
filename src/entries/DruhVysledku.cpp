/*
 * Translates between the single stored result number and its kind, and gives the printed word for
 * the two kinds that get no place. Both directions rest on the two fixed negative codes.
 */
#include "entries/DruhVysledku.h"

#include <QtGlobal>

DruhVysledku DruhVyslCasu(double vyslCas) {
    if (vyslCas > 0)
        return DruhVysledku::Cas;
    if (vyslCas == 0)
        return DruhVysledku::Zadny;
    // Rounding first lets a code read back slightly off, such as -1000000.9999, still match. Any
    // other negative value, -3 included, reads as a disqualification.
    const qint64 kod = qRound64(vyslCas);
    if (kod == qint64(VyslNenastoupil))
        return DruhVysledku::Nenastoupil;
    if (kod == qint64(VyslNedokoncil))
        return DruhVysledku::Nedokoncil;
    return DruhVysledku::Diskvalifikace;
}

double VyslCasDruhu(DruhVysledku druh) {
    switch (druh) {
    case DruhVysledku::Nenastoupil:
        return VyslNenastoupil;
    case DruhVysledku::Nedokoncil:
        return VyslNedokoncil;
    default:
        return 0;
    }
}

QString TextNeumisteni(DruhVysledku druh) {
    switch (druh) {
    case DruhVysledku::Nenastoupil:
        return QStringLiteral("nenastoupil");
    case DruhVysledku::Nedokoncil:
        return QStringLiteral("nedokončil");
    default:
        return {};
    }
}
