#pragma once

#include "reports/BodyDruzstev.h"

// The team points per category as a table (A4 landscape): for each chosen category a line
// per event that is not left out, a column per club with an entry in the category, and the
// total line; the points of every entry count, with or without a result.
class TQRBodyDruzsKat : public BodyDruzstev {
public:
    TQRBodyDruzsKat(TData& data, PoleBodu pole, const SeznamVyberu& kategorie)
        : BodyDruzstev(data, kategorie), m_pole(pole) {}
    QString nazev() const override { return TitulBoduDruzstev(m_pole); }

    // The number of club columns: the most clubs with entries in one chosen category.
    int pocetSloupcu() const;

protected:
    NastaveniStranky stranka() const override;
    void ramec(Sazec& sazec) override;
    void rozvrhni(Sazec& sazec) override;

private:
    // A band of the table: the vertical lines of every column and the texts of the used
    // ones; the first 150 units hold the label.
    Pas pasTabulky(const QStringList& sloupce, const Pismo& pismo) const;
    void kategorie(Sazec& sazec, const Kategorie& k);

    PoleBodu m_pole;
    int m_sloupcu = 0;
};
