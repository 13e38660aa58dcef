/*
 * Lays out the team points by year of birth: the frame, then for each year found in the chosen
 * categories a heading, the ranked club lines and a 3 mm gap.
 */
#include "reports/TQRBodyDruzRoc.h"

void TQRBodyDruzRoc::rozvrhni(Sazec& sazec) {
    ramec(sazec);
    rocnikyBloky(sazec, podminka(QStringLiteral("RD.KategorieID")));
}

void TQRBodyDruzRoc::rocnikyBloky(Sazec& sazec, const QString& podminkaKategorii) {
    for (const QString& rocnik : rocniky(podminkaKategorii)) {
        nadpisBloku(sazec, QStringLiteral("Ročník: ") + rocnik);
        radkyKlubu(sazec, souctyRocniku(rocnik));
        sazec.pridej(Pas(3, QStringLiteral("Mezera")));
    }
}
