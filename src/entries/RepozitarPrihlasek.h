#pragma once

#include "entries/Prihlaska.h"

#include <QList>
#include <QString>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

class Dotaz;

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

    // Stores a new entry with every field of p but its ID; gives the new ID. A Neznamy
    // status is stored as no letter at all.
    [[nodiscard]] int vloz(const Prihlaska& p);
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

private:
    Dotaz& prikaz(const char* sql) const;
    QList<Prihlaska> nacti(Dotaz& q) const;

    QString m_adresar;
    // Statements prepared once per repository, keyed by their text.
    mutable std::map<const char*, std::unique_ptr<Dotaz>> m_prikazy;
};
