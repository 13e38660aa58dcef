#pragma once

#include "reports/Sestava.h"

// The printed event schedule with the numbers of competitors and reserves and the limits.
class TQRRozpisDisc : public Sestava {
public:
    explicit TQRRozpisDisc(TData& data) : Sestava(data) {}
    QString nazev() const override { return QStringLiteral("Rozpis disciplín"); }

    struct Pocty {
        QString zavodniku;
        QString nahradniku;
    };
    // The competitors and reserves columns of an event.
    static Pocty pocty(double casLimit, int zav1, int zav2, int zav3, int nahr1, int nahr2,
                       int nahr3);
    // The time limit column: empty, "Neomezený" or the time.
    static QString textLimitu(double casLimit, int desetinnaMista);

protected:
    void rozvrhni(Sazec& sazec) override;
};
