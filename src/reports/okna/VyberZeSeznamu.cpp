/*
 * Builds the shared choice dialog: a prompt, a three-column check list and a row of buttons. The
 * checked keys are written into the caller's vyber. Subclasses call naplnit after construction to
 * load the items. vyber is emptied on construction and again on every reject, and it is filled
 * only by bVybratClick, which accepts only a non-empty normalized selection. So the caller finds
 * either a usable choice or an empty list. "V&ybrat" is enabled only while something is checked.
 */
#include "reports/okna/VyberZeSeznamu.h"

#include "okna/Prvky.h"
#include "reports/okna/SeznamZaskrtavaci.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

VyberZeSeznamu::VyberZeSeznamu(SeznamVyberu& vyber, const QString& titulek,
                               const char* jmenoSeznamu, QWidget* parent)
    : QDialog(parent), m_vyber(vyber) {
    setWindowTitle(titulek);
    // The caller's list is emptied at once, so an earlier choice cannot survive a dialog closed
    // without choosing.
    m_vyber.clear();

    lPopis = new QLabel(this);
    lPopis->setObjectName(QStringLiteral("lPopis"));
    lPopis->setWordWrap(true);
    m_seznam = new SeznamZaskrtavaci(3, this);
    m_seznam->setObjectName(QString::fromLatin1(jmenoSeznamu));

    m_bOznacitVse = Okna::tlacitko(this, "bOznacitVse", QStringLiteral("&Označit vše"));
    m_bVybrat = new QPushButton(QStringLiteral("V&ybrat"), this);
    m_bVybrat->setObjectName(QStringLiteral("bVybrat"));
    m_bVybrat->setDefault(true);
    auto* bZrusit = Okna::tlacitko(this, "bZrusit", QStringLiteral("&Zrušit"));

    m_rozvrzeni = new QVBoxLayout(this);
    m_rozvrzeni->addWidget(lPopis);
    m_rozvrzeni->addWidget(m_seznam, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_bOznacitVse);
    tlacitka->addStretch();
    tlacitka->addWidget(m_bVybrat);
    tlacitka->addWidget(bZrusit);
    m_rozvrzeni->addLayout(tlacitka);

    connect(m_seznam, &QListWidget::itemChanged, this, &VyberZeSeznamu::nastavVybrat);
    connect(m_bOznacitVse, &QPushButton::clicked, this, &VyberZeSeznamu::bOznacitVseClick);
    connect(m_bVybrat, &QPushButton::clicked, this, &VyberZeSeznamu::bVybratClick);
    connect(bZrusit, &QPushButton::clicked, this, &QDialog::reject);
    // rejected covers "&Zrušit", Escape and closing the window, and all of them leave the
    // selection empty.
    connect(this, &QDialog::rejected, this, [this] { m_vyber.clear(); });
}

QSize VyberZeSeznamu::sizeHint() const {
    // The width is every column plus the left and right layout margins, capped at nine tenths of
    // the screen and never below 500. For example, 1400 px of columns on a 1280 px screen gives
    // 1152.
    int sirka = m_seznam->sirkaVsechSloupcu();
    if (const QLayout* l = layout())
        sirka += l->contentsMargins().left() + l->contentsMargins().right();
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        sirka = qMin(sirka, s->availableGeometry().width() * 9 / 10);
    return QSize(qMax(500, sirka), 250);
}

void VyberZeSeznamu::naplnit(const QList<PolozkaVyberu>& polozky) {
    m_seznam->clear();
    for (const PolozkaVyberu& p : polozky)
        m_seznam->pridej(p.text, p.id);
    m_bOznacitVse->setEnabled(m_seznam->count() > 0);
    // Newly loaded items start with "V&ybrat" disabled until an itemChanged signal shows something
    // checked.
    m_bVybrat->setEnabled(false);
}

void VyberZeSeznamu::nastavVybrat() {
    m_bVybrat->setEnabled(m_seznam->nektereZaskrtnute());
}

void VyberZeSeznamu::bOznacitVseClick() {
    m_seznam->zaskrtniVse();
    // Enabling here assumes zaskrtniVse has checked every item; an empty list keeps the button
    // off.
    m_bVybrat->setEnabled(m_seznam->count() > 0);
}

void VyberZeSeznamu::bVybratClick() {
    // If normalization leaves nothing, the dialog stays open, and the emptied vyber is what a
    // later reject will leave.
    m_vyber = NormalizujVyber(m_seznam->zaskrtnuteKlice());
    if (m_vyber.isEmpty())
        return;
    accept();
}
