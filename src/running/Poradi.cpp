/*
 * Turns an event's times into places and place points. VyhodnotDisciplinu drops rows without a
 * time and sorts the rest by time key, then place in the heat, then entry. It walks runs of equal
 * keys and hands each run, or each part of it, to one helper. That helper gives all its rows the
 * next free place and the truncated mean of the points of the places they fill, using the same
 * tenths arithmetic as BodyZaUmisteni. The next free place moves on by the size of the run, so a
 * tie leaves a gap.
 */
#include "running/Poradi.h"

#include "store/Casy.h"

#include <QSet>
#include <algorithm>

namespace {

// Whole tenths, so that truncation is exact (5.3 stays 5.3, not 5.29999...).
qint64 desetinyBodu(const TabulkaBodu& tabulka, int prvniMisto, int pocetMist, bool rocnik) {
    // A first place beyond the table gives 0. pocetMist < 1 also keeps the division below from
    // dividing by zero.
    if (prvniMisto < 1 || pocetMist < 1 || tabulka.size() < prvniMisto)
        return 0;
    qint64 soucet = 0;
    // The loop stops at the end of the table, but the division still uses pocetMist. With rows 6
    // and 4, places 2 to 3 give 4 * 10 / 2 = 20, that is 2.0.
    for (int misto = prvniMisto; misto < prvniMisto + pocetMist && misto <= tabulka.size();
         ++misto) {
        const BodyMista& b = tabulka.at(misto - 1);
        soucet += rocnik ? b.subkategorie : b.kategorie;
    }
    // Integer division truncates: 16 * 10 / 3 = 53, read as 5.3.
    return soucet * 10 / pocetMist;
}

} // namespace

double BodyZaUmisteni(const TabulkaBodu& tabulka, int prvniMisto, int pocetMist, bool rocnik) {
    return double(desetinyBodu(tabulka, prvniMisto, pocetMist, rocnik)) / 10.0;
}

QList<UmisteniPlavce> VyhodnotDisciplinu(QList<VysledekPlavce> vysledky, const TabulkaBodu& tabulka,
                                         int nasobitel, bool rocnik) {
    vysledky.erase(std::remove_if(vysledky.begin(), vysledky.end(),
                                  [](const VysledekPlavce& v) { return !(v.cas > 0); }),
                   vysledky.end());
    // The heat place and then the ID order equal keys. This makes the result repeatable and keeps
    // the rows of one heat's tie next to each other for the walk below.
    std::sort(vysledky.begin(), vysledky.end(),
              [](const VysledekPlavce& a, const VysledekPlavce& b) {
                  const qint64 ka = KlicCasu(a.cas), kb = KlicCasu(b.cas);
                  if (ka != kb)
                      return ka < kb;
                  if (a.rozplPoradi != b.rozplPoradi)
                      return a.rozplPoradi < b.rozplPoradi;
                  return a.id < b.id;
              });

    QList<UmisteniPlavce> vysledek;
    vysledek.reserve(vysledky.size());
    int d = 1; // the next free place
    // Places [od, do) share place d and the points of the places they fill.
    const auto umisti = [&](qsizetype od, qsizetype po) {
        const int k = int(po - od);
        // The multiplier scales the whole tenths before the division by 10, so 2 * 53 = 106 gives
        // 10.6 with no rounding drift.
        const double body = double(nasobitel * desetinyBodu(tabulka, d, k, rocnik)) / 10.0;
        for (qsizetype i = od; i < po; ++i)
            vysledek.append({vysledky.at(i).id, d, body});
        d += k;
    };

    qsizetype i = 0;
    while (i < vysledky.size()) {
        const qint64 klic = KlicCasu(vysledky.at(i).cas);
        qsizetype konec = i;
        QSet<int> rozplavby;
        // The inner loop both finds the end of the run of equal keys and collects the heats that
        // run spans.
        while (konec < vysledky.size() && KlicCasu(vysledky.at(konec).cas) == klic)
            rozplavby.insert(vysledky.at(konec++).rozplavba);
        if (rozplavby.size() > 1) {
            umisti(i, konec);
        } else {
            // One heat: its places order the equal times; equal places mean a dead heat.
            while (i < konec) {
                qsizetype po = i + 1;
                const int misto = vysledky.at(i).rozplPoradi;
                // A place in the heat of 0 or less never joins the next row, so each such row gets
                // a place of its own.
                while (misto > 0 && po < konec && vysledky.at(po).rozplPoradi == misto)
                    ++po;
                umisti(i, po);
                i = po;
            }
        }
        // After the else branch i already equals konec; this line moves the walk on after a shared
        // place.
        i = konec;
    }
    return vysledek;
}
