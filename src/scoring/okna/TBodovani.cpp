/*
 * Dialog for the place-points table: a count box resizes the table, a grid lists the places, and
 * three boxes show and edit the current row. Edits are applied when a box loses focus: eventFilter
 * dispatches to ZmenPocet, UlozBody or PrejdiNaMisto. Each write rereads the query through
 * znovuNaRadek and returns to the same row. The query's posunuto and zmeneno signals refill the
 * boxes through ZobrazRadek, and bPosun walks the rows, turning around at either end.
 */
#include "scoring/okna/TBodovani.h"

#include "okna/Okna.h"
#include "okna/PevnySloupec.h"
#include "okna/Prvky.h"
#include "scoring/UmisteniBody.h"
#include "store/Dotaz.h"
#include "store/DotazModel.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// An empty box counts as `prazdny`.
int hodnota(const QLineEdit* e, int prazdny) {
    // Text that does not parse as an int, such as an empty box, yields prazdny; "12" yields 12.
    bool ok = false;
    const int v = e->text().toInt(&ok);
    return ok ? v : prazdny;
}

} // namespace

TBodovani::TBodovani(TData& data, QWidget* parent)
    : QDialog(parent), m_data(data), m_adresar(data.cestaZavodu()) {
    setObjectName(QStringLiteral("TBodovani"));
    setWindowTitle(QStringLiteral("Body za umístění"));

    ePocetMist = Okna::ciselnyBox(this, "ePocetMist", 3);
    dbgUmisteniBody = new QTableView(this);
    dbgUmisteniBody->setObjectName(QStringLiteral("dbgUmisteniBody"));
    eUmisteni = Okna::ciselnyBox(this, "eUmisteni", 3);
    eBodyKategorie = Okna::ciselnyBox(this, "eBodyKategorie", 9);
    eBodySubkategorie = Okna::ciselnyBox(this, "eBodySubkategorie", 9);
    bPosun = Okna::tlacitko(this, "bPosun", QStringLiteral("Další"));
    bZavrit = Okna::tlacitko(this, "bZavrit", QStringLiteral("Zavřít"));

    auto* hlavni = new QVBoxLayout(this);
    auto* pocet = new QHBoxLayout;
    auto* lPocet = new QLabel(QStringLiteral("Počet bodovaných míst:"), this);
    lPocet->setBuddy(ePocetMist);
    pocet->addWidget(lPocet);
    pocet->addWidget(ePocetMist);
    hlavni->addLayout(pocet);
    hlavni->addWidget(dbgUmisteniBody, 1);
    auto* boxy = new QGridLayout;
    const QList<QPair<QString, QLineEdit*>> radky = {
        {QStringLiteral("Umístění :"), eUmisteni},
        {QStringLiteral("Body - kategorie :"), eBodyKategorie},
        {QStringLiteral("Body - subkategorie :"), eBodySubkategorie},
    };
    for (int i = 0; i < radky.size(); ++i) {
        auto* l = new QLabel(radky[i].first, this);
        l->setBuddy(radky[i].second);
        boxy->addWidget(l, i, 0);
        boxy->addWidget(radky[i].second, i, 1);
    }
    hlavni->addLayout(boxy);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(bPosun);
    tlacitka->addStretch(1);
    tlacitka->addWidget(bZavrit);
    hlavni->addLayout(tlacitka);

    qUmisteniBody = UmisteniBody::Seznam(m_adresar, this);
    auto* model = new DotazModel(qUmisteniBody, this);
    // Builds the display text for a column; place 3 shows as "3." and 10 points as "10b".
    const auto text = [](const char* pole, QChar pripona) {
        return [pole, pripona](const Dotaz& q, int radek) {
            return QString::number(q.hodnota(radek, QString::fromLatin1(pole)).toInt()) + pripona;
        };
    };
    model->pridejSloupec(QStringLiteral("Umisteni"), QStringLiteral("Umístění"), Qt::AlignCenter,
                         text("Umisteni", u'.'));
    model->pridejSloupec(QStringLiteral("BodyKategorie"), QStringLiteral("Kategorie"),
                         Qt::AlignCenter, text("BodyKategorie", u'b'));
    model->pridejSloupec(QStringLiteral("BodySubkategorie"), QStringLiteral("Subkategorie"),
                         Qt::AlignCenter, text("BodySubkategorie", u'b'));
    Okna::svazMrizku(dbgUmisteniBody, model);
    // The window has a fixed width: the three columns share it.
    dbgUmisteniBody->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    PevnySloupec(dbgUmisteniBody);
    // Any move or change of the query refills the three boxes.
    connect(qUmisteniBody, &Dotaz::posunuto, this,
            Okna::chranenySlot(this, &TBodovani::ZobrazRadek));
    connect(qUmisteniBody, &Dotaz::zmeneno, this,
            Okna::chranenySlot(this, &TBodovani::ZobrazRadek));

    // The focus-out of these four boxes is the moment their edits are applied; see eventFilter.
    for (QLineEdit* e : {ePocetMist, eUmisteni, eBodyKategorie, eBodySubkategorie})
        e->installEventFilter(this);
    connect(bPosun, &QPushButton::clicked, this, Okna::chranenySlot(this, &TBodovani::bPosunClick));
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);

    setFixedWidth(270);
    setMinimumHeight(285);
    Okna::priprav(this);
    // Repeated after Okna::priprav, so the width in force is 270 whatever priprav set.
    setFixedWidth(270);

    Okna::chranene([this] { qUmisteniBody->otevri(); });
    // The count box starts with the number of rows actually read, and walking starts forward.
    ePocetMist->setText(QString::number(qUmisteniBody->pocet()));
    m_vpred = true;
    ZobrazRadek();
    nastavPovoleni();
    ePocetMist->setFocus();
}

void TBodovani::nastavPovoleni() {
    // The point boxes and the walk button need a current row; eUmisteni stays enabled.
    const bool radky = !qUmisteniBody->prazdny();
    eBodyKategorie->setEnabled(radky);
    eBodySubkategorie->setEnabled(radky);
    bPosun->setEnabled(radky);
}

void TBodovani::ZobrazRadek() {
    // While znovuNaRadek is rereading, query movements are ignored, so passing row 0 does not
    // reset m_vpred.
    if (m_nacitam)
        return;
    if (qUmisteniBody->prazdny() || qUmisteniBody->radek() < 0) {
        eUmisteni->clear();
        eBodyKategorie->clear();
        eBodySubkategorie->clear();
        return;
    }
    eUmisteni->setText(QString::number(qUmisteniBody->cislo(QStringLiteral("Umisteni"))));
    eBodyKategorie->setText(QString::number(qUmisteniBody->cislo(QStringLiteral("BodyKategorie"))));
    eBodySubkategorie->setText(
        QString::number(qUmisteniBody->cislo(QStringLiteral("BodySubkategorie"))));
    // Direction flips only at the ends. With 3 rows, walking 0→1→2 turns the button into
    // "Předchozí" at row 2, and returning to 0 turns it back into "Další". With a single row, the
    // radek == 0 check wins, so the direction is forward.
    const int radek = qUmisteniBody->radek();
    if (radek == 0)
        m_vpred = true;
    else if (radek == qUmisteniBody->pocet() - 1)
        m_vpred = false;
    bPosun->setText(m_vpred ? QStringLiteral("Další") : QStringLiteral("Předchozí"));
}

void TBodovani::znovuNaRadek(int radek) {
    // Reading passes the first row; the walking direction must not see it.
    m_nacitam = true;
    dbgUmisteniBody->setUpdatesEnabled(false);
    {
        // An engine error leaves the grid drawn and the rows shown all the same.
        const auto konecCteni = qScopeGuard([this] {
            m_nacitam = false;
            dbgUmisteniBody->setUpdatesEnabled(true);
        });
        // The old row is restored only when it is still in range; otherwise the query stays where
        // reading left it.
        qUmisteniBody->znovu();
        if (radek >= 0 && radek < qUmisteniBody->pocet())
            qUmisteniBody->naRadek(radek);
    }
    ZobrazRadek();
}

void TBodovani::ZmenPocet() {
    // An unreadable count counts as 0, which empties the table. An unchanged count writes nothing.
    const int n = hodnota(ePocetMist, 0);
    const int c = qUmisteniBody->pocet();
    if (n == c)
        return;
    // The current row is taken before the resize, because RadekPoZmene needs it.
    const int r = qUmisteniBody->radek();
    Zpravy::ukaz(UmisteniBody::UpravPocetMist(m_adresar, n));
    // The reread runs even after a failure, so the grid and the count box show what the table
    // actually holds; qMax matches ZmenPocet's treatment of a negative count as 0.
    Okna::chranene([&] { znovuNaRadek(UmisteniBody::RadekPoZmene(qMax(0, n), r)); });
    ePocetMist->setText(QString::number(qUmisteniBody->pocet()));
    nastavPovoleni();
    eBodyKategorie->setFocus();
}

void TBodovani::UlozBody(bool subkategorie) {
    if (qUmisteniBody->prazdny() || qUmisteniBody->radek() < 0)
        return;
    const QLineEdit* box = subkategorie ? eBodySubkategorie : eBodyKategorie;
    // Kept because the reread would otherwise leave the query on another row.
    const int radek = qUmisteniBody->radek();
    Okna::chranene([&] {
        // The place number comes from the current row, not from the eUmisteni box; an empty points
        // box stores 0.
        UmisteniBody::NastavBody(m_adresar, qUmisteniBody->cislo(QStringLiteral("Umisteni")),
                                 subkategorie, hodnota(box, 0));
        znovuNaRadek(radek);
    });
}

void TBodovani::PrejdiNaMisto() {
    const int pocet = qUmisteniBody->pocet();
    if (pocet == 0)
        return;
    // An empty or invalid entry goes to place 1, and the value is clamped to 1..pocet; for
    // example, 9 with 5 places goes to row 4.
    int misto = hodnota(eUmisteni, 1);
    if (misto < 1)
        misto = 1;
    if (misto > pocet)
        misto = pocet;
    qUmisteniBody->naRadek(misto - 1);
    ZobrazRadek();
}

void TBodovani::bPosunClick() {
    const int pocet = qUmisteniBody->pocet();
    // With one row there is nowhere to move. Otherwise the step is clamped to the ends in the
    // current direction.
    if (pocet > 1) {
        const int radek = qUmisteniBody->radek();
        qUmisteniBody->naRadek(m_vpred ? qMin(radek + 1, pocet - 1) : qMax(radek - 1, 0));
    }
    eBodyKategorie->setFocus();
}

bool TBodovani::eventFilter(QObject* o, QEvent* e) {
    // The reason is read only for FocusOut; every other event gets OtherFocusReason, so it never
    // matches the checks below.
    const Qt::FocusReason duvod = e->type() == QEvent::FocusOut
                                      ? static_cast<QFocusEvent*>(e)->reason()
                                      : Qt::OtherFocusReason;
    // Switching to another window does not leave the box: a number half typed there must
    // not cut the table (the rows removed would take their points with them).
    const bool jenOkno = o == ePocetMist && duvod == Qt::ActiveWindowFocusReason;
    // Focus going to a popup does not count as leaving the box.
    if (e->type() == QEvent::FocusOut && duvod != Qt::PopupFocusReason && !jenOkno) {
        // A box is left once; a message shown while handling it must not leave it again.
        if (!m_pracuji) {
            m_pracuji = true;
            if (o == ePocetMist)
                ZmenPocet();
            else if (o == eBodyKategorie)
                UlozBody(false);
            else if (o == eBodySubkategorie)
                UlozBody(true);
            else if (o == eUmisteni)
                PrejdiNaMisto();
            m_pracuji = false;
        }
    }
    // The event is always passed on; nothing is filtered out.
    return QDialog::eventFilter(o, e);
}
