#pragma once

#include "reports/Sestava.h"

// Entry counts by event: every entry (withdrawn ones included) and the accepted ones.
class TQRDiscPrihl : public Sestava {
public:
    explicit TQRDiscPrihl(TData& data) : Sestava(data) {}
    QString nazev() const override {
        return QStringLiteral("Přehled o přihláškách podle disciplín");
    }

protected:
    void rozvrhni(Sazec& sazec) override;
};
