#pragma once

#include "reports/TQRBodyDruzRoc.h"

// TQRBodyDruzRoc category by category ("Každou kategorii zvlášť"; "Kat" as in
// TQRNejVykonyKat), "Bodové hodnocení družstev podle kategorií a ročníků": for each chosen
// category, its years of birth, each with the clubs ranked as in the report by years (a year
// under two categories shows the same sums under both).
class TQRBodyDruzRocKat : public TQRBodyDruzRoc {
public:
    TQRBodyDruzRocKat(TData& data, const SeznamVyberu& kategorie)
        : TQRBodyDruzRoc(data, kategorie) {}
    QString nazev() const override {
        return QStringLiteral("Bodové hodnocení družstev podle kategorií a ročníků");
    }

protected:
    void rozvrhni(Sazec& sazec) override;
};
