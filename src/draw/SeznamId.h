#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A list of numbers as the JSON text that one prepared statement takes as a single bound
// parameter (json_each), so that many rows are written by one statement: "[3,7,12]", or
// rows of numbers: "[[3,1,4],[7,1,5]]".
class SeznamId {
public:
    void pridej(int cislo);
    void pridej(std::initializer_list<int> radek);
    bool prazdny() const { return m_pocet == 0; }
    int pocet() const { return m_pocet; }
    QString text() const;

private:
    QByteArray m_json;
    int m_pocet = 0;
};
