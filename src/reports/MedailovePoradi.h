#pragma once

#include <QList>
#include <QString>

// The medal table of the clubs, apart from the tables: a first place is gold, a second
// silver, a third bronze; equal places in an event give each swimmer (or relay) the same
// medal, so two shared first places give two golds and no silver.
//
// Clubs rank by golds, then silvers, then bronzes; clubs with the same three counts share a
// place and stand by abbreviation (Czech order). Only clubs with a medal are listed.
//
// Worked example: places KOM 1, ZAB 1, DUK 3, KOM 2 (another event), DUK 1 (a third one)
// give KOM 1-1-0, ZAB 1-0-0, DUK 1-0-1: KOM 1., DUK 2., ZAB 3. With KOM 1 and ZAB 1 alone
// both have 1-0-0 and share "1." (KOM first by abbreviation), the next club is 3.

struct MistoKlubu {
    int klub = 0;
    QString zkratka; // the club's abbreviation, for the order of equal counts
    int misto = 0;
};

struct MedaileKlubu {
    int klub = 0;
    QString zkratka;
    int zlate = 0, stribrne = 0, bronzove = 0;
    int poradi = 0; // the club's place in the table; equal counts share it

    int celkem() const { return zlate + stribrne + bronzove; }
};

QList<MedaileKlubu> MedailovePoradi(const QList<MistoKlubu>& mista);
