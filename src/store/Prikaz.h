#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// A plain prepared statement on a directory's connection, for the paths where thousands of
// rows pass: values come straight from the engine, without the row set of variants that
// Dotaz keeps. Positional parameters ("?1", "?2", ...) and columns count from 1 and 0 as in
// the engine. Lives within one function: the connection must stay open meanwhile. Every
// failure of the engine throws ChybaDb.
class Prikaz {
public:
    Prikaz(const QString& adresar, const char* sql);
    ~Prikaz();
    Prikaz(const Prikaz&) = delete;
    Prikaz& operator=(const Prikaz&) = delete;

    Prikaz& vaz(int parametr, int hodnota);
    Prikaz& vaz(int parametr, const QString& hodnota);
    Prikaz& vazNull(int parametr);

    // The next row of a SELECT: false past the last one.
    bool dalsi();
    // Runs a statement that returns no rows.
    void proved();
    // Ready to run again, with the parameters kept.
    void znovu();

    int cislo(int sloupec) const;
    double desetinne(int sloupec) const;
    QString text(int sloupec) const;

private:
    [[noreturn]] void selhani() const;

    QString m_adresar;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_prikaz = nullptr;
};
