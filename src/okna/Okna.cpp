/*
 * Helpers shared by the program's windows: preparing a window (Enter moving the focus, placement
 * saved and restored, width fitted to its grids), binding grids to query models, running slot work
 * with engine errors shown, and installing message boxes and file dialogs as the presenter of
 * Zpravy. Placement lives in the user's QSettings under a group named after the window's
 * objectName, so unnamed windows and grids are never stored. Two event filters carry the
 * behaviour: EnterPosouva sits on every focusable child, and UkladaUmisteni sits on the window
 * itself and writes the store when it closes or hides.
 */
#include "okna/Okna.h"

#include "okna/VyberPsanim.h"
#include "store/Databaze.h"
#include "store/DotazModel.h"
#include "store/Nastaveni.h"
#include "store/Zpravy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTextEdit>
#include <algorithm>

void DoplnVyber(QComboBox* box) {
    if (!box || !box->lineEdit() || box->count() == 0)
        return;
    QList<Volba> volby;
    for (int i = 0; i < box->count(); ++i)
        volby.append(Volba{i, box->itemText(i), {}});
    QLineEdit* e = box->lineEdit();
    // A negative index means no item fits the typed text; the first item is then shown and
    // selected whole, with the caret at 0.
    int index = DoplnPsani(e, volby);
    int p = e->cursorPosition();
    if (index < 0) {
        index = 0;
        p = 0;
    }
    // The edit's own signals stay silent while its text is replaced here, so the completion does
    // not answer itself as if the user had typed.
    const QSignalBlocker blok(e);
    box->setCurrentIndex(index);
    e->setText(box->itemText(index));
    // Selects from the end of the item text back to the caret. For example, item "Praha" with the
    // caret at 2 gives setSelection(5, -3), which marks "aha", so the next key typed replaces the
    // completed part.
    e->setSelection(int(box->itemText(index).size()), p - int(box->itemText(index).size()));
}

namespace {

// Each placement call opens its own QSettings on the user's store through this.
QSettings nastaveni() {
    return Nastaveni::uzivatele();
}

// Enter moves to the next control, as in every data-entry window of the program; buttons
// and multi-line boxes keep their own meaning of Enter.
class EnterPosouva : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Only a bare Enter (keypad included) moves on; Ctrl+Enter or Shift+Enter reaches the
        // control unchanged.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) ||
            k->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        // A check box or a radio button has no Enter of its own: it moves on like a box.
        const bool tlacitko = qobject_cast<QAbstractButton*>(w) && !qobject_cast<QCheckBox*>(w) &&
                              !qobject_cast<QRadioButton*>(w);
        if (!w || tlacitko || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QAbstractItemView*>(w))
            return false;
        // The line edit of an editable combo box has the box as its parent; while the box's list
        // is open, Enter picks the item instead of moving on.
        if (auto* box = qobject_cast<QComboBox*>(w->parentWidget() ? w->parentWidget() : w);
            box && box->view()->isVisible())
            return false;
        // The next control of the tab order; a Tab would only step through the sections of
        // a date box.
        QWidget* okno = w->window();
        // Walks the focus chain until it returns to w, taking the first control in the same window
        // that is enabled, visible, reachable by Tab and has no focus proxy.
        for (QWidget* dalsi = w->nextInFocusChain(); dalsi && dalsi != w;
             dalsi = dalsi->nextInFocusChain()) {
            if (dalsi->window() == okno && dalsi->isEnabled() && dalsi->isVisible() &&
                (dalsi->focusPolicy() & Qt::TabFocus) && !dalsi->focusProxy()) {
                dalsi->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        // The key is eaten even when no next control was found, so Enter never reaches a box that
        // did not expect it.
        return true;
    }
};

class UkladaUmisteni : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Both Close and Hide save, so a dialog that is only hidden also keeps its placement; the
        // event itself is never consumed.
        if (e->type() == QEvent::Close || e->type() == QEvent::Hide)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
                Okna::ulozUmisteni(w);
        return false;
    }
};

// Only children that exist now get the filter; posouvejEnterem runs this again for controls built
// later. Installing a filter already installed on an object only moves it to the front in Qt, so a
// second run adds nothing twice.
void instalujEnter(QWidget* okno, QObject* filtr) {
    for (QWidget* w : okno->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(filtr);
}

const char* const JmenoEnteru = "EnterPosouva";

// A first start has no stored size: the window widens so that its grids show their columns
// whole (as wide as their contents made them), up to nine tenths of the screen.
void sirkaPodleMrizek(QWidget* okno, const QRect& obrazovka) {
    // The layout is settled first, so that the grids' widths are the laid-out ones when they are
    // measured.
    if (QLayout* l = okno->layout())
        l->activate();
    int chybi = 0;
    for (QTableView* m : okno->findChildren<QTableView*>()) {
        if (m->isHidden() || !m->model())
            continue;
        // The width a grid needs is both frames, its scroll bar, its row header when shown and
        // every visible column; chybi keeps the largest shortfall of any grid.
        int sirka = 2 * m->frameWidth() + m->verticalScrollBar()->sizeHint().width();
        if (!m->verticalHeader()->isHidden())
            sirka += m->verticalHeader()->sizeHint().width();
        for (int i = 0; i < m->horizontalHeader()->count(); ++i)
            if (!m->isColumnHidden(i))
                sirka += m->columnWidth(i);
        chybi = std::max(chybi, sirka - m->width());
    }
    if (chybi <= 0)
        return;
    const int nejvic = obrazovka.width() * 9 / 10;
    // The window grows but never shrinks. For example, width 800, chybi 300 and a 1920-wide screen
    // (nejvic 1728) give 1100; chybi 1200 gives 1728; a window already wider than 1728 stays as it
    // is.
    okno->resize(std::min(okno->width() + chybi, std::max(okno->width(), nejvic)), okno->height());
}

} // namespace

namespace Okna {

// Only ChybaDb is caught here; any other exception goes on up to TAplikace::notify.
bool chranene(const std::function<void()>& prace) {
    try {
        prace();
    } catch (const ChybaDb& e) {
        Zpravy::chyba(e.zprava());
        return false;
    }
    return true;
}

bool chranene(const QString& veta, const std::function<void()>& prace) {
    try {
        prace();
    } catch (const ChybaDb& e) {
        Zpravy::chybaDb(veta, e);
        return false;
    }
    return true;
}

// The order matters: size from contents, widen, centre, and only then restore the stored
// placement, which overrides the centring when it exists.
void priprav(QWidget* okno, bool enterPosouva) {
    if (!okno)
        return;
    if (enterPosouva)
        posouvejEnterem(okno);
    okno->installEventFilter(new UkladaUmisteni(okno));
    okno->adjustSize();
    if (QScreen* s = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen()) {
        sirkaPodleMrizek(okno, s->availableGeometry());
        QRect r = okno->frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        okno->move(r.topLeft());
    }
    obnovUmisteni(okno);
}

void podNabidku(QWidget* okno) {
    if (!okno || maUlozeneUmisteni(okno))
        return;
    // The main window is the first owner of the chain of owners.
    QWidget* vlastnik = okno->parentWidget();
    // Climbs to the topmost ancestor, which has to be a QMainWindow with a visible menu bar for
    // anything to move.
    while (vlastnik && vlastnik->parentWidget())
        vlastnik = vlastnik->parentWidget();
    auto* hlavni = qobject_cast<QMainWindow*>(vlastnik);
    auto* nabidka = hlavni ? qobject_cast<QMenuBar*>(hlavni->menuWidget()) : nullptr;
    // A menu shown by the desktop outside the window cannot be covered.
    if (!nabidka || !nabidka->isVisible() || nabidka->isNativeMenuBar())
        return;
    const QRect nabidkaNaObrazovce(nabidka->mapToGlobal(QPoint(0, 0)), nabidka->size());
    QRect r = okno->frameGeometry();
    if (!r.intersects(nabidkaNaObrazovce))
        return;
    // The window keeps its left edge and now starts one pixel below the menu bar.
    r.moveTop(nabidkaNaObrazovce.bottom() + 1);
    // What no longer fits the screen below the menu gets shorter, down to what the window
    // needs.
    if (QScreen* s = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen()) {
        // For example, a new bottom of 1100 against an available bottom of 1039 makes the window
        // 61 pixels shorter, though never shorter than its minimum size hint.
        const int prebyva = r.bottom() - s->availableGeometry().bottom();
        if (prebyva > 0)
            okno->resize(okno->width(),
                         std::max(okno->height() - prebyva, okno->minimumSizeHint().height()));
    }
    okno->move(r.topLeft());
}

void posouvejEnterem(QWidget* okno) {
    if (!okno)
        return;
    // The filter is found by name among the window's direct children, so repeated calls reuse one
    // filter object.
    auto* filtr = okno->findChild<EnterPosouva*>(QString::fromLatin1(JmenoEnteru),
                                                 Qt::FindDirectChildrenOnly);
    if (!filtr) {
        filtr = new EnterPosouva(okno);
        filtr->setObjectName(QString::fromLatin1(JmenoEnteru));
    }
    instalujEnter(okno, filtr);
}

void svazMrizku(QTableView* mrizka, DotazModel* model) {
    mrizka->setModel(model);
    mrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    mrizka->setSelectionMode(QAbstractItemView::SingleSelection);
    mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mrizka->verticalHeader()->setDefaultSectionSize(mrizka->fontMetrics().height() + 6);
    mrizka->verticalHeader()->hide();
    mrizka->setAlternatingRowColors(true);
    mrizka->horizontalHeader()->setHighlightSections(false);
    Dotaz* dotaz = model->dotaz();
    // Rows out of range, such as -1 of an empty query, are ignored. The current index is set only
    // when it differs, so the selection change does not start the other direction again.
    auto vyberRadek = [mrizka, model](int radek) {
        if (radek < 0 || radek >= model->rowCount())
            return;
        const QModelIndex i = model->index(radek, 0);
        if (mrizka->selectionModel()->currentIndex().row() != radek)
            mrizka->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        mrizka->scrollTo(i);
    };
    QObject::connect(dotaz, &Dotaz::posunuto, mrizka, vyberRadek);
    QObject::connect(dotaz, &Dotaz::zmeneno, mrizka,
                     [dotaz, vyberRadek] { vyberRadek(dotaz->radek()); });
    QObject::connect(mrizka->selectionModel(), &QItemSelectionModel::currentRowChanged, dotaz,
                     [dotaz](const QModelIndex& i) {
                         // Moves the query only to a different row; together with the check in
                         // vyberRadek this keeps the two directions from feeding each other.
                         if (i.isValid() && i.row() != dotaz->radek())
                             dotaz->naRadek(i.row());
                     });
    // The grid starts on the query's current row.
    vyberRadek(dotaz->radek());
}

void ulozUmisteni(QWidget* okno) {
    if (!okno || okno->objectName().isEmpty())
        return;
    QSettings s = nastaveni();
    // The window's group holds "geometrie" and one "<grid>.sloupce" header state for each named
    // grid.
    s.beginGroup(okno->objectName());
    s.setValue(QStringLiteral("geometrie"), okno->saveGeometry());
    for (QTableView* m : okno->findChildren<QTableView*>())
        if (!m->objectName().isEmpty())
            s.setValue(m->objectName() + QStringLiteral(".sloupce"),
                       m->horizontalHeader()->saveState());
    s.endGroup();
}

void obnovUmisteni(QWidget* okno) {
    if (!okno || okno->objectName().isEmpty())
        return;
    QSettings s = nastaveni();
    s.beginGroup(okno->objectName());
    const QByteArray g = s.value(QStringLiteral("geometrie")).toByteArray();
    if (!g.isEmpty())
        okno->restoreGeometry(g);
    for (QTableView* m : okno->findChildren<QTableView*>()) {
        const QByteArray st = s.value(m->objectName() + QStringLiteral(".sloupce")).toByteArray();
        // An unnamed grid is skipped, as is a grid with nothing stored.
        if (!m->objectName().isEmpty() && !st.isEmpty())
            m->horizontalHeader()->restoreState(st);
    }
    s.endGroup();
}

bool maUlozeneUmisteni(const QWidget* okno) {
    return okno && !okno->objectName().isEmpty() &&
           nastaveni().contains(okno->objectName() + QStringLiteral("/geometrie"));
}

QVariant hodnota(const QString& okno, const QString& klic, const QVariant& vychozi) {
    return Nastaveni::hodnota(okno, klic, vychozi);
}

void nastavHodnotu(const QString& okno, const QString& klic, const QVariant& h) {
    Nastaveni::nastavHodnotu(okno, klic, h);
}

void instalujDialogy() {
    Zpravy::nastavPrezenter([](const Zpravy::Pozadavek& p) {
        Zpravy::Odpoved o;
        // An open modal dialog comes first as the parent, so the box appears above it and not
        // under it.
        QWidget* rodic = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                           : QApplication::activeWindow();
        const QString nazev = QGuiApplication::applicationDisplayName();
        switch (p.druh) {
        case Zpravy::Druh::Zprava:
            QMessageBox::information(rodic, nazev, p.text);
            break;
        case Zpravy::Druh::Varovani:
            QMessageBox::warning(rodic, QStringLiteral("Upozornění"), p.text);
            break;
        case Zpravy::Druh::Otazka: {
            QMessageBox box(QMessageBox::Question,
                            p.nadpis.isEmpty() ? QStringLiteral("Upozornění") : p.nadpis, p.text,
                            QMessageBox::Yes | QMessageBox::No, rodic);
            box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ano"));
            box.button(QMessageBox::No)->setText(QStringLiteral("&Ne"));
            // Yes gives true; the box offers no other button, so any other way of closing it gives
            // false.
            o.ano = box.exec() == QMessageBox::Yes;
            break;
        }
        case Zpravy::Druh::Chyba:
            QMessageBox::critical(rodic, QStringLiteral("Chyba"), p.text);
            break;
        case Zpravy::Druh::Otevrit:
            // The file dialogs return an empty name when the user cancels; the caller gets that in
            // o.soubor.
            o.soubor = QFileDialog::getOpenFileName(rodic, p.text, p.adresar, p.filtr);
            break;
        case Zpravy::Druh::Ulozit:
            o.soubor = QFileDialog::getSaveFileName(rodic, p.text, p.adresar, p.filtr);
            break;
        case Zpravy::Druh::Slozka:
            o.soubor = QFileDialog::getExistingDirectory(rodic, p.text, p.adresar);
            break;
        }
        return o;
    });
}

} // namespace Okna
