/*
 * Ranks a race swum in rounds by placing each competitor in the block of the highest round type he
 * competed in. Blocks are laid out from the highest type down, and each block starts after every
 * swimmer above it. Within a block the round's own places order the swimmers. Place points come
 * from the table times the multiplier, with the number of rows sharing a place passed as the tie
 * size. For each requested year, the ranked swimmers of that year then get their own sequence of
 * places for body2.
 */
#include "running/CelkovePoradi.h"

#include <QHash>
#include <algorithm>
#include <climits>

namespace {

// The swim that places a swimmer and its round type; plavba stays null until a competing swim is
// found.
struct Zarazeni {
    const PlavbaKola* plavba = nullptr;
    int typKola = 0;
};

} // namespace

QList<MistoVZavode> CelkovePoradi(const QList<KoloZavodu>& kola, const TabulkaBodu& tabulka,
                                  int nasobitel, const QList<int>& rocniky) {
    // The block of each swimmer: the highest round he was a competitor of.
    QHash<QString, Zarazeni> zarazeni;
    for (const KoloZavodu& kolo : kola)
        for (const PlavbaKola& p : kolo.plavby) {
            if (!p.soutezi)
                continue;
            Zarazeni& z = zarazeni[p.plavec];
            // A later swim replaces the kept one only when its round type is strictly higher, so
            // equal types keep the first seen. Swims with soutezi false never create an entry, so
            // a reserve gets no row.
            if (!z.plavba || kolo.typ > z.typKola)
                z = {&p, kolo.typ};
        }

    // The distinct round types, descending, so the latest round forms the first block.
    QList<int> typy;
    for (const KoloZavodu& kolo : kola)
        if (!typy.contains(kolo.typ))
            typy.append(kolo.typ);
    std::sort(typy.begin(), typy.end(), std::greater<>());

    QList<MistoVZavode> vysledek;
    int odMista = 0;
    for (const int typ : typy) {
        QList<const PlavbaKola*> blok;
        // QHash order is unspecified; the sort below fixes the block order, with id breaking ties.
        for (const Zarazeni& z : std::as_const(zarazeni))
            if (z.typKola == typ)
                blok.append(z.plavba);
        // Ranked by the round's place, the unranked after them, each in entry order.
        std::sort(blok.begin(), blok.end(), [](const PlavbaKola* a, const PlavbaKola* b) {
            // A place of 0 or less maps to INT_MAX, so unranked swims sort after every ranked one.
            const int pa = a->poradi > 0 ? a->poradi : INT_MAX;
            const int pb = b->poradi > 0 ? b->poradi : INT_MAX;
            return pa != pb ? pa < pb : a->id < b->id;
        });
        int misto = 0, predchozi = 0;
        for (qsizetype i = 0; i < blok.size(); ++i) {
            const PlavbaKola* p = blok.at(i);
            // A place only moves when the round place changes. With odMista 8 and round places 1,
            // 1, 3 this gives 9, 9, 11.
            if (p->poradi > 0 && p->poradi != predchozi)
                misto = odMista + int(i) + 1;
            predchozi = p->poradi;
            vysledek.append({p->id, p->plavec, typ, p->poradi > 0 ? misto : 0, 0, 0});
        }
        // The next block starts after every swimmer of this one, unranked included.
        odMista += int(blok.size());
    }

    // Points of a tie: the mean of the places it fills.
    QHash<int, int> shody;
    // How many rows share each race place; this count is the tie size given to BodyZaUmisteni.
    for (const MistoVZavode& m : std::as_const(vysledek))
        if (m.misto > 0)
            ++shody[m.misto];
    for (MistoVZavode& m : vysledek)
        if (m.misto > 0)
            m.body1 = nasobitel * BodyZaUmisteni(tabulka, m.misto, shody.value(m.misto), false);

    QHash<QString, QString> rocnikPlavce;
    // The trimmed year text is compared with QString::number(rok), so a stored "2010 " matches
    // 2010.
    for (const Zarazeni& z : std::as_const(zarazeni))
        rocnikPlavce.insert(z.plavba->plavec, z.plavba->rocnik.trimmed());
    for (const int rok : rocniky) {
        const QString text = QString::number(rok);
        QList<MistoVZavode*> roku;
        for (MistoVZavode& m : vysledek)
            if (m.misto > 0 && rocnikPlavce.value(m.plavec) == text)
                roku.append(&m);
        // Within a year the race places order the swimmers; equal race places stay equal.
        QHash<int, int> mistaRoku, shodyRoku;
        int misto = 0, predchozi = 0;
        // The rows arrive in race order. Race places 3, 3, 7 become year places 1, 1, 3.
        for (qsizetype i = 0; i < roku.size(); ++i) {
            if (roku.at(i)->misto != predchozi)
                misto = int(i) + 1;
            predchozi = roku.at(i)->misto;
            // Keyed by position in roku. shodyRoku counts how many swimmers share each year place.
            mistaRoku.insert(int(i), misto);
            ++shodyRoku[misto];
        }
        for (qsizetype i = 0; i < roku.size(); ++i) {
            const int m = mistaRoku.value(int(i));
            roku[i]->body2 = nasobitel * BodyZaUmisteni(tabulka, m, shodyRoku.value(m), true);
        }
    }
    return vysledek;
}
