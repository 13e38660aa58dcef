/*
 * Lists the data module's register of meets in the inherited selection grid with three columns and
 * records the chosen row's ID when the dialog is accepted. The base class's remove button calls
 * odstranVybrany, which deletes the meet together with its directory.
 */
#include "app/okna/TOtevritZavody.h"

#include "okna/Okna.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QHeaderView>
#include <QTableView>

TOtevritZavody::TOtevritZavody(TData& data, QWidget* parent) : TVyber(parent), m_data(data) {
    setObjectName(QStringLiteral("TOtevritZavody"));
    setWindowTitle(QStringLiteral("Otevřít závody"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    mrizka->setObjectName(QStringLiteral("dbgZavody"));
    mrizka->setMinimumSize(520, 260);
    nastavNadpis(QStringLiteral(" Vyberte závody, se kterými chcete pracovat :"));
    pridejOdstranit(
        QStringLiteral("Opravdu chcete odstranit vybraný závod! Data budou nenávratně ztracena!"));

    // The data module's own list: opened here only if nothing opened it yet.
    Dotaz& q = m_data.qZavody();
    auto* model = new DotazModel(&q, this);
    model->pridejSloupec(QStringLiteral("NazevZavodu"), QStringLiteral("Název závodů"));
    model->pridejSloupec(QStringLiteral("DatumKonani"), QStringLiteral("Datum konání"));
    model->pridejSloupec(QStringLiteral("Adresar"), QStringLiteral("Adresář"));
    nastavSeznam(&q, model);
    mrizka->horizontalHeader()->resizeSection(0, 260);
    mrizka->horizontalHeader()->resizeSection(1, 150);
}

void TOtevritZavody::accept() {
    // The ID is read before the base accept closes the dialog, so vybraneId() still returns it
    // afterwards.
    m_vybraneId = ID();
    TVyber::accept();
}

bool TOtevritZavody::odstranVybrany() {
    // The result of Okna::chranene tells the base class whether the removal happened; a failure
    // inside the lambda yields false.
    return Okna::chranene([this] { OdstranZavod(m_data, ID(), text(QStringLiteral("Adresar"))); });
}
