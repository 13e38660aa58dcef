/*
 * Shows the draw's progress in an application-modal, always-on-top dialog. The draw drives it
 * through the PrubehLosovani calls and polls Zruseno(). Every update calls processEvents, so the
 * labels repaint and a click on the cancel button is seen while the draw keeps the event loop
 * busy.
 */
#include "draw/okna/TProgressDlg.h"

#include "okna/Okna.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TProgressDlg::TProgressDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TProgressDlg");
    setWindowTitle("Průběh rozlosování");
    // With CustomizeWindowHint and only the title hint, the title bar shows no close or other
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    // The rest of the program waits while the draw runs: nothing can change the entries
    // under it or start a second draw.
    setWindowModality(Qt::ApplicationModal);

    m_lPopis = new QLabel(this);
    m_lPopis->setObjectName("lPopis");
    m_lPopis->setAlignment(Qt::AlignCenter);
    QFont tucne = m_lPopis->font();
    tucne.setBold(true);
    m_lPopis->setFont(tucne);
    m_lStatistika = new QLabel(this);
    m_lStatistika->setObjectName("lStatistika");
    m_lStatistika->setAlignment(Qt::AlignCenter);
    m_progBar = new QProgressBar(this);
    m_progBar->setObjectName("progBar");
    m_progBar->setTextVisible(false);
    m_bZrusit = new QPushButton("&Zrušit", this);
    m_bZrusit->setObjectName("bZrusit");
    // The click only sets the flag; the dialog stays open until the draw calls skryj().
    connect(m_bZrusit, &QPushButton::clicked, this, [this] { m_zruseno = true; });

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(m_lPopis);
    rozvrzeni->addWidget(m_lStatistika);
    rozvrzeni->addWidget(m_progBar);
    rozvrzeni->addWidget(m_bZrusit, 0, Qt::AlignHCenter);
    setMinimumWidth(380);
    Okna::priprav(this, false);
}

void TProgressDlg::ukaz() {
    // The statistics line is rebuilt from the bar's own value and maximum, so callers set only the
    // position.
    m_lStatistika->setText(TextPrubehu(m_progBar->value(), m_progBar->maximum()));
    QApplication::processEvents();
}

void TProgressDlg::zobraz(const QString& popis) {
    m_lPopis->setText(popis);
    show();
    raise();
    QApplication::processEvents();
}

void TProgressDlg::nastavPopis(const QString& popis) {
    m_lPopis->setText(popis);
    QApplication::processEvents();
}

void TProgressDlg::NastavRozsah(int maximum) {
    m_progBar->setRange(0, maximum);
    m_progBar->setValue(0);
    ukaz();
}

void TProgressDlg::NastavPozici(int pozice) {
    m_progBar->setValue(pozice);
    ukaz();
}

void TProgressDlg::closeEvent(QCloseEvent* e) {
    m_zruseno = true;
    // Ignoring the event keeps the dialog up; the request to stop reaches the draw only through
    // the flag.
    e->ignore();
}
