#pragma once

#include <QByteArray>
#include <QString>

struct VysledkyZavodu;

// The meet as a Lenex 3.0 file for other programs: the start list (entries with heats and
// lanes) or the results (the same with results, places, points and splits).
enum class DruhExportu { StartovniListina, Vysledky };

// "HH:MM:SS.hh" of a packed time (hundredths, a thousandth cut off), "NT" for none.
QString CasLenexu(double cas);

// The whole XML, UTF-8 without a byte order mark. Check the meet with ChybaExportuLenexu
// first: the file would be invalid for the athletes it names.
QByteArray ZapisLenex(const VysledkyZavodu& zavod, DruhExportu druh);

// Why the meet cannot be written as a valid file: the Czech message naming every athlete
// without a gender (from the linked swimmer, else from the category) or without a year of
// birth; an empty text when every athlete has both.
QString ChybaExportuLenexu(const VysledkyZavodu& zavod);

// Writes the XML as the file names it: a .lxf as a zip archive holding one .lef of the same
// name, anything else as plain XML. The file is replaced only when written whole. Gives the
// Czech message naming the file on failure, an empty text on success.
QString UlozLenex(const QString& cesta, const QByteArray& xml);
