#pragma once

#include "register/okna/TEditorRegistru.h"

class Dotaz;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TData;

// "Disciplíny": the disciplines of the common register with their relays and split plans
// (the editor pattern of TEditor).
class TDisciplinyForm : public TEditorRegistru {
    Q_OBJECT
public:
    explicit TDisciplinyForm(TData& data, QWidget* parent = nullptr);

protected:
    bool UlozZaznam() override;
    void ZobrazZaznam() override;
    QWidget* prvniPolePanelu() const override;

private:
    // The distance box offers the standard distances and, while a discipline of another
    // distance is shown, that distance too, so that saving keeps it.
    void naplnDelky(int jinaDelka);
    void pocetMezicasuZmenen();
    void opustenBox(QLineEdit* box);

    QComboBox* cbDelkaTrate = nullptr;
    QComboBox* cbStyl = nullptr;
    QCheckBox* cbStafeta = nullptr;
    QLabel* lPocetClenu = nullptr;
    QLineEdit* ePocetClenu = nullptr;
    QLineEdit* ePocetMezicasu = nullptr;
    QLabel* lPocetBodovanych = nullptr;
    QLineEdit* ePocetBodovanych = nullptr;
    QLabel* lMezicasy = nullptr;
    QLineEdit* eMezicasy = nullptr;

    Dotaz* qDiscipliny = nullptr;
};
