#include "okna/CekaniNaDatabazi.h"

#include "store/SledovaniDb.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The window hides once no call has come for this long: the engine asks at least every
// 100 ms while it waits.
constexpr int KonecCekaniMs = 300;
} // namespace

CekaniNaDatabazi::CekaniNaDatabazi(QWidget* rodic) : QDialog(rodic) {
    setObjectName(QStringLiteral("fCekaniNaDatabazi"));
    setWindowTitle(QStringLiteral("Čekání na databázi"));
    m_lText = new QLabel(this);
    m_lText->setObjectName(QStringLiteral("lCekani"));
    m_lText->setWordWrap(true);
    m_prubeh = new QProgressBar(this);
    m_prubeh->setObjectName(QStringLiteral("progCekani"));
    m_prubeh->setRange(0, Databaze::LimitCekaniMs);
    m_prubeh->setTextVisible(false);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(m_lText);
    rozvrzeni->addWidget(m_prubeh);
    setMinimumWidth(420);
    m_hlidac = new QTimer(this);
    m_hlidac->setInterval(100);
    connect(m_hlidac, &QTimer::timeout, this, &CekaniNaDatabazi::hlidej);
}

void CekaniNaDatabazi::cekani(const QString& soubor, int cekaniMs) {
    m_posledni.start();
    m_lText->setText(QStringLiteral("Databázi „%1“ právě používá jiný program (může to být i jiná "
                                    "spuštěná kopie programu Zelvon). Čekám, až ji uvolní…")
                         .arg(QDir::toNativeSeparators(soubor)));
    m_prubeh->setValue(qMin(cekaniMs, Databaze::LimitCekaniMs));
    if (!isVisible()) {
        show();
        raise();
        m_hlidac->start();
    }
    // Paint now: the statement that waits holds the event loop. The user's clicks and keys
    // wait too, so that nothing starts another operation in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CekaniNaDatabazi::hlidej() {
    if (m_posledni.isValid() && m_posledni.elapsed() < KonecCekaniMs)
        return;
    m_hlidac->stop();
    hide();
}

CekaniNaDatabazi* CekaniNaDatabazi::instance() {
    static QPointer<CekaniNaDatabazi> okno;
    if (!okno)
        okno = new CekaniNaDatabazi(QApplication::activeWindow());
    return okno;
}

void CekaniNaDatabazi::instaluj() {
    Databaze::nastavPriCekani([](const QString& soubor, int cekaniMs) {
        CekaniNaDatabazi::instance()->cekani(soubor, cekaniMs);
    });
}
