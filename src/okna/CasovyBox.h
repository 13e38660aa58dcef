#pragma once

#include "store/VykladCasu.h"

#include <QLineEdit>

class QLabel;

// An edit box holding a packed time. Entering it shows the typing form (112,23) selected;
// leaving it checks the text (the typed digits or the shown clock form 1:12,23), shows the
// time error message and returns the focus on failure, or shows the display text (1:12,23).
// Its label (vyklad(), placed by the window) shows
// while typing what will be stored ("= 1:19,50") and marks, without refusing it, a time
// implausible against the discipline's base time.
class TCasovyBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TCasovyBox(QWidget* parent = nullptr);

    // Decimal places of the display text; -1 is the free form.
    void nastavDesetinnaMista(int desetinnaMista) { m_mista = desetinnaMista; }
    int desetinnaMista() const { return m_mista; }
    // Shows a packed time in its display text.
    void nastavCas(double cas);
    // The stored value: the text read with CtiCas (0 when unreadable).
    double cas() const;
    // Runs the leaving check without moving the focus (for windows that save on Enter).
    bool zkontroluj();
    // The check every save runs: any other text than the one the box last set or checked is
    // checked now; that display text (1:05,00) is a checked time and passes as it is.
    bool zkontrolujZadani();
    // An empty box passes the checks (a time that may be left out).
    void povolPrazdny(bool ano) { m_prazdny = ano; }
    // Moving to this control (a "Zrušit" that throws the typed times away) skips the leaving
    // check, so that a faulty time never keeps the user from cancelling.
    static void bezKontroly(QWidget* ovladani);

    // The label beside the box, created on first call under the box's parent and named after
    // the box ("eCas" -> "eCasVyklad"); the window puts it into its layout.
    QLabel* vyklad();
    // The points table's base time of the discipline (packed); 0 when there is none.
    void nastavZakladniCas(double zaklad);
    Verohodnost verohodnost() const;

signals:
    void casOveren(bool ok);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void obnovVyklad();

    int m_mista = 2;
    bool m_prazdny = false;
    double m_zaklad = 0;
    QLabel* m_vyklad = nullptr;
    bool m_kontroluji = false;
    QString m_overeny; // the display text last set or checked
};
