#pragma once

#include "reports/VykonyJednotlivcu.h"

// "Bodované výkony jednotlivců": every scored individual performance of the chosen categories in
// one list, by points.
class TQRVsechnyVykony : public VykonyJednotlivcu {
public:
    TQRVsechnyVykony(TData& data, const SeznamVyberu& kategorie)
        : VykonyJednotlivcu(data, kategorie, Druh::Vsechny, false) {}
    QString nazev() const override { return QStringLiteral("Bodované výkony jednotlivců"); }
};
