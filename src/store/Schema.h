#pragma once

#include <QString>

namespace Schema {

// Lays out every missing data directory and database beside the program and the shipped
// file of disqualification reasons. Existing tables and files are never touched.
// Throws ChybaDb.
void zalozData(const QString& programovyAdresar);

// Brings the database of a meet made by an older version up to date: the columns its tables
// gained since are added with their defaults, every row kept. Throws ChybaDb.
void doplnDatabaziZavodu(const QString& adresarZavodu);

// CREATE TABLE of a schedule table under the given name (meet schedule and templates).
QString sqlRozpisDisciplin(const QString& tabulka);

} // namespace Schema
