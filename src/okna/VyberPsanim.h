#pragma once

#include "store/Doplneni.h"

#include <QObject>
#include <functional>

class QLineEdit;

// Completes the typed part of a box's text from the choices and selects the completed rest,
// so that typing goes on completing; a letter that completes to nothing is not taken.
// Returns the choice's index, or -1 (the box untouched) when not even the first letter
// completes.
int DoplnPsani(QLineEdit* box, const QList<Volba>& volby);

// Picking by typing in a pick box: the box accepts typed text and completes it from the
// choices (read again each time the box is entered), choosing as it goes; leaving the box
// shows the chosen item's text whole, or the text it had before when nothing was chosen.
// The owner keeps setting the box's text and opening its pick dialog.
class VyberPsanim : public QObject {
    Q_OBJECT
public:
    VyberPsanim(QLineEdit* box, std::function<QList<Volba>()> nactiVolby);
    // Typing on or off (browsing a record); off, the box is read-only.
    void povol(bool zapnout);

signals:
    void zvoleno(int id);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zacni();
    void psani();
    void dokonci();

    QLineEdit* m_box;
    std::function<QList<Volba>()> m_nactiVolby;
    QList<Volba> m_volby;
    QString m_puvodni;      // the text when the box was entered
    int m_zvolena = -1;     // the choice typed, -1 none yet
    bool m_napsano = false; // typed into since entered
    bool m_aktivni = false; // entered (or typed into) and not left yet
};
