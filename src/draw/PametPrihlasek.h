#pragma once

#include "draw/Davka.h"
#include "entries/Prihlaska.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class Dotaz;
class RepozitarPrihlasek;
class SeznamZavodniku;

// An entry as the draw reads it.
struct PrihlaskaLosovani {
    int id = 0;
    int klubId = 0;
    QString prijmeni;
    QString jmeno;
    QString rocnik;
    double cas = 0;
    StavPrihlasky stav = StavPrihlasky::Neurceny;
};

// The entries of the events a draw step works on, read once per step through the entries
// repository's batch path: the selection counts, ranks and chooses in memory. The step's
// changes of status, heat and lane are collected and stored, again in one batch, when the
// step is confirmed.
class PametPrihlasek {
public:
    explicit PametPrihlasek(const QString& adresarZavodu);
    ~PametPrihlasek();

    // The entries of the event in the order of entry time, then ID (order of entry).
    QList<PrihlaskaLosovani>& udalost(int idDiscipliny);
    // Reads the entries of every event at once (the whole-meet draw).
    void nactiVse();

    // Gives the status to the entries of the event at the positions.
    void nastavStav(int idDiscipliny, const QList<int>& pozice, StavPrihlasky stav);
    // Gives heat and lane to entries: rows of (ID, heat, lane).
    struct Slot {
        int id;
        int rozplavba;
        int draha;
    };
    void nastavSloty(const QList<Slot>& sloty);

    // The swimmers who are competitors (Zavodnik or Postupujici) in any event of the meet.
    SeznamZavodniku zavodnici();
    // Every club with an entry of any status in an event of the category, by KlubID.
    QList<int> klubyKategorie(int kategorieId);

    // One draw step: a transaction, and the entries read afresh from the table when the
    // outermost step begins and forgotten when it ends. Steps within a step share both.
    class Krok {
    public:
        explicit Krok(PametPrihlasek& pamet);
        ~Krok();
        Krok(const Krok&) = delete;
        Krok& operator=(const Krok&) = delete;
        // Stores the changes and the transaction when this is the outermost step.
        void potvrd();

    private:
        PametPrihlasek& m_pamet;
        Davka m_davka;
    };

private:
    void nacti(std::optional<int> udalost);
    void vymaz();
    void zapisZmeny();

    struct Zmena {
        std::optional<StavPrihlasky> stav; // none: unchanged
        int slot = -1; // heat * 1000 + lane (lanes are at most 100); -1: unchanged
    };

    QString m_adresar;
    std::unique_ptr<RepozitarPrihlasek> m_repozitar;
    QHash<int, QList<PrihlaskaLosovani>> m_udalosti;
    QHash<int, int> m_kategorieUdalosti; // after nactiVse: the category of each event
    std::unique_ptr<Dotaz> m_qKluby;
    bool m_vse = false;
    int m_hloubka = 0;
    QHash<int, Zmena> m_zmeny; // by entry ID
};
