/*
 * Helpers for split times. They read the schedule's plan of distances, choose labels and visible
 * panel lines, read and build the stored "; " text, and lay out the additional-splits dialog in
 * pixels. Trailing zero times are cut when the stored text is built.
 */
#include "running/Mezicasy.h"

#include "store/Casy.h"
#include "store/Seznamy.h"

#include <algorithm>

QString PlanMezicasu::popis(int i) const {
    const QString vzdalenost =
        i >= 0 && i < vzdalenosti.size() ? vzdalenosti.at(i) : QStringLiteral("????");
    return vzdalenost + QStringLiteral("m :");
}

// pocet 4 shows 4 lines; pocet 7 shows 3, since the fourth place holds the dialog button; a
// negative count shows 0.
int PlanMezicasu::zobrazenychRadku() const {
    if (pocet == RadkuMezicasu)
        return RadkuMezicasu;
    return std::clamp(pocet, 0, RadkuMezicasu - 1);
}

PlanMezicasu NactiPlanMezicasu(const QString& text, int pocet) {
    PlanMezicasu plan;
    plan.pocet = std::max(pocet, 0);
    const RozdelenySeznam seznam = RozdelSeznamCisel(text, 25, 100000, PoradiSeznamu::Vzestupne);
    if (seznam.ok())
        plan.vzdalenosti = seznam.polozky;
    // pocet 3 with the plan "50;100" reads fine but is marked wrong.
    plan.chybny = !seznam.ok() || seznam.pocet() != plan.pocet;
    return plan;
}

QStringList UlozeneMezicasy(const QString& mezicasy) {
    // A faulty list keeps the items read before the fault.
    return RozdelSeznam(mezicasy).polozky;
}

QString TextMezicasu(const QStringList& ulozene, int i, int desetinnaMista) {
    return i >= 0 && i < ulozene.size() ? ulozene.at(i) : FormatujCas(desetinnaMista, 0);
}

namespace {

// The texts up to the last one that holds a time other than zero.
QStringList PoPosledniCas(const QStringList& texty) {
    qsizetype konec = texty.size();
    // "t1; 0,00; t3; 0,00" keeps the first three texts; a zero between times stays.
    while (konec > 0 && CtiCas(texty.at(konec - 1)) == 0)
        --konec;
    return texty.first(konec);
}

} // namespace

QString TextDalsichMezicasu(const QStringList& texty) {
    return PoPosledniCas(texty).join(QStringLiteral("; "));
}

QString SlozMezicasy(const QStringList& panel, const QString& dalsi) {
    if (!dalsi.isEmpty()) {
        // With a dialog part, the panel gives its first three texts unchanged, zeros included,
        // since the dialog holds split 4 on.
        QStringList casti = panel.first(std::min<qsizetype>(panel.size(), 3));
        casti.append(dalsi);
        return casti.join(QStringLiteral("; "));
    }
    return PoPosledniCas(panel.first(std::min<qsizetype>(panel.size(), RadkuMezicasu)))
        .join(QStringLiteral("; "));
}

MrizkaDalsichMezicasu RozvrhniDalsiMezicasy(int pocetMezicasu) {
    MrizkaDalsichMezicasu m;
    if (pocetMezicasu <= 0)
        return m;
    // For 7 splits: 2 columns, 4 rows, width 340, height 170.
    m.sloupcu = pocetMezicasu < 6 ? 1 : pocetMezicasu <= 12 ? 2 : 3;
    m.radku = (pocetMezicasu + m.sloupcu - 1) / m.sloupcu;
    m.sirka = std::max(170 * m.sloupcu, 200);
    m.vyska = std::min(30 * m.radku + 50, 450);
    return m;
}

QRect MrizkaDalsichMezicasu::editor(int i) const {
    // Filled column by column: split i goes to column i / radku and row i % radku, at 170 by 30
    // pixel steps.
    return {170 * (i / radku) + 70, 30 * (i % radku) + 10, 80, 21};
}

QRect MrizkaDalsichMezicasu::popisek(int i) const {
    // Wider than the 38 of the old layout: "150m :" and "????m :" are read whole.
    return {170 * (i / radku) + 10, 30 * (i % radku) + 14, 58, 21};
}

QRect MrizkaDalsichMezicasu::tlacitkoUlozit() const {
    // The two buttons sit around the middle: Ulozit 90 pixels left of it, Zrusit 100 pixels
    // further right.
    return {sirka / 2 - 90, vyska - 30, 75, 25};
}

QRect MrizkaDalsichMezicasu::tlacitkoZrusit() const {
    return {sirka / 2 - 90 + 100, vyska - 30, 75, 25};
}
