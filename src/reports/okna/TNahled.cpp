/*
 * Shows a laid-out report one page at a time as a rendered image in a scroll area, with page
 * buttons, zoom, printing and saving. The constructor builds the toolbar and wires it up. Every
 * change of page or zoom goes through nastavStranu or nastavZoom, which clamp the value and call
 * vykresli to render the current page into a fresh image and to update the page label and the
 * button states. Printing draws pages with the same VykresliStranu as the screen, and both save
 * buttons get their file name from souborKUlozeni. The document is kept as a member copy that
 * always has at least one page, so m_strana always indexes a page.
 */
#include "reports/okna/TNahled.h"

#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "reports/Vykresleni.h"
#include "store/Zpravy.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// The zoom levels offered, in percent. Each combo item stores its percentage as item data, which
// nastavZoom looks up with findData.
const QList<int> Zvetseni = {50, 75, 80, 100, 125, 150, 200};

} // namespace

TNahled::TNahled(const Dokument& dokument, QWidget* parent)
    : QDialog(parent), m_dokument(dokument), m_zoom(dokument.zoom) {
    setObjectName(QStringLiteral("TNahled"));
    setWindowTitle(QStringLiteral("Náhled - ") + dokument.nazev);
    // An empty document gets one blank page, so page index 0 stays valid for vykresli and
    // pocetStran reports 1 rather than 0.
    if (m_dokument.strany.isEmpty())
        m_dokument.strany << Strana();

    m_bPrvni = Okna::tlacitko(this, "bPrvni", QStringLiteral("|<"));
    m_bPredchozi = Okna::tlacitko(this, "bPredchozi", QStringLiteral("<"));
    m_bDalsi = Okna::tlacitko(this, "bDalsi", QStringLiteral(">"));
    m_bPosledni = Okna::tlacitko(this, "bPosledni", QStringLiteral(">|"));
    m_lStrana = new QLabel(this);
    m_lStrana->setObjectName(QStringLiteral("lStrana"));
    m_cbZoom = new QComboBox(this);
    m_cbZoom->setObjectName(QStringLiteral("cbZoom"));
    for (int z : Zvetseni)
        m_cbZoom->addItem(QString::number(z) + QStringLiteral(" %"), z);
    auto* bTisk = Okna::tlacitko(this, "bTisk", QStringLiteral("&Tisk..."));
    auto* bPdf = Okna::tlacitko(this, "bUlozitPdf", QStringLiteral("Uložit &PDF..."));
    auto* bText = Okna::tlacitko(this, "bUlozitText", QStringLiteral("Uložit jako te&xt..."));
    // The text export button appears only when the document allows plain-text export.
    bText->setVisible(m_dokument.textovyExport);
    auto* bZavrit = Okna::tlacitko(this, "bZavrit", QStringLiteral("&Zavřít"));

    auto* lista = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(m_bPrvni), static_cast<QWidget*>(m_bPredchozi),
                       static_cast<QWidget*>(m_lStrana), static_cast<QWidget*>(m_bDalsi),
                       static_cast<QWidget*>(m_bPosledni), static_cast<QWidget*>(m_cbZoom)})
        lista->addWidget(w);
    lista->addStretch();
    lista->addWidget(bTisk);
    lista->addWidget(bPdf);
    lista->addWidget(bText);
    lista->addWidget(bZavrit);

    // The label is created without a parent; setWidget below hands its ownership to the scroll
    // area.
    m_obraz = new QLabel;
    m_obraz->setObjectName(QStringLiteral("lObrazStrany"));
    m_plocha = new QScrollArea(this);
    m_plocha->setObjectName(QStringLiteral("saStrana"));
    m_plocha->setBackgroundRole(QPalette::Dark);
    m_plocha->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_plocha->setWidget(m_obraz);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(lista);
    hlavni->addWidget(m_plocha, 1);

    // The page buttons pass unclamped targets and rely on nastavStranu to clamp them, so "<" on
    // page 0 just redraws page 0.
    connect(m_bPrvni, &QPushButton::clicked, this, [this] { nastavStranu(0); });
    connect(m_bPredchozi, &QPushButton::clicked, this, [this] { nastavStranu(m_strana - 1); });
    connect(m_bDalsi, &QPushButton::clicked, this, [this] { nastavStranu(m_strana + 1); });
    connect(m_bPosledni, &QPushButton::clicked, this, [this] { nastavStranu(pocetStran() - 1); });
    // activated fires only when the user picks an item, not when nastavZoom calls setCurrentIndex,
    // so the two cannot loop. The stored percentage becomes a factor, for example 125 becomes
    // 1.25.
    connect(m_cbZoom, &QComboBox::activated, this,
            [this](int i) { nastavZoom(m_cbZoom->itemData(i).toInt() / 100.0); });
    connect(bTisk, &QPushButton::clicked, this, &TNahled::bTiskClick);
    connect(bPdf, &QPushButton::clicked, this, &TNahled::bUlozitPdfClick);
    connect(bText, &QPushButton::clicked, this, &TNahled::bUlozitTextClick);
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);

    setMinimumSize(500, 400);
    Okna::priprav(this, false);
    // The first render happens here, at the document's own zoom, once all widgets exist.
    nastavZoom(m_zoom);
}

void TNahled::nastavStranu(int strana) {
    // The valid range is 0 to pocetStran() - 1. The constructor guarantees at least one page, so
    // this range is never empty.
    m_strana = qBound(0, strana, pocetStran() - 1);
    vykresli();
}

void TNahled::nastavZoom(double zoom) {
    // Zoom is limited to 10 % to 400 %. A level not in the list, for example 0.9 giving 90, is
    // appended as a new item so the combo shows the real value. A later request for the same level
    // finds that item and adds nothing.
    m_zoom = qBound(0.1, zoom, 4.0);
    const int procent = qRound(m_zoom * 100);
    int index = m_cbZoom->findData(procent);
    if (index < 0) {
        m_cbZoom->addItem(QString::number(procent) + QStringLiteral(" %"), procent);
        index = m_cbZoom->count() - 1;
    }
    m_cbZoom->setCurrentIndex(index);
    vykresli();
}

void TNahled::vykresli() {
    // 100 % is taken as 96 dpi on screen. For a 210 mm wide page at zoom 1.0, 210 / 25.4 × 96 ≈
    // 793.7, so the image is 794 px wide; at zoom 2.0 it is 1587 px.
    const double dpi = 96.0 * m_zoom;
    const QSizeF mm = m_dokument.rozmer();
    QImage obraz(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi),
                 QImage::Format_RGB32);
    // The image reports the zoomed resolution in dots per metre (96 dpi ≈ 3780), so a painter on
    // it sees the same resolution the pixel size was computed from.
    obraz.setDotsPerMeterX(qRound(dpi / 0.0254));
    obraz.setDotsPerMeterY(qRound(dpi / 0.0254));
    obraz.fill(Qt::white);
    {
        // The painter is scoped so it has finished with the image before the image is turned into
        // a pixmap.
        QPainter p(&obraz);
        VykresliStranu(p, m_dokument.strany[m_strana]);
    }
    obraz.setDevicePixelRatio(1.0);
    m_obraz->setPixmap(QPixmap::fromImage(obraz));
    // Resizing the label to the full image lets the scroll area scroll over the whole page.
    m_obraz->resize(obraz.size());
    m_lStrana->setText(QStringLiteral("Strana %1 z %2").arg(m_strana + 1).arg(pocetStran()));
    // The buttons are disabled at either end, so with a single page all four are off.
    m_bPrvni->setEnabled(m_strana > 0);
    m_bPredchozi->setEnabled(m_strana > 0);
    m_bDalsi->setEnabled(m_strana < pocetStran() - 1);
    m_bPosledni->setEnabled(m_strana < pocetStran() - 1);
}

// PageUp and PageDown always change the page, while Home and End do so only with Ctrl. Every other
// key, including plain Home and End, goes on to QDialog, which handles Escape and Enter.
void TNahled::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_PageDown:
        nastavStranu(m_strana + 1);
        return;
    case Qt::Key_PageUp:
        nastavStranu(m_strana - 1);
        return;
    case Qt::Key_Home:
        if (e->modifiers() & Qt::ControlModifier) {
            nastavStranu(0);
            return;
        }
        break;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier) {
            nastavStranu(pocetStran() - 1);
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

void TNahled::bTiskClick() {
    // setFullPage(true) puts the painter's origin at the paper's corner rather than at the
    // printable area, so pages are drawn relative to the sheet's edge, using the document's own
    // page layout.
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(m_dokument.nazev);
    tiskarna.setPageLayout(m_dokument.rozvrzeni());
    tiskarna.setFullPage(true);
    QPrintDialog dialog(&tiskarna, this);
    // The print dialog accepts only the pages that exist, 1 to pocetStran().
    dialog.setMinMax(1, pocetStran());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // By default every page prints. A chosen range is 1-based and is shifted to 0-based, with its
    // end capped at the last page: a range of 2–9 on a 5-page report prints indices 1 to 4. A
    // fromPage of 0 means no range was given. CurrentPage prints only the page on screen.
    int od = 0, po = pocetStran() - 1;
    if (tiskarna.printRange() == QPrinter::PageRange && tiskarna.fromPage() > 0) {
        od = tiskarna.fromPage() - 1;
        po = qMin(po, tiskarna.toPage() - 1);
    } else if (tiskarna.printRange() == QPrinter::CurrentPage) {
        od = po = m_strana;
    }
    QPainter p;
    // If the printer cannot be opened, a warning is shown and nothing is printed.
    if (!p.begin(&tiskarna)) {
        Zpravy::varovani(QStringLiteral("Sestavu se nepodařilo vytisknout."));
        return;
    }
    for (int i = od; i <= po; ++i) {
        // newPage is called only between pages; calling it before the first page would emit a
        // blank sheet.
        if (i > od)
            tiskarna.newPage();
        VykresliStranu(p, m_dokument.strany[i]);
    }
    p.end();
}

QString TNahled::souborKUlozeni(const QString& titulek, const QString& pripona,
                                const QString& filtr) {
    QString jmeno = m_dokument.nazev;
    // Characters that Windows forbids in file names become underscores in the suggested name, for
    // example "Výsledky 1/2" becomes "Výsledky 1_2".
    jmeno.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    QString soubor =
        Zpravy::souborKUlozeni(Zpravy::DruhSouboru::Sestava, titulek, jmeno + pripona, filtr);
    // An empty name from the dialog is passed back as it is, and the callers treat it as
    // cancelled.
    if (soubor.isEmpty())
        return {};
    // The extension is added only when the chosen name has no suffix at all, so "sestava.v1" keeps
    // ".v1" and gets no ".pdf".
    if (QFileInfo(soubor).suffix().isEmpty())
        soubor += pripona;
    return soubor;
}

void TNahled::bUlozitPdfClick() {
    const QString soubor =
        souborKUlozeni(QStringLiteral("Uložit sestavu jako PDF"), QStringLiteral(".pdf"),
                       QStringLiteral("Dokument PDF (*.pdf)"));
    if (soubor.isEmpty())
        return;
    // UlozPdf and UlozText report failure by returning false; the warning shows the path with
    // native separators.
    if (!UlozPdf(m_dokument, soubor))
        Zpravy::varovani(QStringLiteral("Soubor \"%1\" se nepodařilo uložit.")
                             .arg(QDir::toNativeSeparators(soubor)));
}

void TNahled::bUlozitTextClick() {
    const QString soubor =
        souborKUlozeni(QStringLiteral("Uložit sestavu jako text"), QStringLiteral(".txt"),
                       QStringLiteral("Textový soubor (*.txt)"));
    if (soubor.isEmpty())
        return;
    if (!UlozText(m_dokument, soubor))
        Zpravy::varovani(QStringLiteral("Soubor \"%1\" se nepodařilo uložit.")
                             .arg(QDir::toNativeSeparators(soubor)));
}
