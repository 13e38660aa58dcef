#pragma once

#include <QLineEdit>

class QAction;

// A read-only text box with a pick button inside its right edge; the button (and a double
// click into the box) asks the owner to choose.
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
