#pragma once

#include "programme/UdalostRozpisu.h"

#include <QString>
#include <memory>

class Dotaz;

// What refers to the events of a meet's schedule by their numbers: the meet's entries, which
// belong to a subsystem above this one (entries/PrihlaskyRozpisu.h gives them). Rozpis asks
// it before it removes events and moves it along with every renumbering, in the same
// transaction.
class OdkazyNaUdalosti {
public:
    virtual ~OdkazyNaUdalosti() = default;
    // How many refer to the event (as their own or as their next round); to any event.
    [[nodiscard]] virtual int pocet(int id) const = 0;
    [[nodiscard]] virtual int pocet() const = 0;
    // The event left the schedule and the numbers above it went one down.
    virtual void udalostOdstranena(int id) = 0;
    // Two events swapped their numbers.
    virtual void udalostiProhozeny(int a, int b) = 0;
};

// One schedule table: the open meet's RozpisDisciplin or a template table in DiscList.
// Events are numbered 1..n in programme order. In a meet's schedule the entries refer to
// events by number, so every renumbering moves the entries' numbers with their events in
// the same transaction, and what would leave entries without their event is refused.
//
// Engine failures throw ChybaDb; refusals return false with a Czech reason for the user.
class Rozpis {
public:
    // An empty table name means "RozpisDisciplin". The name must be a plain identifier. A
    // meet's schedule (sledujePrihlasky) needs what refers to its events, odkazy: without
    // it the constructor throws ChybaDb rather than let entries lose their events.
    Rozpis(const QString& adresar, const QString& tabulka = {},
           std::unique_ptr<OdkazyNaUdalosti> odkazy = nullptr);

    QString adresar() const { return m_adresar; }
    QString tabulka() const { return m_tabulka; }
    // A meet's schedule: the directory holds the entries that refer to this table.
    bool sledujePrihlasky() const { return m_sledujePrihlasky; }

    // The list: every field of the table and, through the register attached as "Obecne",
    // DiscText, DiscLText, KategText, KategLText, KatRocnik and KatTyp (removed rows too).
    QString sqlSeznamu() const { return SqlSeznamu(m_tabulka); }
    // The same of a table by name, for a read that changes nothing (it needs no Rozpis).
    static QString SqlSeznamu(const QString& tabulka);

    int pocetUdalosti() const;
    // Appends the event as number n + 1 (not skipped); returns its number.
    int pridej(const UdalostRozpisu& u);
    // Stores every value but the number and the skip flag; returns the affected rows.
    int oprav(int id, const UdalostRozpisu& u);
    // The same statements prepared, for an editor that runs them itself; the insert's
    // number is returned.
    int pripravPridani(Dotaz& q, const UdalostRozpisu& u) const;
    void pripravOpravu(Dotaz& q, int id, const UdalostRozpisu& u) const;
    // Removes an event and closes the gap. Refused while entries refer to it.
    bool odstran(int id, QString* duvod = nullptr);
    // Swaps the numbers of two events (and of their entries).
    void prohod(int idA, int idB);
    // Turns skipping of the event on or off; returns the new state.
    bool prepniVynechani(int id);
    // Replaces every event by the events of a template table. Refused in a meet that has
    // entries.
    bool nahradZeVzoru(const QString& adresarVzoru, const QString& tabulkaVzoru,
                       QString* duvod = nullptr);

    // Entries that refer to the event (its own or as the next round); 0 in a template.
    int pocetPrihlasek(int id) const;
    // Every entry of the meet; 0 in a template.
    int pocetPrihlasek() const;

private:
    QString m_adresar;
    QString m_tabulka;
    bool m_sledujePrihlasky = false;
    std::unique_ptr<OdkazyNaUdalosti> m_odkazy; // set exactly when m_sledujePrihlasky
};

// Whether a text may name a table in a statement (letters, digits, underscore).
bool PlatnyNazevTabulky(const QString& nazev);
