#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its data: the directory given by "--data DIR"; otherwise the
// program's own directory while it is writable and not an installed copy's bin folder;
// otherwise the user's data location, created when missing.
namespace UmisteniDat {

struct Vysledek {
    QString adresar; // absolute, ends with a slash; empty when chyba is set
    QString chyba;   // Czech text for the user: the data cannot be used, nothing was laid out
    bool ok() const { return chyba.isEmpty(); }
};

// argumenty: the command line as QCoreApplication::arguments() gives it (program first).
// A relative "--data" directory is taken from the current directory.
Vysledek urci(const QStringList& argumenty, const QString& programovyAdresar,
              const QString& uzivatelskyAdresar);

// A file can really be created in the directory (also catches read-only mounts).
bool zapisovatelny(const QString& adresar);

// The program directory belongs to an installation: the installed desktop entry lies in
// ../share/applications beside it (cmake --install, the Debian package).
bool instalovany(const QString& programovyAdresar);

} // namespace UmisteniDat
