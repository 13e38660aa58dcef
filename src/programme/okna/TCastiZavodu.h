#pragma once

#include "programme/UlozeniCasti.h"

#include <QDialog>

class QPushButton;
class QSpinBox;
class QTableWidget;
class TData;

// "Části závodu": the open meet's sessions (number, date, warm-up, start, name), the session
// of each event and the break after it, the change-over intervals and the standard swim
// times. OK stores it all at once; nothing is stored on Zrušit.
class TCastiZavodu : public QDialog {
    Q_OBJECT
public:
    // Throws ChybaDb when the meet cannot be read.
    explicit TCastiZavodu(TData& data, QWidget* parent = nullptr);

public slots:
    void bPridatCastClick();
    void bOdebratCastClick();
    void bPridatTratClick();
    void bOKClick();

private:
    void zobraz(const NastaveniCasti& n);
    // The settings as typed; false with the warning shown when a cell cannot be read.
    bool precti(NastaveniCasti& n);
    void zobrazOdhad();

    TData& m_data;
    QTableWidget* sgCasti = nullptr;
    QTableWidget* sgDiscipliny = nullptr;
    QTableWidget* sgStandardniCasy = nullptr;
    QSpinBox* seMeziRozplavbami = nullptr;
    QSpinBox* seMeziDisciplinami = nullptr;
    QPushButton* bPridatCast = nullptr;
    QPushButton* bOdebratCast = nullptr;
    QPushButton* bPridatTrat = nullptr;
    QPushButton* bOK = nullptr;
    QPushButton* bZrusit = nullptr;
};
