#include "okna/VyberPsanim.h"

#include <QEvent>
#include <QLineEdit>

int DoplnPsani(QLineEdit* box, const QList<Volba>& volby) {
    // The typed part ends at the cursor: the completed rest is selected after it.
    const QString text = box->text();
    int p = box->cursorPosition();
    Doplneni d = NajdiDoplneni(volby, text);
    while (d.volba < 0 && p > 0) {
        d = NajdiDoplneni(volby, text.left(p));
        if (d.volba < 0)
            --p;
    }
    if (d.volba < 0)
        return -1;
    const QSignalBlocker blok(box);
    box->setText(d.klic);
    box->setSelection(int(d.klic.size()), p - int(d.klic.size()));
    return d.volba;
}

VyberPsanim::VyberPsanim(QLineEdit* box, std::function<QList<Volba>()> nactiVolby)
    : QObject(box), m_box(box), m_nactiVolby(std::move(nactiVolby)) {
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, &VyberPsanim::psani);
    connect(box, &QLineEdit::editingFinished, this, &VyberPsanim::dokonci);
}

void VyberPsanim::povol(bool zapnout) {
    m_box->setReadOnly(!zapnout);
}

bool VyberPsanim::eventFilter(QObject* o, QEvent* e) {
    if (o == m_box) {
        switch (e->type()) {
        case QEvent::FocusIn:
            zacni();
            break;
        case QEvent::KeyPress: // typed into without being entered first
            if (!m_aktivni)
                zacni();
            break;
        case QEvent::FocusOut:
            dokonci();
            m_aktivni = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(o, e);
}

void VyberPsanim::zacni() {
    m_volby = m_nactiVolby();
    m_puvodni = m_box->text();
    m_zvolena = -1;
    m_napsano = false;
    m_aktivni = true;
}

void VyberPsanim::psani() {
    if (m_box->isReadOnly())
        return;
    m_napsano = true;
    if (m_box->text().isEmpty())
        return; // cleared to type anew; leaving restores the text
    const int i = DoplnPsani(m_box, m_volby);
    if (i < 0) {
        // Not even the first letter completes: the box stays as it was.
        const QSignalBlocker blok(m_box);
        m_box->setText(m_zvolena >= 0 ? m_volby[m_zvolena].text : m_puvodni);
        m_box->selectAll();
        return;
    }
    if (i == m_zvolena)
        return;
    m_zvolena = i;
    emit zvoleno(m_volby[i].id);
}

void VyberPsanim::dokonci() {
    if (!m_napsano)
        return;
    // The completed text (perhaps a name typed instead) gives way to the item's own text.
    m_napsano = false;
    const QString text = m_zvolena >= 0 ? m_volby[m_zvolena].text : m_puvodni;
    m_puvodni = text;
    if (m_box->text() != text)
        m_box->setText(text);
}
