#pragma once

#include <QList>
#include <QString>
#include <optional>

// Where an entry stands in its event. The table keeps it as one letter (Prihlasky.VyslRozlos);
// StavZKodu and KodStavu are the only translation between the two.
enum class StavPrihlasky {
    Neurceny,    // '*': entered, not yet drawn
    Zavodnik,    // 'Z': swims in a heat
    Nahradnik,   // 'N': a reserve
    Odhlaseny,   // 'O': withdrawn
    Postupujici, // 'P': went on to the next round
    // Any other letter, an empty or a missing one. Shown as "---"; it has no letter of its
    // own, so the repository leaves the stored letter as it is when it saves such an entry.
    Neznamy,
};

// The status of a stored letter; anything but the five letters is Neznamy.
StavPrihlasky StavZKodu(const QString& kod);
// The letter stored for a status; an empty text for Neznamy.
QString KodStavu(StavPrihlasky stav);

// One relay member (or the one swimmer of an individual entry).
struct ClenPrihlasky {
    QString prijmeni;
    QString jmeno;
    QString rocnik;
    int plavecId = 0; // the register's swimmer (Plavci.ID); 0 when the member is not linked
    bool operator==(const ClenPrihlasky&) const = default;
};

// One entry of the open meet (a row of Prihlasky): a swimmer or a relay team in one event.
// Names and years are kept as stored; a relay stores its members' surnames, first names and
// years as three semicolon lists of equal length.
struct Prihlaska {
    int id = 0;
    int rozpDiscId = 0; // the event
    int klubId = 0;
    QString prijmeni;
    QString jmeno;
    QString rocnik;
    double cas = 0; // entry time, packed (BezCasu when none was given)
    StavPrihlasky stav = StavPrihlasky::Neurceny;
    // The event of the next round the entry goes to; its own event before any advance.
    int vyssiKolo = 0;
    int rozplavba = 0;
    int draha = 0;
    double vyslCas = 0; // result, packed; disqualified, DNS, DNF: see entries/DruhVysledku.h
    QString mezicasy;   // split times as a semicolon list
    int rozplPoradi = 0;
    int discPoradi = 0;
    double wp = 0;
    double body1 = 0;
    double body2 = 0;
    // The time typed for the lane before the heat check adjusted it; none when the stored
    // result is the typed one.
    std::optional<double> zadanyCas;
    // The register's swimmers (Plavci.ID) in member order, 0 for a member not linked; empty
    // when no member is (a list of zeros is stored, and read back, as none).
    QList<int> plavci;

    // The members named by the lists: one for a swimmer, each member of a relay in order,
    // each with its swimmer of `plavci` (0 beyond its end). Empty when the lists are faulty
    // or of different lengths.
    QList<ClenPrihlasky> clenove() const;

    bool operator==(const Prihlaska&) const = default;
};
