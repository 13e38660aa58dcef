#pragma once

#include "entries/Prihlaska.h"
#include "programme/ZpusobLosovani.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class Dotaz;
class PametPrihlasek;
class SeznamZavodniku;
class TData;

// The schedule row of an event with its category, as the draw reads it.
struct ParametryDiscipliny {
    int id = 0;
    int kategorieId = 0;
    ZpusobLosovani zpusob;
    double casLimit = 0;
    // Places for competitors and for reserves (PocetZav1..3, PocetNahr1..3). A category of
    // two or three years may give each year its own: [i] belongs to the year
    // rocnikKategorie + i.
    int mistZavodniku[3] = {0, 0, 0};
    int mistNahradniku[3] = {0, 0, 0};
    int typKategorie = 0;
    int rocnikKategorie = 0;

    int nahradnikuCelkem() const {
        return mistNahradniku[0] + mistNahradniku[1] + mistNahradniku[2];
    }
};

// Selection of competitors (Zavodnik) and reserves (Nahradnik) of one event of the open meet
// by its time limit or its numbers of places. Engine failures throw ChybaDb.
class Vyber {
public:
    // The entries are shared with the seeding of the same draw step when given.
    explicit Vyber(TData& data, std::shared_ptr<PametPrihlasek> pamet = nullptr);
    ~Vyber();

    // The event and its category, or nothing when either is missing.
    std::optional<ParametryDiscipliny> nactiDisciplinu(int idDiscipliny);
    // Reads the whole schedule with its categories once, for a draw of many events during
    // which the schedule does not change; zapomenRozpis() reads each event afresh again.
    void zapamatujRozpis();
    void zapomenRozpis();

    // Selects into the event from the source status into the target status (Zavodnik or
    // Nahradnik), reserves only among the swimmers of the list when one is given. With
    // `odhlaseniBerouMista` a withdrawn entry keeps the place its entry time earns. False,
    // with nothing changed, when the event cannot be read or the target is neither.
    // Runs in one transaction.
    bool VyberDoDiscipliny(int idDiscipliny, StavPrihlasky zdroj, StavPrihlasky cil,
                           const SeznamZavodniku* seznam, bool odhlaseniBerouMista);

    // Entries of the event with the status, of the year of birth (0 for any year). The year
    // is text: a relay's list of years never matches one year.
    int PocetVybranych(int idDiscipliny, StavPrihlasky stav, int rocnik);
    // Gives the target status to the pocet fastest candidates (ties by order of entry).
    void VyberNejlepsi(int idDiscipliny, StavPrihlasky zdroj, StavPrihlasky cil,
                       const SeznamZavodniku* seznam, bool odhlaseniBerouMista, int pocet,
                       int rocnik);
    // Every entry of the event not yet drawn (Neurceny) becomes a competitor.
    void PrijmiVse(int idDiscipliny);
    // Every entry not yet drawn with an entry time within the limit becomes a competitor.
    void PrijmiDoLimitu(int idDiscipliny, double casLimit);

    PametPrihlasek& pamet() { return *m_pamet; }

private:
    bool prednostRocniku() const;
    static ParametryDiscipliny ctiDisciplinu(const Dotaz& q, int radek);

    TData& m_data;
    std::shared_ptr<PametPrihlasek> m_pamet;
    std::unique_ptr<Dotaz> m_qDisciplina;
    std::unique_ptr<Dotaz> m_qKategorie;
    std::optional<QHash<int, ParametryDiscipliny>> m_rozpis;
};
