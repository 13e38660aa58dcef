#pragma once

#include "exchange/LenexData.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct CteniLenexu {
    LenexSoubor soubor;
    QString chyba; // the Czech message naming the file (and the line); empty on success
    // From an archive: the entry read and the further .lef entries passed over.
    QString polozka;
    QStringList preskocene;
    bool ok() const { return chyba.isEmpty(); }
};

// Reads the meet's events and the clubs with their athletes, relays and entries from Lenex
// XML of any 3.x version. Unknown elements and attributes are passed over; a DTD or entity
// declarations are refused before anything is expanded.
CteniLenexu CtiLenex(const QByteArray& xml, const QString& cesta);

// The file (.lef or .lxf) read and parsed.
CteniLenexu NactiLenex(const QString& cesta);
