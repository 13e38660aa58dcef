#pragma once

#include "programme/CastZavodu.h"
#include "store/VysledekOperace.h"

#include <QHash>
#include <QList>
#include <QString>

struct OtevrenyZavod;

// What the sessions window edits as a whole: the sessions, the change-over intervals, the
// standard times, and of each event its session and the break after it.
struct NastaveniCasti {
    QList<CastZavodu> casti;
    IntervalyZavodu intervaly;
    QList<StandardniCas> standardniCasy;
    QHash<int, int> castUdalosti; // event -> session number
    QHash<int, int> prestavky;    // event -> break after it, in seconds
};

// The Czech reason why the settings cannot be stored, or an empty text: at least one
// session, numbers from 1 and unique, each dated within the meet's days, a warm-up not after
// the start, intervals from 0 to 1 hour, standard times above 0, every event in a session
// of the list and no break negative or longer than 4 hours.
QString KontrolaCasti(const OtevrenyZavod& zavod, const NastaveniCasti& n);

// Checks and stores the settings in one transaction.
VysledekOperace UlozCasti(const OtevrenyZavod& zavod, const NastaveniCasti& n);

// The events of the schedule in programme order as "3. 100 VZ Muži" ("X 3." for a skipped
// one), for lists of events. Throws ChybaDb.
struct NazevUdalosti {
    int id = 0;
    QString text;
};
QList<NazevUdalosti> NazvyUdalosti(const QString& adresarZavodu, const QString& cestaObecne);

// The settings as they are stored (the sessions of a meet without any: one on its first
// day). Throws ChybaDb.
NastaveniCasti NactiNastaveniCasti(const OtevrenyZavod& zavod);
