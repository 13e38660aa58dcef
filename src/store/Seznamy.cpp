/*
 * Splits semicolon lists into trimmed items and, for lists of numbers, checks each item against a
 * range and an order rule. Both public splitters share one loop that stops at the first fault.
 * TextJmen uses the text splitter to join parallel surname, first-name and year lists into one
 * line, and NajdiPolozku does a case-blind prefix search.
 */
#include "store/Seznamy.h"

#include <optional>

namespace {

struct PravidlaCisel {
    qint64 dolni;
    qint64 horni;
    PoradiSeznamu poradi;
};

// Each pass takes the text up to the next semicolon. A semicolon at the start of the rest of the
// text, or as its last character, is an empty item. An empty or blank text gives no items and no
// error.
RozdelenySeznam rozdel(const QString& text, std::optional<PravidlaCisel> cisla) {
    RozdelenySeznam vysledek;
    // The returned copy keeps the items read so far, including the faulty one, which is appended
    // before it is checked.
    const auto chyba = [&vysledek](ChybaSeznamu c) {
        vysledek.chyba = c;
        return vysledek;
    };
    QString zbytek = text.trimmed();
    qint64 predchozi = 0;
    while (!zbytek.isEmpty()) {
        const qsizetype strednik = zbytek.indexOf(u';');
        if (strednik == 0)
            return chyba(ChybaSeznamu::PrazdnaPolozka);
        QString polozka;
        if (strednik > 0) {
            polozka = zbytek.left(strednik).trimmed();
            // Example "5; 10;": after "5" the rest is "10;", whose semicolon at index 2 is its
            // last character, so the list is refused.
            if (strednik == zbytek.size() - 1)
                return chyba(ChybaSeznamu::PrazdnaPolozka);
            zbytek = zbytek.mid(strednik + 1);
        } else {
            polozka = zbytek;
            zbytek.clear();
        }
        zbytek = zbytek.trimmed();
        vysledek.polozky.append(polozka);
        if (cisla) {
            // Equal neighbours pass both order rules ("10;10;20" is ascending). Sestupne leaves
            // the first number free. The order is checked before the range, so a number that
            // breaks both reports SpatnePoradi.
            const bool prvni = vysledek.polozky.size() == 1;
            bool ok = false;
            const qint64 cislo = polozka.toLongLong(&ok);
            if (!ok)
                return chyba(ChybaSeznamu::NeniCislo);
            if (cisla->poradi == PoradiSeznamu::Vzestupne &&
                ((prvni && cislo <= 0) || (!prvni && cislo < predchozi)))
                return chyba(ChybaSeznamu::SpatnePoradi);
            if (cisla->poradi == PoradiSeznamu::Sestupne && !prvni && cislo > predchozi)
                return chyba(ChybaSeznamu::SpatnePoradi);
            if (cislo < cisla->dolni || cislo > cisla->horni)
                return chyba(ChybaSeznamu::MimoRozsah);
            predchozi = cislo;
        }
    }
    return vysledek;
}

} // namespace

RozdelenySeznam RozdelSeznam(const QString& text) {
    return rozdel(text, std::nullopt);
}

RozdelenySeznam RozdelSeznamCisel(const QString& text, qint64 dolni, qint64 horni,
                                  PoradiSeznamu poradi) {
    return rozdel(text, PravidlaCisel{dolni, horni, poradi});
}

// Fewer than two surnames counts as one swimmer, joined without the years, and pocet gets 0 or 1.
// Example: "A;B", "C;D", "2010;2011" gives "A C (2010), B D (2011)" with pocet 2.
QString TextJmen(const QString& prijmeni, const QString& jmena, const QString& rocniky,
                 int* pocet) {
    const RozdelenySeznam p = RozdelSeznam(prijmeni);
    if (!p.ok() || p.pocet() < 2) {
        if (pocet)
            *pocet = p.ok() ? p.pocet() : -1;
        return prijmeni + u' ' + jmena;
    }
    const int n = p.pocet();
    const RozdelenySeznam j = RozdelSeznam(jmena);
    const RozdelenySeznam r = RozdelSeznam(rocniky);
    if (!j.ok() || j.pocet() != n || !r.ok() || r.pocet() != n) {
        if (pocet)
            *pocet = 0;
        return prijmeni + QStringLiteral("; ") + jmena + QStringLiteral("; ") + rocniky;
    }
    QStringList clenove;
    for (int i = 0; i < n; ++i)
        clenove.append(p.polozky.at(i) + u' ' + j.polozky.at(i) + QStringLiteral(" (") +
                       r.polozky.at(i) + u')');
    if (pocet)
        *pocet = n;
    return clenove.join(QStringLiteral(", "));
}

// Each item's prefix of the text's length is compared in lower case, so an empty text matches item
// 0 of any non-empty list.
int NajdiPolozku(const QStringList& polozky, const QString& text) {
    const QString hledany = text.toLower();
    for (int i = 0; i < polozky.size(); ++i)
        if (polozky.at(i).left(text.size()).toLower() == hledany)
            return i;
    return -1;
}
