#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// One session of a meet ("sobota dopoledne"): a day's block of events with its own warm-up
// and start. The events of the schedule name their session by its number.
struct CastZavodu {
    int cislo = 1;
    QDate datum;
    QTime rozcvicka; // start of the warm-up; invalid when not given
    QTime zacatek;   // start of the first event; invalid when not given (no times estimated)
    QString nazev;   // optional ("sobota dopoledne")

    bool operator==(const CastZavodu&) const = default;
};

// The change-over times of a meet, in seconds.
struct IntervalyZavodu {
    int meziRozplavbami = 30;
    int meziDisciplinami = 60;

    bool operator==(const IntervalyZavodu&) const = default;
};

// The time a heat is expected to swim when none of its swimmers has an entry time, for one
// distance (the whole distance of a relay).
struct StandardniCas {
    int delka = 0;
    int sekundy = 0;

    bool operator==(const StandardniCas&) const = default;
};

// The standard times a meet starts with: 50 m in 45 s up to 1500 m in 24 min.
QList<StandardniCas> VychoziStandardniCasy();
// The standard time of the distance from the list: the listed one, or else scaled from the
// nearest listed shorter distance (or the shortest one), never less than 10 s.
int StandardniSekundy(const QList<StandardniCas>& casy, int delka);

// "sobota dopoledne" when named, else "3. část"; with the date: "3. část — 17.09.2002".
QString TextCasti(const CastZavodu& c);
QString TextCastiSDatem(const CastZavodu& c);
