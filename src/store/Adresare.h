#pragma once

#include <QString>

// Meet directory name of a meet ID ("Zav007/").
QString NazevAdresareZavodu(int id);
// Copies every ordinary file of a directory into another, overwriting.
bool KopirujSoubory(const QString& zdroj, const QString& cil);
