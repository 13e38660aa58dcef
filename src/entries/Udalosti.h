#pragma once

#include <QHash>
#include <QList>
#include <QString>

class TData;

// One event of the open meet's schedule with what the entry windows show and check.
struct UdalostPrihlasky {
    int id = 0;
    int typDiscipliny = 0;
    QString discText; // "100 VZ", "4x100 PZ"
    QString katText;  // category name
    int katTyp = 0;
    int katRocnik = 0;
    int stafetaPocet = 0;

    // "12. 100 VZ Žáci": the item of an event list.
    QString text() const;
    // "100 VZ Žáci": discipline and category.
    QString popis() const;
};

// Every event of the open meet in programme order, the left-out ones included. Removed
// disciplines and categories still resolve.
QList<UdalostPrihlasky> NactiUdalosti(TData& data);
QHash<int, UdalostPrihlasky> UdalostiPodleId(TData& data);
