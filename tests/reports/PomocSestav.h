#pragma once

#include "reports/Dokument.h"

#include <QString>
#include <QStringList>

class TData;

namespace PomocSestav {

// Sets an entry's draw status, heat and lane as the draw would.
void nastavLos(TData& d, int prihlaska, const QString& status, int rozplavba = 0, int draha = 0);
// Sets an entry's result fields.
void nastavVysledek(TData& d, int prihlaska, double vyslCas);

// The first text item with exactly this text, and its page (-1 when missing).
const Polozka* najdi(const Dokument& d, const QString& text, int* strana = nullptr);
// Texts of the row in which the item stands (same band, tops at most 2 mm apart), left to right.
QStringList radek(const Dokument& d, const QString& text);
// Texts of every page placed by bands of the kind, page by page.
QStringList textyPasu(const Dokument& d, const QString& pas);
// The texts of each band of the kind (one club line, one table line), joined by '|', in
// order.
QStringList radky(const Dokument& d, const QString& pas = "Detail");
// Index of a text in the document's reading order, -1 when missing.
int poradi(const Dokument& d, const QString& text);
// Number of items of the kind (lines, frames) placed by bands of the kind.
int pocetPolozek(const Dokument& d, Polozka::Druh druh, const QString& pas);

} // namespace PomocSestav
