#pragma once

#include <QList>
#include <QString>

// A result of one of a club's entries, for the coach's list.
struct VysledekKlubu {
    int prihlaska = 0;
    int udalost = 0;
    QString prijmeni, jmeno, rocnik; // a relay holds its members' lists
    double cas = 0;                  // result time; below 0 a disqualification
    int misto = 0;                   // place in the event; 0 = none (yet)
    double wp = 0;
    QString mezicasy;
};

// Every swum start of the club's accepted entries (a time or a disqualification) in the
// meet's events that are not left out, by event number and place. Throws ChybaDb.
QList<VysledekKlubu> VysledkyKlubu(const QString& adresarZavodu, int klubId);
