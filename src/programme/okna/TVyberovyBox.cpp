/*
 * A read-only line edit that turns a trailing dot icon, a double click, F4 and Alt+Down into one
 * vybrat signal, leaving the choosing itself to whoever listens to that signal.
 */
#include "programme/okna/TVyberovyBox.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// Paints three small dots along the lower part of a transparent 16x16 pixmap, so only the dots
// cover the box.
QIcon ikonaVyberu() {
    QPixmap obr(16, 16);
    obr.fill(Qt::transparent);
    QPainter p(&obr);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    for (int x : {3, 7, 11})
        p.drawEllipse(QRectF(x, 11, 2.5, 2.5));
    return QIcon(obr);
}

} // namespace

TVyberovyBox::TVyberovyBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    // The trailing action sits inside the right edge of the text, and its triggered signal is
    // passed on as vybrat.
    m_tlacitko = addAction(ikonaVyberu(), QLineEdit::TrailingPosition);
    m_tlacitko->setToolTip(QStringLiteral("Vybrat"));
    connect(m_tlacitko, &QAction::triggered, this, &TVyberovyBox::vybrat);
}

void TVyberovyBox::mouseDoubleClickEvent(QMouseEvent* e) {
    // The base handler runs first, so the usual double-click selection still happens before the
    // signal.
    QLineEdit::mouseDoubleClickEvent(e);
    emit vybrat();
}

void TVyberovyBox::keyPressEvent(QKeyEvent* e) {
    // The keyboard way to the pick dialog, as a combo box opens with Alt+Down or F4.
    if (e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && e->modifiers() & Qt::AltModifier)) {
        emit vybrat();
        return;
    }
    QLineEdit::keyPressEvent(e);
}
