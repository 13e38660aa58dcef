/*
 * Builds the disciplines editor for the common register: a distance pick box, a stroke pick box, a
 * relay check with its member count and the split-time fields, shown above a grid of disciplines.
 * The constructor fills the boxes, wires the focus-out tidying and the enabling rules, then hands
 * the list, model, table name and removal statement to nastavRegistr and starts with spust.
 * ZobrazZaznam copies the current row of qDiscipliny into the boxes, first adding an unusual
 * distance to the list through naplnDelky. UlozZaznam reads the boxes back into a UdajeDiscipliny,
 * stores it with UlozDisciplinu and focuses the split or member box that a refusal names.
 */
#include "register/okna/TDisciplinyForm.h"

#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "register/SeznamyRegistru.h"
#include "register/Trate.h"
#include "register/UlozeniRegistru.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Seznamy.h"
#include "zavod/TData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Parses the trimmed text and falls back to jinak for empty or non-numeric text; " 12 " gives 12,
// "12a" gives jinak.
int cislo(const QString& text, int jinak) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : jinak;
}

// The box is editable but NoInsert, so typed text never becomes a new item.
QComboBox* vyberovyBox(QWidget* rodic, const char* jmeno) {
    auto* box = new QComboBox(rodic);
    box->setObjectName(QString::fromLatin1(jmeno));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Completion is DoplnVyber's: the box always settles on one of its items.
    box->setCompleter(nullptr);
    box->setMaxVisibleItems(4);
    // textEdited fires only on user typing, not on setText or setCurrentIndex, so filling a record
    // does not trigger completion.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box] { DoplnVyber(box); });
    return box;
}

} // namespace

TDisciplinyForm::TDisciplinyForm(TData& data, QWidget* parent) : TEditorRegistru(data, parent) {
    setObjectName(QStringLiteral("TDisciplinyForm"));
    setWindowTitle(QStringLiteral("Disciplíny"));
    setMinimumSize(400, 480);
    mrizka->setObjectName(QStringLiteral("dbgDiscipliny"));
    bOpravit->setText(QStringLiteral("&Opravit"));
    bOdstranit->setText(QStringLiteral("O&dstranit"));
    bUlozNova->setObjectName(QStringLiteral("bUlozNovy"));
    bUlozNova->setText(QStringLiteral("Ulož a nová"));
    bUlozKonec->setText(QStringLiteral("Ulož a konec"));
    bZrusit->setText(QStringLiteral("Zrušit"));

    // The edit panel.
    QWidget* panel = obsahPanelu();
    cbDelkaTrate = vyberovyBox(panel, "cbDelkaTrate");
    cbStyl = vyberovyBox(panel, "cbStyl");
    cbStafeta = new QCheckBox(QStringLiteral("Štafeta :"), panel);
    cbStafeta->setObjectName(QStringLiteral("cbStafeta"));
    // RightToLeft puts the check mark after its text, in line with the "Label :" form of the other
    // labels.
    cbStafeta->setLayoutDirection(Qt::RightToLeft);
    ePocetClenu = Okna::ciselnyBox(panel, "ePocetClenu", 3, QStringLiteral("4"));
    lPocetClenu = new QLabel(QStringLiteral("Počet členů :"), panel);
    lPocetClenu->setBuddy(ePocetClenu);

    auto* gMezicasy = new QGroupBox(QStringLiteral(" Mezičasy : "), panel);
    ePocetMezicasu = Okna::ciselnyBox(gMezicasy, "ePocetMezicasu", 4, QStringLiteral("0"));
    ePocetBodovanych = Okna::ciselnyBox(gMezicasy, "ePocetBodovanych", 4, QStringLiteral("0"));
    eMezicasy = new QLineEdit(gMezicasy);
    eMezicasy->setObjectName(QStringLiteral("eMezicasy"));
    eMezicasy->setMaxLength(100);
    lPocetBodovanych = new QLabel(QStringLiteral("Počet bodovaných :"), gMezicasy);
    lPocetBodovanych->setBuddy(ePocetBodovanych);
    lMezicasy = new QLabel(QStringLiteral("Mezičasy :"), gMezicasy);
    lMezicasy->setBuddy(eMezicasy);
    auto* lPocet = new QLabel(QStringLiteral("Počet :"), gMezicasy);
    lPocet->setBuddy(ePocetMezicasu);
    auto* rMezicasy = new QGridLayout(gMezicasy);
    rMezicasy->addWidget(lPocet, 0, 0);
    rMezicasy->addWidget(ePocetMezicasu, 0, 1);
    rMezicasy->addWidget(lPocetBodovanych, 0, 2);
    rMezicasy->addWidget(ePocetBodovanych, 0, 3);
    rMezicasy->addWidget(lMezicasy, 1, 0);
    rMezicasy->addWidget(eMezicasy, 1, 1, 1, 3);

    auto* rozlozeni = new QGridLayout(panel);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    auto* lDelka = new QLabel(QStringLiteral("Délka tratě :"), panel);
    lDelka->setBuddy(cbDelkaTrate);
    auto* lStyl = new QLabel(QStringLiteral("Styl :"), panel);
    lStyl->setBuddy(cbStyl);
    rozlozeni->addWidget(lDelka, 0, 0);
    rozlozeni->addWidget(cbDelkaTrate, 0, 1);
    rozlozeni->addWidget(lStyl, 1, 0);
    rozlozeni->addWidget(cbStyl, 1, 1, 1, 3);
    rozlozeni->addWidget(cbStafeta, 2, 0);
    rozlozeni->addWidget(lPocetClenu, 2, 2);
    rozlozeni->addWidget(ePocetClenu, 2, 3);
    rozlozeni->addWidget(gMezicasy, 3, 0, 1, 4);
    rozlozeni->setColumnStretch(1, 1);

    // Leaving any of the three number boxes rewrites its text as a normalized number through
    // opustenBox.
    for (QLineEdit* e : {ePocetClenu, ePocetMezicasu, ePocetBodovanych})
        priOpusteni(e, [this, e] { opustenBox(e); });
    connect(cbStafeta, &QCheckBox::toggled, this, [this](bool stafeta) {
        ePocetClenu->setEnabled(stafeta);
        lPocetClenu->setEnabled(stafeta);
    });
    // textChanged rather than textEdited, so a count set by ZobrazZaznam also updates the
    // enabling.
    connect(ePocetMezicasu, &QLineEdit::textChanged, this, &TDisciplinyForm::pocetMezicasuZmenen);

    // The list and the statements, all in the common register.
    const QString& obecne = m_data.cestaObecne();
    qDiscipliny = SeznamyRegistru::discipliny(obecne, this);

    // Only the standard distances at first; no row has been shown yet.
    naplnDelky(0);
    // UlozZaznam stores the box position + 1 as the stroke ID, so the order of these items is what
    // maps a position to an ID.
    chranene([this, &obecne] {
        for (const SeznamyRegistru::Styl& s : SeznamyRegistru::styly(obecne))
            cbStyl->addItem(Trate::PolozkaStylu(s.zkratka, s.popis));
    });
    cbStyl->setCurrentIndex(0);
    cbStafeta->setChecked(false);
    ePocetClenu->setEnabled(false);
    lPocetClenu->setEnabled(false);
    // Run once so that, with the count at 0, the split fields start disabled.
    pocetMezicasuZmenen();

    auto* model = new DotazModel(qDiscipliny, this);
    const auto stred = Qt::AlignCenter;
    model->pridejSloupec(QStringLiteral("DelkaText"), QStringLiteral("Trať"),
                         Qt::AlignRight | Qt::AlignVCenter, [](const Dotaz& q, int radek) {
                             // The grid shows the distance text followed by "m".
                             return q.hodnota(radek, QStringLiteral("DelkaText")).toString() + u'm';
                         });
    model->pridejSloupec(QStringLiteral("StylText"), QStringLiteral("Styl"), stred);
    model->pridejSloupec(QStringLiteral("PocetMezicasu"), QStringLiteral("Počet mezičasů"), stred);
    model->pridejSloupec(QStringLiteral("PocetBodovanych"), QStringLiteral("Bodovaných"), stred);
    model->pridejSloupec(QStringLiteral("Mezicasy"), QStringLiteral("Mezičasy"));
    nastavRegistr(qDiscipliny, model, QStringLiteral("Discipliny"),
                  SeznamyRegistru::odstraneniDiscipliny(obecne, this),
                  QStringLiteral("Opravdu chcete odstranit vybranou disciplínu?"));
    spust();
}

QWidget* TDisciplinyForm::prvniPolePanelu() const {
    return cbDelkaTrate;
}

void TDisciplinyForm::naplnDelky(int jinaDelka) {
    QStringList polozky = Trate::Vzdalenosti();
    // With 0 or a distance already listed, only the standard list is used, so an unusual distance
    // added for an earlier row disappears again.
    if (jinaDelka > 0 && !polozky.contains(Trate::Polozka(jinaDelka))) {
        int i = 0;
        // Items are compared by their number without the last character; e.g. with items 50m,
        // 100m, 200m and 150, the loop stops at 200m and inserts at index 2.
        while (i < polozky.size() && cislo(polozky.at(i).chopped(1), 0) < jinaDelka)
            ++i;
        polozky.insert(i, Trate::Polozka(jinaDelka));
    }
    QStringList stavajici;
    for (int i = 0; i < cbDelkaTrate->count(); ++i)
        stavajici.append(cbDelkaTrate->itemText(i));
    // An unchanged list is left alone, so the current selection and text stay as they are.
    if (stavajici == polozky)
        return;
    // Signals are blocked while the box is cleared and refilled, so the rebuild fires no index
    // changes.
    const QSignalBlocker blok(cbDelkaTrate);
    cbDelkaTrate->clear();
    cbDelkaTrate->addItems(polozky);
    cbDelkaTrate->setCurrentIndex(0);
}

void TDisciplinyForm::pocetMezicasuZmenen() {
    // Any count above 0 enables the split list and the scored count; 0 or unparsable text disables
    // them and clears the list, so such a discipline is saved with an empty list.
    const bool mezicasy = cislo(ePocetMezicasu->text(), 0) > 0;
    for (QWidget* w :
         {static_cast<QWidget*>(eMezicasy), static_cast<QWidget*>(lMezicasy),
          static_cast<QWidget*>(ePocetBodovanych), static_cast<QWidget*>(lPocetBodovanych)})
        w->setEnabled(mezicasy);
    if (!mezicasy)
        eMezicasy->clear();
}

void TDisciplinyForm::opustenBox(QLineEdit* box) {
    QString text;
    if (box == ePocetClenu) {
        // Fewer than 2 members, including empty or 0, becomes 4; the other boxes turn unparsable
        // text into 0.
        const int clenu = cislo(box->text(), 0);
        text = QString::number(clenu < 2 ? 4 : clenu);
    } else {
        text = QString::number(cislo(box->text(), 0));
    }
    // The text is only written when it differs, so leaving an already tidy box emits no
    // textChanged.
    if (box->text() != text)
        box->setText(text);
}

void TDisciplinyForm::ZobrazZaznam() {
    const int delka = qDiscipliny->cislo(QStringLiteral("Delka"));
    naplnDelky(delka);
    QStringList delky;
    for (int i = 0; i < cbDelkaTrate->count(); ++i)
        delky.append(cbDelkaTrate->itemText(i));
    const int iDelky = NajdiPolozku(delky, Trate::Polozka(delka));
    // A result below 0 (distance not found) selects the first item.
    cbDelkaTrate->setCurrentIndex(qMax(0, iDelky));

    QStringList styly;
    for (int i = 0; i < cbStyl->count(); ++i)
        styly.append(cbStyl->itemText(i));
    // The key is the stored stroke abbreviation followed by a space; when nothing matches, the
    // first stroke is selected.
    const int iStylu = NajdiPolozku(styly, qDiscipliny->text(QStringLiteral("StylZkratka")) + u' ');
    cbStyl->setCurrentIndex(qMax(0, iStylu));

    ePocetMezicasu->setText(QString::number(qDiscipliny->cislo(QStringLiteral("PocetMezicasu"))));
    eMezicasy->setText(qDiscipliny->text(QStringLiteral("Mezicasy")));
    ePocetBodovanych->setText(
        QString::number(qDiscipliny->cislo(QStringLiteral("PocetBodovanych"))));
    // A StafetaPocet of 0 means no relay; the member box then shows the default 4 and is disabled
    // by the toggled handler.
    const int stafeta = qDiscipliny->cislo(QStringLiteral("StafetaPocet"));
    cbStafeta->setChecked(stafeta != 0);
    ePocetClenu->setText(QString::number(stafeta != 0 ? stafeta : 4));
}

bool TDisciplinyForm::UlozZaznam() {
    Registr::UdajeDiscipliny d;
    d.id = idRadku();
    // The number is parsed from the current text without its last character; unparsable text saves
    // 50.
    d.delka = cislo(cbDelkaTrate->currentText().chopped(1), 50);
    d.stylId = cbStyl->currentIndex() + 1;
    d.stafeta = cbStafeta->isChecked();
    d.pocetClenu = cislo(ePocetClenu->text(), 4);
    d.pocetMezicasu = cislo(ePocetMezicasu->text(), 0);
    d.pocetBodovanych = cislo(ePocetBodovanych->text(), 0);
    d.mezicasy = eMezicasy->text();
    // A refusal naming the split list or the member count puts the focus on that box.
    return ukazUlozeni(
        Registr::UlozDisciplinu(m_data.cestaObecne(), Rezim, d),
        {{Registr::Pole::Mezicasy, eMezicasy}, {Registr::Pole::PocetClenu, ePocetClenu}});
}
