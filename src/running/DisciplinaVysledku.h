#pragma once

#include <QString>

// The event that the meet control window hands to the results entry window: what that window
// needs of the schedule row without reading the meet control window's grid.
struct DisciplinaVysledku {
    int id = 0;            // the schedule row's ID (the event number)
    bool stafeta = false;  // the discipline's StafetaPocet is greater than 1
    QString text;          // FullDiscText, the window's caption text
    QString mezicasy;      // the split plan, distances in metres separated by ";"
    int pocetMezicasu = 0; // PocetMezicasu
    int katRocnik = 0;     // the category's first year of birth
    int katTyp = 0;        // the category's kind of age limit
};
