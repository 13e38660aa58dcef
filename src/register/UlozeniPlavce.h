#pragma once

#include "register/Plavec.h"
#include "store/VysledekOperace.h"

#include <QString>

// Storing a swimmer from the swimmers' editor and marking one inactive, each in one
// transaction of the register.
struct UlozeniPlavce {
    VysledekOperace vysledek;
    PolePlavce pole = PolePlavce::Zadne; // where the focus goes on a refusal
    int id = 0;                          // the swimmer stored
    bool ulozeno() const { return vysledek.hotovo(); }
};

// The swimmer as UpravenyPlavec leaves it, checked (ZkontrolujPlavce, today by the clock),
// its registration number belonging to no other swimmer, then inserted (Editace::Pridavani)
// or stored over p.id (Editace::Opravovani). A refusal or an engine failure stores nothing
// and comes back as a warning; any other mode stores nothing and says nothing.
UlozeniPlavce UlozPlavce(const QString& adresarObecne, int rezim, const Plavec& p);

// Marks the swimmer inactive (or active again); a failure comes back as a warning.
VysledekOperace NastavNeaktivniPlavce(const QString& adresarObecne, int id, bool neaktivni);

// "Registrační číslo 123456 už má v registru plavec Novák Jan (2005)."
QString TextObsazenehoRegCisla(const Plavec& drzitel);
