/*
 * Counts medals from a list of places, keeping clubs in the order first seen, then sorts them and
 * gives places with ties.
 */
#include "reports/MedailovePoradi.h"

#include "store/Cesky.h"

#include <QHash>
#include <algorithm>
#include <tuple>

QList<MedaileKlubu> MedailovePoradi(const QList<MistoKlubu>& mista) {
    QList<MedaileKlubu> kluby;
    QHash<int, qsizetype> indexy;
    for (const MistoKlubu& m : mista) {
        // Places outside 1–3 are skipped, so clubs with no medal never enter the table.
        if (m.misto < 1 || m.misto > 3)
            continue;
        auto it = indexy.constFind(m.klub);
        if (it == indexy.constEnd()) {
            it = indexy.insert(m.klub, kluby.size());
            kluby << MedaileKlubu{m.klub, m.zkratka};
        }
        MedaileKlubu& k = kluby[*it];
        (m.misto == 1 ? k.zlate : m.misto == 2 ? k.stribrne : k.bronzove) += 1;
    }
    auto pocty = [](const MedaileKlubu& k) {
        return std::make_tuple(k.zlate, k.stribrne, k.bronzove);
    };
    // Abbreviation and then club ID make the order total, so std::sort gives the same result on
    // every run.
    std::sort(kluby.begin(), kluby.end(), [&](const MedaileKlubu& a, const MedaileKlubu& b) {
        if (pocty(a) != pocty(b))
            return pocty(a) > pocty(b);
        if (const int c = Cesky::porovnej(a.zkratka, b.zkratka))
            return c < 0;
        return a.klub < b.klub;
    });
    // A club with the same three counts as the one before takes its place; otherwise it takes its
    // position. So 1., 1., 3.
    for (qsizetype i = 0; i < kluby.size(); ++i)
        kluby[i].poradi =
            i > 0 && pocty(kluby[i]) == pocty(kluby[i - 1]) ? kluby[i - 1].poradi : int(i + 1);
    return kluby;
}
