#pragma once

#include "reports/BodyDruzstev.h"

// TQRBodyDruzstva category by category ("Každou kategorii zvlášť"; "Kat" as in
// TQRNejVykonyKat), as a table (A4 landscape): for each chosen category a line
// per event that is not left out, a column per club with an entry in the category, and the
// total line; the points of every entry count, with or without a result.
class TQRBodyDruzstvaKat : public BodyDruzstev {
public:
    TQRBodyDruzstvaKat(TData& data, PoleBodu pole, const SeznamVyberu& kategorie)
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
