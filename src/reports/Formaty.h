#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// A number by a pattern such as "#,##0.00": the decimals after ".", thousands grouped when
// the pattern has ",", Czech separators (decimal comma, a space between thousands).
QString FormatujVzorem(double hodnota, const QString& vzor);
// The date and time of printing as the footer shows it: "17.09.2002 14:05:03".
QString TextDataTisku(const QDateTime& cas);
// Points as a plain number, rounded to hundredths and without trailing zeros: "15,9", "7".
// Sums of fractional points differ from their printed value in the last binary digits.
QString ProsteCislo(double hodnota);
// Hundredths of points, the unit in which points and sums are compared: two values that
// print alike are equal.
qint64 Setiny(double hodnota);
// The text of a disqualified result -k: line k of the reasons without a numbering prefix
// ("2. Nedohmátnutí" gives "Nedohmátnutí"), or "Diskval." when the list has no line k;
// "nenastoupil" and "nedokončil" for those results (entries/DruhVysledku.h).
QString TextDiskvalifikace(double vyslCas, const QStringList& duvody);
