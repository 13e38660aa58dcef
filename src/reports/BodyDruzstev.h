#pragma once

#include "reports/PodminkaVyberu.h"
#include "reports/Sestava.h"

#include <QList>
#include <QStringList>

// The points a team report sums: the place points of the events or the performance
// points. Only these two names ever reach a statement.
enum class PoleBodu { Body1, WP };
QString NazevPole(PoleBodu pole);
// "Bodové hodnocení družstev podle umístění v disciplínách" or "... podle FINA bodů".
QString TitulBoduDruzstev(PoleBodu pole);
// The entries whose points the team reports sum, as a source of a statement (alias it "P"):
// columns ID, RozpDiscID, KlubID, VyslCas and the points field. Place points are the
// entries' own, the evaluation awards them once per race. WP of a race swum in rounds count
// once per swimmer: the swimmer's best swim of the race (a result before none, the later
// round of equal points) keeps its WP, the other swims of the race add 0. Every other entry
// keeps its WP.
QString PrihlaskyBodu(PoleBodu pole);

// What the team points reports share: the chosen categories, the page header and footer,
// the years of birth and the club lines ranked by their sums.
class BodyDruzstev : public Sestava {
public:
    struct SoucetKlubu {
        int klubId = 0;
        double soucet = 0;
    };
    struct Kategorie {
        int id = 0;
        QString text; // "Nazev RocnikText"
    };

protected:
    BodyDruzstev(TData& data, const SeznamVyberu& kategorie);
    NastaveniStranky stranka() const override;
    bool textovyExport() const override { return true; }
    // Page header (meet name, title, a rule) and footer of every page.
    virtual void ramec(Sazec& sazec);

    // The condition of the chosen categories on the column.
    QString podminka(const QString& sloupec) const { return PodminkaVyberu(sloupec, m_vyber); }
    // The chosen categories by name.
    QList<Kategorie> kategorie() const;
    // The years of birth of individual results under the condition on RD.KategorieID, in
    // text order.
    QStringList rocniky(const QString& podminkaKategorii) const;
    // The clubs' sums of Body2 of every result of swimmers of the year, in the whole meet.
    QList<SoucetKlubu> souctyRocniku(const QString& rocnik) const;
    // The club lines: highest sum first, equal sums (to the hundredth) by abbreviation and
    // sharing their place.
    void radkyKlubu(Sazec& sazec, QList<SoucetKlubu> soucty) const;
    // A bold heading with a rule under it, kept with the band after it.
    void nadpisSkupiny(Sazec& sazec, const QString& text, double body) const;
    // The heading of a block of club lines (10 pt) with the column headings under it,
    // repeated where the block continues.
    void nadpisBloku(Sazec& sazec, const QString& text) const;

    SeznamVyberu m_vyber;

private:
    static Pas pasNadpisuSkupiny(double sirka, const QString& text, double body);
};
