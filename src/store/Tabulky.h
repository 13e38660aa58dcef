#pragma once

#include <QString>

class Dotaz;

// Copies a table (definition and rows) between directories, replacing the target table, in
// one transaction; inside the caller's transaction on the target it becomes part of it.
bool KopirujTabulku(const QString& zdrojAdresar, const QString& zdrojTabulka,
                    const QString& cilAdresar, const QString& cilTabulka);
// The highest ID of a table, or 0 (empty table, missing table, any failure).
int NejvyssiID(const QString& adresar, const QString& tabulka);
// Reopens the query on the same row, or on the newest row of the table after an insert.
void ObnovSeznam(Dotaz& dotaz, const QString& tabulka, bool vlozeno);

// Template table name ("RD001") of a template ID.
QString NazevTabulkyVzoru(int id);
// Whether the name is one a template table may have ("RD" and digits): the only tables that
// removing a template may drop.
bool JeTabulkaVzoru(const QString& nazev);
