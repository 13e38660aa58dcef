#pragma once

#include "reports/PodminkaVyberu.h"
#include "reports/Sestava.h"

// Start cards: one framed card per seeded accepted entry of the chosen events, in order of
// event, heat and lane, two columns of cards per page, without heading or footer.
class TQRStartListky : public Sestava {
public:
    TQRStartListky(TData& data, const SeznamVyberu& udalosti)
        : Sestava(data), m_vyber(NormalizujVyber(udalosti)) {}
    QString nazev() const override { return QStringLiteral("Startovní lístky"); }

    static constexpr double SirkaListku = 92.6;
    static constexpr double VyskaListku = 63.5;

protected:
    NastaveniStranky stranka() const override;
    double zoom() const override { return 0.8; }
    bool radekZavodu() const override { return false; }
    void rozvrhni(Sazec& sazec) override;

private:
    SeznamVyberu m_vyber;
};
