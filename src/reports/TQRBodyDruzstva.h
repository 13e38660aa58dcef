#pragma once

#include "reports/BodyDruzstev.h"

// "Bodové hodnocení družstev": the clubs ranked by the sum of the points of their results
// in the events of the chosen categories.
class TQRBodyDruzstva : public BodyDruzstev {
public:
    TQRBodyDruzstva(TData& data, PoleBodu pole, const SeznamVyberu& kategorie)
        : BodyDruzstev(data, kategorie), m_pole(pole) {}
    QString nazev() const override { return TitulBoduDruzstev(m_pole); }

protected:
    void rozvrhni(Sazec& sazec) override;

private:
    // The clubs with a result in the chosen categories and their sums.
    QList<SoucetKlubu> soucty() const;

    PoleBodu m_pole;
};
