#pragma once

#include "register/Plavec.h"
#include "store/VysledekOperace.h"

#include <QList>
#include <QString>
#include <QStringList>

class TData;

// "Vytvořit registr plavců z přihlášek": the open meet's entries, relay members included,
// become swimmers of the register and are linked to them. One swimmer per club, surname,
// first name and year (names trimmed, letter case ignored): namesakes of two clubs are two
// swimmers, one swimmer in several events is one. A member whose swimmer is in the register
// already (same club, names and year) is linked to it; a member linked before stays as it
// is. The gender comes from the points table of the categories the swimmer is entered in
// ("M" men, "Z" women); entries in categories of both, or only in masters' ones, leave it
// unknown for the user to fill in. The nation is the meet's.
//
// Worked example: Novák Jan 2005 of KPS in 100 VZ Muži and in the relay 4x50 VZ Muži, Novák
// Jan 2005 of SKP in 100 VZ Muži, Nová Eva 2006 of KPS in 100 VZ Ženy and in a mixed relay
// (masters' table): three new swimmers (two Nováks, one per club; Nová a woman), all four
// entries linked.
struct NavrhRegistru {
    struct NovyPlavec {
        Plavec plavec;
        QString klub;   // the club's abbreviation
        int startu = 0; // entries (or relay places) that will name the swimmer
    };
    // The swimmers to be made, by club abbreviation, surname, first name and year.
    QList<NovyPlavec> novi;
    // Entries whose links change (to new swimmers or to those already in the register).
    int prihlasek = 0;
    // Members linked to swimmers that were in the register already.
    int existujicich = 0;
    // Members left without a swimmer: no surname or first name, no year of four digits
    // within the last 120 years, or relay lists that do not match.
    int vynechanych = 0;

    // What the command will do, in Czech, for the preview; the list of new swimmers apart
    // (radkyNovych).
    QString souhrn() const;
    // "KPS  Novák Jan (2005), muž, 2 starty" per new swimmer.
    QStringList radkyNovych() const;
};

// The preview: what VytvorRegistrZPrihlasek would do now. Writes nothing. Throws ChybaDb.
NavrhRegistru NavrhniRegistrZPrihlasek(TData& data);

// Makes the swimmers and links the entries in one transaction over the register and the
// open meet: stored whole or not at all. Done with the message of what it did; an engine
// failure comes back as a warning.
VysledekOperace VytvorRegistrZPrihlasek(TData& data);
