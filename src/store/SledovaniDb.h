#pragma once

#include <functional>

struct sqlite3;

namespace Databaze {

// Called with the engine handle of every connection opened from then on. The program installs
// nothing; the crash test's child process counts the engine's steps through it.
using PriOtevreni = std::function<void(sqlite3*)>;
void nastavPriOtevreni(PriOtevreni funkce);

} // namespace Databaze
