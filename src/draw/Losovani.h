#pragma once

#include "programme/ZpusobLosovani.h"
#include "store/VysledekOperace.h"

#include <QList>
#include <QString>
#include <memory>

class Nasazeni;
class PametPrihlasek;
class TData;
class Vyber;

// What the whole-meet draw shows while it runs (the progress dialog, or nothing in tests).
class PrubehLosovani {
public:
    virtual ~PrubehLosovani() = default;
    virtual void zobraz(const QString& popis) = 0;
    virtual void nastavPopis(const QString& popis) = 0;
    // Maximum, position back to 0.
    virtual void NastavRozsah(int maximum) = 0;
    virtual void NastavPozici(int pozice) = 0;
    // Whether the user asked to stop; checked before each event.
    virtual bool Zruseno() const = 0;
    virtual void skryj() = 0;
};

// A draw that nobody watches (a draw run without a window): shows nothing, never cancelled.
class TichyPrubeh : public PrubehLosovani {
public:
    void zobraz(const QString&) override {}
    void nastavPopis(const QString&) override {}
    void NastavRozsah(int) override {}
    void NastavPozici(int) override {}
    bool Zruseno() const override { return false; }
    void skryj() override {}
};

// An event the whole-meet draw left as it was, and why.
struct VynechanaDisciplina {
    int id = 0;
    QString duvod; // "má výsledky"

    bool operator==(const VynechanaDisciplina&) const = default;
};

// "(3. z 12)", or "(1. ze 4)" where Czech says "ze" before the number.
QString TextPrubehu(int pozice, int maximum);

// The draw operations on the open meet: the whole-meet draw of the main menu and the
// per-event draw, filling of vacancies and cancelling of the draw offered by the meet
// control window. Each event's selection and seeding is stored whole or not at all.
// Each operation returns its outcome with the warnings to show, in order; engine failures
// throw ChybaDb.
class Losovani {
public:
    explicit Losovani(TData& data);
    ~Losovani();

    // Selects competitors and seeds every event with entries, then selects the reserves.
    // An event with a result is left whole as it was swum (vynechane() names it).
    // A failed selection ends the draw (failed); a failed seeding of one event adds its
    // warnings and the draw goes on (failed at the end). Stopped by the user: cancelled,
    // with the warnings of the events seeded before.
    VysledekOperace RozlosujZavod(PrubehLosovani& prubeh);
    // The events the last whole-meet draw left, in schedule order.
    const QList<VynechanaDisciplina>& vynechane() const { return m_vynechane; }

    // Draws one event: only seeds it again when it already has competitors or reserves,
    // otherwise selects competitors and reserves and seeds it.
    VysledekOperace RozlosujDisciplinu(int idDiscipliny);
    // Fills places left free by withdrawals from the reserves (or the entered swimmers
    // when the event has no reserve places) and seeds the event again.
    VysledekOperace DoplnDisciplinu(int idDiscipliny);
    // Every entry of the event that is not withdrawn back to "*" without heat and lane.
    void ZrusRozlosovani(int idDiscipliny);

    Vyber& vyber() { return *m_vyber; }
    Nasazeni& nasazeni() { return *m_nasazeni; }

    static constexpr const char* ZpravaZavodnici =
        "Rozlosování závodníků neproběhlo správně! Pokud se bude problém opakovat, kontaktujte "
        "autory programu.";
    static constexpr const char* ZpravaNahradnici =
        "Rozlosování náhradníků neproběhlo správně! Pokud se bude problém opakovat, "
        "kontaktujte autory programu.";
    static constexpr const char* ZpravaRozplavby =
        "Rozlosování do rozplaveb neproběhlo správně! Pokud se bude problém opakovat, "
        "kontaktujte autory programu.";
    static constexpr const char* ZpravaDoplneni =
        "Doplňování závodníků neproběhlo správně! Pokud se bude problém opakovat, kontaktujte "
        "autory programu.";
    static constexpr const char* PopisZavodnici = "Probíhá rozlosování závodníků do disciplín ...";
    static constexpr const char* PopisNahradnici =
        "Probíhá rozlosování náhradníků do disciplín ...";
    static constexpr const char* DuvodMaVysledky = "má výsledky";

private:
    // The seeding's outcome; a failure ends with ZpravaRozplavby.
    VysledekOperace nasad(int idDiscipliny, int kategorieId, ZpusobLosovani zpusob);

    TData& m_data;
    std::shared_ptr<PametPrihlasek> m_pamet;
    std::unique_ptr<Vyber> m_vyber;
    std::unique_ptr<Nasazeni> m_nasazeni;
    QList<VynechanaDisciplina> m_vynechane;
};
