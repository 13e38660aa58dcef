/*
 * Modal club form for adding or editing one club of the common register. The constructor builds
 * grouped boxes with length limits and digit filters, and leaves the hidden eID at 0 for a new
 * club; nactiKlub fills every box from a query row, the ID included. Both save buttons go through
 * UlozZaznam, which packs the boxes into UdajeKlubu, stores it with UlozKlub under Rezim, shows
 * the outcome and counts stored clubs in m_ulozeno. "Ulož a nový" then clears the boxes for the
 * next club, and "Ulož a konec" closes the dialog with accept.
 */
#include "register/okna/TKlubyDetail.h"

#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "okna/VstupniFiltry.h"
#include "register/UlozeniRegistru.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Editace.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// QPlainTextEdit has no length limit of its own, so the textChanged handler enforces this one.
constexpr int DelkaPoznamky = 150;

QLineEdit* box(QWidget* rodic, const char* jmeno, int delka) {
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setMaxLength(delka);
    return e;
}

// Empty or non-numeric text gives 0.
int cislo(const QLineEdit* e) {
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

// 0 is what an empty box stores: it shows as empty again, not as a house number 0.
QString cisloNeboNic(int cislo) {
    return cislo == 0 ? QString() : QString::number(cislo);
}

} // namespace

TKlubyDetail::TKlubyDetail(TData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("TKlubyDetail"));
    setWindowTitle(QStringLiteral("Založení nového klubu"));

    // The hidden box carries the loaded club's ID; 0 marks a new club.
    eID = box(this, "eID", 10);
    eID->hide();
    eZkratka = box(this, "eZkratka", 10);
    VstupniFiltry::BezMezer(eZkratka);
    eNazev = box(this, "eNazev", 50);
    eKod = box(this, "eKod", 20);
    eKod->setToolTip(QStringLiteral("Kód klubu u svazu; uvádí se v souborech Lenex"));
    eNarodnost = box(this, "eNarodnost", 3);
    eNarodnost->setToolTip(QStringLiteral("Třípísmenný kód státu, např. CZE"));
    eUlice = box(this, "eUlice", 30);
    eCislo = box(this, "eCislo", 7);
    // Besides the digit filter, the box length matches the filter's limit of 7; the post code
    // below gets 5.
    VstupniFiltry::JenCislice(eCislo, 7);
    eMesto = box(this, "eMesto", 30);
    ePSC = box(this, "ePSC", 5);
    VstupniFiltry::JenCislice(ePSC, 5);
    eKontaktOsoba = box(this, "eKontaktOsoba", 30);
    eTelefon1 = box(this, "eTelefon1", 20);
    eTelefon2 = box(this, "eTelefon2", 20);
    eFax = box(this, "eFax", 20);
    eEmail = box(this, "eEmail", 40);
    eWWW = box(this, "eWWW", 50);
    mPoznamka = new QPlainTextEdit(this);
    mPoznamka->setObjectName(QStringLiteral("mPoznamka"));
    // Tab moves the focus instead of inserting a tab character.
    mPoznamka->setTabChangesFocus(true);
    // Three text lines tall plus 12 pixels.
    mPoznamka->setFixedHeight(mPoznamka->fontMetrics().lineSpacing() * 3 + 12);
    // The dialog's event filter turns Enter in the note into moving to the next box.
    mPoznamka->installEventFilter(this);
    connect(mPoznamka, &QPlainTextEdit::textChanged, this, [this] {
        // The note is one paragraph of at most 150 characters, pasted text included.
        QString text = mPoznamka->toPlainText();
        // Pasted "a\nb" becomes "a b", and a 200-character text is cut to 150.
        QString cisty = text;
        cisty.replace(u'\n', u' ');
        cisty.truncate(DelkaPoznamky);
        if (cisty != text) {
            // Signals are blocked so that setPlainText does not run this handler again; the cursor
            // is then moved to the end so typing continues after the text.
            const QSignalBlocker blok(mPoznamka);
            mPoznamka->setPlainText(cisty);
            mPoznamka->moveCursor(QTextCursor::End);
        }
    });

    auto* klub = new QGroupBox(QStringLiteral(" Klub : "), this);
    auto* fKlub = new QFormLayout(klub);
    fKlub->addRow(QStringLiteral("Zkratka :"), eZkratka);
    fKlub->addRow(QStringLiteral("Název :"), eNazev);
    auto* kod = new QHBoxLayout;
    kod->addWidget(eKod, 1);
    kod->addWidget(new QLabel(QStringLiteral("Národnost :"), klub));
    kod->addWidget(eNarodnost);
    // Wide enough for four W characters plus 12 pixels.
    eNarodnost->setFixedWidth(eNarodnost->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) +
                              12);
    fKlub->addRow(QStringLiteral("Kód svazu :"), kod);

    auto* adresa = new QGroupBox(QStringLiteral(" Adresa : "), this);
    auto* gAdresa = new QGridLayout(adresa);
    gAdresa->addWidget(new QLabel(QStringLiteral("Ulice :"), adresa), 0, 0);
    gAdresa->addWidget(eUlice, 0, 1);
    gAdresa->addWidget(new QLabel(QStringLiteral("Číslo :"), adresa), 0, 2);
    gAdresa->addWidget(eCislo, 0, 3);
    gAdresa->addWidget(new QLabel(QStringLiteral("Město :"), adresa), 1, 0);
    gAdresa->addWidget(eMesto, 1, 1);
    gAdresa->addWidget(new QLabel(QStringLiteral("PSČ :"), adresa), 1, 2);
    gAdresa->addWidget(ePSC, 1, 3);
    gAdresa->setColumnStretch(1, 3);
    gAdresa->setColumnStretch(3, 1);

    auto* kontakt = new QGroupBox(QStringLiteral(" Kontaktní údaje : "), this);
    auto* fKontakt = new QFormLayout(kontakt);
    fKontakt->addRow(QStringLiteral("Kontaktní osoba :"), eKontaktOsoba);
    fKontakt->addRow(QStringLiteral("Telefon 1 :"), eTelefon1);
    fKontakt->addRow(QStringLiteral("Telefon 2 :"), eTelefon2);
    fKontakt->addRow(QStringLiteral("FAX :"), eFax);
    fKontakt->addRow(QStringLiteral("E-mail :"), eEmail);
    fKontakt->addRow(QStringLiteral("WWW stránky:"), eWWW);

    auto* poznamka = new QGroupBox(QStringLiteral(" Poznámka : "), this);
    auto* lPoznamka = new QVBoxLayout(poznamka);
    lPoznamka->addWidget(mPoznamka);

    bUlozNovy = Okna::tlacitko(this, "bUlozNovy", QStringLiteral("&Ulož a nový"));
    bUlozKonec = Okna::tlacitko(this, "bUlozKonec", QStringLiteral("Ulož a &konec"));
    bZavrit = Okna::tlacitko(this, "bZavrit", QStringLiteral("&Zavřít"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(bUlozNovy);
    tlacitka->addWidget(bUlozKonec);
    tlacitka->addWidget(bZavrit);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(klub);
    hlavni->addWidget(adresa);
    hlavni->addWidget(kontakt);
    hlavni->addWidget(poznamka);
    hlavni->addLayout(tlacitka);

    connect(bUlozNovy, &QPushButton::clicked, this, &TKlubyDetail::bUlozNovyClick);
    connect(bUlozKonec, &QPushButton::clicked, this, &TKlubyDetail::bUlozKonecClick);
    // Closing rejects the dialog, but clubs stored earlier with "Ulož a nový" stay stored and
    // counted.
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);

    // vyprazdni does not touch eID, so the ID is set to 0 separately.
    vyprazdni();
    eID->setText(QStringLiteral("0"));
    Okna::priprav(this);
    eZkratka->setFocus();
}

void TKlubyDetail::nastavRezim(Editace::Rezim rezim) {
    Rezim = rezim;
    // "Ulož a nový" can only be used while adding.
    bUlozNovy->setEnabled(rezim != Editace::Opravovani);
}

void TKlubyDetail::nactiKlub(const Dotaz& k) {
    eID->setText(QString::number(k.cislo(QStringLiteral("ID"))));
    eZkratka->setText(k.text(QStringLiteral("Zkratka")));
    eNazev->setText(k.text(QStringLiteral("Nazev")));
    eKod->setText(k.text(QStringLiteral("Kod")));
    eNarodnost->setText(k.text(QStringLiteral("Narodnost")));
    eUlice->setText(k.text(QStringLiteral("Ulice")));
    // The house number and post code use cisloNeboNic, so a stored 0 shows as an empty box.
    eCislo->setText(cisloNeboNic(k.cislo(QStringLiteral("Cislo"))));
    eMesto->setText(k.text(QStringLiteral("Mesto")));
    ePSC->setText(cisloNeboNic(k.cislo(QStringLiteral("PSC"))));
    eKontaktOsoba->setText(k.text(QStringLiteral("KontaktOsoba")));
    eTelefon1->setText(k.text(QStringLiteral("Telefon1")));
    eTelefon2->setText(k.text(QStringLiteral("Telefon2")));
    eFax->setText(k.text(QStringLiteral("Fax")));
    eEmail->setText(k.text(QStringLiteral("Email")));
    eWWW->setText(k.text(QStringLiteral("WWW")));
    mPoznamka->setPlainText(k.text(QStringLiteral("Poznamka")));
}

void TKlubyDetail::vyprazdni() {
    // eID is left out, so it keeps its value when the form is cleared.
    for (QLineEdit* e : {eZkratka, eNazev, eKod, eNarodnost, eUlice, eCislo, eMesto, ePSC,
                         eKontaktOsoba, eTelefon1, eTelefon2, eFax, eEmail, eWWW})
        e->clear();
    mPoznamka->clear();
}

bool TKlubyDetail::UlozZaznam() {
    Registr::UdajeKlubu k;
    // The ID from the hidden box: 0 when adding, the loaded club's ID when editing.
    k.id = cislo(eID);
    k.zkratka = eZkratka->text();
    k.nazev = eNazev->text();
    k.ulice = eUlice->text();
    k.cislo = cislo(eCislo);
    k.mesto = eMesto->text();
    k.psc = cislo(ePSC);
    k.kontaktOsoba = eKontaktOsoba->text();
    k.telefon1 = eTelefon1->text();
    k.telefon2 = eTelefon2->text();
    k.fax = eFax->text();
    k.email = eEmail->text();
    k.www = eWWW->text();
    k.poznamka = mPoznamka->toPlainText();
    k.kod = eKod->text();
    k.narodnost = eNarodnost->text();
    Registr::Ulozeni u;
    // When chranene returns false, the save ends as not stored and no outcome is shown here.
    if (!Okna::chranene([&] { u = Registr::UlozKlub(m_data.cestaObecne(), Rezim, k); }))
        return false;
    Zpravy::ukaz(u.vysledek);
    // The message is shown first, then a refusal about the abbreviation focuses its box.
    if (u.pole == Registr::Pole::Zkratka)
        eZkratka->setFocus();
    if (!u.ulozeno())
        return false;
    // Only stored saves are counted; TKluby reads this count through pocetUlozenych.
    ++m_ulozeno;
    return true;
}

void TKlubyDetail::bUlozNovyClick() {
    if (!UlozZaznam())
        return;
    // The boxes are cleared only after a stored save; a refusal keeps them for correction.
    vyprazdni();
    eZkratka->setFocus();
}

void TKlubyDetail::bUlozKonecClick() {
    // On failure the dialog stays open.
    if (UlozZaznam())
        accept();
}

// True only when the dialog ended through a stored "Ulož a konec"; clubs saved with "Ulož a nový"
// and then closed with Zavřít give false.
bool TKlubyDetail::zalozKlub(TData& data, QWidget* parent) {
    TKlubyDetail dialog(data, parent);
    dialog.setWindowTitle(QStringLiteral("Založení nového klubu"));
    dialog.nastavRezim(Editace::Pridavani);
    return dialog.exec() == QDialog::Accepted;
}

bool TKlubyDetail::eventFilter(QObject* o, QEvent* e) {
    // The note is one paragraph: Enter moves on instead of breaking the line.
    if (o == mPoznamka && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Both Return and the keypad Enter are caught; the event is consumed so no line break is
        // inserted, and other keys pass on.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
