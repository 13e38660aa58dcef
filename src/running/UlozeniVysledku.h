#pragma once

#include "register/VypocetWP.h"

#include <QString>
#include <optional>

// Saving the result of one lane of the results entry: the rules a result must meet, and the
// write guarded by the entry still being a competitor of the event.

inline constexpr const char* ZpravaNeniPoradi = "Není zadáno pořadí. Doplňte údaje!";
inline constexpr const char* ZpravaNeniCas = "Není zadán výsledný čas. Doplňte údaje!";

struct ZadaniVysledku {
    int id = 0;                  // the entry
    int poradi = 0;              // place in the heat, 0 = none
    double cas = 0;              // the final time box read with CtiCas
    bool diskvalifikace = false; // the disqualification box
    int duvod = 0;               // the reason chosen, from 1 (line of diskvalifikace.dat)
    QString mezicasy;            // the split text (SlozMezicasy)
    bool nenastoupil = false;    // "Nenastoupil": did not start (DNS)
    bool nedokoncil = false;     // "Nedokončil": did not finish (DNF)
};

inline constexpr const char* ZpravaJedenDruh =
    "Zvolte jen jedno z: diskvalifikace, nenastoupil, nedokončil.";

// What the save may accept besides the typed values.
struct PravidlaVysledku {
    int pocetDrah = 0;   // the meet's lanes: the highest place in a heat
    int pocetDuvodu = 0; // reasons of disqualification known
};

struct VysledekUlozeni {
    enum class Stav {
        Ulozeno,    // stored; the event's evaluation was cleared with it
        Odmitnuto,  // the typed result breaks a rule: warn, nothing written
        Nenalezeno, // the entry is no longer a competitor of the event: say so, reopen the rows
        Chyba,      // the engine failed: nothing written
    };
    Stav stav = Stav::Ulozeno;
    QString zprava;
    bool ulozeno() const { return stav == Stav::Ulozeno; }
};

// The values stored for a result that passed the rules.
struct UlozenyVysledek {
    double vyslCas = 0; // negative: minus the reason, or DNS/DNF (entries/DruhVysledku.h)
    int rozplPoradi = 0;
    double wp = 0;
};

// Checks the typed result. Without a disqualification a place needs a time and a time needs
// a place (both 0 is "no result"); a disqualification needs a reason of the list and keeps
// no place; "did not start" and "did not finish" keep neither; only one of the three.
VysledekUlozeni KontrolaVysledku(const ZadaniVysledku& z, const PravidlaVysledku& pravidla);
// What is stored for a checked result: a disqualification as minus its reason, DNS and DNF
// as their codes, each with no place and no points; a time with its points.
UlozenyVysledek HodnotyVysledku(const ZadaniVysledku& z,
                                const std::optional<RadekBodTabulky>& bodTabulka);

// Writes one lane's result and splits, clearing its evaluated place and team points and the
// mark of an adjusted time (the time written is the one typed), while the entry is still a
// competitor ("Z") of the event: whether it was. Throws ChybaDb.
bool ZapisVysledekDrahy(const QString& adresarZavodu, int rozpDiscId, int id,
                        const UlozenyVysledek& h, const QString& mezicasy);

// Checks and stores the lane's result, splits and WP, and clears the event's evaluation (a
// changed result moves the places of others too), in one transaction. Writes only while the
// entry is still a competitor ("Z") of the event.
VysledekUlozeni UlozVysledek(const QString& adresarZavodu, int rozpDiscId, const ZadaniVysledku& z,
                             const PravidlaVysledku& pravidla,
                             const std::optional<RadekBodTabulky>& bodTabulka);
