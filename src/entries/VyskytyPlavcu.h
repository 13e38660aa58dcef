#pragma once

#include "register/Plavec.h"
#include "store/VysledekOperace.h"

#include <QList>
#include <QString>
#include <QStringList>

class TData;

// The swimmers of the register against the entries of the meets: where a swimmer is entered,
// removing one that no entry names, merging two records of one swimmer.

// One meet whose entries name the swimmer.
struct VyskytPlavce {
    QString zavod;        // "Velká cena 17.09.2002"
    QStringList udalosti; // "3. 100 VZ Žáci", in programme order, each once
};

// Every meet of the meets register whose entries name the swimmer by any of its IDs
// (RepozitarPlavcu::totozni), alone or as a relay member, in the register's order of meets.
// Meets whose directory or database is missing cannot be read and are left out; the
// connections opened for meets other than the open one are closed again. Throws ChybaDb.
QList<VyskytPlavce> VyskytyPlavce(TData& data, int plavecId);

// "– Velká cena 17.09.2002: 3. 100 VZ Žáci, 7. 4x50 PZ Žáci", one line per meet.
QString TextVyskytu(const QList<VyskytPlavce>& vyskyty);

// Removes the swimmer (and the records merged into it) from the register, in one
// transaction, when no entry of any meet names it; otherwise refuses with a warning naming
// the meets and events and suggesting to mark the swimmer inactive. The window asks first.
VysledekOperace OdstranPlavce(TData& data, int plavecId);

// The record that stays after `odchazi` was merged into `zustava`: the values of `zustava`,
// and where it has none (date of birth of its year, gender, registration number, note)
// those of `odchazi`.
Plavec SloucenyPlavec(const Plavec& zustava, const Plavec& odchazi);

// The question the window asks before merging: both records as the user knows them
// (names, birth, club, registration number) and what they differ in.
QString OtazkaSlouceni(const Plavec& zustava, const QString& klubZustava, const Plavec& odchazi,
                       const QString& klubOdchazi);

// Merges the record `odchazi` into `zustava` (SloucenyPlavec) in one transaction: the open
// meet's entries that name `odchazi` are linked to `zustava` in the same transaction, and
// entries of the other meets find `zustava` through the merged record. Refused with a warning
// when the two have different registration numbers or are one record. Done with a message
// saying how many entries were linked anew.
VysledekOperace SlucPlavce(TData& data, int zustava, int odchazi);
