#pragma once

#include <QList>
#include <QString>

class Dotaz;
class QObject;
class TData;

// Withdrawals: an entry accepted ("Z") or reserve ("N") that has not been swum yet becomes
// withdrawn ("O") and loses its heat and lane; the row stays and can be restored ("*").

struct KlubKOdhlaseni {
    int id = 0;
    QString zkratka;
    QString nazev;
    QString text() const; // "ABC - Plavecký klub"
};

// A swimmer is the club with surname, first name and year text; there is no table of them.
struct PlavecKOdhlaseni {
    QString prijmeni;
    QString jmeno;
    QString rocnik;
    QString text() const; // "Novák, Jan, r.1990"
};

struct StartKOdhlaseni {
    int rozpDiscId = 0;
    QString discText;
    QString katText;
    QString text() const; // "7 - 100 VZ Žáci"
};

namespace Odhlasky {

enum class Druh { Kluby, Jednotlivci, Discipliny };

// What can still be withdrawn, in the order the window lists it.
QList<KlubKOdhlaseni> kluby(TData& data);
QList<PlavecKOdhlaseni> jednotlivci(TData& data, int klubId);
QList<StartKOdhlaseni> starty(TData& data, int klubId, const PlavecKOdhlaseni& plavec);

// Each withdraws the entries not yet swum, all of them or none (one transaction), and
// returns the number of entries withdrawn. Throws ChybaDb.
int odhlasKluby(TData& data, const QList<int>& klubIds);
int odhlasJednotlivce(TData& data, int klubId, const QList<PlavecKOdhlaseni>& plavci);
int odhlasStarty(TData& data, int klubId, const PlavecKOdhlaseni& plavec,
                 const QList<int>& rozpDiscIds);

// The confirmation asked before withdrawing `pocet` ticked items of the kind.
QString otazka(Druh druh, int pocet);

// The withdrawn entries of the meet: ID, Prijmeni, Jmeno, Rocnik, RozpDiscID, VyslRozlos,
// KlubID, Zkratka and the calculated FullDiscText ("7. 100 VZ Žáci"), by club and name.
Dotaz* vytvorSeznamOdhlasenych(TData& data, QObject* parent);

// Restores a withdrawn entry as entered, not drawn ("*"). Returns whether it was withdrawn.
bool zrusOdhlasku(TData& data, int prihlaskaId);

} // namespace Odhlasky
