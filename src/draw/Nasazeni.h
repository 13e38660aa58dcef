#pragma once

#include "draw/PametPrihlasek.h"
#include "programme/ZpusobLosovani.h"
#include "store/VysledekOperace.h"

#include <QList>
#include <memory>

class Dotaz;
class TData;

// Seeding of the accepted competitors ("Z") of one event of the open meet into heats and
// lanes: standard, olympic or the club-team draw. Holds its prepared statements for
// repeated use. Engine failures throw ChybaDb.
class Nasazeni {
public:
    // The entries are shared with the selection of the same draw step when given.
    explicit Nasazeni(TData& data, std::shared_ptr<PametPrihlasek> pamet = nullptr);
    ~Nasazeni();

    // Writes heat and lane of the event's "Z" entries in one transaction. Fails, with
    // nothing written, when the meet has no lanes (without a message) or the club order of a
    // club-team draw cannot be found (with its warning).
    VysledekOperace RozlosujDisciplinu(int idDiscipliny, int kategorieId, ZpusobLosovani zpusob);

    // Position 1..pocetKlubu in this event's seeding order of the club that is the
    // poradiKlubu-th (1..pocetKlubu) of the category, or -1 with the failure's warning.
    struct Pozice {
        int pozice = -1;
        VysledekOperace vysledek;
    };
    Pozice PoziceKlubu(int poradiKlubu, int pocetKlubu, int idDiscipliny, int kategorieId);

    static constexpr const char* ZpravaChybaVypoctu =
        "Objevila se chyba při výpočtu pro rozlosování do vybrané disciplíny!";
    static constexpr const char* ZpravaChybaSouboru =
        "Objevila se chyba při práci se souborem pro rozlosování!";

private:
    struct Prijata {
        int id;
        int klubId;
        double cas;
    };
    using Zapis = PametPrihlasek::Slot;

    int pocetDrah() const;
    void nactiPrijate(int idDiscipliny);
    int nejvetsiDruzstvo(int idDiscipliny);
    // Seeding positions of all the category's clubs in this event; empty when they cannot be
    // found, and `vysledek` then holds the warning.
    QList<int> poziceKlubu(int pocetKlubu, int idDiscipliny, int kategorieId,
                           VysledekOperace& vysledek);
    VysledekOperace zapisDruzstva(int idDiscipliny, int kategorieId, QList<Zapis>& zapisy);

    TData& m_data;
    std::shared_ptr<PametPrihlasek> m_pamet;
    QList<Prijata> m_prijate;
    std::unique_ptr<Dotaz> m_qDisciplinyKategorie;
};
