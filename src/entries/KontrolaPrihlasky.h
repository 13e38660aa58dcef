#pragma once

#include <QString>

struct Udalost;

// The values of an entry as the editor's boxes hold them.
struct UdajePrihlasky {
    int klubId = 0; // 0 = no club chosen
    QString prijmeni;
    QString jmeno;
    QString rocnik;
    QString udalostText; // text of the event list, "12. 100 VZ Žáci"
    QString cas;         // text of the time box
};

// The box that gets the focus after a refusal.
enum class PolePrihlasky { Zadne, Klub, Prijmeni, Jmeno, Rocnik, Disciplina };

struct ZamitnutiPrihlasky {
    QString zprava; // empty: the entry passes
    PolePrihlasky pole = PolePrihlasky::Zadne;
    bool plati() const { return zprava.isEmpty(); }
};

// The event number at the start of an event list item ("12. ..."), 0 when there is none.
int CisloUdalosti(const QString& text);

// Entries are made only for first rounds: "Standard" and "Kvalifikace".
bool ZadavaSePrihlaska(int typDiscipliny);

// The first character raised to upper case, the rest as typed.
QString VelkePrvniPismeno(const QString& text);

// The entry time to store: the time box read as a packed time; no time, an unreadable
// one or a non-positive one is stored as "no entry time".
double CasPrihlasky(const QString& text);

// The checks of the club, the names and the years against the event (its number already
// read from the list and found in the schedule), in the order the user sees them.
ZamitnutiPrihlasky ZkontrolujUdaje(const UdajePrihlasky& p, const Udalost& udalost);

// Refusal texts shared with the stored checks.
namespace TextyPrihlasky {
inline const QString ChybaDiscipliny = QStringLiteral("Chyba v disciplíně!");
inline const QString ChybaRozpisu = QStringLiteral(
    "Databázová chyba při vyhledávání v rozpisu disciplín! Pokud by se tento problém "
    "opakoval častěji, kontaktujte autory programu.");
inline const QString Duplicita =
    QStringLiteral("Pokoušíte se zadat přihlášku, která už v databázi existuje. Nová "
                   "přihláška nebude uložena.");
} // namespace TextyPrihlasky
