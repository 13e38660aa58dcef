#pragma once

#include <QList>
#include <memory>
#include <optional>

class Dotaz;
class TData;

// Seeding of the accepted competitors ("Z") of one event of the open meet into heats and
// lanes: standard, olympic or the club-team draw. Holds its prepared statements for
// repeated use. Engine failures throw ChybaDb.
class Nasazeni {
public:
    explicit Nasazeni(TData& data);
    ~Nasazeni();

    // Writes heat and lane of the event's "Z" entries in one transaction. False when the
    // club order of a club-team draw cannot be found (its own message has been shown);
    // nothing is written then.
    bool RozlosujDisciplinu(int idDiscipliny, int kategorieId, int rozlosovani);

    // Position 1..e in this event's seeding order of the a-th club (1..e) of the category,
    // or -1 after a message.
    int PoziceKlubu(int a, int e, int idDiscipliny, int kategorieId);

    static constexpr const char* ZpravaChybaVypoctu =
        "Objevila se chyba při výpočtu pro rozlosování do vybrané disciplíny!";
    static constexpr const char* ZpravaChybaSouboru =
        "Objevila se chyba při práci se souborem pro rozlosování!";

private:
    struct Prihlaska {
        int id;
        int klubId;
        double cas;
    };
    struct Zapis {
        int id;
        int rozplavba;
        int draha;
    };

    int pocetDrah() const;
    void nactiPrijate(int idDiscipliny);
    // Seeding positions of all e clubs in this event, or nothing after a message.
    std::optional<QList<int>> poziceKlubu(int e, int idDiscipliny, int kategorieId);
    bool zapisDruzstva(int idDiscipliny, int kategorieId, QList<Zapis>& zapisy);
    void zapis(const QList<Zapis>& zapisy);

    TData& m_data;
    QList<Prihlaska> m_prijate;
    std::unique_ptr<Dotaz> m_qPrijate;
    std::unique_ptr<Dotaz> m_qKluby;
    std::unique_ptr<Dotaz> m_qNejvetsiDruzstvo;
    std::unique_ptr<Dotaz> m_qDisciplinyKategorie;
    std::unique_ptr<Dotaz> m_qZapis;
};
