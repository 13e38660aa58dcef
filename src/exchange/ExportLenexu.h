#pragma once

#include <QByteArray>
#include <QString>

struct VysledkyZavodu;

// The meet as a Lenex 3.0 file for other programs: the start list (entries with heats and
// lanes) or the results (the same with results, places, points and splits).
enum class DruhExportu { StartovniListina, Vysledky };

// "HH:MM:SS.hh" of a packed time (hundredths, a thousandth cut off), "NT" for none.
QString CasLenexu(double cas);

// The whole XML, UTF-8 without a byte order mark.
QByteArray ZapisLenex(const VysledkyZavodu& zavod, DruhExportu druh);

// Writes the XML as the file names it: a .lxf as a zip archive holding one .lef of the same
// name, anything else as plain XML. The file is replaced only when written whole. Gives the
// Czech message naming the file on failure, an empty text on success.
QString UlozLenex(const QString& cesta, const QByteArray& xml);
