#pragma once

#include "reports/VykonyJednotlivcu.h"

// "Bodované výkony jednotlivců podle kategorií": every scored individual performance, one section
// per chosen category.
class TQRVseVykonyKat : public VykonyJednotlivcu {
public:
    TQRVseVykonyKat(TData& data, const SeznamVyberu& kategorie)
        : VykonyJednotlivcu(data, kategorie, Druh::Vsechny, true) {}
    QString nazev() const override {
        return QStringLiteral("Bodované výkony jednotlivců podle kategorií");
    }
};
