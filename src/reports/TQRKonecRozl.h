#pragma once

#include "reports/PodminkaVyberu.h"
#include "reports/Sestava.h"

// The final start list of the chosen events, heat by heat and lane by lane, in two columns.
class TQRKonecRozl : public Sestava {
public:
    TQRKonecRozl(TData& data, const SeznamVyberu& udalosti)
        : Sestava(data), m_vyber(NormalizujVyber(udalosti)) {}
    QString nazev() const override { return QStringLiteral("Rozlosování"); }

protected:
    NastaveniStranky stranka() const override;
    void rozvrhni(Sazec& sazec) override;

private:
    SeznamVyberu m_vyber;
};
