#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// What an entries import takes from a Lenex file, as the file says it (no matching yet).

// An age group of a Lenex event; ages -1 mean an open bound.
struct LenexVekovaSkupina {
    int id = 0;
    int vekOd = -1;
    int vekDo = -1;
    bool soucetVeku = false; // relays: the limits bound the sum of the swimmers' ages
};

// A session of the file with its date and times (invalid when not given).
struct LenexZasedani {
    int cislo = 0;
    QDate datum;
    QTime zacatek;
    QTime rozcvicka;
    QString nazev;
};

struct LenexUdalost {
    int id = 0;
    int cislo = 0;
    int zasedani = 0; // the number of its session
    QTime zacatek;    // daytime, invalid when not given
    QString pohlavi;  // "M", "F", "X", "A" or empty (all)
    QString kolo;     // empty means a timed final
    int predchoziId = -1;
    int delka = 0;      // per swimmer
    int pocetUseku = 1; // swimmers of a relay, 1 for an individual race
    QString zpusob;     // FREE, BACK, BREAST, FLY, MEDLEY, ...
    QList<LenexVekovaSkupina> skupiny;
};

struct LenexUsek {
    int poradi = 0; // leg 1..n; -1 a reserve
    int sportovecId = 0;
};

struct LenexPrihlaska {
    int udalostId = 0;
    QString cas;  // "HH:MM:SS.hh", "NT" or empty
    QString stav; // WDR, RJC, SICK, EXH, ... or empty
    int skupinaId = -1;
    QList<LenexUsek> useky; // relays only
    int radek = 0;          // line of the file, for messages
};

// A result of an athlete or a relay: its status as the file writes it ("" a valid swim, DSQ,
// DNS, DNF, WDR, ...).
struct LenexVysledek {
    int udalostId = 0;
    QString cas; // swimtime: "HH:MM:SS.hh" or "NT"
    QString stav;
    QString komentar; // a disqualification's reason
};

struct LenexSportovec {
    int id = 0;
    QString prijmeni; // with the name prefix ("van den Berg")
    QString jmeno;
    QString pohlavi;     // "M" or "F"
    int rokNarozeni = 0; // 0 = not given or unreadable
    QDate datumNarozeni; // null when not given or unreadable; 1 January may stand for a year
    QString licence;
    QString narod;
    QList<LenexPrihlaska> prihlasky;
    QList<LenexVysledek> vysledky;
};

struct LenexStafeta {
    int cislo = 1;
    QString pohlavi; // "M", "F", "X"
    int vekOd = -1;
    int vekDo = -1;
    QString nazev;
    QList<LenexPrihlaska> prihlasky;
    QList<LenexVysledek> vysledky;
};

struct LenexKlub {
    QString nazev;
    QString kod;
    QString zkratka; // shortname
    QString narod;
    QString mesto;
    QString email;
    QString kontakt;
    QString telefon;
    QList<LenexSportovec> sportovci;
    QList<LenexStafeta> stafety;
};

struct LenexSoubor {
    QString verze;
    QString nazevZavodu;
    int referencniRok = 0; // the year ages are counted to (AGEDATE, else the first session)
    QList<LenexZasedani> zasedani;
    QList<LenexUdalost> udalosti;
    QList<LenexKlub> kluby;
    int pocetVysledku = 0; // results of athletes and relays: a results file has no entries

    int pocetPrihlasek() const;
};
