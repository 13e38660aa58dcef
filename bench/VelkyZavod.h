#pragma once

#include "draw/Losovani.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class TData;

// A big meet in a temporary program directory: 30 clubs, 6 categories of every kind,
// 120 events of 8 lanes (quotas with reserves and years preferred, time limits, everybody
// accepted, olympic and club-team seeding) and 6,000 entries, some without a time and some
// withdrawn.
class VelkyZavod {
public:
    VelkyZavod();
    ~VelkyZavod();
    TData& data() { return *m_data; }
    // Every entry that is not withdrawn back to "*" without heat and lane.
    void vratPredLosovani();
    // The first n entries of every event (by ID) accepted with an evaluated result, every
    // 40th of them disqualified and every third with splits; the others back to "*".
    void zapisVysledky(int naUdalost);

    static constexpr int PocetUdalosti = 120;
    static constexpr int PrihlaskyNaUdalost = 50;

private:
    QTemporaryDir m_adresar;
    std::unique_ptr<TData> m_data;
};
