/*
 * Builds the about dialog and the TOdkaz label it uses for links. TOdkaz restyles itself when the
 * mouse enters and leaves it, and opens its own text when a left click is released over it. TAbout
 * sets the picture beside the version, description and authors, the contact rows that have a
 * value, and the data folder as a TOdkaz. A centred Ok button goes below, and the dialog's size is
 * fixed to its layout.
 */
#include "app/okna/TAbout.h"

#include "okna/Okna.h"
#include "store/Verze.h"
#include "store/Zpravy.h"
#include "zavod/Instalace.h"
#include "zavod/Otevirani.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

TOdkaz::TOdkaz(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    // Sets the plain look from the start, before any mouse event arrives.
    zvyrazni(false);
}

void TOdkaz::zvyrazni(bool ano) {
    QFont f = font();
    f.setUnderline(ano);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText,
               ano ? QColor(Qt::blue) : QApplication::palette().color(QPalette::WindowText));
    setPalette(p);
}

void TOdkaz::enterEvent(QEnterEvent* e) {
    zvyrazni(true);
    QLabel::enterEvent(e);
}

void TOdkaz::leaveEvent(QEvent* e) {
    zvyrazni(false);
    QLabel::leaveEvent(e);
}

void TOdkaz::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // Only a left button released inside the label opens the link, so dragging off the label
    // cancels it; the base handler runs first.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) &&
        !Otevirani::otevriOdkaz(text()))
        Zpravy::varovani(QStringLiteral("Nepodařilo se otevřít odkaz!"));
}

namespace {

QLabel* popisek(const QString& text, const char* jmeno, QWidget* rodic) {
    auto* l = new QLabel(text, rodic);
    l->setObjectName(jmeno);
    return l;
}

} // namespace

TAbout::TAbout(const QString& adresarDat, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAbout"));
    setWindowTitle(QStringLiteral("O programu"));
    // Only a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* hlavni = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    auto* obrazek = new QLabel(this);
    obrazek->setObjectName(QStringLiteral("imgObrazek"));
    obrazek->setPixmap(QPixmap(QString::fromLatin1(Instalace::ObrazekOProgramu)));
    radek->addWidget(obrazek, 0, Qt::AlignTop);

    auto* texty = new QVBoxLayout;
    auto* verze = popisek(QStringLiteral("Zelvon verze ") + VerzeProgramu(), "lVerze", this);
    QFont f = verze->font();
    f.setPointSize(20);
    f.setBold(true);
    f.setItalic(true);
    verze->setFont(f);
    QPalette p = verze->palette();
    p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    verze->setPalette(p);
    // The shadow is parented to the label it decorates.
    auto* stin = new QGraphicsDropShadowEffect(verze);
    stin->setOffset(2, 2);
    stin->setBlurRadius(3);
    stin->setColor(QColor(0, 0, 0, 110));
    verze->setGraphicsEffect(stin);
    texty->addWidget(verze);
    texty->addWidget(
        popisek(QStringLiteral("Program pro pořádání plaveckých závodů"), "lPopis", this));
    texty->addSpacing(12);
    texty->addWidget(popisek(QStringLiteral("Autoři:"), "lAutoriNadpis", this));
    auto* autori = popisek(QString::fromUtf8(Instalace::Autori), "lAutori", this);
    QFont tucne = autori->font();
    tucne.setBold(true);
    autori->setFont(tucne);
    texty->addWidget(autori);
    texty->addSpacing(12);

    auto* kontakty = new QGridLayout;
    int r = 0;
    // An empty value adds no row, and r grows only when a row is added, so the grid has no gaps:
    // with no telephone, the WWW row goes into row 1.
    auto kontakt = [&](const char* popis, const char* hodnota, const char* jmeno) {
        const QString text = QString::fromUtf8(hodnota);
        if (text.isEmpty())
            return;
        kontakty->addWidget(new QLabel(QString::fromUtf8(popis), this), r, 0);
        kontakty->addWidget(popisek(text, jmeno, this), r++, 1);
    };
    kontakt("E-mail:", Instalace::Email, "lEmail");
    kontakt("Telefon:", Instalace::Telefon, "lTelefon");
    if (!QString::fromUtf8(Instalace::WwwAdresa).isEmpty()) {
        kontakty->addWidget(new QLabel(QStringLiteral("WWW:"), this), r, 0);
        // A TOdkaz rather than popisek, so the address opens on click.
        auto* www = new TOdkaz(QString::fromUtf8(Instalace::WwwAdresa), this);
        www->setObjectName(QStringLiteral("lWWWAdresa"));
        kontakty->addWidget(www, r++, 1);
    }
    kontakty->setColumnStretch(1, 1);
    texty->addLayout(kontakty);
    texty->addSpacing(12);
    texty->addWidget(popisek(QStringLiteral("Data programu:"), "lAdresarDatNadpis", this));
    // The link opens its text as shown, which is the path with native separators.
    auto* data = new TOdkaz(QDir::toNativeSeparators(adresarDat), this);
    data->setObjectName(QStringLiteral("lAdresarDat"));
    data->setToolTip(QStringLiteral("Otevře adresář dat"));
    texty->addWidget(data);
    texty->addStretch();
    radek->addLayout(texty);
    radek->addSpacing(8);
    hlavni->addLayout(radek);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    tlacitka->addWidget(ok);
    tlacitka->addStretch();
    hlavni->addLayout(tlacitka);
    // With SetFixedSize the dialog takes exactly its layout's size hint and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Okna::priprav(this, false);
}
