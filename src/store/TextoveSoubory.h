#pragma once

#include <QString>
#include <QStringList>

// A text file as UTF-8, or as Windows-1250 when it is not valid UTF-8 (files of the old
// Windows program). Empty when it cannot be read.
QString CtiTextovySoubor(const QString& cesta, bool* ok = nullptr);
// Lines of diskvalifikace.dat beside the program (reason k is line k, from 1).
QStringList NactiDiskvalifikace(const QString& programovyAdresar);
