#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QTimer;

// Shown while a statement waits for a database that another program has locked, so that the
// program does not look frozen during the wait; it hides itself once the wait is over.
class CekaniNaDatabazi : public QDialog {
    Q_OBJECT
public:
    explicit CekaniNaDatabazi(QWidget* rodic = nullptr);

    // One more moment of the wait: shows the window (painted at once, the user's input left
    // for later) and keeps it until the calls stop.
    void cekani(const QString& soubor, int cekaniMs);

    // The one window of the program, created at the first wait.
    static CekaniNaDatabazi* instance();
    // Shows the window during every wait of the program's connections.
    static void instaluj();

private:
    void hlidej();

    QLabel* m_lText;
    QProgressBar* m_prubeh;
    QTimer* m_hlidac;
    QElapsedTimer m_posledni;
};
