#pragma once

#include "entries/Prihlaska.h"
#include "reports/Sestava.h"

// The provisional start list: every drawn event that is not left out, its accepted
// swimmers by entry time with the heat and lane drawn, then its reserves.
class TQRPredbRozl : public Sestava {
public:
    explicit TQRPredbRozl(TData& data) : Sestava(data) {}
    QString nazev() const override { return QStringLiteral("Rozlosování"); }

protected:
    void rozvrhni(Sazec& sazec) override;

private:
    // The entries of the event with the status, by entry time.
    void seznam(Sazec& sazec, int udalost, StavPrihlasky stav, bool sRozplavbou);
};
