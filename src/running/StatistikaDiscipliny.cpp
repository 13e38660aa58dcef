/*
 * Counts one event's entries by status in a single aggregate statement and turns the counts into
 * the enabled state of the control window's event buttons. NactiStatistiku fills the struct from
 * the meet database. UrciStavTlacitek then depends only on those counts and the event kind, with
 * no further reads.
 */
#include "running/StatistikaDiscipliny.h"

#include "draw/ZadaneVysledky.h"
#include "entries/RepozitarPrihlasek.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

StatistikaDiscipliny NactiStatistiku(TData& data, int rozpDiscId) {
    using R = RepozitarPrihlasek;
    // Each SUM adds up a per-row condition, so it counts the rows that meet it. COALESCE gives 0
    // instead of NULL when the event has no entries, while COUNT(*) is already 0 then.
    Dotaz q(data.cestaZavodu(),
            QStringLiteral("SELECT COUNT(*) AS Prihlaseno,"
                           " COALESCE(SUM(%1), 0) AS Odhlaseno,"
                           " COALESCE(SUM(%2), 0) AS Prijato,"
                           " COALESCE(SUM(%3), 0) AS Nahradniku,"
                           " COALESCE(SUM(%4), 0) AS ZadanoVysledku"
                           " FROM Prihlasky WHERE RozpDiscID = :ID")
                .arg(R::podminkaStavu({StavPrihlasky::Odhlaseny}),
                     R::podminkaStavu({StavPrihlasky::Zavodnik, StavPrihlasky::Postupujici}),
                     R::podminkaStavu({StavPrihlasky::Nahradnik}),
                     QLatin1String(PodminkaVysledku)));
    q.nastavParametr("ID", rozpDiscId);
    q.otevri();
    StatistikaDiscipliny s;
    s.prihlaseno = q.cislo("Prihlaseno");
    s.odhlaseno = q.cislo("Odhlaseno");
    s.prijato = q.cislo("Prijato");
    s.nahradniku = q.cislo("Nahradniku");
    s.zadanoVysledku = q.cislo("ZadanoVysledku");
    return s;
}

StavTlacitek UrciStavTlacitek(const StatistikaDiscipliny& s, int typDiscipliny) {
    // Draw, fill-up and draw cancellation all require that no result is stored. E.g. 10 entries,
    // none accepted, no reserves, no result: drawing is enabled, while filling up and cancelling
    // are not.
    const bool bezVysledku = s.zadanoVysledku == 0;
    const bool vybrano = s.prijato > 0 || s.nahradniku > 0;
    StavTlacitek t;
    t.prihlasky = s.prihlaseno > 0;
    // A qualification, a numbered round or its repechage, or a semifinal.
    t.vyssiKola = typDiscipliny >= 1 && typDiscipliny <= 13;
    t.vysledky = s.prijato > 0;
    t.startovniListky = s.prijato > 0;
    t.rozlosovat = s.prihlaseno > 0 && bezVysledku;
    t.doplnit = vybrano && bezVysledku;
    t.zrusitRozlosovani = vybrano && bezVysledku;
    return t;
}
