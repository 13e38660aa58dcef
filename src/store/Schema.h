#pragma once

#include <QString>

namespace Schema {

// Lays out every missing data directory and database beside the program and the shipped
// files (help, disqualification reasons). Existing tables and files are never touched.
// Throws ChybaDb.
void zalozData(const QString& programovyAdresar);

// CREATE TABLE of a schedule table under the given name (meet schedule and templates).
QString sqlRozpisDisciplin(const QString& tabulka);

} // namespace Schema
