#pragma once

#include <QHash>
#include <QString>

// What the swimmers' register says of the events of any meet, open or not: the text that
// names the event and its category's points-table code.
struct PopisUdalosti {
    QString text;       // "3. 100 VZ Žáci"
    QString bodTabulka; // the category's "M", "Z" or "V"
    int stafetaPocet = 0;
};

// Every event of the meet's schedule by programme number; removed disciplines and categories
// of the register still resolve. Throws ChybaDb.
QHash<int, PopisUdalosti> PopisyUdalosti(const QString& adresarZavodu,
                                         const QString& adresarObecne);
