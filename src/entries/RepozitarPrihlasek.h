#pragma once

#include "entries/Prihlaska.h"

#include <QList>
#include <QString>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

class Dotaz;
class Prikaz;
class QObject;

// What the entry editor and an import give for an entry: who, the entry time and the event.
struct ZadaniPrihlasky {
    int klubId = 0;
    QString prijmeni;
    QString jmeno;
    QString rocnik;
    double cas = 0; // packed (BezCasu when none was given)
    int rozpDiscId = 0;
};

// What saving a lane's result stores in its entry.
struct VysledekPrihlasky {
    double vyslCas = 0; // packed; minus the reason's number for a disqualification
    int rozplPoradi = 0;
    double wp = 0;
    QString mezicasy;
};

// The one owner of the entries table (Prihlasky) of a meet: reads and writes Prihlaska
// records on the meet directory's connection. It opens no transaction of its own: a write
// belongs to the caller's Transakce, so that an operation of several writes is stored whole
// or not at all. Every value is bound as a parameter. Throws ChybaDb.
class RepozitarPrihlasek {
public:
    explicit RepozitarPrihlasek(const QString& adresarZavodu);
    ~RepozitarPrihlasek();
    RepozitarPrihlasek(const RepozitarPrihlasek&) = delete;
    RepozitarPrihlasek& operator=(const RepozitarPrihlasek&) = delete;

    // The entry with the ID, or none.
    [[nodiscard]] std::optional<Prihlaska> podleId(int id) const;
    // The entries of an event, in order of entry (ID).
    [[nodiscard]] QList<Prihlaska> vUdalosti(int rozpDiscId) const;
    // The entries of an event with the status, in order of entry.
    [[nodiscard]] QList<Prihlaska> vUdalosti(int rozpDiscId, StavPrihlasky stav) const;
    // The competitors (status Zavodnik) of an event by heat and lane.
    [[nodiscard]] QList<Prihlaska> zavodniciPodleDrah(int rozpDiscId) const;
    // Every entry of a club, by event and then in order of entry.
    [[nodiscard]] QList<Prihlaska> klubu(int klubId) const;

    // Whether the swimmer (club, surname, first name and year as stored) has an entry in the
    // event.
    [[nodiscard]] bool maPlavce(int rozpDiscId, int klubId, const QString& prijmeni,
                                const QString& jmeno, const QString& rocnik) const;
    // How many entries refer to the event, as their own or as their next round; how many
    // entries the meet has.
    [[nodiscard]] int pocetOdkazu(int rozpDiscId) const;
    [[nodiscard]] int pocet() const;

    // Stores a new entry with every field of p but its ID; gives the new ID. A Neznamy
    // status is stored as no letter at all.
    [[nodiscard]] int vloz(const Prihlaska& p);
    // Stores a new entry as the entry editor and an import enter it: status Neurceny, its
    // own event as the next round, no heat, lane, result, splits, places or points.
    void vlozZadani(const ZadaniPrihlasky& z);
    // Stores what the entry editor edits. An entry moved to another event starts there
    // afresh: status Neurceny, its next round the new event, and no heat, lane, result,
    // splits, places or points (they belonged to the old event); in its own event it keeps
    // them. Whether the entry was there.
    [[nodiscard]] bool opravZadani(int id, const ZadaniPrihlasky& z);
    // Stores every field of the entry p.id; a Neznamy status keeps the stored letter.
    // Whether the entry was there.
    [[nodiscard]] bool uloz(const Prihlaska& p);
    // Sets the status (Neznamy is refused: nothing is written). Whether it was written.
    [[nodiscard]] bool nastavStav(int id, StavPrihlasky stav);
    // Puts the entry into a heat and lane (0 and 0: none). Whether the entry was there.
    [[nodiscard]] bool nastavRozplavbu(int id, int rozplavba, int draha);
    // Withdraws the entry (status Odhlaseny, out of its heat and lane) when it is a
    // competitor or a reserve without a result: a start with a result keeps its place in the
    // heat and in the results. Whether it was withdrawn.
    [[nodiscard]] bool odhlas(int id);
    // Withdraws, by the same rule, every entry of the club; gives how many.
    int odhlasKlub(int klubId);
    // Withdraws, by the same rule, every entry of the club's swimmer (surname, first name and
    // year as stored), or only that of the one event; gives how many.
    int odhlasPlavce(int klubId, const QString& prijmeni, const QString& jmeno,
                     const QString& rocnik, std::optional<int> rozpDiscId = std::nullopt);
    // Takes a withdrawn entry back (status Neurceny). Whether it was withdrawn.
    [[nodiscard]] bool zrusOdhlasku(int id);
    // Deletes the entry when it has no result. Whether it was deleted.
    [[nodiscard]] bool odstran(int id);
    // The entry editor's delete, which takes the entry whatever it holds, as a statement of
    // the parameter :ID for the window kit's delete command (TSeznam::nastavOdstraneni),
    // owned by vlastnik.
    [[nodiscard]] static Dotaz* prikazOdstraneni(const QString& adresarZavodu, QObject* vlastnik);
    // Undoes the draw of an event: every entry but the withdrawn ones goes back to
    // Neurceny, out of its heat and lane. Gives how many entries it went through.
    int zrusRozlosovani(int rozpDiscId);
    // Saves a lane's result when the entry is still a competitor of the event; its place and
    // points of the event go (they no longer stand), and so does a typed time kept from an
    // adjustment. Whether it was saved.
    [[nodiscard]] bool ulozVysledek(int id, int rozpDiscId, const VysledekPrihlasky& v);
    // A result time the heat check adjusted: the time, its WP points and the time typed
    // (none when the new time is the typed one); the place in the event goes. Whether the
    // entry was there.
    bool ulozUpravenyCas(int id, double vyslCas, double wp, std::optional<double> zadanyCas);
    // Place in the event and its points (Body1). Whether the entry was there.
    bool ulozUmisteni(int id, int discPoradi, double body1);
    // Points of the place within a year of birth (Body2). Whether the entry was there.
    bool ulozBodyRocniku(int id, double body2);
    // Takes away every place and place points of the event's entries; gives how many
    // entries it went through.
    int zrusVyhodnoceni(int rozpDiscId);
    // Forgets the typed times kept from adjustments in the event (the evaluation accepts
    // the stored ones); gives how many there were.
    int zapomenZadaneCasy(int rozpDiscId);
    // The place points of a race swum in rounds (Body1 and Body2), which its final ranking
    // gives. Whether the entry was there.
    bool ulozBody(int id, double body1, double body2);
    // Takes away the place points of the event's entries and keeps their places; gives how
    // many entries it went through.
    int zrusBody(int rozpDiscId);

    // Advancing into the next round. The entry of the evaluated event goes on into the event
    // cil (VyssiKolo). Whether the entry was there.
    bool oznacPostup(int id, int cil);
    // Undoes what an advancement from the event into cil created: the copies in cil of its
    // swimmers who went on, and every reserve or undrawn entry in cil of a swimmer of the
    // event (a cancelled draw turns reserves back to Neurceny); the entries of the event
    // point at their own event again. Gives how many entries went.
    int zrusPostup(int rozpDiscId, int cil);

    // The entries follow their schedule's numbers (see Rozpis). The event left the
    // schedule: every number above it, of an entry's event or next round, goes one down.
    void posunZaOdstranenouUdalost(int rozpDiscId);
    // Two events swapped their numbers, and so do the entries' events and next rounds.
    void prohodUdalosti(int a, int b);

    // For statements of other subsystems that read the table (counts, lists, reports): the
    // condition that the stored status is one of stavy, on the column as the statement names
    // it. The letters come from the status conversion, so that no statement spells them.
    //   podminkaStavu({StavPrihlasky::Zavodnik})     gives  "VyslRozlos = 'Z'"
    //   podminkaStavu({StavPrihlasky::Zavodnik, StavPrihlasky::Postupujici}, "P.VyslRozlos")
    //                                                 gives  "P.VyslRozlos IN ('Z', 'P')"
    // A row without a letter (NULL) meets no condition, as with the comparisons written out.
    [[nodiscard]] static QString
    podminkaStavu(std::initializer_list<StavPrihlasky> stavy,
                  const QString& sloupec = QStringLiteral("VyslRozlos"));
    // The condition that the status is none of stavy: "VyslRozlos <> 'O'",
    // "VyslRozlos NOT IN ('N', '*')".
    [[nodiscard]] static QString
    podminkaJinehoStavu(std::initializer_list<StavPrihlasky> stavy,
                        const QString& sloupec = QStringLiteral("VyslRozlos"));
    // The rule of odhlas as a condition, for the lists of what may still be withdrawn: a
    // competitor or a reserve without a result. With an alias, its columns: "P.VyslCas = 0
    // AND P.VyslRozlos IN ('Z', 'N')".
    [[nodiscard]] static QString podminkaKOdhlaseni(const QString& alias = {});

    // The draw's batch path (PametPrihlasek): thousands of rows read and written through
    // plain prepared statements (Prikaz), without the row sets the reads above keep. Both
    // live within the caller's function and, for a write, its Davka.
    //
    // The fields the draw chooses by, row by row in no order the draw may rely on:
    //   CteniLosovani c = repozitar.cteniLosovani(4);
    //   while (c.dalsi()) pouzij(c.id(), c.stav(), ...);
    class CteniLosovani {
    public:
        CteniLosovani(CteniLosovani&&) noexcept;
        ~CteniLosovani();
        // The next row: false past the last one.
        bool dalsi();
        int id() const;
        int rozpDiscId() const;
        int klubId() const;
        QString prijmeni() const;
        QString jmeno() const;
        QString rocnik() const;
        double cas() const;
        StavPrihlasky stav() const;

    private:
        friend class RepozitarPrihlasek;
        explicit CteniLosovani(std::unique_ptr<Prikaz> prikaz);
        std::unique_ptr<Prikaz> m_prikaz;
    };
    // The entries of the event, or of every event of the meet.
    [[nodiscard]] CteniLosovani cteniLosovani(std::optional<int> rozpDiscId = std::nullopt) const;

    // The draw's changes, one prepared statement for them all, one step per entry: a status,
    // a heat and lane, or both; what is not given (and a Neznamy status) keeps its stored
    // value.
    class ZapisLosovani {
    public:
        ZapisLosovani(ZapisLosovani&&) noexcept;
        ~ZapisLosovani();
        void zapis(int id, std::optional<StavPrihlasky> stav, std::optional<int> rozplavba,
                   std::optional<int> draha);

    private:
        friend class RepozitarPrihlasek;
        explicit ZapisLosovani(std::unique_ptr<Prikaz> prikaz);
        std::unique_ptr<Prikaz> m_prikaz;
    };
    [[nodiscard]] ZapisLosovani zapisLosovani();

    // The entries that name any of the register's swimmers (alone or as a relay member), by
    // event and then in order of entry.
    [[nodiscard]] QList<Prihlaska> sPlavci(const QList<int>& plavci) const;
    // Links the entry's members to the register's swimmers (Prihlaska::plavci); names and
    // years stay as they are. Whether the entry was there.
    bool nastavPlavce(int id, const QList<int>& plavci);
    // Whether the meet's entries can name swimmers: a meet of an older version that was not
    // opened since has no such column, and so no entry of it names one.
    [[nodiscard]] static bool znaPlavce(const QString& adresarZavodu);

private:
    Dotaz& prikaz(const char* sql) const;
    QList<Prihlaska> nacti(Dotaz& q) const;

    QString m_adresar;
    // Statements prepared once per repository, keyed by their text.
    mutable std::map<const char*, std::unique_ptr<Dotaz>> m_prikazy;
};
