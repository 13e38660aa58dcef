#pragma once

#include "entries/CasyRozpisu.h"
#include "entries/Prihlaska.h"
#include "programme/Udalost.h"
#include "register/Plavec.h"
#include "zavod/OtevrenyZavod.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The whole open meet as the exchange files and the web results publish it: its events in
// programme order with their entries, read once.

struct PrihlaskaVysledku {
    int id = 0;
    int klubId = 0;
    QString prijmeni; // relay members separated by ";"
    QString jmeno;
    QString rocnik;
    double cas = 0; // entry time, packed; 1000000 none
    StavPrihlasky stav = StavPrihlasky::Neurceny;
    int rozplavba = 0; // 0 when not seeded
    int draha = 0;
    double vyslCas = 0; // packed; 0 none, negative DSQ, DNS, DNF (entries/DruhVysledku.h)
    QString mezicasy;   // stored split texts
    int poradi = 0;     // DiscPoradi; 0 unranked
    double wp = 0;
    double body1 = 0;
    double body2 = 0;
    // The register's swimmers of the members in member order (0 for one not linked); empty
    // when none is.
    QList<int> plavci;

    // No valid swim: disqualified, did not start or did not finish.
    bool diskvalifikace() const { return vyslCas < 0; }
    bool maCas() const { return vyslCas > 0; }
    // A competitor of the race: accepted or advanced from it.
    bool zavodnik() const {
        return stav == StavPrihlasky::Zavodnik || stav == StavPrihlasky::Postupujici;
    }
    bool odhlasena() const { return stav == StavPrihlasky::Odhlaseny; }
};

// A place of a race's final ranking and the swim it comes from.
struct MistoZavodu {
    int misto = 0;               // 0 unranked
    int typKola = 0;             // the round the place comes from
    PrihlaskaVysledku prihlaska; // the swimmer's entry in that round
};

// An event with its names (Udalost) and what the files and pages publish of it.
struct UdalostVysledku : Udalost {
    QStringList planMezicasu;           // split distances in metres
    int predchoziId = 0;                // the event whose swimmers advanced into this one; 0 none
    QList<PrihlaskaVysledku> prihlasky; // by heat, lane, ID
    // The event closes a race swum in rounds (its final A, else its last round) and publishes
    // the race's final ranking: in ranking order, only once every round is evaluated.
    bool konciZavod = false;
    bool zavodVyhodnocen = false;
    QList<MistoZavodu> poradiZavodu;

    // Any competitor has a result: the event has been swum (wholly or in part).
    bool plavana() const;
    // Years of birth admitted by the category; the bounds of an open limit are 0 / INT_MAX.
    qint64 rokOd() const;
    qint64 rokDo() const;
    // Years an individual event is ranked by besides the whole (categories of two or three
    // years); empty for relays and other kinds.
    QList<int> rocnikyHodnoceni() const;
};

struct KlubVysledku {
    QString zkratka;
    QString nazev;
    QString kod;   // the federation's club code, empty when not known
    QString narod; // three letters, empty when not known
};

// What the exchange files say of the meet beyond its parameters.
struct PoradatelZavodu {
    QString nazev;                                  // the organiser's name
    QString casomira = QStringLiteral("AUTOMATIC"); // Lenex timing
};

struct VysledkyZavodu {
    OtevrenyZavod zavod;
    QList<UdalostVysledku> udalosti; // left-out events are not here
    QHash<int, KlubVysledku> kluby;  // every club an entry refers to, removed ones too
    QStringList duvody;              // disqualification reasons, line k for -k
    CasyRozpisu casy;                // sessions and estimated start times
    QHash<int, Plavec> plavci;       // the register's swimmers the entries link to
    PoradatelZavodu poradatel;

    int pocetVysledku() const; // entries with a time or a disqualification
};

// Reads the meet's schedule and every entry, the clubs and the linked swimmers of the
// register. The organiser is the caller's to fill (it lives in the meets register). Throws
// ChybaDb.
VysledkyZavodu NactiVysledkyZavodu(const QString& adresarObecne, const OtevrenyZavod& zavod,
                                   const QStringList& duvody);

// The reason of a disqualified result as the results list prints it.
QString DuvodDiskvalifikace(const VysledkyZavodu& z, const PrihlaskaVysledku& p);

// The split texts of an entry as (distance, packed time), those with a time only, below the
// race's distance.
QList<QPair<int, double>> MezicasyPrihlasky(const UdalostVysledku& u, const PrihlaskaVysledku& p);
