#pragma once

#include <QString>

// What a time box tells the user while the time is typed, and how lists show an entry time.

// The time the typed text will be stored as, in desetinnaMista decimals ("= 1:19:50,00"); for
// the free form (-1) at least two and at most three decimals. Empty for an empty text, "chybný
// čas" for a text that will not pass the box's check.
QString VykladCasu(const QString& text, int desetinnaMista);

// A time against the points table's base time of its discipline (both packed): more than
// 20 % faster than the base time, or slower than four times it, is implausible. Without a
// base time or a time (0, no entry time) nothing is implausible.
enum class Verohodnost { Bezna, PrilisRychly, PrilisPomaly };
Verohodnost VerohodnostCasu(double cas, double zakladniCas);
// "neobvykle rychlý čas", "neobvykle pomalý čas"; empty for a plausible time.
QString TextVerohodnosti(Verohodnost v);

// An entry time in a list: "bez času" where there is none (0 or no entry time), else the
// display text in desetinnaMista decimals.
QString CasPrihlaskyVSeznamu(int desetinnaMista, double cas);
