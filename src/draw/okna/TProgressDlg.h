#pragma once

#include "draw/Losovani.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress of the whole-meet draw: a text, "(3. z 12)", a bar and "&Zrušit", which only
// raises the cancelled flag; the draw checks it before each event.
class TProgressDlg : public QDialog, public PrubehLosovani {
    Q_OBJECT
public:
    explicit TProgressDlg(QWidget* parent = nullptr);

    void zobraz(const QString& popis) override;
    void nastavPopis(const QString& popis) override;
    void NastavRozsah(int maximum) override;
    void NastavPozici(int pozice) override;
    bool Zruseno() const override { return m_zruseno; }
    void skryj() override { hide(); }

protected:
    // Escape or closing the window asks to stop, as the button does; the dialog stays until
    // the draw is over, so that nothing else can start meanwhile.
    void reject() override { m_zruseno = true; }
    void closeEvent(QCloseEvent* e) override;

private:
    void ukaz();

    QLabel* m_lPopis;
    QLabel* m_lStatistika;
    QProgressBar* m_progBar;
    QPushButton* m_bZrusit;
    bool m_zruseno = false;
};
