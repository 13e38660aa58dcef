#pragma once

#include <QDate>
#include <QString>

class TData;

struct ParametryZavodu {
    QString nazev;
    QDate datumOd;
    QDate datumDo;
    int delkaBazenu = 25;
    int pocetDrah = 8;
    int pocetDesMist = 2;
    int typDoplNahr = 0;
};

// Stores a new row of Zavody and its directory name in one transaction and gives its ID.
// Throws ChybaDb; a failure leaves no row behind.
int VlozZavod(TData& data, const ParametryZavodu& p);
// Creates the meet's directory from Empty. False when a file cannot be copied.
bool ZalozAdresarZavodu(TData& data, int id);
// Removes every file of the meet's directory and the directory.
bool SmazAdresarZavodu(TData& data, const QString& adresar);
// Makes the meet with this ID the open one (row of qZavody, paths, decimals); false if the
// row cannot be found.
bool OtevriZavod(TData& data, int id, bool automUpravaCasu = false);
// No meet open: empty meet path and 2 decimal places.
void ZavriZavod(TData& data);
