#pragma once

#include <QLineEdit>

class QAction;

// A text box with a pick button inside its right edge; the button (and a double click into
// the box, F4 and Alt+Down) asks the owner to choose. Read-only unless the owner lets it be
// typed into (VyberPsanim).
class TVyberovyBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TVyberovyBox(QWidget* parent = nullptr);
    QAction* tlacitko() const { return m_tlacitko; }

signals:
    void vybrat();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QAction* m_tlacitko = nullptr;
};
