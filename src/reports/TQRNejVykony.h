#pragma once

#include "reports/VykonyJednotlivcu.h"

// "Nejlepší bodované výkony jednotlivců": each swimmer's best performance of the chosen categories
// in one list, by points.
class TQRNejVykony : public VykonyJednotlivcu {
public:
    TQRNejVykony(TData& data, const SeznamVyberu& kategorie)
        : VykonyJednotlivcu(data, kategorie, Druh::Nejlepsi, false) {}
    QString nazev() const override {
        return QStringLiteral("Nejlepší bodované výkony jednotlivců");
    }
};
