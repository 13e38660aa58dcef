/*
 * Builds and runs the meet parameters dialog. The constructor creates the controls, then fills
 * them either with defaults derived from today's date (new meet) or from the open meet in the data
 * module (edit). An event filter tidies dates and numbers when their boxes lose focus. bOkClick
 * repeats that tidying, gathers a ParametryZavodu, rejects an empty name, an empty state code or a
 * duplicate meet, and then creates or updates the meet. The dialog is accepted only after the
 * store succeeded. A failed directory creation rejects the dialog; other storage errors leave it
 * open.
 */
#include "app/okna/TParametry.h"

#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "store/Databaze.h"
#include "store/Hodiny.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A date box that Enter and Tab leave at once instead of walking through day, month and
// year (the dot typed after the day moves to the month).
class DatumovyBox : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    // Calling the QWidget version skips QDateEdit's own handling, which would otherwise move Tab
    // between the day, month and year sections.
    bool focusNextPrevChild(bool dalsi) override { return QWidget::focusNextPrevChild(dalsi); }
};

// Creates a calendar-popup date box in day.month.year format with weeks starting on Monday; the
// tooltip and the calendar title share one text.
QDateEdit* datumovyBox(const char* jmeno, const QString& titulekKalendare, QWidget* rodic) {
    auto* d = new DatumovyBox(rodic);
    d->setObjectName(jmeno);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->calendarWidget()->setWindowTitle(titulekKalendare);
    d->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    d->setToolTip(titulekKalendare);
    return d;
}

// CorrectToNearestValue clamps typed text that is out of range, so entering 150 into the lanes box
// (range 2 to 100) becomes 100.
QSpinBox* cislovyBox(const char* jmeno, int od, int doHodnoty, QWidget* rodic) {
    auto* s = new QSpinBox(rodic);
    s->setObjectName(jmeno);
    s->setRange(od, doHodnoty);
    s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    s->setMinimumWidth(70);
    return s;
}

} // namespace

TParametry::TParametry(TData& data, Rezim rezim, QWidget* parent)
    : QDialog(parent), m_data(data), m_rezim(rezim) {
    setObjectName(QStringLiteral("TParametry"));
    setWindowTitle(QStringLiteral("Parametry závodů"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    vytvorOvladace();
    // Only one fill runs: a new meet never reads the open meet, and editing never applies the
    // defaults.
    if (m_rezim == NovyZavod)
        nastavVychozi();
    else
        nactiZavod();
    Okna::priprav(this);
    // Fixing the layout size, together with the fixed-size window hint, stops the user from
    // resizing the dialog.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_nazev->setFocus();
}

void TParametry::vytvorOvladace() {
    auto* hlavni = new QVBoxLayout(this);

    auto* zavody = new QGroupBox(QStringLiteral(" Závody : "), this);
    auto* fz = new QFormLayout(zavody);
    m_nazev = new QLineEdit(zavody);
    m_nazev->setObjectName(QStringLiteral("eNazevZavodu"));
    m_nazev->setMaxLength(50);
    m_nazev->setMinimumWidth(320);
    fz->addRow(QStringLiteral("Název :"), m_nazev);
    m_od = datumovyBox("dtDatumOd", QStringLiteral("Vyberte datum zahájení"), zavody);
    m_do = datumovyBox("dtDatumDo", QStringLiteral("Vyberte datum ukončení"), zavody);
    auto* data = new QHBoxLayout;
    data->addWidget(m_od);
    data->addWidget(new QLabel(QStringLiteral("--"), zavody));
    data->addWidget(m_do);
    data->addStretch();
    fz->addRow(QStringLiteral("Datum konání :"), data);
    m_misto = new QLineEdit(zavody);
    m_misto->setObjectName(QStringLiteral("eMisto"));
    m_misto->setMaxLength(50);
    m_stat = new QLineEdit(zavody);
    m_stat->setObjectName(QStringLiteral("eStat"));
    m_stat->setMaxLength(3);
    // The width is enough for four wide characters plus padding, so a three-letter code fits
    // without scrolling.
    m_stat->setFixedWidth(m_stat->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 12);
    // Letters only, up to three of them; the validator accepts an empty box as well, which
    // bOkClick rejects later.
    m_stat->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z]{0,3}")), m_stat));
    m_stat->setToolTip(QStringLiteral("Třípísmenný kód státu, např. CZE"));
    auto* misto = new QHBoxLayout;
    misto->addWidget(m_misto, 1);
    misto->addWidget(new QLabel(QStringLiteral("Stát :"), zavody));
    misto->addWidget(m_stat);
    fz->addRow(QStringLiteral("Místo :"), misto);
    // For the exchange files (Lenex) that ranking sites read.
    m_poradatel = new QLineEdit(zavody);
    m_poradatel->setObjectName(QStringLiteral("ePoradatel"));
    m_poradatel->setMaxLength(100);
    fz->addRow(QStringLiteral("Pořadatel :"), m_poradatel);
    m_casomira = new QComboBox(zavody);
    m_casomira->setObjectName(QStringLiteral("cbCasomira"));
    // Each item keeps its code as item data; the code is what gets stored, and findData looks it
    // up again when the form is filled.
    for (const DruhCasomiry& d : DruhyCasomiry())
        m_casomira->addItem(d.text, d.kod);
    fz->addRow(QStringLiteral("Časomíra :"), m_casomira);
    hlavni->addWidget(zavody);

    auto* radek = new QHBoxLayout;
    auto* bazen = new QGroupBox(QStringLiteral(" Parametry bazénu : "), this);
    auto* fb = new QFormLayout(bazen);
    m_25m = new QRadioButton(QStringLiteral("25m"), bazen);
    m_25m->setObjectName(QStringLiteral("rb25m"));
    m_50m = new QRadioButton(QStringLiteral("50m"), bazen);
    m_50m->setObjectName(QStringLiteral("rb50m"));
    auto* delka = new QHBoxLayout;
    delka->addWidget(m_25m);
    delka->addWidget(m_50m);
    delka->addStretch();
    fb->addRow(QStringLiteral("Délka :"), delka);
    // The lanes box accepts 2 to 100.
    m_drahy = cislovyBox("ePocetDrah", 2, 100, bazen);
    fb->addRow(QStringLiteral("Počet drah :"), m_drahy);
    radek->addWidget(bazen);

    auto* presnost = new QGroupBox(QStringLiteral(" Přesnost časů : "), this);
    auto* fp = new QFormLayout(presnost);
    // Time precision accepts 0 to 3 decimal places.
    m_desMista = cislovyBox("ePocetDesMist", 0, 3, presnost);
    fp->addRow(QStringLiteral("Počet desetinných míst :"), m_desMista);
    radek->addWidget(presnost);
    hlavni->addLayout(radek);

    auto* preference = new QGroupBox(QStringLiteral(" Doplňování náhradníků : "), this);
    preference->setObjectName(QStringLiteral("rgPreference"));
    auto* sloupce = new QHBoxLayout(preference);
    m_preference = new QButtonGroup(this);
    m_preference->setObjectName(QStringLiteral("rgPreference"));
    const QStringList polozky{QStringLiteral("preferovat čas"),
                              QStringLiteral("preferovat ročník")};
    for (int i = 0; i < polozky.size(); ++i) {
        auto* rb = new QRadioButton(polozky[i], preference);
        rb->setObjectName(QStringLiteral("rgPreference%1").arg(i));
        // The button's ID is its index, 0 for time and 1 for year, and that index becomes
        // prednostRocniku.
        m_preference->addButton(rb, i);
        sloupce->addWidget(rb, 1);
    }
    // Time preference is checked by default, so checkedId is normally not -1.
    m_preference->button(0)->setChecked(true);
    hlavni->addWidget(preference);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setDefault(true);
    auto* zavrit = Okna::tlacitko(this, "bZavrit", QStringLiteral("&Zavřít"));
    tlacitka->addWidget(ok);
    tlacitka->addWidget(zavrit);
    hlavni->addLayout(tlacitka);
    connect(ok, &QPushButton::clicked, this, &TParametry::bOkClick);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);

    // The focus-out tidying handles only these four boxes; the text fields need none.
    for (QWidget* w : {static_cast<QWidget*>(m_od), static_cast<QWidget*>(m_do),
                       static_cast<QWidget*>(m_drahy), static_cast<QWidget*>(m_desMista)})
        w->installEventFilter(this);
}

void TParametry::nastavVychozi() {
    const ParametryZavodu p = VychoziParametryZavodu(Hodiny::dnes());
    m_nazev->setText(p.nazev);
    m_od->setDate(p.datumOd);
    m_do->setDate(p.datumDo);
    // Any length other than 50 selects 25m, so exactly one of the two buttons ends up checked.
    m_25m->setChecked(p.delkaBazenu != 50);
    m_50m->setChecked(p.delkaBazenu == 50);
    m_drahy->setValue(p.pocetDrah);
    m_desMista->setValue(p.pocetDesMist);
    m_misto->setText(p.misto);
    m_stat->setText(p.stat);
    m_poradatel->setText(p.poradatel);
    // When the stored code is not in the list, findData returns -1 and qMax selects the first
    // item.
    m_casomira->setCurrentIndex(qMax(0, m_casomira->findData(p.casomira)));
}

void TParametry::nactiZavod() {
    const OtevrenyZavod& z = m_data.zavod();
    m_nazev->setText(z.nazev);
    m_drahy->setValue(z.pocetDrah);
    m_desMista->setValue(z.desetinnaMista);
    const QDate dnes = Hodiny::dnes();
    // An invalid stored date, such as an empty one, is shown as today rather than left blank.
    m_od->setDate(z.datumOd.isValid() ? z.datumOd : dnes);
    m_do->setDate(z.datumDo.isValid() ? z.datumDo : dnes);
    // Here the test is the other way round: only a length of exactly 25 selects 25m, so a stored
    // 33 would show as 50m.
    const bool padesat = z.delkaBazenu != 25;
    m_25m->setChecked(!padesat);
    m_50m->setChecked(padesat);
    m_misto->setText(z.misto);
    m_stat->setText(z.stat);
    // The organiser and the timing are read from the meets store; if that read fails, those two
    // fields keep their current values and the dialog still opens.
    Okna::chranene([&] {
        const PoradaniZavodu p = NactiPoradaniZavodu(m_data.cestaZavody(), m_data.idZavodu());
        m_poradatel->setText(p.poradatel);
        m_casomira->setCurrentIndex(qMax(0, m_casomira->findData(p.casomira)));
    });
    // button() returns null for an ID with no button, so an out-of-range stored value leaves the
    // default time preference checked.
    if (QAbstractButton* b = m_preference->button(z.prednostRocniku))
        b->setChecked(true);
}

bool TParametry::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        if (o == m_od || o == m_do)
            opustenoDatum(static_cast<QDateEdit*>(o));
        else if (o == m_drahy || o == m_desMista)
            opustenoCislo(static_cast<QSpinBox*>(o));
    }
    // The filter only observes the event and never consumes it; the base call lets the box handle
    // the focus change normally.
    return QDialog::eventFilter(o, e);
}

// The last day is never before the first: the box just left wins.
void TParametry::opustenoDatum(QDateEdit* opusteny) {
    // Equal dates are valid. Example: leaving the first box at 12.05 while the last is 10.05 sets
    // the last to 12.05; leaving the last box instead sets the first to 10.05.
    if (m_od->date() <= m_do->date())
        return;
    if (opusteny == m_od)
        m_do->setDate(m_od->date());
    else
        m_od->setDate(m_do->date());
}

void TParametry::opustenoCislo(QSpinBox* box) {
    // An emptied box falls back to its minimum, for example 2 lanes; otherwise interpretText
    // commits whatever was typed.
    if (box->cleanText().trimmed().isEmpty())
        box->setValue(box->minimum());
    else
        box->interpretText();
}

void TParametry::bOkClick() {
    // A click with the mouse may come before the boxes were left.
    opustenoCislo(m_drahy);
    opustenoCislo(m_desMista);
    // Passing m_od means that when the first date is after the last, the last date is moved up to
    // the first date.
    opustenoDatum(m_od);

    ParametryZavodu p;
    p.nazev = m_nazev->text();
    p.datumOd = m_od->date();
    p.datumDo = m_do->date();
    p.delkaBazenu = m_50m->isChecked() ? 50 : 25;
    p.pocetDrah = m_drahy->value();
    p.pocetDesMist = m_desMista->value();
    // checkedId is -1 when no button is checked; qMax turns that into 0, the time preference.
    p.prednostRocniku = qMax(0, m_preference->checkedId());
    p.misto = m_misto->text().trimmed();
    // The state is stored through KodStatu rather than as typed, and the emptiness check below
    // applies to its result.
    p.stat = KodStatu(m_stat->text());
    p.poradatel = m_poradatel->text().trimmed();
    p.casomira = m_casomira->currentData().toString();

    if (p.nazev.isEmpty()) {
        Zpravy::varovani(QStringLiteral("Není zadán název závodu!"));
        m_nazev->setFocus();
        return;
    }
    if (p.stat.isEmpty()) {
        Zpravy::varovani(QStringLiteral("Stát zadejte třípísmenným kódem, např. CZE!"));
        m_stat->setFocus();
        return;
    }
    // In edit mode the open meet's own ID is passed to ExistujeZavod; a new meet passes -1.
    const int idZavodu = m_rezim == Editace ? m_data.idZavodu() : -1;
    bool existuje = false;
    // If the lookup itself fails, the dialog stays open and nothing is stored.
    if (!Okna::chranene(
            [&] { existuje = ExistujeZavod(m_data, p.nazev, p.datumOd, p.datumDo, idZavodu); }))
        return;
    if (existuje) {
        Zpravy::varovani(
            QStringLiteral("Závody se stejným názvem a konající se ve stejnou dobu už existují."));
        return;
    }
    // Not chranene: each failure of storing the meet has its own message and ending.
    try {
        if (m_rezim == NovyZavod)
            m_noveId = ZalozZavod(m_data, p);
        else
            UpravZavod(m_data, idZavodu, p);
    } catch (const ChybaAdresareZavodu&) {
        // Nothing of the meet is left; the dialog closes as after any other end of "Nové".
        Zpravy::varovani(
            QStringLiteral("Nepodařilo se založit adresář pro nové závody! Nové závody "
                           "nebudou založeny!"));
        // Unlike the other failures, this one closes the dialog with reject, so the caller does
        // not open anything.
        reject();
        return;
    } catch (const ChybaUlozeniZavodu&) {
        Zpravy::varovani(QStringLiteral("Ukládání nového záznamu neproběhlo správně. Pokud se "
                                        "bude problém opakovat, kontaktujte autory programu!"));
        // Returning without reject or accept keeps the dialog open with the user's values, so OK
        // can be tried again.
        return;
    } catch (const ChybaDb& e) {
        Zpravy::chybaDb(m_rezim == NovyZavod
                            ? QStringLiteral("Při ukládání nového záznamu se objevila chyba")
                            : QStringLiteral("Při změně záznamu se objevila chyba"),
                        e);
        return;
    }
    // Reached only after the meet was stored, which is what makes an accepted dialog mean that the
    // row exists.
    accept();
}
