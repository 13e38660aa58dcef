#pragma once

#include "programme/ZpusobLosovani.h"

#include <QString>

// The stored values of one event of a schedule table (a meet's RozpisDisciplin or a
// template), except its number.
struct UdalostRozpisu {
    int disciplinaId = 0;
    int kategorieId = 0;
    int pocetZav[3] = {0, 0, 0};
    int pocetNahr[3] = {0, 0, 0};
    int typDiscipliny = 0;
    ZpusobLosovani rozlosovani;
    double casLimit = 0;
    int pocetMezicasu = 0;
    int pocetBodovanych = 0;
    QString mezicasy;
    bool vynechat = false;
};
