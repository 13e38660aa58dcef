#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The XML of a Lenex file: a .lef as it is, the first .lef inside a .lxf (a zip archive).
struct ObsahLenexu {
    QByteArray xml;
    QString chyba;          // the Czech message naming the file; empty on success
    QString polozka;        // an archive's entry that was read; empty for a plain file
    QStringList preskocene; // the archive's further .lef entries, not read
    bool ok() const { return chyba.isEmpty(); }
};

// Far beyond any real entries file; guards against archives that unpack into gigabytes.
inline constexpr qint64 NejvetsiObsahLenexu = 200LL * 1024 * 1024;

// Reads the file; an archive is recognised by its content, not by its suffix, but a .lxf
// that is no archive is refused. Nothing larger than `limit` is read into memory.
ObsahLenexu NactiObsahLenexu(const QString& cesta, qint64 limit = NejvetsiObsahLenexu);

// „soubor.lef“: the file's name as messages quote it.
QString JmenoVeZprave(const QString& cesta);
