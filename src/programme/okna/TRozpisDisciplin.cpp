/*
 * Implements the editor of one schedule table: a TEditor grid of events above a panel with the
 * event's discipline, category, round type, seeding, acceptance limit and split times. The
 * constructor opens a Rozpis for the given path or the meet's, wraps its query in a DotazModel
 * with computed columns, adds the move, skip and template buttons, builds the panel and starts the
 * editor. Browsing calls ZobrazZaznam to fill the panel from the current row. Saving gathers the
 * panel into a PanelUdalosti, has KontrolujUdalost check it and passes the result to
 * EditorRozpisu::uloz. Row actions run only in browse mode and reopen the query on the affected
 * row.
 */
#include "programme/okna/TRozpisDisciplin.h"

#include "entries/PrihlaskyRozpisu.h"
#include "okna/CasovyBox.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "okna/VyberPsanim.h"
#include "programme/EditorRozpisu.h"
#include "programme/KontrolaUdalosti.h"
#include "programme/Rozpis.h"
#include "programme/TextyRozpisu.h"
#include "programme/Vzory.h"
#include "programme/okna/CasyVMrizce.h"
#include "programme/okna/NovyVzor.h"
#include "programme/okna/TCastiZavodu.h"
#include "programme/okna/TInputForm.h"
#include "programme/okna/TOtevritRD.h"
#include "programme/okna/TVyberovyBox.h"
#include "register/SeznamyRegistru.h"
#include "register/VolbyRegistru.h"
#include "register/okna/TVyberDiscipliny.h"
#include "register/okna/TVyberKategorie.h"
#include "store/Casy.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/NazvyKol.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Counts stand right-aligned, as figures do.
constexpr Qt::Alignment Vpravo = Qt::AlignRight | Qt::AlignVCenter;

// Makes a radio button parented to rodic with the given object name; the caller groups the
// buttons.
QRadioButton* volba(QWidget* rodic, const char* jmeno, const QString& text) {
    auto* r = new QRadioButton(text, rodic);
    r->setObjectName(QLatin1String(jmeno));
    return r;
}

// Reads a count box leniently: surrounding spaces are ignored, and any text that is not a whole
// number, empty included, gives 0. For example " 3 " gives 3 and "3a" gives 0.
int cislo(const QLineEdit* box) {
    bool ok = false;
    const int n = box->text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

TRozpisDisciplin::TRozpisDisciplin(TData& data, const QString& cesta, const QString& tabulka,
                                   QWidget* parent)
    : TEditor(parent), m_data(data) {
    setObjectName(QStringLiteral("TRozpisDisciplin"));
    setWindowTitle(QStringLiteral("Rozpis disciplín"));
    resize(655, 550);
    setMinimumWidth(655);

    // An empty path means the open meet's schedule; a template editor passes its own path.
    CestaRozpisu = cesta.isEmpty() ? data.cestaZavodu() : cesta;
    m_rozpis = std::make_unique<Rozpis>(RozpisSPrihlaskami(CestaRozpisu, tabulka));
    // Taken from the built Rozpis rather than from the argument, so it is set even when tabulka is
    // empty.
    TabulkaRozpisu = m_rozpis->tabulka();

    qRozpisDisciplin = EditorRozpisu::seznam(*m_rozpis, data.cestaObecne(), this);

    // The meet's decimal places are captured by the time-limit column, so the grid formats the
    // limit with the same precision as eCasLimit.
    const int mista = data.desetinnaMista();
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    auto* model = new DotazModel(qRozpisDisciplin, this);
    // The order column shows TextPoradi of the ID and the skip flag instead of the raw ID.
    model->pridejSloupec(QStringLiteral("ID"), QStringLiteral("Pořadí"), vpravo,
                         [](const Dotaz& q, int r) {
                             return TextPoradi(q.hodnota(r, QStringLiteral("ID")).toInt(),
                                               q.hodnota(r, QStringLiteral("Vynechat")).toInt());
                         });
    model->pridejSloupec(QStringLiteral("DiscText"), QStringLiteral("Disciplína"));
    model->pridejSloupec(QStringLiteral("KategText"), QStringLiteral("Kategorie"));
    model->pridejSloupec(QStringLiteral("TypDiscipliny"), QStringLiteral("Typ disciplíny"),
                         Qt::AlignLeft | Qt::AlignVCenter, [](const Dotaz& q, int r) {
                             return NazevKola(q.hodnota(r, QStringLiteral("TypDiscipliny")).toInt(),
                                              true);
                         });
    model->pridejSloupec(QStringLiteral("Rozlosovani"), QStringLiteral("Rozlosování"),
                         Qt::AlignLeft | Qt::AlignVCenter, [](const Dotaz& q, int r) {
                             // The stored seeding number is decoded by ZpusobLosovani before its
                             // text is made, as ZobrazZaznam does.
                             return TextRozlosovani(ZpusobLosovani::zUlozeneHodnoty(
                                 q.hodnota(r, QStringLiteral("Rozlosovani")).toInt()));
                         });
    model->pridejSloupec(QStringLiteral("CasLimit"), QStringLiteral("Čas. limit"), vpravo,
                         [mista](const Dotaz& q, int r) {
                             return TextLimitu(q.hodnota(r, QStringLiteral("CasLimit")).toDouble(),
                                               mista);
                         });
    // Sums the three per-year fields of one kind, e.g. PocetZav1..3 of 10, 5 and 0 give 15.
    auto soucet = [](const Dotaz& q, int r, const char* pole) {
        int s = 0;
        for (int i = 1; i <= 3; ++i)
            s += q.hodnota(r, QLatin1String(pole) + QString::number(i)).toInt();
        return s;
    };
    // TextPoctu gets the time limit as well as the summed racers and substitutes; each of the two
    // columns below takes its own part of the one result.
    auto pocty = [soucet](const Dotaz& q, int r) {
        return TextPoctu(q.hodnota(r, QStringLiteral("CasLimit")).toDouble(),
                         soucet(q, r, "PocetZav"), soucet(q, r, "PocetNahr"));
    };
    // Keyed on the first year's field, but the cell shows the total over all three years.
    model->pridejSloupec(QStringLiteral("PocetZav1"), QStringLiteral("Závodníci"), vpravo,
                         [pocty](const Dotaz& q, int r) { return pocty(q, r).zavodnici; });
    model->pridejSloupec(QStringLiteral("PocetNahr1"), QStringLiteral("Náhradníci"), vpravo,
                         [pocty](const Dotaz& q, int r) { return pocty(q, r).nahradnici; });
    model->pridejSloupec(QStringLiteral("PocetMezicasu"), QStringLiteral("Mezičasů"), vpravo);
    model->pridejSloupec(QStringLiteral("PocetBodovanych"), QStringLiteral("Bodovaných"), vpravo);
    model->pridejSloupec(QStringLiteral("Mezicasy"), QStringLiteral("Mezičasy"));
    // Only a schedule that follows entries gets CasyVMrizce on the grid and the Části závodu
    // button below.
    if (m_rozpis->sledujePrihlasky())
        new CasyVMrizce(data, qRozpisDisciplin, model, this);

    mrizka->setObjectName(QStringLiteral("dbgRozpisDisciplin"));
    nastavSeznam(qRozpisDisciplin, model);
    // The grid and the table binding are set before the buttons and panel are added to the window.
    nastavTabulku(CestaRozpisu, TabulkaRozpisu);

    // Move buttons right of the grid.
    auto* posuny = new QVBoxLayout;
    bbNahoru = new QToolButton(this);
    bbNahoru->setObjectName(QStringLiteral("bbNahoru"));
    bbNahoru->setArrowType(Qt::UpArrow);
    bbNahoru->setToolTip(QStringLiteral("Posun nahoru"));
    bbDolu = new QToolButton(this);
    bbDolu->setObjectName(QStringLiteral("bbDolu"));
    bbDolu->setArrowType(Qt::DownArrow);
    bbDolu->setToolTip(QStringLiteral("Posun dolů"));
    posuny->addStretch(1);
    posuny->addWidget(bbNahoru);
    posuny->addWidget(bbDolu);
    posuny->addStretch(1);
    m_radekMrizky->addLayout(posuny);
    // Both arrows join the buttons that act on the current row.
    m_tlacitkaRadku << bbNahoru << bbDolu;
    connect(bbNahoru, &QToolButton::clicked, this, &TRozpisDisciplin::bbNahoruClick);
    connect(bbDolu, &QToolButton::clicked, this, &TRozpisDisciplin::bbDoluClick);

    bVynechat = new QPushButton(QStringLiteral("&Vynechat"));
    bVynechat->setObjectName(QStringLiteral("bVynechat"));
    bDoVzoru = new QPushButton(QStringLiteral("Do vzorů"));
    bDoVzoru->setObjectName(QStringLiteral("bDoVzoru"));
    bZeVzoru = new QPushButton(QStringLiteral("Ze vzorů"));
    bZeVzoru->setObjectName(QStringLiteral("bZeVzoru"));
    pridejTlacitko(bVynechat, true);
    pridejTlacitko(bDoVzoru, true);
    pridejTlacitko(bZeVzoru, false);
    connect(bVynechat, &QPushButton::clicked, this, &TRozpisDisciplin::bVynechatClick);
    connect(bDoVzoru, &QPushButton::clicked, this, &TRozpisDisciplin::bDoVzoruClick);
    connect(bZeVzoru, &QPushButton::clicked, this, &TRozpisDisciplin::bZeVzoruClick);
    if (m_rozpis->sledujePrihlasky()) {
        auto* bCastiZavodu =
            Okna::tlacitko(this, QStringLiteral("bCastiZavodu"), QStringLiteral("Části závodu…"));
        pridejTlacitko(bCastiZavodu, false);
        // After an accepted parts dialog the query is reopened on the same row, so the grid shows
        // what was stored.
        connect(bCastiZavodu, &QPushButton::clicked, this, [this] {
            chranene([this] {
                TCastiZavodu casti(m_data, this);
                if (casti.exec() == QDialog::Accepted)
                    znovuNaRadek(qRozpisDisciplin->radek());
            });
        });
    }

    // The inherited save-and-new button is renamed and relabelled for this editor.
    bUlozNova->setObjectName(QStringLiteral("bUlozNovy"));
    bUlozNova->setText(QStringLiteral("&Ulož a nový"));

    // The panel widgets must exist before cbTypDiscipliny is set and before spust starts the
    // editor.
    postavPanel();
    cbTypDiscipliny->setCurrentIndex(0);
    spust();
    mrizka->setFocus();
}

TRozpisDisciplin::~TRozpisDisciplin() = default;

void TRozpisDisciplin::postavPanel() {
    QWidget* obsah = obsahPanelu();
    auto* sloupce = new QHBoxLayout(obsah);
    sloupce->setContentsMargins(0, 0, 0, 0);

    // Discipline, category, round and seeding.
    auto* gDisciplina = new QGroupBox(QStringLiteral(" Disciplína : "), obsah);
    auto* mDisciplina = new QGridLayout(gDisciplina);
    ceDisciplina = new TVyberovyBox(gDisciplina);
    ceDisciplina->setObjectName(QStringLiteral("ceDisciplina"));
    ceKategorie = new TVyberovyBox(gDisciplina);
    ceKategorie->setObjectName(QStringLiteral("ceKategorie"));
    cbTypDiscipliny = new QComboBox(gDisciplina);
    cbTypDiscipliny->setObjectName(QStringLiteral("cbTypDiscipliny"));
    // Items are added for codes 0 to 15 in order, so a combo index equals the stored round type
    // code; ZobrazRocniky, ZobrazZaznam and panel rely on this.
    for (int kod = 0; kod <= 15; ++kod)
        cbTypDiscipliny->addItem(NazevKola(kod, true));
    mDisciplina->addWidget(new QLabel(QStringLiteral("Název :"), gDisciplina), 0, 0);
    mDisciplina->addWidget(ceDisciplina, 0, 1);
    mDisciplina->addWidget(new QLabel(QStringLiteral("Kategorie :"), gDisciplina), 1, 0);
    mDisciplina->addWidget(ceKategorie, 1, 1);
    mDisciplina->addWidget(new QLabel(QStringLiteral("Typ :"), gDisciplina), 2, 0);
    mDisciplina->addWidget(cbTypDiscipliny, 2, 1);
    mDisciplina->addWidget(new QLabel(QStringLiteral("Rozlosování :"), gDisciplina), 3, 0, 1, 2);
    auto* rozlos = new QGridLayout;
    rbStandardniRozlos = volba(gDisciplina, "rbStandardniRozlos", QStringLiteral("Standardní"));
    rbDruzstvaRozlos = volba(gDisciplina, "rbDruzstvaRozlos", QStringLiteral("Družstva"));
    rbOlympijskeRozlos = volba(gDisciplina, "rbOlympijskeRozlos", QStringLiteral("Olympijské"));
    rbStandardniRozlos->setChecked(true);
    // The group gives one buttonToggled signal for all three seeding options, connected to
    // reakceRozlosovani.
    auto* skupinaRozlos = new QButtonGroup(gDisciplina);
    for (QRadioButton* r : {rbStandardniRozlos, rbDruzstvaRozlos, rbOlympijskeRozlos})
        skupinaRozlos->addButton(r);
    lRozplavby = new QLabel(QStringLiteral("(rozplavby :"), gDisciplina);
    // The heats count is enabled only while olympic seeding is checked; see reakceRozlosovani.
    ePocOlympRozpl =
        Okna::ciselnyBox(gDisciplina, QStringLiteral("ePocOlympRozpl"), 2, "4", Vpravo);
    ePocOlympRozpl->setMaximumWidth(36);
    lRozplavbyKonec = new QLabel(QStringLiteral(")"), gDisciplina);
    auto* olymp = new QHBoxLayout;
    olymp->setSpacing(3);
    olymp->addWidget(rbOlympijskeRozlos);
    olymp->addWidget(lRozplavby);
    olymp->addWidget(ePocOlympRozpl);
    olymp->addWidget(lRozplavbyKonec);
    olymp->addStretch(1);
    rozlos->setContentsMargins(12, 0, 0, 0);
    rozlos->addWidget(rbStandardniRozlos, 0, 0);
    rozlos->addWidget(rbDruzstvaRozlos, 0, 1);
    rozlos->addLayout(olymp, 1, 0, 1, 2);
    mDisciplina->addLayout(rozlos, 4, 0, 1, 2);
    mDisciplina->setColumnStretch(1, 1);
    mDisciplina->setRowStretch(5, 1);
    sloupce->addWidget(gDisciplina, 1);

    auto* pravy = new QVBoxLayout;
    // Acceptance: a time limit, or counts per year of birth.
    auto* gLimit = new QGroupBox(QStringLiteral(" Limit pro přijetí : "), obsah);
    auto* mLimit = new QGridLayout(gLimit);
    mLimit->setHorizontalSpacing(4);
    rbCas = volba(gLimit, "rbCas", QStringLiteral("Čas"));
    rbPocet = volba(gLimit, "rbPocet", QStringLiteral("Počet"));
    rbCas->setChecked(true);
    eCasLimit = new TCasovyBox(gLimit);
    eCasLimit->setObjectName(QStringLiteral("eCasLimit"));
    // The time box uses the meet's decimal places, like the grid's limit column.
    eCasLimit->nastavDesetinnaMista(m_data.desetinnaMista());
    eCasLimit->nastavCas(0);
    eCasLimit->setMaximumWidth(90);
    mLimit->addWidget(rbCas, 0, 0);
    // While typing, the limit that will be stored shows beside the box.
    auto* casLimitu = new QHBoxLayout;
    casLimitu->setSpacing(8);
    casLimitu->addWidget(eCasLimit);
    casLimitu->addWidget(eCasLimit->vyklad(), 1);
    mLimit->addLayout(casLimitu, 0, 1, 1, 3);
    mLimit->addWidget(rbPocet, 1, 0);
    lZavodniku = new QLabel(QStringLiteral("závodníků :"), gLimit);
    lNahradniku = new QLabel(QStringLiteral("náhradníků :"), gLimit);
    mLimit->addWidget(lZavodniku, 3, 0);
    mLimit->addWidget(lNahradniku, 4, 0);
    // Three year columns in grid rows 2 to 4: the year label above, then the racers' count and the
    // substitutes' count. ZobrazRocniky decides how many of them show.
    for (int i = 0; i < 3; ++i) {
        lRocnik[i] = new QLabel(gLimit);
        lRocnik[i]->setObjectName(QStringLiteral("lRocnik%1").arg(i + 1));
        lRocnik[i]->setAlignment(Qt::AlignCenter);
        ePocetZav[i] =
            Okna::ciselnyBox(gLimit, QStringLiteral("ePocetZav%1").arg(i + 1), 4, "0", Vpravo);
        ePocetNahr[i] =
            Okna::ciselnyBox(gLimit, QStringLiteral("ePocetNahr%1").arg(i + 1), 4, "0", Vpravo);
        ePocetZav[i]->setMaximumWidth(48);
        ePocetNahr[i]->setMaximumWidth(48);
        mLimit->addWidget(lRocnik[i], 2, i + 1);
        mLimit->addWidget(ePocetZav[i], 3, i + 1);
        mLimit->addWidget(ePocetNahr[i], 4, i + 1);
    }
    pravy->addWidget(gLimit);

    // Split times.
    auto* gMezicasy = new QGroupBox(QStringLiteral(" Mezičasy : "), obsah);
    auto* mMezicasy = new QGridLayout(gMezicasy);
    ePocetMezicasu = Okna::ciselnyBox(gMezicasy, QStringLiteral("ePocetMezicasu"), 4, "0", Vpravo);
    ePocetBodovanych =
        Okna::ciselnyBox(gMezicasy, QStringLiteral("ePocetBodovanych"), 4, "0", Vpravo);
    eMezicasy = new QLineEdit(gMezicasy);
    eMezicasy->setObjectName(QStringLiteral("eMezicasy"));
    // The split list is capped at 100 characters.
    eMezicasy->setMaxLength(100);
    lPocetBodovanych = new QLabel(QStringLiteral("Počet bodovaných :"), gMezicasy);
    lMezicasy = new QLabel(QStringLiteral("Mezičasy :"), gMezicasy);
    mMezicasy->setHorizontalSpacing(4);
    ePocetMezicasu->setMaximumWidth(48);
    ePocetBodovanych->setMaximumWidth(48);
    mMezicasy->addWidget(new QLabel(QStringLiteral("Počet :"), gMezicasy), 0, 0);
    mMezicasy->addWidget(ePocetMezicasu, 0, 1);
    mMezicasy->addWidget(lPocetBodovanych, 0, 2, Qt::AlignRight);
    mMezicasy->addWidget(ePocetBodovanych, 0, 3);
    mMezicasy->addWidget(lMezicasy, 1, 0);
    mMezicasy->addWidget(eMezicasy, 1, 1, 1, 3);
    pravy->addWidget(gMezicasy);
    sloupce->addLayout(pravy, 1);

    connect(ceDisciplina, &TVyberovyBox::vybrat, this, &TRozpisDisciplin::ceDisciplinaClick);
    connect(ceKategorie, &TVyberovyBox::vybrat, this, &TRozpisDisciplin::ceKategorieClick);
    // The lambda reads the register's discipline list from the shared path whenever VyberPsanim
    // calls it, and a typed choice passes the chosen ID to nastavDisciplinu.
    m_psaniDiscipliny = new VyberPsanim(
        ceDisciplina, [this] { return VolbyRegistru::discipliny(m_data.cestaObecne()); });
    connect(m_psaniDiscipliny, &VyberPsanim::zvoleno, this,
            Okna::chranenySlot(this, &TRozpisDisciplin::nastavDisciplinu));
    m_psaniKategorie = new VyberPsanim(
        ceKategorie, [this] { return VolbyRegistru::kategorie(m_data.cestaObecne()); });
    connect(m_psaniKategorie, &VyberPsanim::zvoleno, this,
            Okna::chranenySlot(this, &TRozpisDisciplin::nastavKategorii));
    connect(cbTypDiscipliny, &QComboBox::currentIndexChanged, this,
            &TRozpisDisciplin::ZobrazRocniky);
    connect(skupinaRozlos, &QButtonGroup::buttonToggled, this,
            &TRozpisDisciplin::reakceRozlosovani);
    connect(rbCas, &QRadioButton::toggled, this, &TRozpisDisciplin::reakceLimitu);
    connect(ePocetMezicasu, &QLineEdit::textChanged, this, &TRozpisDisciplin::reakcePoctuMezicasu);
    // Both split-count boxes are filtered so that eventFilter can reset a non-positive or
    // unreadable count to 0 when the box loses focus.
    ePocetMezicasu->installEventFilter(this);
    ePocetBodovanych->installEventFilter(this);

    // Runs each reaction once so the enabled and visible states match the initial choices:
    // standard seeding, limit by time and no splits.
    reakceRozlosovani();
    reakceLimitu();
    reakcePoctuMezicasu();
    ZobrazRocniky();
}

void TRozpisDisciplin::skryjVzory() {
    bDoVzoru->hide();
    bZeVzoru->hide();
}

QWidget* TRozpisDisciplin::prvniPolePanelu() const {
    return ceDisciplina;
}

// --- the panel's reactions ---

void TRozpisDisciplin::ZobrazRocniky() {
    // The index is the round type code, as the items were added from 0 to 15.
    const int t = cbTypDiscipliny->currentIndex();
    // The number of year columns depends on the round type and the category type, and labels can
    // stay hidden while their boxes show.
    const int sloupcu = PocetSloupcuRocniku(t, m_katTyp);
    const bool popisky = ZobrazitRocniky(t, m_katTyp);
    for (int i = 0; i < 3; ++i) {
        const bool videt = i < sloupcu;
        ePocetZav[i]->setVisible(videt);
        ePocetNahr[i]->setVisible(videt);
        lRocnik[i]->setVisible(videt && popisky);
        // Labels are refreshed for all three columns, shown or not, from the category's year
        // value.
        lRocnik[i]->setText(TextRocniku(m_katRocnik, i));
        // Hidden columns are zeroed so that panel() never passes counts the user cannot see.
        if (!videt) {
            ePocetZav[i]->setText(QStringLiteral("0"));
            ePocetNahr[i]->setText(QStringLiteral("0"));
        }
    }
}

void TRozpisDisciplin::reakceRozlosovani() {
    const bool olymp = rbOlympijskeRozlos->isChecked();
    lRozplavby->setEnabled(olymp);
    ePocOlympRozpl->setEnabled(olymp);
    lRozplavbyKonec->setEnabled(olymp);
}

void TRozpisDisciplin::reakceLimitu() {
    const bool cas = rbCas->isChecked();
    eCasLimit->setEnabled(cas);
    // Switching to counts clears the time, and switching to time zeroes all counts, so the panel
    // holds only one kind of limit.
    if (!cas)
        eCasLimit->setText(QStringLiteral("0"));
    lZavodniku->setEnabled(!cas);
    lNahradniku->setEnabled(!cas);
    for (int i = 0; i < 3; ++i) {
        lRocnik[i]->setEnabled(!cas);
        ePocetZav[i]->setEnabled(!cas);
        ePocetNahr[i]->setEnabled(!cas);
        if (cas) {
            ePocetZav[i]->setText(QStringLiteral("0"));
            ePocetNahr[i]->setText(QStringLiteral("0"));
        }
    }
}

void TRozpisDisciplin::reakcePoctuMezicasu() {
    // Any count above 0 enables the split list and the points count. A count of 0 or unreadable
    // text disables them and empties the list, while the points count text is kept.
    const bool jsou = cislo(ePocetMezicasu) > 0;
    for (QWidget* w :
         {static_cast<QWidget*>(eMezicasy), static_cast<QWidget*>(lMezicasy),
          static_cast<QWidget*>(ePocetBodovanych), static_cast<QWidget*>(lPocetBodovanych)})
        w->setEnabled(jsou);
    if (!jsou)
        eMezicasy->clear();
}

bool TRozpisDisciplin::eventFilter(QObject* o, QEvent* e) {
    // When either count box loses focus, text such as "-2" or "x" becomes "0"; the event then goes
    // on to TEditor as usual.
    if (e->type() == QEvent::FocusOut && (o == ePocetMezicasu || o == ePocetBodovanych)) {
        auto* box = static_cast<QLineEdit*>(o);
        if (cislo(box) <= 0)
            box->setText(QStringLiteral("0"));
    }
    return TEditor::eventFilter(o, e);
}

void TRozpisDisciplin::ceDisciplinaClick() {
    // In browse mode the pick button does nothing; NastavEditaci also disables it there.
    if (Rezim == Editace::Prohlizeni)
        return;
    TVyberDiscipliny vyber(m_data, this);
    // The pick dialog opens on the currently chosen discipline.
    vyber.nastavID(m_disciplinaId);
    if (vyber.exec() != QDialog::Accepted)
        return;
    ceDisciplina->setText(vyber.text(QStringLiteral("DiscLText")));
    m_disciplinaId = vyber.ID();
    // Picking a discipline overwrites all three split fields with that discipline's values from
    // the pick dialog.
    ePocetMezicasu->setText(QString::number(vyber.cislo(QStringLiteral("PocetMezicasu"))));
    ePocetBodovanych->setText(QString::number(vyber.cislo(QStringLiteral("PocetBodovanych"))));
    eMezicasy->setText(vyber.text(QStringLiteral("Mezicasy")));
}

void TRozpisDisciplin::ceKategorieClick() {
    if (Rezim == Editace::Prohlizeni)
        return;
    TVyberKategorie vyber(m_data, this);
    vyber.nastavID(m_kategorieId);
    if (vyber.exec() != QDialog::Accepted)
        return;
    ceKategorie->setText(vyber.KategLText());
    m_kategorieId = vyber.ID();
    // The category's type and year value decide the year columns, so ZobrazRocniky runs right
    // after they are set.
    m_katTyp = vyber.cislo(QStringLiteral("Typ"));
    m_katRocnik = vyber.cislo(QStringLiteral("Rocnik"));
    ZobrazRocniky();
}

void TRozpisDisciplin::nastavDisciplinu(int id) {
    const auto plan = SeznamyRegistru::planMezicasu(m_data.cestaObecne(), id);
    // An ID that the register does not know leaves the panel and m_disciplinaId unchanged;
    // nastavKategorii handles an unknown category the same way.
    if (!plan)
        return;
    m_disciplinaId = id;
    ePocetMezicasu->setText(QString::number(plan->pocetMezicasu));
    ePocetBodovanych->setText(QString::number(plan->pocetBodovanych));
    eMezicasy->setText(plan->mezicasy);
}

void TRozpisDisciplin::nastavKategorii(int id) {
    const auto vek = SeznamyRegistru::vekKategorie(m_data.cestaObecne(), id);
    if (!vek)
        return;
    m_kategorieId = id;
    m_katTyp = vek->typ;
    m_katRocnik = vek->rocnik;
    ZobrazRocniky();
}

// --- showing and saving ---

void TRozpisDisciplin::ZobrazZaznam() {
    // Fills the panel from the current row; the IDs and category values go into members because
    // the boxes only show text.
    const Dotaz& q = *qRozpisDisciplin;
    bVynechat->setText(q.logicka(QStringLiteral("Vynechat")) ? QStringLiteral("Zařadit")
                                                             : QStringLiteral("Vynechat"));

    ceDisciplina->setText(q.text(QStringLiteral("DiscLText")));
    m_disciplinaId = q.cislo(QStringLiteral("DisciplinaID"));
    ceKategorie->setText(q.text(QStringLiteral("KategLText")));
    m_kategorieId = q.cislo(QStringLiteral("KategorieID"));
    m_katTyp = q.cislo(QStringLiteral("KatTyp"));
    m_katRocnik = q.cislo(QStringLiteral("KatRocnik"));

    const int t = q.cislo(QStringLiteral("TypDiscipliny"));
    // A stored type outside 0..15 shows as the first item; for example, 20 gives index 0.
    cbTypDiscipliny->setCurrentIndex(t >= 0 && t <= 15 ? t : 0);
    // Called explicitly because setCurrentIndex emits nothing when the index is unchanged, while
    // the category values above may still have changed.
    ZobrazRocniky();

    const ZpusobLosovani zpusob =
        ZpusobLosovani::zUlozeneHodnoty(q.cislo(QStringLiteral("Rozlosovani")));
    // Checking a button emits buttonToggled, which runs reakceRozlosovani.
    switch (zpusob.druh) {
    case ZpusobLosovani::Druh::Standardni:
        rbStandardniRozlos->setChecked(true);
        break;
    case ZpusobLosovani::Druh::Olympijske:
        rbOlympijskeRozlos->setChecked(true);
        break;
    case ZpusobLosovani::Druh::Druzstva:
        rbDruzstvaRozlos->setChecked(true);
        break;
    }
    // One olympic heat is the method's default, shown as no count.
    const int olympijskych = zpusob.olympijskychRozplaveb;
    // For example, 3 heats shows 3, while 1 or 0 shows 0.
    ePocOlympRozpl->setText(QString::number(olympijskych >= 2 ? olympijskych : 0));

    const double limit = q.desetinne(QStringLiteral("CasLimit"));
    eCasLimit->nastavCas(limit);
    (limit != 0 ? rbCas : rbPocet)->setChecked(true);
    reakceLimitu();

    // The counts are loaded after reakceLimitu, which would otherwise zero them when the limit is
    // by time.
    for (int i = 0; i < 3; ++i) {
        ePocetZav[i]->setText(q.text(QStringLiteral("PocetZav%1").arg(i + 1)));
        ePocetNahr[i]->setText(q.text(QStringLiteral("PocetNahr%1").arg(i + 1)));
    }
    // The split count is set before the list: its textChanged runs reakcePoctuMezicasu, which
    // clears the list on 0, and setting the list afterwards keeps the stored text.
    ePocetMezicasu->setText(q.text(QStringLiteral("PocetMezicasu")));
    eMezicasy->setText(q.text(QStringLiteral("Mezicasy")));
    ePocetBodovanych->setText(q.text(QStringLiteral("PocetBodovanych")));
}

// Collects the panel as raw texts plus the member IDs; parsing and range checks are left to
// KontrolujUdalost.
PanelUdalosti TRozpisDisciplin::panel() const {
    PanelUdalosti p;
    p.disciplinaId = m_disciplinaId;
    p.kategorieId = m_kategorieId;
    p.typKategorie = m_katTyp;
    p.typDiscipliny = cbTypDiscipliny->currentIndex();
    // Olympic is tested before team and team before standard; the button group keeps only one of
    // them checked.
    p.rozlosovani = rbOlympijskeRozlos->isChecked() ? PanelUdalosti::Rozlosovani::Olympijske
                    : rbDruzstvaRozlos->isChecked() ? PanelUdalosti::Rozlosovani::Druzstva
                                                    : PanelUdalosti::Rozlosovani::Standardni;
    p.pocetRozplaveb = ePocOlympRozpl->text();
    p.podleCasu = rbCas->isChecked();
    p.casLimit = eCasLimit->text();
    for (int i = 0; i < 3; ++i) {
        p.pocetZav[i] = ePocetZav[i]->text();
        p.pocetNahr[i] = ePocetNahr[i]->text();
    }
    p.pocetMezicasu = ePocetMezicasu->text();
    p.pocetBodovanych = ePocetBodovanych->text();
    p.mezicasy = eMezicasy->text();
    return p;
}

bool TRozpisDisciplin::UlozZaznam() {
    if (Rezim == Editace::Prohlizeni)
        return false;
    // The time box's own input check runs first, and only when the limit is by time.
    if (rbCas->isChecked() && !eCasLimit->zkontrolujZadani()) {
        Zpravy::varovani(ChybaZadaniCasu);
        eCasLimit->setFocus();
        return false;
    }
    // When correcting, the row's own ID is passed to both the check and the save; a new record
    // uses -1.
    const int vlastni =
        Rezim == Editace::Opravovani ? qRozpisDisciplin->cislo(QStringLiteral("ID")) : -1;
    const KontrolaUdalosti k = KontrolujUdalost(*m_rozpis, panel(), vlastni);
    if (!k.ok) {
        Zpravy::varovani(k.zprava);
        // Focus moves to the field the check names, where PocetZav1 means the first racers' box.
        switch (k.pole) {
        case PoleUdalosti::TypDiscipliny:
            cbTypDiscipliny->setFocus();
            break;
        case PoleUdalosti::PocetZav1:
            ePocetZav[0]->setFocus();
            break;
        case PoleUdalosti::Mezicasy:
            eMezicasy->setFocus();
            break;
        case PoleUdalosti::Zadne:
            break;
        }
        return false;
    }
    // The save result is shown by Zpravy::ukaz, whose return value becomes this method's result.
    return Zpravy::ukaz(EditorRozpisu::uloz(*m_rozpis, Rezim, vlastni, k.udalost));
}

// After adding, the query is reopened and moved to its last row; after a correction it returns to
// the given row.
void TRozpisDisciplin::Preumisti(bool pridano, int radek) {
    if (pridano)
        znovuOtevri([this] { qRozpisDisciplin->posledni(); });
    else
        znovuNaRadek(radek);
}

bool TRozpisDisciplin::OdstranZaznam() {
    QString duvod;
    // When Rozpis refuses the removal, it fills duvod, which is shown as a warning.
    if (m_rozpis->odstran(qRozpisDisciplin->cislo(QStringLiteral("ID")), &duvod))
        return true;
    Zpravy::varovani(duvod);
    return false;
}

void TRozpisDisciplin::NastavEditaci(bool zapnout) {
    TEditor::NastavEditaci(zapnout);
    // The pick buttons and typing only choose while the panel is on.
    ceDisciplina->tlacitko()->setEnabled(zapnout);
    ceKategorie->tlacitko()->setEnabled(zapnout);
    m_psaniDiscipliny->povol(zapnout);
    m_psaniKategorie->povol(zapnout);
}

// --- the row buttons ---

void TRozpisDisciplin::posun(int smer) {
    // Moving works only in browse mode on a non-empty list, and edge rows cannot move outward: up
    // from row 0 gives -1 and stops.
    if (Rezim != Editace::Prohlizeni || qRozpisDisciplin->prazdny())
        return;
    const int p = qRozpisDisciplin->radek();
    const int cil = p + smer;
    if (cil < 0 || cil >= qRozpisDisciplin->pocet())
        return;
    chranene([&] {
        // Swaps the two events by their IDs, then reopens on the target row so the selection
        // follows the moved event.
        m_rozpis->prohod(qRozpisDisciplin->hodnota(p, QStringLiteral("ID")).toInt(),
                         qRozpisDisciplin->hodnota(cil, QStringLiteral("ID")).toInt());
        znovuNaRadek(cil);
    });
}

// -1 moves the current event one row toward the start and 1 moves it toward the end.
void TRozpisDisciplin::bbNahoruClick() {
    posun(-1);
}

void TRozpisDisciplin::bbDoluClick() {
    posun(1);
}

void TRozpisDisciplin::bVynechatClick() {
    if (Rezim != Editace::Prohlizeni || qRozpisDisciplin->prazdny())
        return;
    chranene([this] {
        const int radek = qRozpisDisciplin->radek();
        // prepniVynechani returns the new state, which relabels the button before the query is
        // reopened on the same row.
        const bool vynechana = m_rozpis->prepniVynechani(qRozpisDisciplin->cislo("ID"));
        bVynechat->setText(vynechana ? QStringLiteral("Zařadit") : QStringLiteral("Vynechat"));
        znovuNaRadek(radek);
    });
}

void TRozpisDisciplin::bDoVzoruClick() {
    chranene([this] {
        // Vzory::NovyVzor gets the name prompt as a callback, which opens the TInputForm dialog
        // through ZadejJmenoVzoru.
        Vzory::NovyVzor(m_data, CestaRozpisu, TabulkaRozpisu,
                        [this](QString& jmeno) { return ZadejJmenoVzoru(this, jmeno); });
    });
}

void TRozpisDisciplin::bZeVzoruClick() {
    // Filling from a template is allowed only in browse mode.
    if (Rezim != Editace::Prohlizeni)
        return;
    TOtevritRD seznam(m_data, this);
    // Here the list only picks a template, so its removal button is hidden.
    seznam.skryjOdstranit();
    if (seznam.exec() == QDialog::Accepted) {
        Zpravy::ukaz(
            EditorRozpisu::nahradZeVzoru(*m_rozpis, m_data.cestaDiscList(), seznam.FileName()));
        chranene([this] { znovuNaRadek(0); });
    }
    // Button states are refreshed whether or not a template was chosen.
    NastavTlacitka();
}
