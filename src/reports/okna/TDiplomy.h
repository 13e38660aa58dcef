#pragma once

#include "reports/NastaveniDiplomu.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QCheckBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

// "Diplomy": the diplomas' settings for the chosen events: places 1 to N, the paper, the
// background picture and each field's position, size and weight. "Náhled" accepts them.
class TDiplomy : public QDialog {
    Q_OBJECT
public:
    TDiplomy(const NastaveniDiplomu& nastaveni, QWidget* parent = nullptr);
    NastaveniDiplomu nastaveni() const;

public slots:
    void bPozadiClick();
    void bBezPozadiClick();

private:
    QSpinBox* m_seMist = nullptr;
    QComboBox* m_cbVelikost = nullptr;
    QComboBox* m_cbOrientace = nullptr;
    QLineEdit* m_edPozadi = nullptr;
    QDoubleSpinBox* m_seOkraj = nullptr;
    QTableWidget* m_tPole = nullptr;
};
