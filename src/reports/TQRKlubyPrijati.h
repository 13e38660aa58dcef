#pragma once

#include "reports/Sestava.h"

// The accepted swimmers and reserves of each club with their starts.
class TQRKlubyPrijati : public Sestava {
public:
    explicit TQRKlubyPrijati(TData& data) : Sestava(data) {}
    QString nazev() const override { return QStringLiteral("Seznam přijatých - podle klubů"); }

    struct Start {
        int udalost = 0;
        int rozplavba = 0;
        int draha = 0;
        bool nahradnik = false;
    };
    // "3(1/4), 7(2/5), 5(n)": the starts in the given order.
    static QString textStartu(const QList<Start>& starty);

protected:
    void rozvrhni(Sazec& sazec) override;
};
