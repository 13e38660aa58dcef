/*
 * Lists schedule templates in a TVyber selection window, showing the one Nazev column of the query
 * that Vzory::Seznam returns. Nazev and FileName read the current row, or give an empty string
 * when the list has no rows. Removal passes the selected ID to Vzory::Odstran and shows its result
 * message.
 */
#include "programme/okna/TOtevritRD.h"

#include "programme/Vzory.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QPushButton>
#include <QTableView>

TOtevritRD::TOtevritRD(TData& data, QWidget* parent) : TVyber(parent), m_data(data) {
    setObjectName(QStringLiteral("TOtevritRD"));
    setWindowTitle(QStringLiteral("Otevřít rozpis disciplín"));
    resize(360, 320);
    mrizka->setObjectName(QStringLiteral("dbgRDList"));
    nastavNadpis(QStringLiteral(" Vyberte rozpis disciplín, se kterým chcete pracovat:"));
    pridejOdstranit(Vzory::Texty::OtazkaOdstranit);

    qRDList = Vzory::Seznam(data, this);
    auto* model = new DotazModel(qRDList, this);
    // Only Nazev becomes a grid column; FileName is still read from the same query row.
    model->pridejSloupec(QStringLiteral("Nazev"), QStringLiteral("Nazev"));
    nastavSeznam(qRDList, model);
}

void TOtevritRD::skryjOdstranit() {
    bOdstranit->hide();
}

QString TOtevritRD::Nazev() const {
    // The pocet check keeps an empty list from reading a field of a missing row.
    return pocet() == 0 ? QString() : text(QStringLiteral("Nazev"));
}

QString TOtevritRD::FileName() const {
    return pocet() == 0 ? QString() : text(QStringLiteral("FileName"));
}

bool TOtevritRD::odstranVybrany() {
    Zpravy::ukaz(Vzory::Odstran(m_data, ID()));
    // Read again even after an error: the list shows what is really stored.
    return true;
}
