#pragma once

#include "reports/NastaveniDiplomu.h"
#include "reports/PodminkaVyberu.h"
#include "reports/Sestava.h"

struct UmisteniVZavode;

// "Diplomy": one page for each place 1 to N of the chosen events' evaluated races
// (UmisteniZavodu), with the fields where the settings put them over the background.
class TQRDiplomy : public Sestava {
public:
    TQRDiplomy(TData& data, const SeznamVyberu& udalosti, const NastaveniDiplomu& nastaveni)
        : Sestava(data), m_vyber(NormalizujVyber(udalosti)), m_nastaveni(nastaveni) {}
    QString nazev() const override { return QStringLiteral("Diplomy"); }

    // The text of each field of the diploma for the place, in the order of PoleDiplomu.
    QStringList texty(const UmisteniVZavode& u) const;

protected:
    NastaveniStranky stranka() const override;
    double zoom() const override { return 0.5; }
    bool radekZavodu() const override { return false; }
    void rozvrhni(Sazec& sazec) override;

private:
    SeznamVyberu m_vyber;
    NastaveniDiplomu m_nastaveni;
};
