#pragma once

#include <QLineEdit>

// An edit box holding a packed time. Entering it shows the typing form (112,23) selected;
// leaving it checks the text, shows "Chyba v zadání času!" and returns the focus on failure,
// or shows the display text (1:12,23).
class TCasovyBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TCasovyBox(QWidget* parent = nullptr);

    // Decimal places of the display text; -1 is the free form.
    void nastavDesetinnaMista(int n) { m_mista = n; }
    int desetinnaMista() const { return m_mista; }
    // Shows a packed time in its display text.
    void nastavCas(double v);
    // The stored value: the text read with CtiCas (0 when unreadable).
    double cas() const;
    // Runs the leaving check without moving the focus (for windows that save on Enter).
    bool zkontroluj();
    // The check every save runs: any other text than the one the box last set or checked is
    // checked now; that display text (1:05,00) is a checked time and passes as it is.
    bool zkontrolujZadani();

signals:
    void casOveren(bool ok);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int m_mista = 2;
    bool m_kontroluji = false;
    QString m_overeny; // the display text last set or checked
};
