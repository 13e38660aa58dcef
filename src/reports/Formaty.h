#pragma once

#include <QDateTime>
#include <QString>

// A number by a pattern such as "#,##0.00": the decimals after ".", thousands grouped when
// the pattern has ",", Czech separators (decimal comma, a space between thousands).
QString FormatujVzorem(double hodnota, const QString& vzor);
// The date and time of printing as the footer shows it: "17.09.2002 14:05:03".
QString TextDataTisku(const QDateTime& cas);
