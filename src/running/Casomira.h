#pragma once

#include "zavod/CislovaniDrah.h"

#include <QList>
#include <QString>
#include <optional>

// Results of one heat as a timing bridge writes them: one text file per heat,
// Event<B>-Heat<C>.txt or Session<A>-Event<B>-Heat<C>.txt (B may carry a round letter), a
// header row naming the columns, cells separated by ";". Columns read: LANE (mandatory),
// TIME<distance> (the largest distance is the final time, the others splits), RT1, RT2, ...
// (reaction and take-over times, signed seconds) and BACKUP1..BACKUP3 (back-up watches).
// Other columns are ignored.

struct DrahaCasomiry {
    int draha = 0;          // lane as the meet numbers it, from 1
    int drahaSouboru = 0;   // lane as the file numbers it
    double cas = 0;         // packed final time, 0 = none
    bool zalozni = false;   // the final time comes from the back-up watches
    QList<double> mezicasy; // packed splits in the order of RozplavbaCasomiry::vzdalenosti
    QList<std::optional<double>> reakce; // RT1, RT2, ... in seconds; empty cell = none
};

struct RozplavbaCasomiry {
    int vzdalenost = 0;             // distance of the final time in metres
    QList<int> vzdalenostiMezicasu; // split distances, ascending
    QList<DrahaCasomiry> drahy;     // by lane
    // How the file's lanes were read: OdNuly or OdJedne, never Nezadano.
    CislovaniDrah cislovani = CislovaniDrah::OdJedne;
    bool odhadnuto = false; // the numbering was not said: the file's lanes decided it
};

struct VysledekCasomiry {
    bool ok = false;
    bool chybiSoubor = false; // the folder holds no file of the heat
    QString chyba;            // Czech text naming the file and, where it applies, the line
    QString soubor;           // the name of the file read (NactiRozplavbuCasomiry)
    RozplavbaCasomiry rozplavba;
};

// A time of the file: ss.hh, m:ss.hh or h:mm:ss.hh (decimal point or comma, up to three
// decimals) as a packed time. An empty cell is no time (0). False for anything else.
bool CtiCasCasomiry(const QString& text, double* cas);

// Reads the text of a heat file. The lanes are numbered from 0 or 1 as `cislovani` says;
// when it is not said, a file holding lane 0 counts from 0 and any other from 1. Either way
// every lane must fall within the meet's pocetDrah lanes.
VysledekCasomiry CtiRozplavbuCasomiry(const QString& text, const QString& nazevSouboru,
                                      int pocetDrah,
                                      CislovaniDrah cislovani = CislovaniDrah::Nezadano);

// Whether a file name is the file of the given event (its number, any round letter) and heat.
bool JeSouborRozplavby(const QString& nazev, int disciplina, int rozplavba);
// The name shown when no file of the heat is found.
QString NazevSouboruRozplavby(int disciplina, int rozplavba);

// Finds the heat's file in the folder and reads it; a missing folder or file is a failure
// naming the file looked for.
VysledekCasomiry NactiRozplavbuCasomiry(const QString& slozka, int disciplina, int rozplavba,
                                        int pocetDrah,
                                        CislovaniDrah cislovani = CislovaniDrah::Nezadano);

// "od 0: dráha 0 v souboru je dráha 1 bazénu": how the file's lanes were read, for the preview.
QString TextCislovaniDrah(const RozplavbaCasomiry& r);
