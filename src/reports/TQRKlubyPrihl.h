#pragma once

#include "reports/Sestava.h"

// The clubs with at least one accepted entry in the open meet.
class TQRKlubyPrihl : public Sestava {
public:
    explicit TQRKlubyPrihl(TData& data) : Sestava(data) {}
    QString nazev() const override { return QStringLiteral("Seznam zúčastněných klubů"); }

protected:
    void rozvrhni(Sazec& sazec) override;
};
