#pragma once

#include <QObject>
#include <QString>

class Dotaz;
class TData;

// The entries of one event of the open meet as the per-event entries view lists them: ID,
// Prijmeni, Jmeno, Rocnik, KlubID, Zkratka, VyslRozlos, VyssiKolo, Cas, Draha, Rozplavba,
// VyslCas. The shown event, the status filter and the order all survive a change of event.
class PrihlaskyDiscipliny : public QObject {
    Q_OBJECT
public:
    explicit PrihlaskyDiscipliny(TData& data, QObject* parent = nullptr);

    Dotaz* dotaz() const { return m_dotaz; }
    int rozpDiscId() const { return m_rozpDiscId; }

    // Shows the event; the list is re-read only when it showed another event.
    void ZobrazDisciplinu(int rozpDiscId);
    // Re-reads the list and returns to the entry it was on (the first row when it is gone).
    void ObnovPrihlasky();

    // Orders by the column of the field (Zkratka, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos,
    // Rozplavba, Draha); false, with nothing changed, for a field that does not sort.
    bool SeradPodle(const QString& pole);
    QString razeni() const { return m_razeni; }

    // The choices of the filter: every entry, then competitors, reserves, withdrawn,
    // advancing and not determined.
    enum Filtr { Vsechny, Zavodnici, Nahradnici, Odhlaseni, Postupujici, Neurceni };
    void NastavFiltr(int filtr);
    int filtr() const { return m_filtr; }

    // Whether the current entry can be withdrawn (a competitor or reserve without a result)
    // or removed (it has no result).
    bool lzeOdhlasit() const;
    bool lzeOdstranit() const;

    // "Náhr.", "Záv.", "Odhl.", "Post.", "Neurč.", or "---" for an unknown code.
    static QString TextStatusu(const QString& vyslRozlos);
    // The ORDER BY clause of a sorting field, or an empty text.
    static QString KlauzuleRazeni(const QString& pole);

    // Withdraws the entry when it is still a competitor or reserve without a result:
    // status "O", heat and lane 0. Returns whether it was withdrawn. Throws ChybaDb.
    static bool Odhlas(TData& data, int prihlaskaId);
    // Deletes the entry when it has no result. Returns whether it was deleted.
    static bool Odstran(TData& data, int prihlaskaId);

    static constexpr const char* OtazkaOdhlasit =
        "Opravdu chcete odstranit vybraného závodníka/závodnici z disciplíny?";
    static constexpr const char* NadpisOtazky = "Potvrzení";
    static constexpr const char* ZpravaNelzeOdhlasit =
        "Vybranou přihlášku už nelze odhlásit: má zadaný výsledek nebo už není závodníkem ani "
        "náhradníkem.";
    static constexpr const char* OtazkaOdstranit =
        "Opravdu chcete vybranou přihlášku z disciplíny odstranit? Přihláška bude nenávratně "
        "smazána!";
    static constexpr const char* ZpravaNelzeOdstranit =
        "Vybranou přihlášku už nelze odstranit, má zadaný výsledek.";

private:
    void nastavSql();

    Dotaz* m_dotaz = nullptr;
    int m_rozpDiscId = 0;
    QString m_razeni;
    int m_filtr = Vsechny;
};
