#include "okna/CasovyBox.h"

#include "store/Casy.h"
#include "store/Zpravy.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTimer>

TCasovyBox::TCasovyBox(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &TCasovyBox::obnovVyklad);
}

QLabel* TCasovyBox::vyklad() {
    if (!m_vyklad) {
        m_vyklad = new QLabel(parentWidget());
        m_vyklad->setObjectName(objectName() + QStringLiteral("Vyklad"));
        // The row keeps its height while the label is empty.
        m_vyklad->setMinimumHeight(m_vyklad->fontMetrics().height());
        obnovVyklad();
    }
    return m_vyklad;
}

void TCasovyBox::nastavZakladniCas(double zaklad) {
    m_zaklad = zaklad;
    obnovVyklad();
}

Verohodnost TCasovyBox::verohodnost() const {
    bool ok = false;
    const double v = CtiCas(text(), &ok);
    return ok ? VerohodnostCasu(v, m_zaklad) : Verohodnost::Bezna;
}

// What is typed is explained only while typing; an implausible time stays marked.
void TCasovyBox::obnovVyklad() {
    const Verohodnost v = verohodnost();
    const QString varovani = TextVerohodnosti(v);
    setToolTip(varovani);
    if (!m_vyklad)
        return;
    QString t = hasFocus() ? VykladCasu(text(), m_mista) : QString();
    if (!varovani.isEmpty())
        t += (t.isEmpty() ? QString() : QStringLiteral("  ")) + u'\u26a0' + u' ' + varovani;
    m_vyklad->setText(t);
    QPalette p = m_vyklad->palette();
    p.setColor(QPalette::WindowText, v == Verohodnost::Bezna ? palette().color(QPalette::WindowText)
                                                             : QColor(0xb0, 0x30, 0x00));
    m_vyklad->setPalette(p);
}

void TCasovyBox::nastavCas(double cas) {
    const bool bezCasu = !(cas > 0) || cas >= BezCasu;
    setText(m_prazdny && bezCasu ? QString() : FormatujCas(m_mista, cas));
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
    if (m_prazdny && text().trimmed().isEmpty()) {
        m_overeny = text();
        return true;
    }
    return text() == m_overeny || zkontroluj();
}

void TCasovyBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    bool ok = false;
    const double v = CtiCas(text(), &ok);
    if (ok)
        setText(TypovaciTvar(v));
    obnovVyklad();
    // Select after the mouse press has placed the caret.
    QTimer::singleShot(0, this, [this] { selectAll(); });
}

namespace {
const char* const BezKontroly = "zelvonBezKontrolyCasu";
}

void TCasovyBox::bezKontroly(QWidget* ovladani) {
    ovladani->setProperty(BezKontroly, true);
}

void TCasovyBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    obnovVyklad();
    if (m_kontroluji)
        return;
    // The application already names the control that takes the focus.
    if (const QWidget* kam = QApplication::focusWidget();
        kam && kam->property(BezKontroly).toBool())
        return;
    // A window closing or another application taking the focus is no reason to complain, nor
    // is a box disabled under the caret: its text is not the user's to correct now.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason ||
        !isVisible() || !isEnabled())
        return;
    const bool ok = zkontrolujZadani();
    if (!ok) {
        m_kontroluji = true;
        Zpravy::varovani(ChybaZadaniCasu);
        m_kontroluji = false;
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    }
    emit casOveren(ok);
}
