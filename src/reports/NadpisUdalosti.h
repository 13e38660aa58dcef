#pragma once

#include <QString>

// How an event is headed on paper and in the choice lists: its text ("6. 100 VZ Starší
// žákyně"), then the round when the event is not a plain single round ("— Finále A"), then
// "— nevyhodnoceno" when its results are not evaluated yet, so that heats and the final,
// and heat places and places in the event, cannot be mistaken for one another.
QString NadpisUdalosti(const QString& textUdalosti, int typDiscipliny, bool nevyhodnocena = false);

// How a race swum in rounds heads its final ranking: the discipline and category without a
// round ("100 VZ Starší žákyně"), then "— Celkové pořadí", then "— nevyhodnoceno" while
// any of its rounds waits for its results or its evaluation.
QString NadpisZavodu(const QString& textZavodu, bool nevyhodnoceny = false);
