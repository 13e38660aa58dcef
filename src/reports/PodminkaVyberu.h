#pragma once

#include <QList>
#include <QString>

// A choice of events (RozpisDisciplin.ID) or categories (Kategorie.ID): ascending, without
// repeats. Empty means nothing was chosen.
using SeznamVyberu = QList<int>;

// The condition of a report's statement for a choice: "RozpDiscID = 4",
// "RozpDiscID BETWEEN 1 AND 3" (exactly 1..n) or "RozpDiscID IN (2,5)". The members are the
// program's own numbers, so they are written into the statement. An empty choice gives a
// condition that holds for no row.
QString PodminkaVyberu(const QString& sloupec, const SeznamVyberu& vyber);
// Sorts ascending and drops repeats.
SeznamVyberu NormalizujVyber(SeznamVyberu vyber);
