#pragma once

#include "reports/TQRBodyDruzRoc.h"

// "Bodové hodnocení družstev podle kategorií a ročníků": for each chosen category, its
// years of birth, each with the clubs ranked as in the report by years (a year under two
// categories shows the same sums under both).
class TQRBodyDrRocKat : public TQRBodyDruzRoc {
public:
    TQRBodyDrRocKat(TData& data, const SeznamVyberu& kategorie) : TQRBodyDruzRoc(data, kategorie) {}
    QString nazev() const override {
        return QStringLiteral("Bodové hodnocení družstev podle kategorií a ročníků");
    }

protected:
    void rozvrhni(Sazec& sazec) override;
};
