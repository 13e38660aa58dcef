/*
 * Helpers for the report tests. Two of them write an entry's draw and result fields in the race
 * database. The rest search a laid-out Dokument whose pages hold Polozka items, each tagged with a
 * band kind (pas) and a band number (cisloPasu). Searches go page by page in item order and match
 * texts exactly. Only Text items are considered, except in pocetPolozek, which counts items of any
 * kind.
 */
#include "PomocSestav.h"

#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <algorithm>

namespace PomocSestav {

// Binds status, heat and lane to the entry with this ID in one statement.
void nastavLos(TData& d, int prihlaska, const QString& status, int rozplavba, int draha) {
    Dotaz::proved(d.cestaZavodu(),
                  "UPDATE Prihlasky SET VyslRozlos = :s, Rozplavba = :r, Draha = :d WHERE ID = :id",
                  {{"s", status}, {"r", rozplavba}, {"d", draha}, {"id", prihlaska}});
}

void nastavVysledek(TData& d, int prihlaska, double vyslCas) {
    Dotaz::proved(d.cestaZavodu(), "UPDATE Prihlasky SET VyslCas = :c WHERE ID = :id",
                  {{"c", vyslCas}, {"id", prihlaska}});
}

// Returns the first match in page order; with no match, the page index is set to -1 and null is
// returned.
const Polozka* najdi(const Dokument& d, const QString& text, int* strana) {
    for (int s = 0; s < d.strany.size(); ++s)
        for (const Polozka& p : d.strany[s].polozky)
            if (p.druh == Polozka::Text && p.text == text) {
                if (strana)
                    *strana = s;
                return &p;
            }
    if (strana)
        *strana = -1;
    return nullptr;
}

QStringList radek(const Dokument& d, const QString& text) {
    int s = -1;
    const Polozka* hledana = najdi(d, text, &s);
    if (!hledana)
        return {};
    QList<const Polozka*> radek;
    // Only items on the same page and in the same band instance count, and their tops must lie
    // within 2 units, so small vertical offsets still join the row.
    for (const Polozka& p : d.strany[s].polozky)
        if (p.druh == Polozka::Text && p.cisloPasu == hledana->cisloPasu &&
            qAbs(p.obdelnik.top() - hledana->obdelnik.top()) < 2)
            radek << &p;
    // The stable sort keeps items with equal left edges in their placement order.
    std::stable_sort(radek.begin(), radek.end(),
                     [](auto a, auto b) { return a->obdelnik.left() < b->obdelnik.left(); });
    QStringList texty;
    for (const Polozka* p : radek)
        texty << p->text;
    return texty;
}

QStringList textyPasu(const Dokument& d, const QString& pas) {
    QStringList texty;
    for (const Strana& s : d.strany)
        texty << s.textyPasu(pas);
    return texty;
}

// Consecutive items of the band kind that share a band number form one line; a change of number
// closes it, and so does the end of the page. Items numbered 3, 3, 4 give 'a|b' and 'c'.
QStringList radky(const Dokument& d, const QString& pas) {
    QStringList vysledek;
    for (const Strana& s : d.strany) {
        int cislo = -1;
        QStringList radek;
        for (const Polozka& p : s.polozky) {
            if (p.druh != Polozka::Text || p.pas != pas)
                continue;
            if (p.cisloPasu != cislo && cislo >= 0) {
                vysledek << radek.join('|');
                radek.clear();
            }
            cislo = p.cisloPasu;
            radek << p.text;
        }
        if (cislo >= 0)
            vysledek << radek.join('|');
    }
    return vysledek;
}

int poradi(const Dokument& d, const QString& text) {
    return int(d.texty().indexOf(text));
}

int pocetPolozek(const Dokument& d, Polozka::Druh druh, const QString& pas) {
    int n = 0;
    for (const Strana& s : d.strany)
        for (const Polozka& p : s.polozky)
            n += p.druh == druh && p.pas == pas;
    return n;
}

} // namespace PomocSestav
