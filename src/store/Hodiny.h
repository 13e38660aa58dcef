#pragma once

#include <QDate>
#include <QDateTime>
#include <optional>

// The one clock of the program. Tests fix it so that year rules are deterministic.
namespace Hodiny {
QDateTime ted();
QDate dnes();
// A fixed time, or std::nullopt for the system clock again.
void nastav(std::optional<QDateTime> cas);
} // namespace Hodiny
