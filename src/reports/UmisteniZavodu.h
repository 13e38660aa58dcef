#pragma once

#include <QList>
#include <QString>

// The places a meet hands out prizes for: diplomas and medals go to the places of evaluated
// races, never to places a round gave before its race was over.

struct UmisteniVZavode {
    int prihlaska = 0; // the entry that earned the place
    int udalost = 0;   // its event: the race's last round where the race has rounds
    int kategorie = 0;
    int klub = 0;
    int misto = 0; // 1, 2, ...; equal places stay equal
    QString prijmeni, jmeno, rocnik;
    double cas = 0;
};

// The places 1 to doMista of the evaluated races among the events that the condition on
// the schedule row "RD" picks (left-out events never count). A single event gives its
// evaluation's places; a race swum in rounds gives its final ranking once every round is
// evaluated, whichever of its rounds the condition picks. Race by race in order of event
// number, then by place. Runs on the meet directory's connection; throws ChybaDb.
QList<UmisteniVZavode> UmisteniZavodu(const QString& adresarZavodu, const QString& podminkaRozpisu,
                                      int doMista);
