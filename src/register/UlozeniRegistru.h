#pragma once

#include "store/VysledekOperace.h"

#include <QString>

// Storing a category, a discipline or a club of the common register with the rules of its
// editor: the checks in the order the user meets them, then the insert (adding) or the
// update (editing) by the editor's mode (Editace::Rezim). A refusal or an engine failure
// stores nothing and comes back with its message and the box to focus; the window shows it
// and reopens its list. Any other mode stores nothing and says nothing (cancelled).
namespace Registr {

// The box that gets the focus after a refusal.
enum class Pole { Zadne, Nazev, Rocnik, Mezicasy, PocetClenu, Zkratka };

struct Ulozeni {
    VysledekOperace vysledek;
    Pole pole = Pole::Zadne;
    bool ulozeno() const { return vysledek.hotovo(); }
};

struct UdajeKategorie {
    int id = 0;     // the row updated while editing
    QString nazev;  // stored as typed, blanks included
    int typ = 0;    // kind of age limit, Rocniky 0..5
    int rocnik = 0; // checked against the current year unless the kind is 0
    QString bodTabulka = QStringLiteral("M"); // "M", "Z" or "V"
};

// The year must lie within Y-100..Y-2 (Y the clock's year) for every kind but 0, then the
// name must not be blank; both refusals are warnings. RocnikText comes from the kind and the
// year.
Ulozeni UlozKategorii(const QString& adresarObecne, int rezim, const UdajeKategorie& k);

struct UdajeDiscipliny {
    int id = 0;     // the row updated while editing
    int delka = 50; // the whole distance, also of a relay
    int stylId = 1;
    bool stafeta = false;
    int pocetClenu = 4; // a count below 2 counts as 4; ignored for an individual race
    int pocetMezicasu = 0;
    int pocetBodovanych = 0;
    QString mezicasy; // stored as typed
};

// The split list must be valid and hold as many distances as splits (focus on the list),
// then a relay must give every leg a whole multiple of 25 m (focus on the swimmer count);
// both refusals are warnings. DelkaText comes from the distance and the swimmers.
Ulozeni UlozDisciplinu(const QString& adresarObecne, int rezim, const UdajeDiscipliny& d);

struct UdajeKlubu {
    int id = 0; // 0 for a new club; the row updated while editing
    QString zkratka;
    QString nazev;
    QString ulice;
    int cislo = 0;
    QString mesto;
    int psc = 0;
    QString kontaktOsoba;
    QString telefon1;
    QString telefon2;
    QString fax;
    QString email;
    QString www;
    QString poznamka;
    QString kod;       // the federation's club code, for exchange files
    QString narodnost; // three letters, or empty when not known
};

// The abbreviation, trimmed, must not be empty and must not belong to another club in use
// (letter case ignored, Czech letters too); both refusals are warnings, an engine failure
// of that check is the standard error. Texts are stored as typed; the nation must be three
// letters or nothing (stored in capitals).
Ulozeni UlozKlub(const QString& adresarObecne, int rezim, const UdajeKlubu& k);

} // namespace Registr
