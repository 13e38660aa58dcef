#pragma once

#include <QByteArray>
#include <QString>

// Numbers as the JSON text that one prepared statement takes as a single bound parameter
// (json_each), so that many rows are written by one statement.

// A list of numbers: "[3,7,12]".
class SeznamId {
public:
    void pridej(int cislo);
    bool prazdny() const { return m_pocet == 0; }
    QString text() const;

private:
    QByteArray m_json;
    int m_pocet = 0;
};

// Numbers by row ID: {"3":1004,"7":1005}. The values are plain numbers, which the engine
// reads without parsing any nested text.
class MapaId {
public:
    void pridej(int id, int hodnota);
    bool prazdna() const { return m_pocet == 0; }
    QString text() const;

private:
    QByteArray m_json;
    int m_pocet = 0;
};
