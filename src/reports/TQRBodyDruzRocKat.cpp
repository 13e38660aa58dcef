/*
 * Repeats the by-year blocks once per chosen category, each under an 11-pt category heading, with
 * the years and sums limited to that one category.
 */
#include "reports/TQRBodyDruzRocKat.h"

void TQRBodyDruzRocKat::rozvrhni(Sazec& sazec) {
    ramec(sazec);
    for (const Kategorie& k : kategorie()) {
        nadpisSkupiny(sazec, QStringLiteral("Kategorie: ") + k.text, 11);
        rocnikyBloky(sazec, PodminkaVyberu(QStringLiteral("RD.KategorieID"), {k.id}));
        sazec.pridej(Pas(3, QStringLiteral("Mezera")));
    }
}
