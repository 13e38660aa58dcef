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
    enum class Zpusob { Zkratkou, Nazvem, Volbou, Novy };
    Zpusob zpusob = Zpusob::Novy;
    int klubId = 0;  // the register's club; 0 for a club to be created
    QString zkratka; // the register's abbreviation, or the one proposed for the new club
    QString nazev;   // the register's name, or the file's
    // A club the register did not hold (Novy, or Volbou once the user chose a club for it):
    // the key of the user's choices about it. Empty for a club found in the register.
    QString klic;
};

// What the user decided about the clubs the register lacks, by KlubPrirazeni::klic.
struct VolbyKlubu {
    QHash<QString, int> klubRegistru; // stored under this club of the register
    QHash<QString, QString> zkratky;  // created with this abbreviation
};

// Matches the clubs of a file to the register: by abbreviation (the file's club code or
// short name), then by name; otherwise proposes a new club with an abbreviation unique in
// the register, or takes what the user chose for it. Two clubs of a file that would be the
// same new club share it.
class PrirazovacKlubu {
public:
    explicit PrirazovacKlubu(const QList<KlubCile>& kluby, const VolbyKlubu& volby = {});
    KlubPrirazeni prirad(const LenexKlub& klub);

private:
    QString volnaZkratka(const QString& navrh) const;

    QHash<QString, int> m_podleZkratky; // ProPorovnani(Zkratka) -> index
    QHash<QString, int> m_podleNazvu;   // ProPorovnani(Nazev) -> index
    QHash<int, int> m_podleId;          // ID -> index
    QList<KlubCile> m_kluby;
    VolbyKlubu m_volby;
    QSet<QString> m_obsazene;             // abbreviations taken, upper case
    QHash<QString, KlubPrirazeni> m_nove; // ProPorovnani(name) -> new club
};

// Abbreviations of the register: at most this long, without blanks.
inline constexpr int DelkaZkratkyKlubu = 10;

// The abbreviation proposed for a new club: its name without blanks when it fits the
// register's 10 characters, else the initials of its words and the last word ("Plavecký
// klub Brno" gives "PKBrno").
QString NavrhZkratky(const QString& nazev);

// The abbreviation a new club of the file gets: its short name, else its federation code
// (blanks dropped), whichever fits the register; a code of zeros only is no code. Only when
// the file gives neither is one made from the name (NavrhZkratky).
QString ZkratkaNovehoKlubu(const LenexKlub& klub);

// Whether an abbreviation typed for a new club can be stored: the Czech message why not,
// empty when it can. `obsazene` are the register's clubs and the other new clubs of the
// import (abbreviation and name).
QString ChybaZkratky(const QString& zkratka, const QList<KlubCile>& obsazene);
