/*
 * Runs the meet from one window: a grid over the schedule query, four counts for the event on the
 * current row, and a column of commands for that event. Every move or change of the query goes
 * through zmenaRadku. It reloads the counts, enables the buttons from them and the event type, and
 * hands a newly reached event to whichever child windows are open. Commands that write data end
 * with ObnovStatistiku and obnovDetskaOkna, so counts, buttons and open child windows show the
 * state reached. The entries view and the results window are created on first use with this window
 * as parent, found again by type and destroyed in reject.
 */
#include "running/okna/TRizeniZavodu.h"

#include "entries/okna/TDiscPrihlasky.h"
#include "okna/Okna.h"
#include "okna/Prvky.h"
#include "programme/okna/CasyVMrizce.h"
#include "reports/okna/PrikazySestav.h"
#include "running/LosovaniDiscipliny.h"
#include "running/PostupDoKola.h"
#include "running/RozpisRizeni.h"
#include "running/VyhodnoceniVsech.h"
#include "running/okna/TVyssiKola.h"
#include "running/okna/TZadavaniVysledku.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Tabulky.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The schedule query comes first because the model, the heat times and the signal connections
// below all read it. The zmenaRadku call at the end fills the counts and buttons for the row the
// query starts on.
TRizeniZavodu::TRizeniZavodu(TData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("TRizeniZavodu"));
    setWindowTitle(QStringLiteral("Řízení závodů"));
    setModal(false);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    qRozpisDisciplin = Rizeni::vytvorRozpis(data, this);
    m_model = new DotazModel(qRozpisDisciplin, this);
    // The order column shows the event number followed by a dot, so ID 12 reads "12.".
    m_model->pridejSloupec(QStringLiteral("ID"), QStringLiteral("Pořadí"),
                           Qt::AlignRight | Qt::AlignVCenter, [](const Dotaz& q, int r) {
                               return q.hodnota(r, QStringLiteral("ID")).toString() +
                                      QLatin1Char('.');
                           });
    m_model->pridejSloupec(QStringLiteral("FullDiscText"), QStringLiteral("Disciplína"));
    m_model->pridejSloupec(QStringLiteral("Limit"), QStringLiteral("Limit"), Qt::AlignCenter);
    auto* casy = new CasyVMrizce(data, qRozpisDisciplin, m_model, this);

    dbgRozpisDisciplin = new QTableView(this);
    dbgRozpisDisciplin->setObjectName(QStringLiteral("dbgRozpisDisciplin"));
    Okna::svazMrizku(dbgRozpisDisciplin, m_model);
    QHeaderView* zahlavi = dbgRozpisDisciplin->horizontalHeader();
    zahlavi->resizeSection(0, 55);
    zahlavi->resizeSection(2, 90);
    // The event text takes what the window gives.
    zahlavi->setSectionResizeMode(1, QHeaderView::Stretch);

    auto* gbStatistika = new QGroupBox(QStringLiteral(" Statistika : "), this);
    gbStatistika->setObjectName(QStringLiteral("gbStatistika"));
    auto* statistika = new QGridLayout(gbStatistika);
    // Puts a caption at (radek, sloupec) and its count label, which starts at "0", in the cell to
    // its right, then returns the count label for the constructor to keep.
    const auto pocet = [&](const char* jmeno, const QString& popis, int radek, int sloupec) {
        auto* l = new QLabel(QStringLiteral("0"), gbStatistika);
        l->setObjectName(QString::fromLatin1(jmeno));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(40);
        statistika->addWidget(new QLabel(popis, gbStatistika), radek, sloupec);
        statistika->addWidget(l, radek, sloupec + 1);
        return l;
    };
    lPrihlaseno = pocet("lPrihlaseno", QStringLiteral("Přihlášky :"), 0, 0);
    lOdhlaseno = pocet("lOdhlaseno", QStringLiteral("Odhlášky :"), 1, 0);
    lPrijato = pocet("lPrijato", QStringLiteral("Přijatí :"), 0, 3);
    lNahradniku = pocet("lNahradniku", QStringLiteral("Náhradníci :"), 1, 3);
    // Column 2 stays empty as a 30-pixel gap between the pairs in columns 0–1 and 3–4, and the
    // stretch in column 5 keeps both pairs at the left.
    statistika->setColumnMinimumWidth(2, 30);
    statistika->setColumnStretch(5, 1);

    bPrihlasky = Okna::tlacitko(this, "bPrihlasky", QStringLiteral("&Přihlášky"));
    bVyssiKola = Okna::tlacitko(this, "bVyssiKola", QStringLiteral("Vyšší &kola"));
    bVysledky = Okna::tlacitko(this, "bVysledky", QStringLiteral("&Výsledky"));
    bRozlosovat = Okna::tlacitko(this, "bRozlosovat", QStringLiteral("&Rozlosovat"));
    bDoplnit = Okna::tlacitko(this, "bDoplnit", QStringLiteral("&Doplnit"));
    bZrusitRozl = Okna::tlacitko(this, "bZrusitRozl", QStringLiteral("Zru&šit rozlosování"));
    bStartovniListky =
        Okna::tlacitko(this, "bStartovniListky", QStringLiteral("&Startovní lístky"));
    bVyhodnotitVse = Okna::tlacitko(this, "bVyhodnotitVse", QStringLiteral("Vy&hodnotit vše"));
    bZavrit = Okna::tlacitko(this, "bZavrit", QStringLiteral("&Zavřít"));

    connect(bPrihlasky, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TRizeniZavodu::bPrihlaskyClick));
    connect(bVyssiKola, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TRizeniZavodu::bVyssiKolaClick));
    connect(bVysledky, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TRizeniZavodu::bVysledkyClick));
    connect(bRozlosovat, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TRizeniZavodu::bRozlosovatClick));
    connect(bDoplnit, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TRizeniZavodu::bDoplnitClick));
    connect(bZrusitRozl, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TRizeniZavodu::bZrusitRozlClick));
    connect(bStartovniListky, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TRizeniZavodu::bStartovniListkyClick));
    connect(bVyhodnotitVse, &QPushButton::clicked, this,
            Okna::chranenySlot(this, &TRizeniZavodu::bVyhodnotitVseClick));
    // Closing goes straight to reject, which also destroys the child windows.
    connect(bZavrit, &QPushButton::clicked, this, &TRizeniZavodu::reject);
    // Both a move to another row and a change of the query's data re-run zmenaRadku.
    connect(qRozpisDisciplin, &Dotaz::posunuto, this,
            Okna::chranenySlot(this, &TRizeniZavodu::zmenaRadku));
    connect(qRozpisDisciplin, &Dotaz::zmeneno, this,
            Okna::chranenySlot(this, &TRizeniZavodu::zmenaRadku));

    auto* tlacitka = new QVBoxLayout;
    for (QPushButton* b : {bPrihlasky, bVyssiKola, bVysledky, bVyhodnotitVse, bRozlosovat, bDoplnit,
                           bZrusitRozl, bStartovniListky})
        tlacitka->addWidget(b);
    // The stretch pushes "Zavřít" to the bottom, apart from the event commands.
    tlacitka->addStretch(1);
    tlacitka->addWidget(bZavrit);
    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(dbgRozpisDisciplin, 1);
    vlevo->addWidget(gbStatistika);
    // The heats of the current event with their estimated starts, kept with the results.
    auto* lCasyRozplaveb = new QLabel(this);
    lCasyRozplaveb->setObjectName(QStringLiteral("lCasyRozplaveb"));
    lCasyRozplaveb->setWordWrap(true);
    vlevo->addWidget(lCasyRozplaveb);
    // Re-reads the estimated times before asking for the heat text of the current event ID, so the
    // label follows both row moves and data changes. The label is the context of both connections,
    // so they end when it goes.
    const auto ukazRozplavby = [this, casy, lCasyRozplaveb] {
        Okna::chranene([&] {
            casy->obnov();
            lCasyRozplaveb->setText(
                casy->casy().textRozplaveb(qRozpisDisciplin->cislo(QStringLiteral("ID"))));
        });
    };
    connect(qRozpisDisciplin, &Dotaz::posunuto, lCasyRozplaveb, ukazRozplavby);
    connect(qRozpisDisciplin, &Dotaz::zmeneno, lCasyRozplaveb, ukazRozplavby);
    // Called once so the label is filled for the starting row before any signal arrives.
    ukazRozplavby();
    auto* hlavni = new QHBoxLayout(this);
    hlavni->addLayout(vlevo, 1);
    hlavni->addLayout(tlacitka);

    Okna::priprav(this, false);
    // It stays above the main window while the meet runs: its menu is not to be covered.
    Okna::podNabidku(this);
    zmenaRadku();
}

TRizeniZavodu::~TRizeniZavodu() = default;

TDiscPrihlasky* TRizeniZavodu::discPrihlasky() const {
    return NajdiOkno<TDiscPrihlasky>(this);
}

// Zero stands for "no current event", as with an empty schedule, and every event command checks it
// before doing anything.
int TRizeniZavodu::idDiscipliny() const {
    return qRozpisDisciplin->prazdny() ? 0 : qRozpisDisciplin->cislo(QStringLiteral("ID"));
}

void TRizeniZavodu::ObnovRozpis() {
    // While m_obnova is set, the row moves and changes caused by the re-read return early from
    // zmenaRadku. The single call after it then works on the row where the query ends up.
    m_obnova = true;
    Okna::chranene(
        [this] { ObnovSeznam(*qRozpisDisciplin, QStringLiteral("RozpisDisciplin"), false); });
    m_obnova = false;
    // The event may keep its number and change its text or split plan.
    m_predanaDisciplina = 0;
    zmenaRadku();
    // The schedule is re-read after the whole-meet draw too, which changes the entries.
    obnovDetskaOkna();
}

void TRizeniZavodu::ObnovStatistiku() {
    zmenaRadku();
}

void TRizeniZavodu::zmenaRadku() {
    if (m_obnova)
        return;
    // Reset first, so a row without an event shows zero counts rather than the previous event's.
    m_statistika = {};
    if (const int id = idDiscipliny()) {
        Okna::chranene([this, id] { m_statistika = NactiStatistiku(m_data, id); });
    }
    lPrihlaseno->setNum(m_statistika.prihlaseno);
    lOdhlaseno->setNum(m_statistika.odhlaseno);
    lPrijato->setNum(m_statistika.prijato);
    lNahradniku->setNum(m_statistika.nahradniku);
    NastavTlacitka();
    predejDisciplinu();
}

// Only the seven event buttons are set here, so "Vyhodnotit vše" and "Zavřít" stay enabled on any
// row. Without an event the buttons take a default-constructed StavTlacitek.
void TRizeniZavodu::NastavTlacitka() {
    const StavTlacitek t =
        idDiscipliny() ? UrciStavTlacitek(m_statistika,
                                          qRozpisDisciplin->cislo(QStringLiteral("TypDiscipliny")))
                       : StavTlacitek{};
    bPrihlasky->setEnabled(t.prihlasky);
    bVyssiKola->setEnabled(t.vyssiKola);
    bVysledky->setEnabled(t.vysledky);
    bRozlosovat->setEnabled(t.rozlosovat);
    bDoplnit->setEnabled(t.doplnit);
    bZrusitRozl->setEnabled(t.zrusitRozlosovani);
    bStartovniListky->setEnabled(t.startovniListky);
}

// Hands over only a new event ID. A re-count after saving a result finds the same ID and leaves
// the child windows alone, so NastavDisciplinu does not send the results window back to its first
// tab. ObnovRozpis clears m_predanaDisciplina to force a hand-over.
void TRizeniZavodu::predejDisciplinu() {
    const int id = idDiscipliny();
    if (id == 0 || id == m_predanaDisciplina)
        return;
    m_predanaDisciplina = id;
    if (TDiscPrihlasky* p = discPrihlasky())
        p->ZobrazDisciplinu(id, qRozpisDisciplin->cislo(QStringLiteral("TypDiscipliny")),
                            qRozpisDisciplin->text(QStringLiteral("FullDiscText")));
    predejVysledkum();
}

// Re-reads the entries and the results lanes in whichever of the two child windows exists; neither
// window is created here.
void TRizeniZavodu::obnovDetskaOkna() {
    if (TDiscPrihlasky* p = discPrihlasky())
        p->ObnovPrihlasky();
    obnovVysledky();
}

void TRizeniZavodu::bPrihlaskyClick() {
    const int id = idDiscipliny();
    if (id == 0)
        return;
    // Created on first use. Its change signal re-counts this window, so counts and buttons follow
    // edits made in the entries view.
    TDiscPrihlasky* p = discPrihlasky();
    if (!p) {
        p = new TDiscPrihlasky(m_data, this);
        Okna::podNabidku(p);
        connect(p, &TDiscPrihlasky::prihlaskyZmeneny, this, &TRizeniZavodu::ObnovStatistiku);
    }
    // The current event is handed over on every press, even when the view already shows it.
    p->ZobrazDisciplinu(id, qRozpisDisciplin->cislo(QStringLiteral("TypDiscipliny")),
                        qRozpisDisciplin->text(QStringLiteral("FullDiscText")));
    // show() alone leaves a minimized window minimized, so it is restored first; raise and
    // activateWindow then bring it to the front.
    if (p->isMinimized())
        p->showNormal();
    p->show();
    p->raise();
    p->activateWindow();
}

void TRizeniZavodu::bVyssiKolaClick() {
    const int id = idDiscipliny();
    if (id == 0)
        return;
    QList<PostupDoKola::DalsiKolo> kola;
    // Nothing is offered when the search for next rounds does not complete, and an empty list gets
    // its own warning.
    if (!Okna::chranene([&] { kola = PostupDoKola::DalsiKola(m_data, id); }))
        return;
    if (kola.isEmpty()) {
        Zpravy::varovani(QString::fromUtf8(PostupDoKola::ZpravaNeniDalsiKolo));
        return;
    }
    // Modal. Only an accepted dialog leads to a re-count and a refresh of the child windows.
    TVyssiKola okno(m_data, id, qRozpisDisciplin->text(QStringLiteral("FullDiscText")), kola, this);
    if (okno.exec() != QDialog::Accepted)
        return;
    ObnovStatistiku();
    obnovDetskaOkna();
}

void TRizeniZavodu::bVysledkyClick() {
    if (idDiscipliny() != 0)
        otevriVysledky();
}

// The three draw commands share one path: the ID check, the operation inside chranene, its
// message, then the refresh.
void TRizeniZavodu::proved(Operace operace) {
    const int id = idDiscipliny();
    if (id == 0)
        return;
    VysledekOperace v;
    Okna::chranene([&] {
        switch (operace) {
        case Operace::Rozlosovat:
            v = LosovaniDiscipliny::Rozlosuj(m_data, id);
            break;
        case Operace::Doplnit:
            v = LosovaniDiscipliny::Dopln(m_data, id);
            break;
        case Operace::Zrusit:
            v = LosovaniDiscipliny::ZrusRozlosovani(m_data, id);
            break;
        }
    });
    Zpravy::ukaz(v);
    // Counts and buttons show the state reached, also after a refusal or a failed step.
    ObnovStatistiku();
    obnovDetskaOkna();
}

void TRizeniZavodu::bRozlosovatClick() {
    proved(Operace::Rozlosovat);
}

void TRizeniZavodu::bDoplnitClick() {
    proved(Operace::Doplnit);
}

void TRizeniZavodu::bZrusitRozlClick() {
    proved(Operace::Zrusit);
}

void TRizeniZavodu::bStartovniListkyClick() {
    const int id = idDiscipliny();
    if (id == 0)
        return;
    // The start cards are made for the current event only, passed as a one-item selection.
    // Afterwards the working directory is set back to the program's folder.
    PrikazySestav::startovniListky(m_data, SeznamVyberu{id}, this);
    QDir::setCurrent(m_data.cestaProgramu());
}

void TRizeniZavodu::bVyhodnotitVseClick() {
    // Evaluates the whole meet from its folders rather than from the current event, so it also
    // runs with an empty schedule. The signal is emitted only after the schedule has been re-read.
    Zpravy::ukaz(VyhodnotVse(m_data.cestaZavodu(), m_data.cestaObecne()));
    // Places, points and the start times of the rest of the session may all have moved.
    ObnovRozpis();
    emit udalostVyhodnocena();
}

void TRizeniZavodu::reject() {
    // The child windows are destroyed, not hidden, so reopening creates them anew.
    // m_predanaDisciplina is cleared so the next event reached is handed over again.
    delete discPrihlasky();
    uvolniVysledky();
    m_predanaDisciplina = 0;
    QDialog::reject();
}

TZadavaniVysledku* TRizeniZavodu::zadavaniVysledku() const {
    return NajdiOkno<TZadavaniVysledku>(this);
}

void TRizeniZavodu::otevriVysledky() {
    TZadavaniVysledku* v = zadavaniVysledku();
    if (!v) {
        // Created on first use; its udalostVyhodnocena is forwarded as this window's own signal.
        v = new TZadavaniVysledku(m_data, this);
        Okna::podNabidku(v);
        // A stored result changes the counts and closes the draw of the event; the event
        // stays the one handed over, so the window keeps its heat.
        connect(v, &TZadavaniVysledku::vysledkyZmeneny, this, &TRizeniZavodu::ObnovStatistiku);
        connect(v, &TZadavaniVysledku::udalostVyhodnocena, this,
                &TRizeniZavodu::udalostVyhodnocena);
    }
    // The event is handed over on every press. NastavDisciplinu rebuilds the heat tabs and returns
    // the window to "<Všichni>", unlike predejDisciplinu, which hands over only on a new event.
    v->NastavDisciplinu(Rizeni::DisciplinaVysledkuRadku(*qRozpisDisciplin));
    if (v->isMinimized())
        v->showNormal();
    v->show();
    v->raise();
    v->activateWindow();
}

void TRizeniZavodu::predejVysledkum() {
    // Does nothing unless a results window exists; predejDisciplinu calls it only for a new event
    // ID.
    if (TZadavaniVysledku* v = zadavaniVysledku())
        v->NastavDisciplinu(Rizeni::DisciplinaVysledkuRadku(*qRozpisDisciplin));
}

void TRizeniZavodu::obnovVysledky() {
    if (TZadavaniVysledku* v = zadavaniVysledku())
        v->ObnovVysledky();
}

void TRizeniZavodu::uvolniVysledky() {
    delete zadavaniVysledku();
}
