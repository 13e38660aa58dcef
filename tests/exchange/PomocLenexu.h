#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class TData;

// Lenex files for the tests: the small fixtures of tests/exchange/data, archives built on the
// spot, and the folder of real samples when it is there.
namespace PomocLenexu {

QString cestaFixture(const QString& jmeno);
QByteArray fixture(const QString& jmeno);

// Writes the bytes into the directory under the name; returns the path.
QString zapis(const QString& adresar, const QString& jmeno, const QByteArray& obsah);
// A zip archive (deflate) of the given entries (name, content); returns the path.
QString zapisZip(const QString& adresar, const QString& jmeno,
                 const QList<QPair<QString, QByteArray>>& polozky);

// The folder of real Lenex samples (ZELVON_LENEX_VZORKY of the environment, else the one
// beside the project), or an empty text when it is absent.
QString slozkaVzorku();

// The open meet that tests/exchange/data/prihlasky.lef is imported into: clubs PKB
// ("Plavecký klub Brno") and SKP ("Sportovní klub Pardubice"); events 1 100 VZ Žáci (boys
// 2012-2013), 2 100 VZ Žákyně, 3 100 VZ Dorost (boys 2010-2011), 4 100 VZ Open (boys 2011
// and older), 5 100 Z Žáci, 6 4x50 PZ Všichni (no limit, any gender), 7 4x50 VZ Žáci, 8 50 P
// Žáci as "Finále A"; and the entry of Beneš Karel 2012 (PKB) in event 1.
struct ZavodFixture {
    int zavod = 0;
    int pkb = 0;
    int skp = 0;
};
ZavodFixture zalozZavodFixture(TData& d);

} // namespace PomocLenexu
