#include "okna/CasovyBox.h"

#include "store/Casy.h"
#include "store/Zpravy.h"

#include <QFocusEvent>
#include <QTimer>

TCasovyBox::TCasovyBox(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TCasovyBox::nastavCas(double v) {
    setText(FormatujCas(m_mista, v));
    m_overeny = text();
}

double TCasovyBox::cas() const {
    return CtiCas(text());
}

bool TCasovyBox::zkontroluj() {
    QString zobrazeni;
    if (!KontrolujCas(text(), m_mista, &zobrazeni))
        return false;
    setText(zobrazeni);
    m_overeny = zobrazeni;
    return true;
}

bool TCasovyBox::zkontrolujZadani() {
    return text() == m_overeny || zkontroluj();
}

void TCasovyBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    bool ok = false;
    const double v = CtiCas(text(), &ok);
    if (ok)
        setText(TypovaciTvar(v));
    // Select after the mouse press has placed the caret.
    QTimer::singleShot(0, this, [this] { selectAll(); });
}

void TCasovyBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (m_kontroluji)
        return;
    // A window closing or another application taking the focus is no reason to complain, nor
    // is a box disabled under the caret: its text is not the user's to correct now.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason ||
        !isVisible() || !isEnabled())
        return;
    const bool ok = zkontrolujZadani();
    if (!ok) {
        m_kontroluji = true;
        Zpravy::zprava(ChybaZadaniCasu);
        m_kontroluji = false;
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    }
    emit casOveren(ok);
}
