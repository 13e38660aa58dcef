/*
 * Club list window: a grid of the common register's clubs with a bold abbreviation column,
 * sorting, search by abbreviation and name, and removal after a question. Adding and editing open
 * TKlubyDetail modally. After the dialog the list is found again, on the new club or on the edited
 * row, and the buttons are updated.
 */
#include "register/okna/TKluby.h"

#include "okna/PevnySloupec.h"
#include "register/SeznamyRegistru.h"
#include "register/okna/TKlubyDetail.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// The abbreviation column is bold.
class TucnyText : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The default style is copied first and then only the font is made bold.
    void initStyleOption(QStyleOptionViewItem* volba, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(volba, index);
        volba->font.setBold(true);
    }
};

} // namespace

TKluby::TKluby(TData& data, QWidget* parent) : TSeznam(parent), m_data(data) {
    setObjectName(QStringLiteral("TKluby"));
    setWindowTitle(QStringLiteral("Kluby"));
    setMinimumSize(570, 300);
    mrizka->setObjectName(QStringLiteral("dbgKluby"));

    const QString& obecne = m_data.cestaObecne();
    qKluby = SeznamyRegistru::kluby(obecne, this);

    auto* model = new DotazModel(qKluby, this);
    const QList<QPair<const char*, QString>> sloupce = {
        {"Zkratka", QStringLiteral("Zkratka")},
        {"Nazev", QStringLiteral("Název")},
        {"KontaktOsoba", QStringLiteral("Kontaktní osoba")},
        {"Telefon1", QStringLiteral("Telefon 1")},
        {"Telefon2", QStringLiteral("Telefon 2")},
        {"Fax", QStringLiteral("Fax")},
        {"Email", QStringLiteral("E-mail")},
        {"WWW", QStringLiteral("WWW stránky")},
        {"Adresa", QStringLiteral("Adresa")},
        {"Poznamka", QStringLiteral("Poznámka")},
    };
    for (const auto& [pole, titulek] : sloupce)
        model->pridejSloupec(QString::fromLatin1(pole), titulek);
    // Column 0 is the abbreviation because it comes first in sloupce.
    mrizka->setItemDelegateForColumn(0, new TucnyText(mrizka));
    nastavSeznam(qKluby, model);
    PevnySloupec(mrizka);
    nastavTabulku(obecne, QStringLiteral("Kluby"));
    nastavOdstraneni(SeznamyRegistru::odstraneniKlubu(obecne, this),
                     QStringLiteral("Opravdu chcete odstranit vybraný klub?"));
    povolRazeni();
    pridejHledani({QStringLiteral("Zkratka"), QStringLiteral("Nazev")});
    spust();
}

void TKluby::Pridat() {
    TKlubyDetail detail(m_data, this);
    detail.setWindowTitle(QStringLiteral("Založení nového klubu"));
    detail.nastavRezim(Editace::Pridavani);
    // A false ok does not mean nothing was saved: clubs may already have been stored with "Ulož a
    // nový" before Cancel.
    const bool ok = detail.exec() == QDialog::Accepted;
    // Clubs saved with "Ulož a nový" are listed at once, also after Cancel.
    if (detail.pocetUlozenych() == 0) {
        return;
    }
    // The warning is shown only when the dialog ended with a save and znovuNaNovy reports failure;
    // a Cancel after earlier saves shows none.
    if (!znovuNaNovy() && ok)
        Zpravy::varovani(QStringLiteral("Nepodařilo se najít nově založený klub. ") +
                         QStringLiteral("Pokud se bude chyba opakovat, kontaktujte autory "
                                        "programu."));
    NastavTlacitka();
}

void TKluby::Opravit() {
    TKlubyDetail detail(m_data, this);
    detail.setWindowTitle(QStringLiteral("Oprava údajů klubu"));
    detail.nastavRezim(Editace::Opravovani);
    // The dialog is filled from the row currently selected in qKluby, including its ID.
    detail.nactiKlub(*qKluby);
    if (detail.exec() != QDialog::Accepted)
        return;
    // The list is found again at the position of the current row.
    znovuNaRadek(qKluby->radek());
    NastavTlacitka();
}
