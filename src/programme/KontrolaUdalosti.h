#pragma once

#include "programme/UdalostRozpisu.h"

#include <QString>

class Rozpis;

// What the edit panel of the schedule editor holds: the chosen discipline and category,
// the round code and the texts of the boxes.
struct PanelUdalosti {
    using Rozlosovani = ZpusobLosovani::Druh;

    int disciplinaId = 0;
    int kategorieId = 0;
    int typKategorie = 0;
    int typDiscipliny = 0;
    Rozlosovani rozlosovani = Rozlosovani::Standardni;
    QString pocetRozplaveb;
    bool podleCasu = true; // "Čas" chosen, else "Počet"
    QString casLimit;
    QString pocetZav[3];
    QString pocetNahr[3];
    QString pocetMezicasu;
    QString pocetBodovanych;
    QString mezicasy;
};

// The control that gets the focus after a refusal.
enum class PoleUdalosti { Zadne, TypDiscipliny, PocetZav1, Mezicasy };

struct KontrolaUdalosti {
    bool ok = false;
    QString zprava; // the warning shown on refusal
    PoleUdalosti pole = PoleUdalosti::Zadne;
    UdalostRozpisu udalost; // the values to store when ok
};

namespace TextyKontroly {
inline const QString SmesTypu =
    QStringLiteral("Nelze zadat pro jednu disciplínu typ 'Standard' i jiný typ!");
inline const QString ChybiPocet = QStringLiteral("U vyšších kol je třeba zadat počet závodníků!");
inline const QString ChybiKvalifikace =
    QStringLiteral("Nelze vložit disciplínu, protože ještě nemáte zadánu kvalifikaci!");
inline const QString ChybaMezicasu = QStringLiteral("Chyba v zadání mezičasů!");
inline const QString PoctyMezicasu = QStringLiteral("Počty mezičasů nesouhlasí!");
inline const QString MaloMezicasu =
    QStringLiteral("Celkový počet mezičasů nemůže být menší než počet bodovaných mezičasů!");
} // namespace TextyKontroly

// Runs the save rules of an event in their order against the schedule (vlastniCislo is the
// edited event's number, -1 when adding) and builds the values to store.
KontrolaUdalosti KontrolujUdalost(const Rozpis& rozpis, const PanelUdalosti& panel,
                                  int vlastniCislo);
