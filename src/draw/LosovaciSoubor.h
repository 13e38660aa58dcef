#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <optional>

// The draw file of a category ("los<ID>.dat" in the meet directory): line a holds the
// drawn number of the a-th club of the category, the lines a permutation of 1..e, each line
// ended by CR LF.
namespace LosovaciSoubor {

// "los3.dat" in the meet directory for the category 3.
QString cesta(const QString& adresarZavodu, int kategorieId);

// 1..e shuffled by ten exchanges of two drawn positions (a position may meet itself).
QList<int> zamichej(int e, QRandomGenerator& generator);

// Writes a new random order of e numbers, the generator seeded from the clock. False with
// the reason in *chyba when the file cannot be written.
bool vytvor(const QString& soubor, int e, QString* chyba = nullptr);
// The same with a given generator.
bool vytvor(const QString& soubor, int e, QRandomGenerator& generator, QString* chyba = nullptr);

// The lines of the file (CR LF or LF endings), or nothing with the reason in *chyba when
// it cannot be read.
std::optional<QStringList> radky(const QString& soubor, QString* chyba = nullptr);

// The numbers of the lines when together they are a permutation of 1..e, else nothing.
std::optional<QList<int>> poradi(const QStringList& radky, int e);

} // namespace LosovaciSoubor

// Creates the draw file for e clubs.
bool VytvorLosovaciSoubor(const QString& soubor, int e);
