#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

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

} // namespace PomocLenexu
