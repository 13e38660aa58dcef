#pragma once

#include "reports/PodminkaVyberu.h"
#include "reports/Sestava.h"
#include "reports/TextyPoradi.h"

// The rankings of individual swimmers by their WP over the chosen categories: every
// performance, or each swimmer's best one; in one list or one section per category.
// Relay events never count.
class VykonyJednotlivcu : public Sestava {
public:
    enum class Druh { Vsechny, Nejlepsi };

protected:
    VykonyJednotlivcu(TData& data, const SeznamVyberu& kategorie, Druh druh, bool poKategoriich);
    bool textovyExport() const override { return true; }
    void rozvrhni(Sazec& sazec) override;
    // The heading under the meet's name.
    virtual QString nadpis() const { return nazev(); }

private:
    // The lines of one list over the categories of the condition.
    void seznam(Sazec& sazec, const QString& podminka, PoradiVykonu& poradi);
    void vsechny(Sazec& sazec, const QString& podminka, PoradiVykonu& poradi);
    void nejlepsi(Sazec& sazec, const QString& podminka, PoradiVykonu& poradi);
    // The tie values of the categories of the condition, in hundredths.
    QSet<qint64> remizy(const QString& podminka) const;
    Pas radek(const QString& poradi, const QString& prijmeni, const QString& jmeno,
              const QString& rocnik, int klubId, int udalost, double cas, double body) const;

    SeznamVyberu m_vyber;
    Druh m_druh;
    bool m_poKategoriich;
};
