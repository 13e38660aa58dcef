#pragma once

#include <QString>
#include <functional>

struct sqlite3;

namespace Databaze {

// Called with the engine handle of every connection opened from then on. The program installs
// nothing; the crash test's child process counts the engine's steps through it.
using PriOtevreni = std::function<void(sqlite3*)>;
void nastavPriOtevreni(PriOtevreni funkce);

// How long a statement waits for a database that another program (or another copy of this
// one) has locked, before it is refused as locked.
constexpr int LimitCekaniMs = 5000;
// A wait shorter than this passes unannounced: another copy's save takes a few milliseconds.
constexpr int OhlasitCekaniPoMs = 200;

// Called again and again while a statement waits for a lock, once the wait has lasted
// OhlasitCekaniPoMs: with the database file and the milliseconds waited so far. Nothing is
// called when the wait ends, whether by the lock or by the limit; the windows hide their
// indication once the calls stop.
using PriCekani = std::function<void(const QString& soubor, int cekaniMs)>;
void nastavPriCekani(PriCekani funkce);
const PriCekani& priCekani();

} // namespace Databaze
