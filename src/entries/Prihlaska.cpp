/*
 * Maps the one-character status codes to StavPrihlasky in both directions through one shared
 * table, and splits a stored entry into its members.
 */
#include "entries/Prihlaska.h"

#include "store/Seznamy.h"

namespace {

struct KodAStav {
    char16_t kod;
    StavPrihlasky stav;
};
constexpr KodAStav Kody[] = {
    {u'*', StavPrihlasky::Neurceny},    {u'Z', StavPrihlasky::Zavodnik},
    {u'N', StavPrihlasky::Nahradnik},   {u'O', StavPrihlasky::Odhlaseny},
    {u'P', StavPrihlasky::Postupujici},
};

} // namespace

StavPrihlasky StavZKodu(const QString& kod) {
    // Anything but exactly one known character, empty text included, gives Neznamy.
    if (kod.size() == 1)
        for (const KodAStav& k : Kody)
            if (kod.at(0) == QChar(k.kod))
                return k.stav;
    return StavPrihlasky::Neznamy;
}

QString KodStavu(StavPrihlasky stav) {
    for (const KodAStav& k : Kody)
        if (k.stav == stav)
            return QString(QChar(k.kod));
    // A status with no code, such as Neznamy, gives empty text.
    return QString();
}

QList<ClenPrihlasky> Prihlaska::clenove() const {
    const RozdelenySeznam p = RozdelSeznam(prijmeni);
    if (!p.ok())
        return {};
    // A member beyond the end of plavci gets 0.
    const auto plavec = [this](int i) { return i < plavci.size() ? plavci.at(i) : 0; };
    // A single surname means an individual entry, returned with its stored texts whole, without
    // splitting the names or the year.
    if (p.pocet() < 2)
        return {{prijmeni, jmeno, rocnik, plavec(0)}};
    const RozdelenySeznam j = RozdelSeznam(jmeno);
    const RozdelenySeznam r = RozdelSeznam(rocnik);
    // If any list fails to split or has a different count, the result is no members at all.
    if (!j.ok() || j.pocet() != p.pocet() || !r.ok() || r.pocet() != p.pocet())
        return {};
    QList<ClenPrihlasky> c;
    for (int i = 0; i < p.pocet(); ++i)
        c.append({p.polozky.at(i), j.polozky.at(i), r.polozky.at(i), plavec(i)});
    return c;
}
