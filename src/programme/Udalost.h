#pragma once

#include "programme/UdalostRozpisu.h"

#include <QString>

// One event of the open meet's schedule (a row of RozpisDisciplin): its programme number
// with the stored values — the discipline and the category (register IDs), the round type
// (TypDiscipliny: 0 and 1 a first round, a higher type a later one), the numbers of
// competitors and reserves per round, the seeding, the time limit, the splits and the skip.
//
// The reads that name the events (RepozitarUdalosti::vsechnySNazvy) fill in, besides, what
// the register says of the discipline and the category, removed ones too; other reads, and
// a discipline or category missing from the register, leave those fields empty and 0:
//   100 m butterfly, women of 2010-2011:  discText "100 M", delka 100, stafetaPocet 0,
//   zkratkaStylu "M", katNazev "Žákyně", katTyp 4, katRocnik 2010, bodTabulka "Z";
//   text() "7. 100 M Žákyně".
struct Udalost : UdalostRozpisu {
    int id = 0;

    QString discText;     // "100 VZ", "4x100 PZ"
    int delka = 0;        // the whole distance (400 for 4x100)
    int stafetaPocet = 0; // swimmers of a relay; 0 for an individual race
    QString zkratkaStylu; // "VZ"
    QString katNazev;
    int katTyp = 0;     // Kategorie.Typ
    int katRocnik = 0;  // Kategorie.Rocnik: the first year of birth the category admits
    QString bodTabulka; // "M" men, "Z" women, anything else both

    bool stafeta() const { return stafetaPocet > 1; }
    // "100 VZ Žáci": the discipline and the category.
    QString popis() const { return discText + QLatin1Char(' ') + katNazev; }
    // "12. 100 VZ Žáci": the item of an event list.
    QString text() const { return QString::number(id) + QStringLiteral(". ") + popis(); }
};
