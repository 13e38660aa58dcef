#pragma once

#include "okna/TVyber.h"

class TData;

// "Vyberte kategorii": the categories not removed, in Czech order of names. On OK read
// ID(), text("Nazev"), text("RocnikText"), cislo("Typ"), cislo("Rocnik"),
// text("BodTabulka") of the chosen category.
class TVyberKategorie : public TVyber {
    Q_OBJECT
public:
    explicit TVyberKategorie(TData& data, QWidget* parent = nullptr);

    // The category's one-line text: name, two blanks, RocnikText.
    QString KategLText() const;

private:
    Dotaz* qKategorie = nullptr;
};
