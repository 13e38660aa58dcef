#pragma once

#include <QString>
#include <QStringList>

class Dotaz;

// Name of a round type (0..15). Code 0 and unknown codes give "Standard" only when asked.
QString NazevKola(int kod, bool pojmenovatStandard);
// Index of the first item that begins with the text, letter case ignored, or -1.
int NajdiPolozku(const QStringList& polozky, const QString& text);
// Copies every ordinary file of a directory into another, overwriting.
bool KopirujSoubory(const QString& zdroj, const QString& cil);
// Copies a table (definition and rows) between directories, replacing the target table, in
// one transaction; inside the caller's transaction on the target it becomes part of it.
bool KopirujTabulku(const QString& zdrojAdresar, const QString& zdrojTabulka,
                    const QString& cilAdresar, const QString& cilTabulka);
QString VerzeProgramu();
QString TextPaticky();
// The highest ID of a table, or 0 (empty table, missing table, any failure).
int NejvyssiID(const QString& adresar, const QString& tabulka);
// Reopens the query on the same row, or on the newest row of the table after an insert.
void ObnovSeznam(Dotaz& dotaz, const QString& tabulka, bool vlozeno);

// Semicolon lists. Order rule of numbers: 0 ascending (first > 0), 1 descending, 2 none.
enum PoradiSeznamu { Vzestupne = 0, Sestupne = 1, Libovolne = 2 };
// Number of items, or -1 empty item, -2 not a whole number, -3 out of order, -4 out of range.
int RozdelSeznam(const QString& text, QStringList* casti, bool cisla = false,
                 qint64 horni = 2147483647, qint64 dolni = 0, int poradi = Libovolne);
// One-line text of a swimmer or a relay team; *pocet gets the number of members.
QString TextJmen(const QString& prijmeni, const QString& jmena, const QString& rocniky,
                 int* pocet = nullptr);

// Meet directory name of a meet ID ("Zav007/") and template table name ("RD001").
QString NazevAdresareZavodu(int id);
QString NazevTabulkyVzoru(int id);
// Whether the name is one a template table may have ("RD" and digits): the only tables that
// removing a template may drop.
bool JeTabulkaVzoru(const QString& nazev);
