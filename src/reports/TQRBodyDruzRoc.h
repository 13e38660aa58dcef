#pragma once

#include "reports/BodyDruzstev.h"

// "Bodové hodnocení družstev podle ročníků": for each year of birth with an individual
// result in the chosen categories, the clubs ranked by the Body2 of that year's swimmers
// in the whole meet.
class TQRBodyDruzRoc : public BodyDruzstev {
public:
    TQRBodyDruzRoc(TData& data, const SeznamVyberu& kategorie) : BodyDruzstev(data, kategorie) {}
    QString nazev() const override {
        return QStringLiteral("Bodové hodnocení družstev podle ročníků");
    }

protected:
    void rozvrhni(Sazec& sazec) override;
    // One block per year: "Ročník: " with the year, then the club lines.
    void rocnikyBloky(Sazec& sazec, const QString& podminkaKategorii);
};
