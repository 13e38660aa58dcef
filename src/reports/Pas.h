#pragma once

#include "reports/Dokument.h"

#include <QList>
#include <QString>

// One band of a report: a strip of a given height whose items are placed relative to the
// band's top-left corner in millimetres. A band is never split across columns or pages.
class Pas {
public:
    explicit Pas(double vyska = 0, const QString& druh = QStringLiteral("Detail"))
        : m_vyska(vyska), m_druh(druh) {}

    double vyska() const { return m_vyska; }
    void nastavVysku(double vyska) { m_vyska = vyska; }
    QString druh() const { return m_druh; }
    // The kind names the band's items too.
    void nastavDruh(const QString& druh);
    const QList<Polozka>& polozky() const { return m_polozky; }
    QList<Polozka>& upravitelnePolozky() { return m_polozky; }
    bool prazdny() const { return m_polozky.isEmpty(); }

    // A text in the box (x, y, sirka, vyska).
    Pas& text(double x, double y, double sirka, double vyska, const QString& text,
              const Pismo& pismo = {}, Qt::Alignment zarovnani = Qt::AlignLeft,
              bool zalomit = false);
    // A text over the whole height of the band.
    Pas& text(double x, double sirka, const QString& text, const Pismo& pismo = {},
              Qt::Alignment zarovnani = Qt::AlignLeft) {
        return this->text(x, 0, sirka, m_vyska, text, pismo, zarovnani);
    }
    // A text that stays inside its box: in the largest size from the font's down to
    // nejmensi points in which it fits on one line or wrapped at its blanks; a text that
    // fits in none is set on one line in the smallest size (and shortened when drawn).
    Pas& textVeRamecku(double x, double y, double sirka, double vyska, const QString& text,
                       const Pismo& pismo, double nejmensi,
                       Qt::Alignment zarovnani = Qt::AlignLeft);
    Pas& cara(double x1, double y1, double x2, double y2, DruhCary druh = DruhCary::Plna);
    // A horizontal line across the given width at height y.
    Pas& vodorovna(double y, double x, double sirka, DruhCary druh = DruhCary::Plna) {
        return cara(x, y, x + sirka, y, druh);
    }
    Pas& ramecek(double x, double y, double sirka, double vyska, DruhCary druh = DruhCary::Plna);
    // A picture from a file stretched over the box (a diploma's background); a file that
    // cannot be read draws nothing.
    Pas& obrazek(double x, double y, double sirka, double vyska, const QString& soubor);
    // Appends the items of another band under this one; the height grows by its height. The
    // items take this band's kind unless svymDruhem keeps theirs.
    Pas& pridejPod(const Pas& jiny, bool svymDruhem = false);

private:
    double m_vyska;
    QString m_druh;
    QList<Polozka> m_polozky;
};

// Text measures in millimetres, independent of the screen.
namespace Mereni {
double sirka(const QString& text, const Pismo& pismo);
// Height of one line of the font.
double radek(const Pismo& pismo);
// Height of the text wrapped at the width.
double vyskaZalomeneho(const QString& text, const Pismo& pismo, double sirka);
// Whether the text wrapped at its blanks fits in the box, no word wider than the box.
bool vejdeSeZalomeny(const QString& text, const Pismo& pismo, double sirka, double vyska);
// The text as one line in the width: whole when it fits, else cut with "…" at the end.
QString zkraceny(const QString& text, const Pismo& pismo, double sirka);
} // namespace Mereni
