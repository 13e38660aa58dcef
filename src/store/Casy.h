#pragma once

#include <QString>

// Packed swim times: hours * 10000 + minutes * 100 + seconds with fraction (112.23 = 1:12.23).
// 0 = no time, 1000000 = no entry time or an unlimited limit, negative = disqualification.

inline constexpr double BezCasu = 1000000.0;
// The message of a time box whose text fails the check, with what may be typed.
inline const QString ChybaZadaniCasu =
    QStringLiteral("Chyba v zadání času!\nZadejte například 116,45 nebo 1:16,45 "
                   "(hodiny jako 1:02:03,45).");

// Display text with desetinnaMista decimals (0..3), or the free form for -1 (1 to 3 decimals).
QString FormatujCas(int desetinnaMista, double cas);
// Reads a typed or displayed time (decimal comma or dot). 0 and false on failure.
double CtiCas(const QString& text, bool* ok = nullptr);
// The shown form of a time as the digits the user types: "1:16,45" -> "116,45",
// "1:02:03,45" -> "10203,45", "1:5,3" -> "105,3". Minutes and seconds after a colon have one
// or two digits, minutes before one at most two (hours come first with two colons). A text
// without a colon is returned as it is; a malformed clock gives an empty text.
QString BezDvojtecek(const QString& text);
// Checks a typed time, in the typing form (116,45) or the shown one (1:16,45): not negative,
// seconds and minutes at most 60. On success gives the display text in desetinnaMista
// decimals. Shows no message: the time box does.
bool KontrolujCas(const QString& text, int desetinnaMista, QString* zobrazeni = nullptr);
// A packed time as seconds (112.23 -> 72.23) and back.
double NaSekundy(double cas);
double ZeSekund(double sekundy);
// Exact arithmetic on times: a packed time with at most three decimals as whole thousandths
// of a second, read from its decimal digits (100.23 -> 60230), and back to the packed value
// that a typed text of the same time gives (60230 -> 100.23, never 100.22999...).
qint64 NaTisicinySekundy(double cas);
double ZTisicinSekundy(qint64 tisiciny);
// The key under which packed times compare: equal texts of up to three decimals, equal keys.
qint64 KlicCasu(double cas);
// The typing form of a packed time: the value as a plain number with a decimal comma
// (112.23 -> "112,23").
QString TypovaciTvar(double cas);
// Decimal number with the Czech comma, whatever the machine's locale.
bool CtiCislo(const QString& text, double* hodnota);
