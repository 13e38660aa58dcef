/*
 * Walks the events in programme order while keeping a cursor per session that marks where its next
 * event may start. Each event's heats are placed from that cursor, or back and forward from its
 * save time, and then the cursor moves past the event. The file also maps a stored session number
 * to a present session and formats times of day.
 */
#include "programme/OdhadCasu.h"

#include <QHash>
#include <algorithm>

namespace {

// Heat starts from the event's start onward.
QList<QDateTime> RozplavbyOd(const QDateTime& zacatek, const QList<int>& rozplavby, int interval) {
    QList<QDateTime> starty;
    QDateTime kurzor = zacatek;
    for (const int trvani : rozplavby) {
        starty.append(kurzor);
        kurzor = kurzor.addSecs(trvani + interval);
    }
    return starty;
}

} // namespace

QList<OdhadUdalosti> OdhadniCasy(const QList<CastZavodu>& casti,
                                 const QList<UdalostKOdhadu>& udalosti,
                                 const IntervalyZavodu& intervaly) {
    // Where the next event of each session may start.
    QHash<int, QDateTime> kurzory;
    // Sessions lacking a date or a start get no cursor, so their events stay without times. If two
    // sessions share a number, the later one's start wins.
    for (const CastZavodu& c : casti)
        if (c.datum.isValid() && c.zacatek.isValid())
            kurzory.insert(c.cislo, QDateTime(c.datum, c.zacatek));

    QList<OdhadUdalosti> odhady;
    odhady.reserve(udalosti.size());
    for (const UdalostKOdhadu& u : udalosti) {
        OdhadUdalosti o;
        o.id = u.id;
        const auto kurzor = kurzory.find(u.cast);
        if (kurzor == kurzory.end()) {
            odhady.append(o);
            continue;
        }
        o.zacatek = *kurzor;
        o.konec = *kurzor;
        if (u.rozplavby.isEmpty()) {
            // Nothing swims; a break after it still happens.
            *kurzor = kurzor->addSecs(u.prestavka);
            odhady.append(o);
            continue;
        }
        const int n = int(u.rozplavby.size());
        // The saved heat count is clamped to the number of heats now planned.
        const int odplavane = std::min(u.odplavanoRozplaveb, n);
        if (u.odplavano.isValid() && odplavane > 0) {
            // The last heat with results ended when they were saved.
            o.skutecny = true;
            QList<QDateTime> starty(n);
            // Example: two heats of 60 s and 90 s saved at 9:05:00 with a 30 s interval put heat 2
            // at 9:03:30 and heat 1 at 9:02:00.
            starty[odplavane - 1] = u.odplavano.addSecs(-u.rozplavby.at(odplavane - 1));
            for (int i = odplavane - 2; i >= 0; --i)
                starty[i] =
                    starty.at(i + 1).addSecs(-(u.rozplavby.at(i) + intervaly.meziRozplavbami));
            // Unswum heats follow the save time after one heat interval.
            QDateTime dalsi = u.odplavano.addSecs(intervaly.meziRozplavbami);
            for (int i = odplavane; i < n; ++i) {
                starty[i] = dalsi;
                dalsi = dalsi.addSecs(u.rozplavby.at(i) + intervaly.meziRozplavbami);
            }
            o.rozplavby = starty;
        } else {
            o.rozplavby = RozplavbyOd(o.zacatek, u.rozplavby, intervaly.meziRozplavbami);
        }
        o.zacatek = o.rozplavby.first();
        o.konec = o.rozplavby.last().addSecs(u.rozplavby.last());
        *kurzor = o.konec.addSecs(u.prestavka + intervaly.meziDisciplinami);
        odhady.append(o);
    }
    return odhady;
}

int CastUdalosti(const QList<CastZavodu>& casti, int ulozenaCast) {
    if (casti.isEmpty())
        return 0;
    for (const CastZavodu& c : casti)
        if (c.cislo == ulozenaCast)
            return c.cislo;
    // An unknown stored number, 0 included, goes to the last session.
    return casti.last().cislo;
}

QString TextCasuDne(const QDateTime& cas) {
    if (!cas.isValid())
        return {};
    // Adding 30 s before the seconds are dropped rounds to the nearest minute, so 9:04:30 shows as
    // 9:05 and 9:04:29 as 9:04.
    return cas.addSecs(30).time().toString(QStringLiteral("H:mm"));
}
