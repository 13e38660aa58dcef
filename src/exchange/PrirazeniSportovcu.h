#pragma once

#include "register/Plavec.h"

#include <QList>
#include <QSet>
#include <QString>

struct LenexSportovec;

// How an athlete of a Lenex file stands to the swimmers of the register.
enum class ShodaSportovce {
    Novy,      // no swimmer of the register: created when the import is stored
    Stejny,    // found, and the file says nothing the register does not already hold
    Rozdilny,  // found, and the file differs (club, birth, gender, licence, nation)
    Opakovany, // a second athlete of the file that is the same new swimmer as an earlier one
};

// An athlete of the file with its swimmer of the register.
struct SportovecImportu {
    int klub = 0;      // index into NahledImportu::kluby
    int sportovec = 0; // the athlete's index in its club of the file
    // The swimmer as the file gives it; its club is the club the import stores under (0 for
    // a club to be created) and the rest as stored for a new swimmer.
    Plavec zeSouboru;
    ShodaSportovce shoda = ShodaSportovce::Novy;
    Plavec vRegistru;          // the matched swimmer (Stejny, Rozdilny)
    int predchozi = -1;        // Opakovany: the index of the earlier athlete
    QStringList rozdily;       // Rozdilny: "klub", "datum narození", ... as the preview shows
    bool aktualizovat = false; // Rozdilny: the user chose to take the file's values
    QString vynechano;         // why the athlete cannot be a swimmer of the register

    // The key of the user's choice: stable across matching again.
    QString klic() const { return QStringLiteral("%1/%2").arg(klub).arg(sportovec); }
    bool ulozi() const { return vynechano.isEmpty(); }
};

// The swimmer a Lenex athlete stands for: names and licence trimmed, the nation in capitals
// (the club's, then "CZE" when the file gives none that is three letters), gender "M"/"F",
// the birth date, except 1 January, which files write for a year alone: kept as the year.
Plavec PlavecZeSouboru(const LenexSportovec& a, int klubId, const QString& narodKlubu);

// Matches an athlete to the register's swimmers:
//  1. a licence given by the file finds the swimmer that holds it, in whichever club (a
//     swimmer who changed club is the same swimmer);
//  2. otherwise surname, first name (letter case and blanks aside) and year of birth in
//     the same club, and where both give a full date of birth, the same date; a namesake of
//     another club is another swimmer; a swimmer whose licence differs from the file's is
//     another swimmer too.
// Example: the register holds Novák Jan 2010 (KOM, licence 123) and Novák Jan 2010 (SLA).
// An athlete Novák Jan 2010 of SLA without a licence matches the second; with licence 123
// and club SLA, the first, with the difference "klub"; Novák Jan 2011 of KOM, neither.
// Merged records are not in `registr` (RepozitarPlavcu::klubu leaves them out).
SportovecImportu PriradSportovce(const Plavec& zeSouboru, const QList<Plavec>& registr);

// Differences of the file's swimmer from the register's that an update would store: a
// different club (a club the import creates, klubId 0, is one), a full date where the register has
// none or another, a known gender where it differs, a licence where the register has none, another
// nation.
QStringList RozdilySportovce(const Plavec& zeSouboru, const Plavec& vRegistru);

// The register's swimmer updated by the file: what RozdilySportovce names is taken over.
Plavec AktualizovanyPlavec(const Plavec& vRegistru, const Plavec& zeSouboru);
