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

// 1..pocetKlubu shuffled by ten exchanges of two drawn positions (a position may meet itself).
QList<int> zamichej(int pocetKlubu, QRandomGenerator& generator);

// Writes a new random order of pocetKlubu numbers, the generator seeded from the clock. False with
// the reason in *chyba when the file cannot be written.
bool vytvor(const QString& soubor, int pocetKlubu, QString* chyba = nullptr);
// The same with a given generator.
bool vytvor(const QString& soubor, int pocetKlubu, QRandomGenerator& generator,
            QString* chyba = nullptr);

// The lines of the file (CR LF or LF endings), or nothing with the reason in *chyba when
// it cannot be read.
std::optional<QStringList> radky(const QString& soubor, QString* chyba = nullptr);

// The numbers of the lines when together they are a permutation of 1..pocetKlubu, else
// nothing.
std::optional<QList<int>> poradi(const QStringList& radky, int pocetKlubu);

} // namespace LosovaciSoubor

// Creates the draw file for pocetKlubu clubs.
bool VytvorLosovaciSoubor(const QString& soubor, int pocetKlubu);
