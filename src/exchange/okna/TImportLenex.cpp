#include "exchange/okna/TImportLenex.h"

#include "exchange/ImportPrihlasek.h"
#include "exchange/ObsahLenexu.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "store/Casy.h"
#include "store/Databaze.h"
#include "store/Seznamy.h"
#include "store/Zpravy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Sloupec { SKdo, SRocnik, SDisciplina, SCas, SZarazeni, PocetSloupcu };

QString TextKlubu(const KlubPrirazeni& k) {
    switch (k.zpusob) {
    case KlubPrirazeni::Zpusob::Zkratkou:
        return QStringLiteral("%1 – %2 (podle zkratky)").arg(k.zkratka, k.nazev);
    case KlubPrirazeni::Zpusob::Nazvem:
        return QStringLiteral("%1 – %2 (podle názvu)").arg(k.zkratka, k.nazev);
    case KlubPrirazeni::Zpusob::Novy:
        break;
    }
    return QStringLiteral("nový klub %1 – %2").arg(k.zkratka, k.nazev);
}

QString TextPlavce(const PolozkaImportu& p) {
    if (p.jeStafeta() && p.jmeno.isEmpty() && p.rocnik.isEmpty())
        return p.prijmeni.isEmpty() ? QStringLiteral("štafeta")
                                    : QStringLiteral("štafeta %1").arg(p.prijmeni);
    const QString jmena = TextJmen(p.prijmeni, p.jmeno, p.rocnik);
    return p.jeStafeta() ? QStringLiteral("štafeta: ") + jmena : jmena;
}

} // namespace

TImportLenex::TImportLenex(ImportPrihlasek& import, QWidget* parent)
    : QDialog(parent), m_import(import) {
    setObjectName(QStringLiteral("TImportLenex"));
    setWindowTitle(QStringLiteral("Import přihlášek (Lenex)"));
    setMinimumSize(900, 660);

    lSoubor = new QLabel(this);
    lSoubor->setObjectName(QStringLiteral("lSoubor"));
    lSoubor->setText(QStringLiteral("Soubor %1%2")
                         .arg(JmenoVeZprave(import.cesta()),
                              import.soubor().nazevZavodu.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" – ") + import.soubor().nazevZavodu));
    lSouhrn = new QLabel(this);
    lSouhrn->setObjectName(QStringLiteral("lSouhrn"));
    lSouhrn->setWordWrap(true);
    cbJenNeulozene = new QCheckBox(QStringLiteral("&Jen přihlášky, které se neuloží"), this);
    cbJenNeulozene->setObjectName(QStringLiteral("cbJenNeulozene"));
    connect(cbJenNeulozene, &QCheckBox::toggled, this, &TImportLenex::zobrazNahled);

    tvNahled = new QTreeWidget(this);
    tvNahled->setObjectName(QStringLiteral("tvNahled"));
    tvNahled->setColumnCount(PocetSloupcu);
    tvNahled->setHeaderLabels({QStringLiteral("Klub / plavec"), QStringLiteral("Ročník"),
                               QStringLiteral("Disciplína v souboru"), QStringLiteral("Čas"),
                               QStringLiteral("Zařazení v rozpisu")});
    tvNahled->setAlternatingRowColors(true);
    tvNahled->setMinimumHeight(260);
    tvNahled->setUniformRowHeights(true);
    tvNahled->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int sirky[] = {260, 70, 190, 70};
    for (int i = 0; i < 4; ++i)
        tvNahled->header()->resizeSection(i, sirky[i]);

    gbVolby = new QGroupBox(
        QStringLiteral(" Přihlášky, které se hodí do více disciplín rozpisu – vyberte: "), this);
    gbVolby->setObjectName(QStringLiteral("gbVolby"));
    tblVolby = new QTableWidget(0, 3, gbVolby);
    tblVolby->setObjectName(QStringLiteral("tblVolby"));
    tblVolby->setHorizontalHeaderLabels({QStringLiteral("Disciplína v souboru"),
                                         QStringLiteral("Přihlášek"),
                                         QStringLiteral("Zařadit do")});
    tblVolby->verticalHeader()->hide();
    tblVolby->setSelectionMode(QAbstractItemView::NoSelection);
    tblVolby->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblVolby->horizontalHeader()->resizeSection(0, 220);
    tblVolby->horizontalHeader()->resizeSection(1, 70);
    tblVolby->horizontalHeader()->setStretchLastSection(true);
    auto* volby = new QVBoxLayout(gbVolby);
    volby->addWidget(tblVolby);

    gbVarovani = new QGroupBox(QStringLiteral(" Upozornění: "), this);
    gbVarovani->setObjectName(QStringLiteral("gbVarovani"));
    lbVarovani = new QListWidget(gbVarovani);
    lbVarovani->setObjectName(QStringLiteral("lbVarovani"));
    lbVarovani->setWordWrap(true);
    lbVarovani->setMaximumHeight(120);
    lbVarovani->addItems(import.nahled().varovani);
    auto* varovani = new QVBoxLayout(gbVarovani);
    varovani->addWidget(lbVarovani);
    gbVarovani->setVisible(lbVarovani->count() > 0);

    bUlozit = new QPushButton(QStringLiteral("&Uložit přihlášky"), this);
    bUlozit->setObjectName(QStringLiteral("bUlozit"));
    bZrusit = Okna::tlacitko(this, "bZrusit", QStringLiteral("&Zrušit"));
    connect(bUlozit, &QPushButton::clicked, this, &TImportLenex::bUlozitClick);
    connect(bZrusit, &QPushButton::clicked, this, &QDialog::reject);

    auto* dole = new QWidget(this);
    auto* doleRozlozeni = new QVBoxLayout(dole);
    doleRozlozeni->setContentsMargins(0, 0, 0, 0);
    doleRozlozeni->addWidget(gbVolby);
    doleRozlozeni->addWidget(gbVarovani);
    auto* delic = new QSplitter(Qt::Vertical, this);
    delic->setObjectName(QStringLiteral("spDelic"));
    delic->setChildrenCollapsible(false);
    delic->addWidget(tvNahled);
    delic->addWidget(dole);
    delic->setStretchFactor(0, 4);
    delic->setStretchFactor(1, 1);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(cbJenNeulozene);
    tlacitka->addStretch(1);
    tlacitka->addWidget(bUlozit);
    tlacitka->addWidget(bZrusit);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(lSoubor);
    hlavni->addWidget(lSouhrn);
    hlavni->addWidget(delic, 1);
    hlavni->addLayout(tlacitka);

    naplnVolby();
    zobrazNahled();
    Okna::priprav(this, false);
}

void TImportLenex::naplnVolby() {
    const QList<VolbaImportu>& volby = m_import.nahled().volby;
    gbVolby->setVisible(!volby.isEmpty());
    tblVolby->setRowCount(int(volby.size()));
    for (int i = 0; i < volby.size(); ++i) {
        const VolbaImportu& v = volby[i];
        tblVolby->setItem(i, 0, new QTableWidgetItem(v.popis));
        auto* pocet = new QTableWidgetItem(QString::number(v.pocet));
        pocet->setTextAlignment(Qt::AlignCenter);
        tblVolby->setItem(i, 1, pocet);
        auto* box = new QComboBox(tblVolby);
        box->setObjectName(QStringLiteral("cbVolba%1").arg(i));
        box->addItem(QStringLiteral("– vyberte disciplínu –"), -1);
        for (int j = 0; j < v.udalosti.size(); ++j)
            box->addItem(v.textyUdalosti[j], v.udalosti[j]);
        box->addItem(QStringLiteral("nezařazovat"), 0);
        box->setCurrentIndex(box->findData(v.zvolena));
        const QString klic = v.klic;
        connect(box, &QComboBox::currentIndexChanged, this, [this, box, klic] {
            m_import.zvol(klic, box->currentData().toInt());
            zobrazNahled();
        });
        tblVolby->setCellWidget(i, 2, box);
    }
    // As high as its rows, up to four; the rest scrolls.
    tblVolby->resizeRowsToContents();
    int vyska = tblVolby->horizontalHeader()->sizeHint().height() + 2 * tblVolby->frameWidth();
    for (int i = 0; i < std::min<qsizetype>(volby.size(), 4); ++i)
        vyska += tblVolby->rowHeight(i);
    tblVolby->setFixedHeight(vyska);
}

void TImportLenex::zobrazNahled() {
    const NahledImportu& n = m_import.nahled();
    int novych = 0;
    for (const KlubImportu& k : n.kluby)
        if (k.prirazeni.zpusob == KlubPrirazeni::Zpusob::Novy)
            ++novych;
    lSouhrn->setText(QStringLiteral("Přihlášek v souboru: %1. Uloží se: %2 (z toho štafet: %3), "
                                    "neuloží se: %4. Klubů v souboru: %5 (z toho nových: %6).")
                         .arg(n.polozky.size())
                         .arg(n.pocetUlozenych())
                         .arg(n.pocetStafet())
                         .arg(n.pocetVynechanych())
                         .arg(n.kluby.size())
                         .arg(novych));
    bUlozit->setEnabled(n.pocetUlozenych() > 0);

    const bool jenNeulozene = cbJenNeulozene->isChecked();
    const QBrush neulozena(QColor(0xa0, 0x10, 0x10));
    tvNahled->setUpdatesEnabled(false);
    tvNahled->clear();
    QList<QTreeWidgetItem*> kluby(n.kluby.size(), nullptr);
    QList<int> pocty(n.kluby.size(), 0), neulozeno(n.kluby.size(), 0);
    for (const PolozkaImportu& p : n.polozky) {
        ++pocty[p.klub];
        if (!p.ulozi())
            ++neulozeno[p.klub];
    }
    for (int i = 0; i < n.kluby.size(); ++i) {
        if (jenNeulozene && neulozeno[i] == 0)
            continue;
        auto* klub = new QTreeWidgetItem(tvNahled);
        // One line across the columns: the club of the file, where it goes, its counts.
        klub->setText(SKdo, QStringLiteral("%1  →  %2;  přihlášek: %3, neuloží se: %4")
                                .arg(n.kluby[i].nazevSouboru, TextKlubu(n.kluby[i].prirazeni))
                                .arg(pocty[i])
                                .arg(neulozeno[i]));
        QFont tucne = klub->font(SKdo);
        tucne.setBold(true);
        klub->setFont(SKdo, tucne);
        klub->setFirstColumnSpanned(true);
        kluby[i] = klub;
    }
    for (const PolozkaImportu& p : n.polozky) {
        if ((jenNeulozene && p.ulozi()) || !kluby[p.klub])
            continue;
        auto* radek = new QTreeWidgetItem(kluby[p.klub]);
        radek->setText(SKdo, TextPlavce(p));
        radek->setText(SRocnik, p.rocnik);
        radek->setText(SDisciplina, p.udalostSouboru);
        radek->setText(SCas,
                       p.cas == BezCasu ? QStringLiteral("bez času") : FormatujCas(-1, p.cas));
        radek->setTextAlignment(SCas, Qt::AlignRight | Qt::AlignVCenter);
        radek->setText(SZarazeni, p.vysvetleni);
        radek->setToolTip(SZarazeni, p.vysvetleni);
        if (!p.ulozi())
            for (int s = 0; s < PocetSloupcu; ++s)
                radek->setForeground(s, neulozena);
    }
    tvNahled->expandAll();
    tvNahled->setUpdatesEnabled(true);
}

void TImportLenex::bUlozitClick() {
    const NahledImportu& n = m_import.nahled();
    int nevybranych = 0;
    for (const PolozkaImportu& p : n.polozky)
        if (p.duvod == DuvodVynechani::Nejasna)
            ++nevybranych;
    if (nevybranych > 0 &&
        !Zpravy::otazka(QStringLiteral("Přihlášky, u kterých není vybrána disciplína rozpisu "
                                       "(%1), se neuloží. Uložit ostatní přihlášky?")
                            .arg(nevybranych)))
        return;
    const VysledekImportu v = m_import.uloz();
    if (!v.ulozeno) {
        Zpravy::varovani(v.chyba);
        return;
    }
    Zpravy::zprava(v.zprava());
    accept();
}

void ImportujPrihlaskyLenex(QWidget* rodic, const QString& adresarObecne,
                            const QString& adresarZavodu) {
    const QString soubor = Zpravy::souborKOtevreni(
        Zpravy::DruhSouboru::Lenex, QStringLiteral("Import přihlášek (Lenex)"),
        QStringLiteral("Soubory Lenex (*.lef *.lxf);;Všechny soubory (*)"));
    if (soubor.isEmpty())
        return;
    ImportPrihlasek import(adresarObecne, adresarZavodu);
    bool nacteno = false;
    if (!Okna::chranene(QStringLiteral("Při čtení rozpisu a přihlášek závodu se objevila chyba"),
                        [&] { nacteno = import.nacti(soubor); }))
        return;
    if (!nacteno) {
        Zpravy::varovani(import.chyba());
        return;
    }
    TImportLenex okno(import, rodic);
    okno.exec();
}
