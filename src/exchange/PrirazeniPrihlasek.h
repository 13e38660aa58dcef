#pragma once

#include "exchange/CilImportu.h"
#include "exchange/PrirazeniKlubu.h"
#include "exchange/PrirazeniSportovcu.h"
#include "programme/CastZavodu.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct LenexSoubor;

// Why an entry of the file is not stored.
enum class DuvodVynechani {
    Zadny,           // matched: stored on confirmation
    Odhlasena,       // the file marks it withdrawn or rejected
    NeznamaUdalost,  // its event is not in the file
    NeznameKolo,     // a round this program does not know
    VyssiKolo,       // entries go to first rounds only
    NeznamyZpusob,   // a stroke other than the five of the register
    ChybiDisciplina, // no event of the schedule swims it
    ChybiKategorie,  // no event of the discipline admits the swimmer's gender and year
    ChybiRocnik,     // the athlete has no (readable) birth date
    NeuplnaStafeta,  // the relay's swimmers do not make a whole team
    Kontrola,        // refused by the entry editor's checks
    Duplicita,       // the same entry is stored already or repeats in the file
    Nejasna,         // several events fit: the user has to choose
    Vynechana,       // several events fit and the user chose none
    Rozlosovana,     // its event is drawn already: stored only as a late entry, on request
    MaVysledky,      // its event has results already: likewise
};

// "duplicitní přihláška": the reason as the summary counts it.
QString NazevDuvodu(DuvodVynechani duvod);

// One entry of the file and where it goes.
struct PolozkaImportu {
    int klub = 0;       // index into NahledImportu::kluby
    int sportovec = -1; // the athlete's index in its club of the file; -1 for a relay
    QList<int> useky;   // a relay's swimmers: their athletes' indexes in the club, leg order
    int stafeta = -1;   // the relay's index in its club of the file
    QString prijmeni;   // as they will be stored (relay members separated by ";")
    QString jmeno;
    QString rocnik;
    int udalostSouboruId = 0; // the file's eventid
    QString udalostSouboru;   // "č. 5: 100 VZ muži"
    double cas = 0;
    int radek = 0;

    int udalostId = 0; // the event of the schedule; 0 when not stored
    // The drawn or swum event the entry fits (stored there late or left out); 0 for none.
    int uzavrenaUdalost = 0;
    DuvodVynechani duvod = DuvodVynechani::Zadny;
    QString vysvetleni; // the reason in a sentence, for the preview
    QString volba;      // the key of the choice that decides it, if several events fit

    bool jeStafeta() const { return stafeta >= 0; }
    bool ulozi() const { return duvod == DuvodVynechani::Zadny; }
    // Stored into an event already drawn or swum, as the entry editor stores a late entry.
    bool pozdni() const { return ulozi() && uzavrenaUdalost > 0; }
};

struct KlubImportu {
    QString nazevSouboru; // as the file names it
    QString kod;          // the file's club code and short name
    QString zkratkaSouboru;
    QString narod;
    KlubPrirazeni prirazeni;
    QString mesto; // the file's contact, for a new club
    QString email;
    QString kontakt;
    QString telefon;
    int sportovcu = 0;
    int stafet = 0;

    // The register has no such club: it is created, or stored under the club the user chose.
    bool chybiVRegistru() const { return !prirazeni.klic.isEmpty(); }
};

// Several events of the schedule fit the same event of the file for the same swimmers:
// the user chooses one (or none) for all entries it concerns.
struct VolbaImportu {
    QString klic;
    QString popis;             // the file's event and who it is for
    QList<int> udalosti;       // the candidates, by programme number
    QStringList textyUdalosti; // their texts
    int pocet = 0;             // entries it decides
    int zvolena = -1;          // -1 not chosen yet, 0 none, else the event
};

// A session of the file as the preview shows it, with its events and their times.
struct CastImportu {
    CastZavodu cast;      // number, date, start, warm-up and name as the file gives them
    QStringList udalosti; // "č. 5: 100 VZ muži – 9:05"
};

struct NahledImportu {
    QList<KlubImportu> kluby;
    QList<PolozkaImportu> polozky;
    // Every athlete of the file with its swimmer of the register, club by club.
    QList<SportovecImportu> sportovci;
    QList<VolbaImportu> volby;
    QStringList varovani;
    // Why a file without a single entry holds none ("Soubor obsahuje výsledky, ne
    // přihlášky."); empty for a file with entries.
    QString bezPrihlasek;
    // A file of athletes without entries or results: its swimmers go to the register alone.
    bool jenPlavci = false;
    // The file's sessions; whether the store takes them over for the meet (and puts each
    // event that takes entries from the file into the session of its event in the file); why
    // it cannot, empty when it can (the meet has no sessions yet, the file's are dated within
    // the meet's days).
    QList<CastImportu> casti;
    bool prevzitCasti = false;
    QString nelzePrevzitCasti;
    QDate prvniDenZavodu;
    // The session of the file's event each stored entry's event goes to.
    QHash<int, int> castUdalosti;

    int pocetUlozenych() const;
    int pocetStafet() const; // relay entries among the stored ones
    int pocetPozdnich() const;
    int pocetVynechanych() const;
    // Swimmers the store creates, and those it updates by the user's choice.
    int pocetNovychPlavcu() const;
    int pocetAktualizovanychPlavcu() const;
    // The athlete's entry in `sportovci`, -1 for none.
    int indexSportovce(int klub, int sportovec) const;
    QList<QPair<DuvodVynechani, int>> vynechanePodleDuvodu() const;
    // The events of the entries left out for the reason, ascending, without repeats (the
    // drawn or swum ones for Rozlosovana and MaVysledky, else those stored into).
    QList<int> udalosti(DuvodVynechani duvod) const;
    // The events that take late entries, ascending, without repeats.
    QList<int> pozdniUdalosti() const;
};

// What the user decided in the preview.
struct VolbyImportu {
    QHash<QString, int> udalosti; // VolbaImportu::klic -> event, 0 for none
    VolbyKlubu kluby;
    // Entries into events drawn or swum already are stored as late entries.
    bool pozdniPrihlasky = false;
    // Athletes (SportovecImportu::klic) whose swimmer of the register takes the file's values.
    QSet<QString> aktualizovatPlavce;
    // The file's sessions become the meet's (when it has none).
    bool prevzitCasti = false;
};

// Matches every entry of the file against the target, by the user's choices.
NahledImportu PriradPrihlasky(const LenexSoubor& soubor, const CilImportu& cil,
                              const VolbyImportu& volby = {});
