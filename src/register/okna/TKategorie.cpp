/*
 * Category editor for the common register: a name, a radio group of age kinds, a year box with a
 * descriptive label, a points-table radio group, and grid columns for the list. ZobrazRocnik keeps
 * the year box's visibility and the label in step with the kind and the year, and DoplnRok
 * completes the year when its box is left. ZobrazZaznam fills the boxes from the current row of
 * qKategorie. UlozZaznam builds a UdajeKategorie and stores it with UlozKategorii, focusing the
 * year or name box on a refusal.
 */
#include "register/okna/TKategorie.h"

#include "okna/Prvky.h"
#include "okna/RadioSkupina.h"
#include "register/Rocniky.h"
#include "register/SeznamyRegistru.h"
#include "register/UlozeniRegistru.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Hodiny.h"
#include "zavod/TData.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
// Default name length limit, raised for one record in ZobrazZaznam.
constexpr int DelkaNazvu = 30;
}

TKategorie::TKategorie(TData& data, QWidget* parent) : TEditorRegistru(data, parent) {
    setObjectName(QStringLiteral("TKategorie"));
    setWindowTitle(QStringLiteral("Kategorie"));
    setMinimumSize(400, 386);
    mrizka->setObjectName(QStringLiteral("dbgKategorie"));

    // The edit panel.
    QWidget* panel = obsahPanelu();
    eNazev = new QLineEdit(panel);
    eNazev->setObjectName(QStringLiteral("eNazev"));
    // Long enough for names such as "Mladší žákyně 2012-2013"; a longer name cannot be typed
    // rather than being cut.
    eNazev->setMaxLength(DelkaNazvu);
    QStringList druhy;
    // Buttons are added in kind order starting at 0, so a button's index is the stored Typ.
    for (int typ = 0; typ < Rocniky::PocetDruhu; ++typ)
        druhy.append(Rocniky::NazevDruhu(typ));
    rgVekovaKategorie = new TRadioSkupina(QStringLiteral("Věková kategorie"), druhy, 2, panel);
    rgVekovaKategorie->setObjectName(QStringLiteral("rgVekovaKategorie"));
    eRocnik = Okna::ciselnyBox(panel, "eRocnik", 4, QStringLiteral("0"));
    // The box is as wide as five zeros plus 16 pixels.
    eRocnik->setMaximumWidth(eRocnik->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                             16);
    priOpusteni(eRocnik, [this] { DoplnRok(); });
    lRocnik = new QLabel(panel);
    lRocnik->setObjectName(QStringLiteral("lRocnik"));
    // UlozZaznam turns the button index back into a code with KodBodTabulky, so this order of
    // buttons must be the one that function uses.
    rgBodovaTabulka = new TRadioSkupina(QStringLiteral("Bodová tabulka :"),
                                        {Rocniky::TextBodTabulky(QStringLiteral("M")),
                                         Rocniky::TextBodTabulky(QStringLiteral("Z")),
                                         Rocniky::TextBodTabulky(QStringLiteral("V"))},
                                        2, panel);
    rgBodovaTabulka->setObjectName(QStringLiteral("rgBodovaTabulka"));

    auto* rozlozeni = new QGridLayout(panel);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    auto* lNazev = new QLabel(QStringLiteral("Název :"), panel);
    lNazev->setBuddy(eNazev);
    rozlozeni->addWidget(lNazev, 0, 0);
    rozlozeni->addWidget(eNazev, 0, 1);
    rozlozeni->addWidget(rgVekovaKategorie, 1, 0, 1, 2);
    auto* lRok = new QLabel(QStringLiteral("Ročník :"), panel);
    lRok->setBuddy(eRocnik);
    rozlozeni->addWidget(lRok, 2, 0);
    auto* rok = new QHBoxLayout;
    rok->addWidget(eRocnik);
    rok->addWidget(lRocnik, 1);
    rozlozeni->addLayout(rok, 2, 1);
    rozlozeni->addWidget(rgBodovaTabulka, 3, 0, 1, 2);
    rozlozeni->setColumnStretch(1, 1);

    rgVekovaKategorie->nastavIndex(0);
    rgBodovaTabulka->nastavIndex(0);
    connect(rgVekovaKategorie, &TRadioSkupina::zmeneno, this, &TKategorie::ZobrazRocnik);
    // Both a change of kind and any change of the year text refresh the label.
    connect(eRocnik, &QLineEdit::textChanged, this, &TKategorie::ZobrazRocnik);

    // The list and the statements, all in the common register.
    const QString& obecne = m_data.cestaObecne();
    qKategorie = SeznamyRegistru::kategorie(obecne, this);
    auto* model = new DotazModel(qKategorie, this);
    model->pridejSloupec(QStringLiteral("Nazev"), QStringLiteral("Název"));
    model->pridejSloupec(QStringLiteral("RocnikText"), QStringLiteral("Ročník"));
    model->pridejSloupec(QStringLiteral("BodTabulka"), QStringLiteral("Bodová tabulka"),
                         Qt::AlignLeft | Qt::AlignVCenter, [](const Dotaz& q, int radek) {
                             return Rocniky::TextBodTabulky(
                                 q.hodnota(radek, QStringLiteral("BodTabulka")).toString());
                         });
    nastavRegistr(qKategorie, model, QStringLiteral("Kategorie"),
                  SeznamyRegistru::odstraneniKategorie(obecne, this),
                  QStringLiteral("Opravdu chcete odstranit vybranou kategorii?"));
    // Run once so that the year box starts hidden or shown according to kind 0.
    ZobrazRocnik();
    spust();
}

QWidget* TKategorie::prvniPolePanelu() const {
    return eNazev;
}

int TKategorie::rocnik() const {
    bool ok = false;
    const int v = eRocnik->text().trimmed().toInt(&ok);
    // Empty or non-numeric text counts as year 0.
    return ok ? v : 0;
}

void TKategorie::ZobrazRocnik() {
    const int typ = rgVekovaKategorie->index();
    // A hidden year box keeps its text, and UlozZaznam still saves it as the year.
    eRocnik->setVisible(typ != 0);
    lRocnik->setText(Rocniky::Popisek(typ, rocnik()));
}

void TKategorie::DoplnRok() {
    // Today's year is the reference the two-digit completion is made against.
    const int doplneny = Rocniky::DoplnRok(rocnik(), Hodiny::dnes().year());
    const QString text = QString::number(doplneny);
    // Writing only a changed year avoids a textChanged and its label refresh when nothing changed.
    if (eRocnik->text() != text)
        eRocnik->setText(text);
}

void TKategorie::ZobrazZaznam() {
    // A longer name stored by other means is shown whole, never cut on the next save.
    const QString nazev = qKategorie->text(QStringLiteral("Nazev"));
    // A stored name of 34 characters raises the limit to 34; the next row with a shorter name sets
    // it back to 30.
    eNazev->setMaxLength(qMax(DelkaNazvu, int(nazev.size())));
    eNazev->setText(nazev);
    rgVekovaKategorie->nastavIndex(qKategorie->cislo(QStringLiteral("Typ")));
    // Run before the year is set; if setText below changes the year, textChanged refreshes the
    // label again.
    ZobrazRocnik();
    eRocnik->setText(QString::number(qKategorie->cislo(QStringLiteral("Rocnik"))));
    const int bodTabulka = Rocniky::IndexBodTabulky(qKategorie->text(QStringLiteral("BodTabulka")));
    // A code the table list doesn't know leaves the previous button selected.
    if (bodTabulka >= 0)
        rgBodovaTabulka->nastavIndex(bodTabulka);
}

bool TKategorie::UlozZaznam() {
    Registr::UdajeKategorie k;
    k.id = idRadku();
    k.nazev = eNazev->text();
    k.typ = rgVekovaKategorie->index();
    k.rocnik = rocnik();
    k.bodTabulka = Rocniky::KodBodTabulky(rgBodovaTabulka->index());
    return ukazUlozeni(Registr::UlozKategorii(m_data.cestaObecne(), Rezim, k),
                       {{Registr::Pole::Rocnik, eRocnik}, {Registr::Pole::Nazev, eNazev}});
}
