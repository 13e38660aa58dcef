#pragma once

#include <QList>
#include <QString>

// Whether entries changed by hand are still reflected by the heats: an event is drawn once
// some of its entries were selected as competitors or reserves.
namespace StavLosovani {

// Whether the event has an entry with the status "Z" or "N". Throws ChybaDb.
bool JeRozlosovana(const QString& adresarZavodu, int udalostId);
// Whether any event of the meet has. Throws ChybaDb.
bool NecoRozlosovano(const QString& adresarZavodu);

// The notice after an entry of drawn events (their numbers, ascending, without repeats) was
// added, changed or removed; empty for none.
QString Upozorneni(const QList<int>& rozlosovane);

// The withdrawal window's explanation of its empty lists before any draw.
inline const QString PredLosovanim = QStringLiteral(
    "Zatím není nic rozlosováno, proto není co odhlásit. Před rozlosováním se přihláška "
    "jednoduše odstraní v okně \u201EEditace\u201C přihlášek.");

} // namespace StavLosovani
