#pragma once

#include "reports/MedailovePoradi.h"
#include "reports/PodminkaVyberu.h"
#include "reports/Sestava.h"

// "Medailové pořadí klubů": the golds, silvers and bronzes of each club in the evaluated
// races of the chosen categories (MedailovePoradi), over all of them or one table per
// category.
class TQRMedaile : public Sestava {
public:
    TQRMedaile(TData& data, const SeznamVyberu& kategorie, bool poKategoriich = false)
        : Sestava(data), m_vyber(NormalizujVyber(kategorie)), m_poKategoriich(poKategoriich) {}
    QString nazev() const override { return QStringLiteral("Medailové pořadí klubů"); }

protected:
    bool textovyExport() const override { return true; }
    void rozvrhni(Sazec& sazec) override;

private:
    // One table: the heading (without text for the whole meet), then a line per club.
    void tabulka(Sazec& sazec, const QString& nadpis, const QList<MistoKlubu>& mista);

    SeznamVyberu m_vyber;
    bool m_poKategoriich;
};
