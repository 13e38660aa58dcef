#pragma once

#include "exchange/CilImportu.h"

#include <QHash>
#include <QSet>
#include <QString>

struct LenexKlub;

// A text for comparing names: Czech (and other) accents dropped, letter case folded, blanks
// evened out ("Plavecký  KLUB" and "plavecky klub" compare equal).
QString ProPorovnani(const QString& text);

struct KlubPrirazeni {
    enum class Zpusob { Zkratkou, Nazvem, Novy };
    Zpusob zpusob = Zpusob::Novy;
    int klubId = 0;  // the register's club; 0 for a club to be created
    QString zkratka; // the register's abbreviation, or the one proposed for the new club
    QString nazev;   // the register's name, or the file's
};

// Matches the clubs of a file to the register: by abbreviation (the file's club code or
// short name), then by name; otherwise proposes a new club with an abbreviation unique in
// the register. Two clubs of a file that would be the same new club share it.
class PrirazovacKlubu {
public:
    explicit PrirazovacKlubu(const QList<KlubCile>& kluby);
    KlubPrirazeni prirad(const LenexKlub& klub);

private:
    QString volnaZkratka(const QString& navrh) const;

    QHash<QString, int> m_podleZkratky; // ProPorovnani(Zkratka) -> index
    QHash<QString, int> m_podleNazvu;   // ProPorovnani(Nazev) -> index
    QList<KlubCile> m_kluby;
    QSet<QString> m_obsazene;             // abbreviations taken, upper case
    QHash<QString, KlubPrirazeni> m_nove; // ProPorovnani(name) -> new club
};

// The abbreviation proposed for a new club: its name without blanks when it fits the
// register's 10 characters, else the initials of its words and the last word ("Plavecký
// klub Brno" gives "PKBrno").
QString NavrhZkratky(const QString& nazev);
