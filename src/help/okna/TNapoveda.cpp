/*
 * Implements the single help window. One instance lives in a QPointer that empties when the window
 * closes and deletes itself, and otevri creates it again on the next use. The window is parented
 * to the window it was opened from and follows it through an event filter on that parent. After
 * every change of the shown document, zdrojZmenen brings the contents tree, the current anchor and
 * the hit highlights up to date. Search results are kept in m_nalezy with m_nalez as the current
 * one; prejdiNaNalez, dalsiNalez and zvyrazniNalezy all index into that list.
 */
#include "help/okna/TNapoveda.h"

#include "okna/Okna.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPointer<TNapoveda>& jedine() {
    // QPointer turns null when the window, deleted on close, goes away, so otevri then builds a
    // new one.
    static QPointer<TNapoveda> okno;
    return okno;
}

// The chapter whose file the address names, -1 for none.
int kapitolaSouboru(const QUrl& adresa) {
    const QList<Napoveda::Kapitola>& k = Napoveda::kapitoly();
    // Only the file name of the address is compared, so a fragment or the qrc: path does not
    // matter.
    for (int i = 0; i < k.size(); ++i)
        if (k[i].soubor == adresa.fileName())
            return i;
    return -1;
}

// The desktop's icon where it has one, else the style's.
QToolButton* tlacitko(QWidget* rodic, const char* jmeno, const QString& text, const char* ikona,
                      QStyle::StandardPixmap nahradni, const QString& napoveda) {
    auto* b = new QToolButton(rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    b->setText(text);
    // fromTheme falls back to the style's standard icon when the desktop theme has no icon of that
    // name.
    b->setIcon(
        QIcon::fromTheme(QString::fromLatin1(ikona), rodic->style()->standardIcon(nahradni)));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setToolTip(napoveda);
    return b;
}

} // namespace

// Qt::Window makes the help a separate top-level window even when it has a parent.
TNapoveda::TNapoveda(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TNapoveda"));
    setWindowTitle(QStringLiteral("Nápověda"));
    setAttribute(Qt::WA_DeleteOnClose);
    postavOkno();
    naplnObsah();
    Okna::priprav(this, false);
    // The filter on the parent lets eventFilter move or close the help when that window is hidden.
    if (parent)
        parent->installEventFilter(this);
}

void TNapoveda::postavOkno() {
    bZpet = tlacitko(this, "bZpet", QStringLiteral("Zpět"), "go-previous", QStyle::SP_ArrowBack,
                     QStringLiteral("Na předchozí zobrazené místo (Alt+šipka vlevo)"));
    bVpred = tlacitko(this, "bVpred", QStringLiteral("Vpřed"), "go-next", QStyle::SP_ArrowForward,
                      QStringLiteral("Na následující zobrazené místo (Alt+šipka vpravo)"));
    bUvod = tlacitko(this, "bUvod", QStringLiteral("Úvod"), "go-home", QStyle::SP_DirHomeIcon,
                     QStringLiteral("Úvod nápovědy s přehledem kapitol"));
    auto* lista = new QHBoxLayout;
    lista->setSpacing(2);
    for (QToolButton* b : {bZpet, bVpred, bUvod})
        lista->addWidget(b);
    lista->addStretch(1);

    twObsah = new QTreeWidget(this);
    twObsah->setObjectName(QStringLiteral("twObsah"));
    twObsah->setHeaderHidden(true);
    twObsah->setColumnCount(1);
    twObsah->setRootIsDecorated(true);
    twObsah->setUniformRowHeights(true);

    auto* stranaHledani = new QWidget(this);
    eHledat = new QLineEdit(stranaHledani);
    eHledat->setObjectName(QStringLiteral("eHledat"));
    eHledat->setPlaceholderText(QStringLiteral("Hledané slovo"));
    eHledat->setClearButtonEnabled(true);
    lNalezu = new QLabel(stranaHledani);
    lNalezu->setObjectName(QStringLiteral("lNalezu"));
    lbNalezy = new QListWidget(stranaHledani);
    lbNalezy->setObjectName(QStringLiteral("lbNalezy"));
    lbNalezy->setWordWrap(true);
    lbNalezy->setTextElideMode(Qt::ElideNone);
    lbNalezy->setSpacing(2);
    lbNalezy->setAlternatingRowColors(true);
    auto* hledani = new QVBoxLayout(stranaHledani);
    hledani->setContentsMargins(4, 6, 4, 4);
    hledani->addWidget(eHledat);
    hledani->addWidget(lNalezu);
    hledani->addWidget(lbNalezy, 1);

    tabPanel = new QTabWidget(this);
    tabPanel->setObjectName(QStringLiteral("tabPanel"));
    tabPanel->addTab(twObsah, QStringLiteral("Obsah"));
    tabPanel->addTab(stranaHledani, QStringLiteral("Hledat"));

    tbText = new QTextBrowser(this);
    tbText->setObjectName(QStringLiteral("tbText"));
    tbText->setOpenExternalLinks(false);

    auto* rozdeleni = new QSplitter(Qt::Horizontal, this);
    rozdeleni->setObjectName(QStringLiteral("spNapoveda"));
    rozdeleni->addWidget(tabPanel);
    rozdeleni->addWidget(tbText);
    rozdeleni->setStretchFactor(1, 1);
    rozdeleni->setChildrenCollapsible(false);
    rozdeleni->setSizes({300, 640});

    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(6, 4, 6, 6);
    hlavni->setSpacing(4);
    hlavni->addLayout(lista);
    hlavni->addWidget(rozdeleni, 1);

    // Both start disabled; the browser's backwardAvailable and forwardAvailable enable them once
    // there is history.
    bZpet->setEnabled(false);
    bVpred->setEnabled(false);
    connect(bZpet, &QToolButton::clicked, tbText, &QTextBrowser::backward);
    connect(bVpred, &QToolButton::clicked, tbText, &QTextBrowser::forward);
    connect(bUvod, &QToolButton::clicked, this, [this] { ukaz(Napoveda::KotvaUvodu); });
    connect(tbText, &QTextBrowser::backwardAvailable, bZpet, &QToolButton::setEnabled);
    connect(tbText, &QTextBrowser::forwardAvailable, bVpred, &QToolButton::setEnabled);
    connect(tbText, &QTextBrowser::sourceChanged, this, &TNapoveda::zdrojZmenen);
    connect(twObsah, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* polozka) { obsahZmenen(polozka); });
    // itemClicked is connected too, so clicking the entry that is already current shows its place
    // again after links have moved elsewhere; currentItemChanged alone would not fire.
    connect(twObsah, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* polozka) { obsahZmenen(polozka); });
    connect(eHledat, &QLineEdit::textChanged, this, [this](const QString& t) { hledej(t); });
    connect(eHledat, &QLineEdit::returnPressed, this, &TNapoveda::dalsiNalez);
    connect(lbNalezy, &QListWidget::currentRowChanged, this, &TNapoveda::prejdiNaNalez);
    // The same for the hit list: clicking the current row again goes back to that hit.
    connect(lbNalezy, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* polozka) { prejdiNaNalez(lbNalezy->row(polozka)); });

    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        // Index 1 is the "Hledat" page, added second to tabPanel.
        tabPanel->setCurrentIndex(1);
        eHledat->setFocus(Qt::ShortcutFocusReason);
        eHledat->selectAll();
    });
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this,
            &TNapoveda::dalsiNalez);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

void TNapoveda::naplnObsah() {
    const QList<Napoveda::Kapitola>& kapitoly = Napoveda::kapitoly();
    for (const Napoveda::Kapitola& k : kapitoly) {
        auto* kapitola = new QTreeWidgetItem(twObsah, {k.nazev});
        // UserRole holds the anchor that obsahZmenen shows and oznacVObsahu looks for.
        kapitola->setData(0, Qt::UserRole, k.kotva);
        kapitola->setToolTip(0, k.nazev);
        QFont tucne = kapitola->font(0);
        tucne.setBold(true);
        kapitola->setFont(0, tucne);
        for (const Napoveda::Oddil& o : k.oddily) {
            auto* oddil = new QTreeWidgetItem(kapitola, {o.nazev});
            oddil->setData(0, Qt::UserRole, o.kotva);
            oddil->setToolTip(0, o.nazev);
        }
    }
    twObsah->expandAll();
}

TNapoveda* TNapoveda::existujici() {
    return jedine();
}

TNapoveda* TNapoveda::otevri(QWidget* odkud, const QString& kotva) {
    QWidget* rodic = odkud ? odkud->window() : nullptr;
    if (!jedine())
        jedine() = new TNapoveda;
    TNapoveda* okno = jedine();
    // F1 pressed in the help itself gives the help as rodic, and it is not reparented to itself.
    if (rodic && rodic != okno)
        okno->presunK(rodic);
    if (okno->isMinimized())
        okno->showNormal();
    okno->show();
    // An empty or unknown anchor makes ukaz return false, so the help opens at its start instead.
    if (!okno->ukaz(kotva))
        okno->ukaz(Napoveda::KotvaUvodu);
    okno->raise();
    okno->activateWindow();
    return okno;
}

void TNapoveda::presunK(QWidget* rodic) {
    if (parentWidget() == rodic)
        return;
    // The old parent loses the filter, so hiding it no longer moves the help.
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    const bool videt = isVisible();
    const QPoint poloha = pos();
    // setParent hides the widget, and its one-argument form would reset the flags, so the current
    // flags are passed back to keep it a window, and the visibility and position are restored
    // after.
    setParent(rodic, windowFlags());
    if (rodic)
        rodic->installEventFilter(this);
    if (videt) {
        move(poloha);
        show();
    }
}

// The window it belongs to goes away (a dialog closed, the meet control window hidden): the
// help stays with the window behind it, or closes with the main window.
bool TNapoveda::eventFilter(QObject* o, QEvent* e) {
    // Only a hide made by the program counts: a spontaneous one, such as minimizing, comes from
    // the window system and leaves the help where it is; a help that is itself hidden is not
    // moved.
    if (o == parentWidget() && e->type() == QEvent::Hide && !e->spontaneous() && isVisible()) {
        QWidget* dalsi = parentWidget()->parentWidget();
        if (dalsi)
            presunK(dalsi->window());
        else
            close();
    }
    return QWidget::eventFilter(o, e);
}

QString TNapoveda::kapitola() const {
    const int i = Napoveda::kapitolaKotvy(m_kotva);
    return i < 0 ? QString() : Napoveda::kapitoly()[i].kotva;
}

bool TNapoveda::ukaz(const QString& kotva) {
    const QUrl adresa = Napoveda::adresa(kotva);
    if (adresa.isEmpty())
        return false;
    // setSource emits sourceChanged, and zdrojZmenen sets m_kotva to the chapter or section it
    // finds; the assignment after it keeps exactly the anchor asked for.
    tbText->setSource(adresa);
    m_kotva = kotva;
    oznacVObsahu(kotva);
    return true;
}

// A link, "Zpět" or "Vpřed" showed another place. The browser tells the new address before
// its source() says it.
void TNapoveda::zdrojZmenen(const QUrl& zdroj) {
    m_zdroj = zdroj;
    const int i = kapitolaSouboru(zdroj);
    if (i < 0)
        return;
    const QString kotva = zdroj.fragment();
    // Example: a link to "prihlasky.html" without a fragment, or with a fragment that no part of
    // that chapter holds, leaves m_kotva at that chapter's own anchor.
    m_kotva = Napoveda::kapitolaKotvy(kotva) == i ? kotva : Napoveda::kapitoly()[i].kotva;
    oznacVObsahu(m_kotva);
    // The new document has none of the old highlights, so they are set again for its chapter.
    zvyrazniNalezy();
}

void TNapoveda::oznacVObsahu(const QString& kotva) {
    // Blocking the tree's signals keeps setCurrentItem from calling obsahZmenen and showing the
    // place again.
    const QSignalBlocker blok(twObsah);
    for (QTreeWidgetItemIterator i(twObsah); *i; ++i) {
        if ((*i)->data(0, Qt::UserRole).toString() == kotva) {
            twObsah->setCurrentItem(*i);
            twObsah->scrollToItem(*i);
            break;
        }
    }
}

void TNapoveda::obsahZmenen(QTreeWidgetItem* polozka) {
    if (!polozka)
        return;
    ukaz(polozka->data(0, Qt::UserRole).toString());
}

int TNapoveda::hledej(const QString& text) {
    m_nalezy = Napoveda::hledej(text);
    // -1 makes the next dalsiNalez go to the first hit.
    m_nalez = -1;
    {
        // Signals are blocked while the list is refilled, so clearing or filling it does not jump
        // to a hit.
        const QSignalBlocker blok(lbNalezy);
        lbNalezy->clear();
        const QList<Napoveda::Kapitola>& kapitoly = Napoveda::kapitoly();
        for (const Napoveda::Nalez& n : std::as_const(m_nalezy)) {
            const Napoveda::Kapitola& k = kapitoly[n.kapitola];
            const QString kde = n.kotvaOddilu == k.kotva
                                    ? k.nazev
                                    : k.nazev + QStringLiteral(" › ") + n.nazevOddilu;
            auto* polozka = new QListWidgetItem(kde + u'\n' + n.ukazka, lbNalezy);
            polozka->setToolTip(n.ukazka);
        }
    }
    if (m_nalezy.isEmpty())
        lNalezu->setText(text.trimmed().size() < 2 ? QString() : QStringLiteral("Nic nenalezeno."));
    else
        lNalezu->setText(QStringLiteral("Nalezeno: %1 (Enter – další)").arg(m_nalezy.size()));
    zvyrazniNalezy();
    return int(m_nalezy.size());
}

bool TNapoveda::prejdiNaNalez(int index) {
    if (index < 0 || index >= m_nalezy.size())
        return false;
    m_nalez = index;
    const Napoveda::Nalez& n = m_nalezy[index];
    const Napoveda::Kapitola& k = Napoveda::kapitoly()[n.kapitola];
    // The chapter is loaded only when another one is shown, so moving within the shown chapter
    // adds nothing to the browser's history. The hit's positions were counted in a QTextDocument
    // laid out from the same HTML, so they serve here as cursor positions.
    if (kapitolaSouboru(m_zdroj) != n.kapitola)
        tbText->setSource(k.adresa());
    QTextCursor c(tbText->document());
    c.setPosition(n.pozice);
    // The anchor at the start and the cursor at the end select the hit, and ensureCursorVisible
    // scrolls to it.
    c.setPosition(n.pozice + n.delka, QTextCursor::KeepAnchor);
    tbText->setTextCursor(c);
    tbText->ensureCursorVisible();
    m_kotva = n.kotvaOddilu;
    oznacVObsahu(m_kotva);
    {
        // Blocked so that setting the row does not call prejdiNaNalez again through
        // currentRowChanged.
        const QSignalBlocker blok(lbNalezy);
        lbNalezy->setCurrentRow(index);
    }
    zvyrazniNalezy();
    return true;
}

bool TNapoveda::dalsiNalez() {
    if (m_nalezy.isEmpty() && !eHledat->text().isEmpty())
        hledej(eHledat->text());
    if (m_nalezy.isEmpty())
        return false;
    // Example with three hits: from -1 it goes to 0, and from 2 it wraps to 0.
    return prejdiNaNalez((m_nalez + 1) % int(m_nalezy.size()));
}

// The hits of the shown chapter stand out, the current one most.
void TNapoveda::zvyrazniNalezy() {
    QList<QTextEdit::ExtraSelection> vyber;
    // Positions are valid only in their own chapter's document, so hits of other chapters are
    // skipped.
    const int kapitola = kapitolaSouboru(m_zdroj);
    for (int i = 0; i < m_nalezy.size(); ++i) {
        const Napoveda::Nalez& n = m_nalezy[i];
        if (n.kapitola != kapitola)
            continue;
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(tbText->document());
        s.cursor.setPosition(n.pozice);
        s.cursor.setPosition(n.pozice + n.delka, QTextCursor::KeepAnchor);
        s.format.setBackground(i == m_nalez ? QColor(0xff, 0xb3, 0x47) : QColor(0xff, 0xe9, 0x8a));
        vyber.append(s);
    }
    // Replacing the whole list clears the highlights of hits that are no longer shown.
    tbText->setExtraSelections(vyber);
}
