#pragma once

#include <QSet>
#include <QString>

// The rank columns of the results reports, computed line by line as the lines print.

// A place in a results list: the line's position and ".", blank when the line shares its
// place in the event (DiscPoradi) with the line before it: places 1, 1, 3 print "1.", "",
// "3.".
class PoradiVysledku {
public:
    QString dalsi(int discPoradi);

private:
    int m_pozice = 0;
    int m_predchozi = 0;
};

// The rank of a club by its sum: blank when the sum prints as the one before it (sums are
// compared in hundredths, so 5,3 + 5,3 + 5,3 and 8,3 + 7,6 share a place).
class PoradiDruzstev {
public:
    QString dalsi(double soucet);

private:
    int m_pozice = 0;
    qint64 m_predchozi = 0;
};

// The rank of a performance (PoradiVykonu): r is the line's row in its list, w its points
// and d its place in its event. A new rank where the points change; equal points share the
// rank, unless they are a tie value (points shared only within one event) reached at
// different places of that event.
class PoradiVykonu {
public:
    // Points (in hundredths) shared by two or more entries all of one event.
    explicit PoradiVykonu(QSet<qint64> remizy = {}) : m_remizy(std::move(remizy)) {}
    QString dalsi(int radek, double body, int discPoradi);

private:
    QSet<qint64> m_remizy;
    bool m_prvni = true;
    qint64 m_body = 0;
    int m_discPoradi = 0;
};
