/*
 * Preview dialog for loading the shown heat from the timing system's file. The constructor builds
 * the widgets and calls nacti. nacti reads the file through ZadavaniVysledku with a lane
 * numbering, fills the table from the resulting preview and enables Uložit only when the preview
 * can be stored. When the meet's numbering is Nezadano, m_odhad starts true: the first reading
 * passes Nezadano and the combo is set to whatever numbering that reading used. A user change of
 * the combo clears m_odhad, so every later reading uses the combo's numbering. After accept, the
 * caller takes nahled() and cislovani().
 */
#include "running/okna/TNahledCasomiry.h"

#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "running/ZadavaniVysledku.h"
#include "store/Casy.h"
#include "store/Databaze.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Column order matches the header labels set below; PocetSloupcu is the column count.
enum Sloupec { SDraha, SSouboru, SPlavec, SCas, SMisto, SMezicasy, SUpozorneni, PocetSloupcu };
}

TNahledCasomiry::TNahledCasomiry(const ZadavaniVysledku& jadro, const QString& slozka,
                                 CislovaniDrah cislovani, QWidget* parent)
    : QDialog(parent), m_jadro(jadro), m_slozka(slozka),
      m_odhad(cislovani == CislovaniDrah::Nezadano) {
    setObjectName(QStringLiteral("TNahledCasomiry"));
    setWindowTitle(QStringLiteral("Načti z Omegy"));
    setMinimumSize(760, 420);

    lSoubor = new QLabel(this);
    lSoubor->setObjectName(QStringLiteral("lSoubor"));
    cbCislovaniDrah = new QComboBox(this);
    cbCislovaniDrah->setObjectName(QStringLiteral("cbCislovaniDrah"));
    cbCislovaniDrah->addItem(QStringLiteral("od 1 (dráha 1 v souboru je dráha 1 bazénu)"),
                             int(CislovaniDrah::OdJedne));
    cbCislovaniDrah->addItem(QStringLiteral("od 0 (dráha 0 v souboru je dráha 1 bazénu)"),
                             int(CislovaniDrah::OdNuly));
    // With Nezadano no index is chosen here; nacti sets it from the file's reading.
    if (!m_odhad)
        cbCislovaniDrah->setCurrentIndex(cbCislovaniDrah->findData(int(cislovani)));
    lCislovani = new QLabel(this);
    lCislovani->setObjectName(QStringLiteral("lCislovani"));
    lCislovani->setWordWrap(true);

    tblNahled = new QTableWidget(0, PocetSloupcu, this);
    tblNahled->setObjectName(QStringLiteral("tblNahled"));
    tblNahled->setHorizontalHeaderLabels({QStringLiteral("Dráha"), QStringLiteral("V souboru"),
                                          QStringLiteral("Plavec"), QStringLiteral("Čas"),
                                          QStringLiteral("Místo"), QStringLiteral("Mezičasy"),
                                          QStringLiteral("Upozornění")});
    tblNahled->verticalHeader()->hide();
    tblNahled->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblNahled->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblNahled->setAlternatingRowColors(true);
    // Widths for the first six columns; the seventh, Upozornění, stretches to fill the rest.
    const int sirky[] = {50, 70, 170, 70, 50, 160};
    for (int i = 0; i < 6; ++i)
        tblNahled->horizontalHeader()->resizeSection(i, sirky[i]);
    tblNahled->horizontalHeader()->setStretchLastSection(true);

    lVarovani = new QLabel(this);
    lVarovani->setObjectName(QStringLiteral("lVarovani"));
    lVarovani->setWordWrap(true);
    lVarovani->setStyleSheet(QStringLiteral("color: #a01010"));

    bUlozit = Okna::tlacitko(this, "bUlozit", QStringLiteral("&Uložit výsledky"));
    bZrusit = Okna::tlacitko(this, "bZrusit", QStringLiteral("&Zrušit"));
    connect(bUlozit, &QPushButton::clicked, this, &QDialog::accept);
    connect(bZrusit, &QPushButton::clicked, this, &QDialog::reject);

    auto* cislovaniRadek = new QFormLayout;
    cislovaniRadek->addRow(QStringLiteral("Časomíra čísluje &dráhy:"), cbCislovaniDrah);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(bUlozit);
    tlacitka->addWidget(bZrusit);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(lSoubor);
    hlavni->addLayout(cislovaniRadek);
    hlavni->addWidget(lCislovani);
    hlavni->addWidget(tblNahled, 1);
    hlavni->addWidget(lVarovani);
    hlavni->addLayout(tlacitka);

    // Choosing a numbering ends guessing and reads the file again; this call runs inside
    // Okna::chranene, unlike the direct call in the constructor.
    connect(cbCislovaniDrah, &QComboBox::currentIndexChanged, this, [this] {
        m_odhad = false;
        Okna::chranene([this] { nacti(); });
    });
    nacti();
    Okna::priprav(this, false);
}

// The combo's items carry only OdJedne and OdNuly as their data.
CislovaniDrah TNahledCasomiry::cislovani() const {
    return CislovaniDrah(cbCislovaniDrah->currentData().toInt());
}

void TNahledCasomiry::nacti() {
    const VysledekCasomiry soubor =
        m_jadro.nactiCasomiru(m_slozka, m_odhad ? CislovaniDrah::Nezadano : cislovani());
    if (m_odhad && soubor.ok) {
        // Blocking signals keeps this index change from clearing m_odhad and reading the file
        // again.
        const QSignalBlocker blok(cbCislovaniDrah);
        cbCislovaniDrah->setCurrentIndex(
            cbCislovaniDrah->findData(int(soubor.rozplavba.cislovani)));
    }
    lSoubor->setText(QStringLiteral("%1. rozplavba podle časomíry, soubor „%2“")
                         .arg(m_jadro.radky().rozplavba())
                         .arg(soubor.soubor));
    // When the reading guessed the numbering, the label says it is not set for the meet yet and
    // that saving remembers it. Otherwise it names the numbering read, or the combo's text when
    // the reading failed.
    lCislovani->setText(
        soubor.ok && soubor.rozplavba.odhadnuto
            ? QStringLiteral("Jak časomíra čísluje dráhy, u těchto závodů ještě není zadáno: "
                             "čte se %1. Uložením se volba zapamatuje.")
                  .arg(TextCislovaniDrah(soubor.rozplavba))
            : QStringLiteral("Dráhy se čtou %1; volba platí pro celé závody.")
                  .arg(soubor.ok ? TextCislovaniDrah(soubor.rozplavba)
                                 : cbCislovaniDrah->currentText()));

    // The previous preview and rows are cleared first, so a failed reading leaves an empty preview
    // that cannot be stored.
    m_nahled = {};
    tblNahled->setRowCount(0);
    // A failed reading shows its error in the warning label and disables Uložit.
    if (!soubor.ok) {
        lVarovani->setText(soubor.chyba);
        bUlozit->setEnabled(false);
        return;
    }
    m_nahled = m_jadro.nahledCasomiry(soubor.rozplavba);
    const int mista = m_jadro.desetinnaMista();
    tblNahled->setRowCount(int(m_nahled.radky.size()));
    for (int i = 0; i < m_nahled.radky.size(); ++i) {
        const RadekNahledu& r = m_nahled.radky[i];
        const auto bunka = [&](int sloupec, const QString& text, bool vpravo = false) {
            auto* polozka = new QTableWidgetItem(text);
            if (vpravo)
                polozka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            polozka->setToolTip(text);
            tblNahled->setItem(i, sloupec, polozka);
        };
        // A negative file lane shows as "–", and an ID not above 0 shows "(bez plavce)". Time and
        // place stay empty unless they are above 0, and a place of 3 shows as "3.".
        bunka(SDraha, QString::number(r.draha), true);
        bunka(SSouboru, r.drahaSouboru >= 0 ? QString::number(r.drahaSouboru) : QStringLiteral("–"),
              true);
        bunka(SPlavec, r.id > 0 ? r.jmena : QStringLiteral("(bez plavce)"));
        bunka(SCas, r.cas > 0 ? FormatujCas(mista, r.cas) : QString(), true);
        bunka(SMisto, r.poradi > 0 ? QStringLiteral("%1.").arg(r.poradi) : QString(), true);
        bunka(SMezicasy, r.mezicasy);
        bunka(SUpozorneni, r.varovani);
    }
    // The preview's own warnings come first, one per line. The line saying nothing will be stored
    // is added whenever lzeUlozit is false, and that same test enables Uložit.
    QStringList varovani;
    if (!m_nahled.varovani.isEmpty())
        varovani.append(m_nahled.varovani);
    if (!m_nahled.lzeUlozit())
        varovani.append(
            QStringLiteral("V souboru není čas žádného plavce této rozplavby, nic se neuloží."));
    lVarovani->setText(varovani.join(QLatin1Char('\n')));
    bUlozit->setEnabled(m_nahled.lzeUlozit());
}
