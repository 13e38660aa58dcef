#pragma once

#include "register/VypocetWP.h"

#include <QList>
#include <QString>
#include <optional>

// The heat check: on leaving a heat whose every lane has a result, the places in the heat are
// compared with the times swum. Without the automatic adjustment a place contradicting the
// times keeps the user in the heat; with it the times are evened out to agree with the places.
//
// Call sequence for the results entry window, wherever it checks a complete heat (leaving
// its tab, "Ulož a další" completing it, "Ulož" completing it):
//  1. While the window's heat-changed flag is clear, the heat may be left; nothing is called.
//  2. v = KontrolaRozplavby(p), p carrying the meet directory, the event, the heat, the meet's
//     decimal places, the "Automatická úprava časů" switch, the event's points-table row (the
//     one read for WP when the event was taken) and stejnePoradiPotvrzeno = false.
//  3. v.stav == Otazka: ask v.zprava as a Yes/No question (Zpravy::otazka). No: the heat may
//     not be left. Yes: v = KontrolaRozplavby(p) again with stejnePoradiPotvrzeno = true
//     (that call never asks again).
//  4. Konflikt: show v.zprava as a warning (Zpravy::varovani); the heat may not be left.
//     Chyba: show v.zprava (Zpravy::zprava); the heat may not be left.
//  5. Lze: the heat may be left. When v.zapsano > 0 adjusted times were stored (the event's
//     evaluation is cleared with them): reopen the lane rows and show v.zprava, the list of
//     the changed times (Zpravy::zprava), so that no typed time changes unseen.
//  6. The heat-changed flag becomes !v.lzeOpustit().
// Nothing is shown here and nothing is written unless the outcome is Lze with the adjustment.

// One lane of the heat. The entry's ID is kept so that an adjusted time goes back to its
// entry: the club-team draw may seat two entries of a heat in one lane.
struct ZaznamDrahy {
    int id = 0;
    int draha = 0;
    int poradi = 0; // place in the heat, 0 = none
    double cas = 0; // packed; 0 = none, negative = disqualified
};

// Operations on the lanes of a heat. Lanes without a time or disqualified are left out by the
// caller: they take no part in the check.
// By place, ascending, equal places keeping their order (places 0 first).
void SeradPodlePoradi(QList<ZaznamDrahy>& zaznamy);
// Two neighbours of the sorted lanes share a place other than 0.
bool StejnePoradi(const QList<ZaznamDrahy>& zaznamy);
// The first neighbouring pair (a at the position given, b after it) of the sorted lanes where
// a has a place and either shares it with b at another time, or is slower than b.
std::optional<qsizetype> NajdiKonflikt(const QList<ZaznamDrahy>& zaznamy);
// Both times become their mean truncated to the decimal places (0 to 3), computed in whole
// thousandths of a second: 59,05 and 59,00 give 59,02; 1:00,25 and 1:00,21 give 1:00,23.
void PrumerCasu(ZaznamDrahy& a, ZaznamDrahy& b, int desetinnaMista);
// Evens out conflicting pairs until none is left.
void UpravCasy(QList<ZaznamDrahy>& zaznamy, int desetinnaMista);

struct ParametryKontroly {
    QString adresarZavodu;
    int rozpDiscId = 0;
    int rozplavba = 0;
    int desetinnaMista = 2;
    bool automUpravaCasu = false;
    std::optional<RadekBodTabulky> bodTabulka; // for the WP of adjusted times
    bool stejnePoradiPotvrzeno = false;        // the user answered Yes to the question
};

// A time the adjustment changed: the lane, the time typed there and the time stored now.
struct ZmenaCasu {
    int draha = 0;
    double zadany = 0;
    double ulozeny = 0;
    bool operator==(const ZmenaCasu&) const = default;
};

struct VysledekKontroly {
    enum class Stav { Lze, Otazka, Konflikt, Chyba };
    Stav stav = Stav::Lze;
    QString zprava;             // Lze: the adjusted times (TextUpravyCasu), empty when none changed
    int drahaA = 0, drahaB = 0; // the lanes of a conflict
    int zapsano = 0;            // entries whose adjusted time was stored
    QList<ZmenaCasu> zmeny;     // those entries' times, in lane order
    bool lzeOpustit() const { return stav == Stav::Lze; }
};

// Checks the competitors of one heat of the event, as stored. With the adjustment, adjusted
// times are written with their WP, and the event's places and place points are cleared, in
// one transaction. The time typed is kept beside an adjusted one (ZadanyCas) until the event
// is evaluated or the lane saved again; a time adjusted back to the typed one drops it.
VysledekKontroly KontrolaRozplavby(const ParametryKontroly& p);

inline constexpr const char* OtazkaStejnePoradi =
    "V rozplavbě je zadáno stejné pořadí pro více drah. Je to správně?";
QString TextKonfliktu(int drahaA, int drahaB);
// The heading and one line a lane, "Dráha 4: 1:06,20 → 1:06,05" (typed → stored); empty for no
// change.
QString TextUpravyCasu(const QList<ZmenaCasu>& zmeny, int desetinnaMista);
inline constexpr const char* NadpisUpravyCasu = "Automatická úprava časů změnila časy v rozplavbě:";
inline constexpr const char* ZpravaChybyKontroly =
    "Při kontrole zadaných údajů v rozplavbě došlo k chybě."
    "Zkontrolujte data a pokud by se chyba opakovala, kontaktujte autory programu.";
