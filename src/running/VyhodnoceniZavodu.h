#pragma once

#include "running/CelkovePoradi.h"

#include <QList>
#include <QString>

// A race swum in rounds, in the meet's tables: the events of one discipline and category
// whose round types (TypDiscipliny above 0) link them. Place points go to the race's final
// ranking only (CelkovePoradi.h); every round keeps its own places. All functions run on the
// meet directory's connection inside the caller's transaction and throw ChybaDb.
namespace VyhodnoceniZavodu {

struct KoloVRozpisu {
    int id = 0;
    int typ = 0;
};

// The rounds of the event's race, in order of round type and schedule ID, the event among
// them; a single round (a "Standard" event, or a round with no other of its discipline and
// category) is a race of its own and gives just the event.
QList<KoloVRozpisu> KolaZavodu(const QString& adresarZavodu, int rozpDiscId);

// The rounds that end the race: finals A and B where there are any, else the rounds of the
// highest round type.
QList<KoloVRozpisu> PosledniKola(const QList<KoloVRozpisu>& kola);

// Whether the race is evaluated: each of its last rounds has a result, and every round is
// evaluated (a changed result of any round clears its round's evaluation).
bool JeZavodVyhodnocen(const QString& adresarZavodu, const QList<KoloVRozpisu>& kola);

// Awards the place points of a race of several rounds: every entry of the race loses Body1
// and Body2, then, once the race is evaluated (whichever round's evaluation completes it),
// the entries of its final ranking get theirs
// (multiplied by nasobitel, years of birth from rocniky). Does nothing for a single round.
void OhodnotZavod(const QString& adresarZavodu, int rozpDiscId, const TabulkaBodu& tabulka,
                  int nasobitel, const QList<int>& rocniky);

// The race's final ranking as the tables hold it now (points as OhodnotZavod computes them),
// empty for a single round.
QList<MistoVZavode> PoradiZavodu(const QString& adresarZavodu, int rozpDiscId,
                                 const TabulkaBodu& tabulka, int nasobitel,
                                 const QList<int>& rocniky);

// A result of a round changed: every entry of the race loses its place points, so that none
// outlive the change (the round itself loses its places through ZrusVyhodnoceni). Evaluating
// the round again gives them back once the whole race is evaluated. Does nothing for a single
// round.
void ZrusVyhodnoceniZavodu(const QString& adresarZavodu, int rozpDiscId);

} // namespace VyhodnoceniZavodu
