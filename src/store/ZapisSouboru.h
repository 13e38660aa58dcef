#pragma once

#include <QByteArray>
#include <QString>

// Files the user keeps (exported Lenex, web pages) are replaced whole or not at all: the
// content goes into a temporary file of the target folder, which is then renamed over the
// target. The temporary files carry one fixed prefix, so that those a crash leaves behind
// are recognised and removed by the next write into that folder.

inline constexpr const char* PredponaDocasnehoSouboru = ".zelvon-zapis-";

// Writes obsah as the file cesta. A file it replaces keeps its permissions; a new one is
// readable by all (rw-r--r--). Returns the system's reason on failure, when the old file is
// left as it was; empty on success.
QString ZapisCelySoubor(const QString& cesta, const QByteArray& obsah);

// Removes the temporary files of ZapisCelySoubor in the folder that are older than
// stariSekund: left by a crash. Younger ones may belong to another copy still writing.
// Returns how many were removed.
int UklidDocasneSoubory(const QString& slozka, qint64 stariSekund = 300);
