/*
 * Dialog for the open meet's sessions: it loads NactiNastaveniCasti into three QTableWidget grids
 * and two spin boxes, lets the user add and remove rows, and on OK reads every cell back into a
 * NastaveniCasti for UlozCasti. Each event row carries its event ID under Qt::UserRole of the name
 * cell, which is how precti and zobrazOdhad tie cells to events. The estimate column is computed
 * from the stored schedule, not from unsaved edits. Reading stops at the first bad cell; the rules
 * across rows are left to UlozCasti.
 */
#include "programme/okna/TCastiZavodu.h"

#include "entries/CasyRozpisu.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "store/Casy.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Cells are shown in this format; precti also reads d.M.yyyy, but bPridatCastClick reads only this
// one.
const QString FormatData = QStringLiteral("dd.MM.yyyy");
// Times show as 9:30 or 14:05; ctiCasDne also reads 9.30.
const QString FormatCasu = QStringLiteral("H:mm");

// Column indexes, matching the order of the titles given to mrizka.
enum SloupecCasti { SCislo, SDatum, SRozcvicka, SZacatek, SNazev };
enum SloupecUdalosti { SUdalost, SCast, SPrestavka, SOdhad };

// A grid with one column per title, no row header, and one whole row selected at a time; rows come
// later through setRowCount.
QTableWidget* mrizka(QWidget* rodic, const char* jmeno, const QStringList& titulky) {
    auto* m = new QTableWidget(0, int(titulky.size()), rodic);
    m->setObjectName(QString::fromLatin1(jmeno));
    m->setHorizontalHeaderLabels(titulky);
    m->verticalHeader()->hide();
    m->setSelectionBehavior(QAbstractItemView::SelectRows);
    m->setSelectionMode(QAbstractItemView::SingleSelection);
    return m;
}

// Each call replaces the cell with a new item owned by the table; a locked cell loses only
// ItemIsEditable and stays selectable.
void nastav(QTableWidget* m, int radek, int sloupec, const QString& text, bool upravitelne = true) {
    auto* polozka = new QTableWidgetItem(text);
    if (!upravitelne)
        polozka->setFlags(polozka->flags() & ~Qt::ItemIsEditable);
    m->setItem(radek, sloupec, polozka);
}

// A cell with no item reads as empty text; text is trimmed, so " 5 " reads as 5.
QString text(const QTableWidget* m, int radek, int sloupec) {
    const QTableWidgetItem* p = m->item(radek, sloupec);
    return p ? p->text().trimmed() : QString();
}

// An invalid time, meaning none set, shows as an empty cell.
QString casText(const QTime& t) {
    return t.isValid() ? t.toString(FormatCasu) : QString();
}

// An empty text is no time; false when the text is no time of day.
bool ctiCasDne(const QString& text, QTime* cas) {
    *cas = QTime();
    if (text.isEmpty())
        return true;
    *cas = QTime::fromString(text, FormatCasu);
    // Falls back to a dot separator, so 9.30 reads as 9:30.
    if (!cas->isValid())
        *cas = QTime::fromString(text, QStringLiteral("H.mm"));
    return cas->isValid();
}

// toInt fails on empty text, so an empty cell is an error here, not 0.
bool ctiCislo(const QString& text, int* cislo) {
    bool ok = false;
    *cislo = text.toInt(&ok);
    return ok;
}

} // namespace

// The session grid sits on top; the events and times boxes share the lower part 3 to 2, and the
// stretch factors 2 and 5 give that part most of the height.
TCastiZavodu::TCastiZavodu(TData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("TCastiZavodu"));
    setWindowTitle(QStringLiteral("Části závodu"));
    resize(720, 620);

    auto* gCasti = new QGroupBox(QStringLiteral(" Části (půldny) : "), this);
    sgCasti =
        mrizka(gCasti, "sgCasti",
               {QStringLiteral("Číslo"), QStringLiteral("Datum"), QStringLiteral("Rozcvičení"),
                QStringLiteral("Začátek"), QStringLiteral("Název")});
    sgCasti->horizontalHeader()->setSectionResizeMode(SNazev, QHeaderView::Stretch);
    bPridatCast =
        Okna::tlacitko(gCasti, QStringLiteral("bPridatCast"), QStringLiteral("&Přidat část"));
    bOdebratCast =
        Okna::tlacitko(gCasti, QStringLiteral("bOdebratCast"), QStringLiteral("O&debrat část"));
    auto* castiTlacitka = new QVBoxLayout;
    castiTlacitka->addWidget(bPridatCast);
    castiTlacitka->addWidget(bOdebratCast);
    castiTlacitka->addStretch(1);
    auto* castiRozlozeni = new QHBoxLayout(gCasti);
    castiRozlozeni->addWidget(sgCasti, 1);
    castiRozlozeni->addLayout(castiTlacitka);

    auto* gDiscipliny = new QGroupBox(QStringLiteral(" Disciplíny : "), this);
    sgDiscipliny = mrizka(gDiscipliny, "sgDiscipliny",
                          {QStringLiteral("Disciplína"), QStringLiteral("Část"),
                           QStringLiteral("Přestávka po (min)"), QStringLiteral("Odhad začátku")});
    sgDiscipliny->horizontalHeader()->setSectionResizeMode(SUdalost, QHeaderView::Stretch);
    auto* disciplinyRozlozeni = new QVBoxLayout(gDiscipliny);
    disciplinyRozlozeni->addWidget(sgDiscipliny);

    auto* gCasy = new QGroupBox(QStringLiteral(" Časy : "), this);
    seMeziRozplavbami = new QSpinBox(gCasy);
    seMeziRozplavbami->setObjectName(QStringLiteral("seMeziRozplavbami"));
    seMeziDisciplinami = new QSpinBox(gCasy);
    seMeziDisciplinami->setObjectName(QStringLiteral("seMeziDisciplinami"));
    // Both intervals are seconds from 0 to 3600, the range KontrolaCasti accepts.
    for (QSpinBox* s : {seMeziRozplavbami, seMeziDisciplinami}) {
        s->setRange(0, 3600);
        s->setSuffix(QStringLiteral(" s"));
    }
    sgStandardniCasy = mrizka(gCasy, "sgStandardniCasy",
                              {QStringLiteral("Trať (m)"), QStringLiteral("Standardní čas")});
    sgStandardniCasy->setToolTip(QStringLiteral("Čas rozplavby, v níž nikdo nemá přihlášený čas"));
    bPridatTrat =
        Okna::tlacitko(gCasy, QStringLiteral("bPridatTrat"), QStringLiteral("Přidat &trať"));
    auto* casyRozlozeni = new QGridLayout(gCasy);
    casyRozlozeni->addWidget(new QLabel(QStringLiteral("Mezi rozplavbami :"), gCasy), 0, 0);
    casyRozlozeni->addWidget(seMeziRozplavbami, 0, 1);
    casyRozlozeni->addWidget(new QLabel(QStringLiteral("Mezi disciplínami :"), gCasy), 1, 0);
    casyRozlozeni->addWidget(seMeziDisciplinami, 1, 1);
    casyRozlozeni->addWidget(sgStandardniCasy, 2, 0, 1, 2);
    casyRozlozeni->addWidget(bPridatTrat, 3, 1);

    bOK = Okna::tlacitko(this, QStringLiteral("bOK"), QStringLiteral("&OK"));
    bZrusit = Okna::tlacitko(this, QStringLiteral("bZrusit"), QStringLiteral("&Zrušit"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(bOK);
    tlacitka->addWidget(bZrusit);

    auto* dole = new QHBoxLayout;
    dole->addWidget(gDiscipliny, 3);
    dole->addWidget(gCasy, 2);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(gCasti, 2);
    hlavni->addLayout(dole, 5);
    hlavni->addLayout(tlacitka);

    connect(bPridatCast, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TCastiZavodu::bPridatCastClick));
    connect(bOdebratCast, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TCastiZavodu::bOdebratCastClick));
    connect(bPridatTrat, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TCastiZavodu::bPridatTratClick));
    connect(bOK, &QPushButton::clicked, this, Okna::chranenySlot(this, &TCastiZavodu::bOKClick));
    connect(bZrusit, &QPushButton::clicked, this, &TCastiZavodu::reject);

    // Loaded last because zobraz fills every grid and spin box created above.
    zobraz(NactiNastaveniCasti(m_data.zavod()));
    Okna::priprav(this, false);
}

// Fills the sessions, then one event row per NazvyUdalosti entry in programme order, then the
// intervals and standard times.
void TCastiZavodu::zobraz(const NastaveniCasti& n) {
    sgCasti->setRowCount(int(n.casti.size()));
    for (int r = 0; r < n.casti.size(); ++r) {
        const CastZavodu& c = n.casti.at(r);
        nastav(sgCasti, r, SCislo, QString::number(c.cislo));
        nastav(sgCasti, r, SDatum, c.datum.toString(FormatData));
        nastav(sgCasti, r, SRozcvicka, casText(c.rozcvicka));
        nastav(sgCasti, r, SZacatek, casText(c.zacatek));
        nastav(sgCasti, r, SNazev, c.nazev);
    }
    const QList<NazevUdalosti> nazvy = NazvyUdalosti(m_data.cestaZavodu(), m_data.cestaObecne());
    sgDiscipliny->setRowCount(int(nazvy.size()));
    for (int r = 0; r < nazvy.size(); ++r) {
        const int id = nazvy.at(r).id;
        nastav(sgDiscipliny, r, SUdalost, nazvy.at(r).text, false);
        sgDiscipliny->item(r, SUdalost)->setData(Qt::UserRole, id);
        // An event with no stored session shows as 1; breaks are stored in seconds and shown in
        // whole minutes, so 150 s shows as 2.
        nastav(sgDiscipliny, r, SCast, QString::number(n.castUdalosti.value(id, 1)));
        nastav(sgDiscipliny, r, SPrestavka, QString::number(n.prestavky.value(id) / 60));
    }
    seMeziRozplavbami->setValue(n.intervaly.meziRozplavbami);
    seMeziDisciplinami->setValue(n.intervaly.meziDisciplinami);
    sgStandardniCasy->setRowCount(int(n.standardniCasy.size()));
    for (int r = 0; r < n.standardniCasy.size(); ++r) {
        const StandardniCas& s = n.standardniCasy.at(r);
        nastav(sgStandardniCasy, r, 0, QString::number(s.delka));
        nastav(sgStandardniCasy, r, 1, FormatujCas(0, ZeSekund(s.sekundy)));
    }
    // Runs last, as it reads the IDs just put under Qt::UserRole.
    zobrazOdhad();
}

void TCastiZavodu::zobrazOdhad() {
    const CasyRozpisu casy = CasyRozpisu::nacti(m_data.zavod(), m_data.cestaObecne());
    for (int r = 0; r < sgDiscipliny->rowCount(); ++r) {
        const int id = sgDiscipliny->item(r, SUdalost)->data(Qt::UserRole).toInt();
        QString odhad = casy.zacatek(id);
        // When the estimate has a time, its day and month (d.M.) are put before the start text.
        if (const OdhadUdalosti* o = casy.odhad(id); o && o->maCas())
            odhad = QStringLiteral("%1 %2").arg(o->zacatek.date().toString(QStringLiteral("d.M.")),
                                                odhad);
        nastav(sgDiscipliny, r, SOdhad, odhad, false);
    }
}

// Resets n and reads row by row; the first unreadable cell shows a warning naming the field and
// the 1-based row and returns false with n partly filled.
bool TCastiZavodu::precti(NastaveniCasti& n) {
    n = {};
    for (int r = 0; r < sgCasti->rowCount(); ++r) {
        CastZavodu c;
        const QString chyba = QStringLiteral("Chybný údaj %1 v %2. řádku částí závodu.");
        if (!ctiCislo(text(sgCasti, r, SCislo), &c.cislo)) {
            Zpravy::varovani(chyba.arg(QStringLiteral("čísla"), QString::number(r + 1)));
            return false;
        }
        // The second format lets day and month be typed without leading zeros.
        c.datum = QDate::fromString(text(sgCasti, r, SDatum), FormatData);
        if (!c.datum.isValid())
            c.datum = QDate::fromString(text(sgCasti, r, SDatum), QStringLiteral("d.M.yyyy"));
        if (!c.datum.isValid()) {
            Zpravy::varovani(chyba.arg(QStringLiteral("data"), QString::number(r + 1)));
            return false;
        }
        if (!ctiCasDne(text(sgCasti, r, SRozcvicka), &c.rozcvicka) ||
            !ctiCasDne(text(sgCasti, r, SZacatek), &c.zacatek)) {
            Zpravy::varovani(
                chyba.arg(QStringLiteral("času (např. 9:30)"), QString::number(r + 1)));
            return false;
        }
        c.nazev = text(sgCasti, r, SNazev);
        n.casti.append(c);
    }
    for (int r = 0; r < sgDiscipliny->rowCount(); ++r) {
        // The warning names the event by this ID, not by its row.
        const int id = sgDiscipliny->item(r, SUdalost)->data(Qt::UserRole).toInt();
        int cast = 0;
        int minuty = 0;
        if (!ctiCislo(text(sgDiscipliny, r, SCast), &cast) ||
            !ctiCislo(text(sgDiscipliny, r, SPrestavka), &minuty)) {
            Zpravy::varovani(QStringLiteral("Chybný údaj části nebo přestávky u disciplíny "
                                            "č. %1.")
                                 .arg(id));
            return false;
        }
        // Session numbers are kept as typed; whether they name a listed session is for UlozCasti
        // to check. Minutes become seconds, so 5 becomes 300.
        n.castUdalosti.insert(id, cast);
        n.prestavky.insert(id, minuty * 60);
    }
    n.intervaly.meziRozplavbami = seMeziRozplavbami->value();
    n.intervaly.meziDisciplinami = seMeziDisciplinami->value();
    for (int r = 0; r < sgStandardniCasy->rowCount(); ++r) {
        StandardniCas s;
        bool casOk = false;
        const bool ok = ctiCislo(text(sgStandardniCasy, r, 0), &s.delka);
        const double cas = CtiCas(text(sgStandardniCasy, r, 1), &casOk);
        // Adding 0.5 before truncation rounds to the nearest second: 89.6 becomes 90.
        s.sekundy = int(NaSekundy(cas) + 0.5);
        // A time that rounds to 0 or less is refused along with a bad length or time text.
        if (!ok || !casOk || s.sekundy <= 0) {
            Zpravy::varovani(
                QStringLiteral("Chybný standardní čas v %1. řádku (zadejte např. 1:30).")
                    .arg(r + 1));
            return false;
        }
        n.standardniCasy.append(s);
    }
    return true;
}

// Proposes the number after the highest readable one (rows 1 and 3 give 4) and the latest date
// among the rows, at least the meet's first day.
void TCastiZavodu::bPridatCastClick() {
    const int r = sgCasti->rowCount();
    int cislo = 1;
    QDate datum = m_data.zavod().datumOd;
    for (int i = 0; i < r; ++i) {
        int c = 0;
        if (ctiCislo(text(sgCasti, i, SCislo), &c))
            cislo = std::max(cislo, c + 1);
        const QDate d = QDate::fromString(text(sgCasti, i, SDatum), FormatData);
        if (d.isValid() && d > datum)
            datum = d;
    }
    sgCasti->setRowCount(r + 1);
    nastav(sgCasti, r, SCislo, QString::number(cislo));
    nastav(sgCasti, r, SDatum, datum.toString(FormatData));
    nastav(sgCasti, r, SRozcvicka, {});
    nastav(sgCasti, r, SZacatek, {});
    nastav(sgCasti, r, SNazev, {});
    sgCasti->setCurrentCell(r, SZacatek);
}

void TCastiZavodu::bOdebratCastClick() {
    const int r = sgCasti->currentRow();
    if (r < 0)
        return;
    if (sgCasti->rowCount() == 1) {
        Zpravy::varovani(QStringLiteral("Závod musí mít alespoň jednu část."));
        return;
    }
    int odebrana = 0;
    // An unreadable number leaves odebrana at 0, so only events typed as session 0 are moved.
    ctiCislo(text(sgCasti, r, SCislo), &odebrana);
    sgCasti->removeRow(r);
    // Its events go to the nearest earlier session left, or the first one.
    QList<CastZavodu> zbyle;
    for (int i = 0; i < sgCasti->rowCount(); ++i) {
        CastZavodu c;
        if (ctiCislo(text(sgCasti, i, SCislo), &c.cislo))
            zbyle.append(c);
    }
    std::sort(zbyle.begin(), zbyle.end(),
              [](const CastZavodu& a, const CastZavodu& b) { return a.cislo < b.cislo; });
    // With 1, 2 and 4 left after removing 3, the events go to 2; with 2 and 3 left after removing
    // 1, none is earlier, so to 2, the first.
    int nova = zbyle.isEmpty() ? 1 : zbyle.first().cislo;
    for (const CastZavodu& c : zbyle)
        if (c.cislo < odebrana)
            nova = c.cislo;
    for (int i = 0; i < sgDiscipliny->rowCount(); ++i)
        if (text(sgDiscipliny, i, SCast) == QString::number(odebrana))
            nastav(sgDiscipliny, i, SCast, QString::number(nova));
}

// precti refuses the new row while its length cell is empty.
void TCastiZavodu::bPridatTratClick() {
    const int r = sgStandardniCasy->rowCount();
    sgStandardniCasy->setRowCount(r + 1);
    nastav(sgStandardniCasy, r, 0, {});
    nastav(sgStandardniCasy, r, 1, {});
    sgStandardniCasy->setCurrentCell(r, 0);
}

void TCastiZavodu::bOKClick() {
    NastaveniCasti n;
    if (!precti(n))
        return;
    // Sessions are sorted by number whatever order they were typed in; the dialog closes only when
    // Zpravy::ukaz reports UlozCasti's result as success.
    std::sort(n.casti.begin(), n.casti.end(),
              [](const CastZavodu& a, const CastZavodu& b) { return a.cislo < b.cislo; });
    if (Zpravy::ukaz(UlozCasti(m_data.zavod(), n)))
        accept();
}
