#pragma once

#include "running/DisciplinaVysledku.h"
#include "running/Poradi.h"

#include <QList>
#include <QString>

// The evaluation of an event ("Vyhodnocení"): places in the event (DiscPoradi) and place
// points (Body1, and Body2 by year of birth) written into the entries of the meet directory.

struct VysledekVyhodnoceni {
    bool uspech = true;
    QString zprava; // on failure, the text to show
    // What was evaluated: results ranked, disqualifications, competitors ("Z") without a result.
    int vysledku = 0;
    int diskvalifikaci = 0;
    int bezVysledku = 0;
    // A round of a race swum in rounds: whether this evaluation completed the race's final
    // ranking (its place points awarded) or the race still waits for a round.
    enum class Zavod { JedenZavod, CekaNaKolo, Vyhodnocen };
    Zavod zavod = Zavod::JedenZavod;
};

// What an evaluation did: "Vyhodnoceno: 16 výsledků, 1 diskvalifikace, 2 bez výsledku", and
// for a round of a race what became of the race's place points.
QString TextVyhodnoceni(const VysledekVyhodnoceni& v);

// The place points table of the meet, place 1 first. Throws ChybaDb.
TabulkaBodu NactiTabulkuBodu(const QString& adresarZavodu);

// The years of birth an event is also ranked by, in order: Rocnik and Rocnik + 1 for a
// category of two years (kind 4), up to Rocnik + 2 for three (kind 5); none for relays and
// for the other kinds.
QList<int> RocnikyHodnoceni(const DisciplinaVysledku& udalost);

// Ranks every result of the event that takes part (status "Z" or "P", a positive time) and
// writes place and Body1 of the whole event (relays earn double points), then Body2 of each
// ranked year. Every other entry of the event ends with place and points 0, and no entry keeps
// the mark of an adjusted time (ZadanyCas): the times now stand. A round of a race swum in
// rounds keeps its places, but the place points are the race's: awarded by its final ranking
// once every round is evaluated, none before (VyhodnoceniZavodu.h). Stored whole or not at
// all; a failure gives the message to show.
VysledekVyhodnoceni VyhodnotUdalost(const QString& adresarZavodu,
                                    const DisciplinaVysledku& udalost);

// Clears the evaluation of the whole event (DiscPoradi, Body1, Body2 of every entry), and the
// place points of the race the event is a round of, so that
// no place or points outlive a changed result. Runs on the directory's connection without a
// transaction of its own: call it inside the transaction that changes the result. Throws
// ChybaDb.
void ZrusVyhodnoceni(const QString& adresarZavodu, int rozpDiscId);

// Whether the event's results are evaluated: every result that takes part in the ranking
// (status "Z" or "P", a positive time) holds its place in the event. An event without such a
// result counts as evaluated (there is nothing to rank). A later save clears the whole
// event's evaluation, so a saved result after "Vyhodnocení" makes this false again.
// Throws ChybaDb.
bool JeVyhodnocena(const QString& adresarZavodu, int rozpDiscId);

// The same rule as a condition on an entry row "P" of the meet's entries, for statements
// that list many events at once: true for the rows of an event that is not evaluated.
QString PodminkaNevyhodnoceneUdalosti();

inline constexpr const char* ZpravaChybyVyhodnoceni =
    "Při zpracování výsledků disciplíny se objevila chyba: ";
inline constexpr const char* ZaverChybyVyhodnoceni =
    "Pokud by se tato chyba opakovala častěji, kontaktujte autory programu.";
