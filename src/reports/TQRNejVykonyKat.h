#pragma once

#include "reports/VykonyJednotlivcu.h"

// "Nejlepší bodované výkony jednotlivců": each swimmer's best performance, one section per chosen
// category.
class TQRNejVykonyKat : public VykonyJednotlivcu {
public:
    TQRNejVykonyKat(TData& data, const SeznamVyberu& kategorie)
        : VykonyJednotlivcu(data, kategorie, Druh::Nejlepsi, true) {}
    QString nazev() const override {
        return QStringLiteral("Nejlepší bodované výkony jednotlivců");
    }

protected:
    QString nadpis() const override {
        return QStringLiteral("Bodované výkony jednotlivců podle kategorií");
    }
};
