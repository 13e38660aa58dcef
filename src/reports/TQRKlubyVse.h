#pragma once

#include "reports/Sestava.h"

// The address book of every club of the register that is not removed, two columns.
class TQRKlubyVse : public Sestava {
public:
    explicit TQRKlubyVse(TData& data) : Sestava(data) {}
    QString nazev() const override { return QStringLiteral("Adresář klubů"); }

protected:
    NastaveniStranky stranka() const override;
    bool radekZavodu() const override { return false; }
    void rozvrhni(Sazec& sazec) override;
};
