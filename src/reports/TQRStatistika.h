#pragma once

#include "reports/Sestava.h"

#include <array>

// Entry statistics by club: entered and accepted swimmers and starts, men and women.
class TQRStatistika : public Sestava {
public:
    explicit TQRStatistika(TData& data) : Sestava(data) {}
    QString nazev() const override { return QStringLiteral("Přehled o přihláškách podle klubů"); }

    // The twelve numbers of a club line: entered swimmers men, women, sum; entered starts
    // men, women, sum; accepted swimmers ...; accepted starts ...
    using Radek = std::array<int, 12>;
    struct Klub {
        QString zkratka;
        Radek cisla{};
    };
    // The clubs with any entry, by abbreviation, with their numbers.
    QList<Klub> kluby() const;

protected:
    void rozvrhni(Sazec& sazec) override;
};
