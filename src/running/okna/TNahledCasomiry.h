#pragma once

#include "running/Casomira.h"
#include "running/NahledCasomiry.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class ZadavaniVysledku;

// "Načti z Omegy": what the timing's file of the shown heat would store, lane by lane, before
// anything is stored: the lane of the pool and the lane of the file, the swimmer, the time,
// the place, the splits and what to look at. The user says how the timing numbers its lanes
// (from 0 or from 1); the file is read again by it. "Uložit" takes the preview and the
// numbering (the caller stores both), "Zrušit" takes nothing.
class TNahledCasomiry : public QDialog {
    Q_OBJECT
public:
    // `cislovani` is the meet's setting; Nezadano lets the file decide, and says so.
    TNahledCasomiry(const ZadavaniVysledku& jadro, const QString& slozka, CislovaniDrah cislovani,
                    QWidget* parent = nullptr);

    CislovaniDrah cislovani() const;
    const NahledCasomiry& nahled() const { return m_nahled; }

private:
    void nacti();

    const ZadavaniVysledku& m_jadro;
    QString m_slozka;
    bool m_odhad = false; // the meet has not said: the first reading's numbering is a guess
    NahledCasomiry m_nahled;
    QLabel* lSoubor = nullptr;
    QComboBox* cbCislovaniDrah = nullptr;
    QLabel* lCislovani = nullptr;
    QTableWidget* tblNahled = nullptr;
    QLabel* lVarovani = nullptr;
    QPushButton* bUlozit = nullptr;
    QPushButton* bZrusit = nullptr;
};
