#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The multi-row operations of the crash test, run on a prepared program directory.
namespace OperacePreruseni {

// The names of the operations, in the order the test runs them.
QStringList nazvy();

// Not a crash-test operation: a second copy of the program saving PocetUkladanych entries
// into event 1 of the small meet, each in its own transaction, while another copy works.
inline constexpr const char* UkladaniPrihlasek = "ukladaniPrihlasek";
inline constexpr int PocetUkladanych = 150;

// Lays out a program directory: a small meet with entries (meet 1), an empty meet (meet 2)
// and a template made from meet 1's schedule.
void priprav(const QString& program);

// Opens the data of the program directory and runs the operation; `zacatek` is called just
// before the operation itself begins. False for an unknown name.
bool proved(const QString& program, const QString& nazev, const std::function<void()>& zacatek);

// Every table of every database of the program directory (meets included) and the files of
// the meets register, as text; a database that fails PRAGMA integrity_check gives a text
// beginning with "POŠKOZENO". Opening runs what the program runs at start (clean-up
// included). Closes every connection when done.
QString stav(const QString& program);

} // namespace OperacePreruseni
