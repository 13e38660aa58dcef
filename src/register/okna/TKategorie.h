#pragma once

#include "register/okna/TEditorRegistru.h"

class Dotaz;
class QLabel;
class QLineEdit;
class TData;
class TRadioSkupina;

// "Kategorie": the age categories of the common register (the editor pattern of TEditor).
class TKategorie : public TEditorRegistru {
    Q_OBJECT
public:
    explicit TKategorie(TData& data, QWidget* parent = nullptr);

protected:
    bool UlozZaznam() override;
    void ZobrazZaznam() override;
    QWidget* prvniPolePanelu() const override;

private:
    // The year box is shown for every kind but "Bez omezení"; the label follows the year.
    void ZobrazRocnik();
    // A two-digit year is completed when the year box is left.
    void DoplnRok();
    int rocnik() const;

    QLineEdit* eNazev = nullptr;
    TRadioSkupina* rgVekovaKategorie = nullptr;
    QLineEdit* eRocnik = nullptr;
    QLabel* lRocnik = nullptr;
    TRadioSkupina* rgBodovaTabulka = nullptr;

    Dotaz* qKategorie = nullptr;
};
