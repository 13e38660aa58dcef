// No two controls of one window share an accelerator: Alt and a letter shared by two enabled
// buttons presses neither, it only moves the focus between them.
#include "app/okna/TMainForm.h"
#include "app/okna/TParametry.h"
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/okna/TDiscPrihlasky.h"
#include "entries/okna/TOdhlaseni.h"
#include "entries/okna/TOdhlasky.h"
#include "entries/okna/TPrihlasky.h"
#include "programme/okna/TRozpisDisciplin.h"
#include "register/okna/TDisciplinyForm.h"
#include "register/okna/TKategorie.h"
#include "register/okna/TKluby.h"
#include "register/okna/TKlubyDetail.h"
#include "register/okna/TPlavci.h"
#include "running/okna/TRizeniZavodu.h"
#include "running/okna/TZadavaniVysledku.h"
#include "scoring/okna/TBodovani.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

using Zkratky = QMap<QString, QStringList>; // accelerator -> the controls that show it

// QKeySequence::mnemonic turns the letter after '&' into an Alt sequence, so "&Zavřít" is filed
// under "Alt+Z". A text with no '&' gives an empty sequence and adds nothing. Two controls with
// the same letter end up in the same list.
void pridej(Zkratky& z, const QString& text, const QString& kdo) {
    const QKeySequence k = QKeySequence::mnemonic(text);
    if (!k.isEmpty())
        z[k.toString()] << kdo;
}

// In the failure report, a control is named by its objectName, or by the text it shows when it has
// no name.
QString jmeno(const QObject* o, const QString& text) {
    return o->objectName().isEmpty() ? text : o->objectName();
}

// The accelerators a user reaches at once: the window's visible controls with the top level
// of its menu bar, and each menu's items apart.
QList<Zkratky> zkratkyOkna(QWidget* okno) {
    Zkratky ovladani;
    // The test never shows the window, so isVisible would be false everywhere. isVisibleTo(okno)
    // keeps the controls that would appear once the window is shown. The window() check drops
    // children that are top-level windows of their own.
    const auto viditelny = [okno](QWidget* w) {
        return w->window() == okno && w->isVisibleTo(okno);
    };
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>())
        if (viditelny(b))
            pridej(ovladani, b->text(), jmeno(b, b->text()));
    // A label's mnemonic counts only when it has a buddy to move the focus to.
    for (QLabel* l : okno->findChildren<QLabel*>())
        if (l->buddy() && viditelny(l))
            pridej(ovladani, l->text(), jmeno(l, l->text()));
    for (QGroupBox* g : okno->findChildren<QGroupBox*>())
        if (viditelny(g))
            pridej(ovladani, g->title(), jmeno(g, g->title()));
    // Tabs are not objects of their own, so each one is named by its text.
    for (QTabBar* t : okno->findChildren<QTabBar*>())
        if (viditelny(t))
            for (int i = 0; i < t->count(); ++i)
                pridej(ovladani, t->tabText(i), t->tabText(i));
    // The menu bar's top-level titles go into the same map as the controls, because Alt and a
    // letter reaches them from the window just like a button.
    QList<Zkratky> vse;
    for (QMenuBar* m : okno->findChildren<QMenuBar*>())
        for (QAction* a : m->actions())
            if (a->isVisible())
                pridej(ovladani, a->text(), jmeno(a, a->text()));
    vse << ovladani;
    // Each menu gets a map of its own, since its items are reached only while that menu is open.
    // An item may therefore share a letter with a button or with an item of another menu.
    // Separators carry no text and are skipped.
    for (QMenu* m : okno->findChildren<QMenu*>()) {
        Zkratky polozky;
        for (QAction* a : m->actions())
            if (a->isVisible() && !a->isSeparator())
                pridej(polozky, a->text(), jmeno(a, a->text()));
        vse << polozky;
    }
    return vse;
}

// Lists each accelerator shown by more than one control, as "Alt+Z: zavrit, Zavřít". The list is
// empty when there are none.
QStringList dvojite(const QList<Zkratky>& vse) {
    QStringList chyby;
    for (const Zkratky& z : vse)
        for (auto i = z.cbegin(); i != z.cend(); ++i)
            if (i.value().size() > 1)
                chyby << i.key() + ": " + i.value().join(", ");
    return chyby;
}

using Vyroba = std::function<std::unique_ptr<QWidget>(TData&)>;

// Builds a factory for windows whose constructor takes only the data.
template <class T> Vyroba okno() {
    return [](TData& d) { return std::make_unique<T>(d); };
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the factory as a row value.
Q_DECLARE_METATYPE(Vyroba)

class TestZkratkyOken : public QObject {
    Q_OBJECT
private slots:
    void zadnaZkratkaDvakrat_data();
    void zadnaZkratkaDvakrat();
};

void TestZkratkyOken::zadnaZkratkaDvakrat_data() {
    QTest::addColumn<Vyroba>("vyroba");
    // An accelerator the window shows, to know the collection sees it ("" for a window
    // without any).
    QTest::addColumn<QString>("znama");
    // The main window is checked with the fixture's meet open. qFatal ends the whole run if the
    // meet cannot be opened.
    QTest::newRow("TMainForm") << Vyroba([](TData& d) {
        auto w = std::make_unique<TMainForm>(d);
        if (!w->otevriZavod(d.idZavodu()))
            qFatal("závod se neotevřel");
        return std::unique_ptr<QWidget>(std::move(w));
    }) << "Alt+H";
    QTest::newRow("TKategorie") << okno<TKategorie>() << "Alt+Z";
    QTest::newRow("TDisciplinyForm") << okno<TDisciplinyForm>() << "Alt+Z";
    QTest::newRow("TKluby") << okno<TKluby>() << "Alt+Z";
    QTest::newRow("TKlubyDetail") << okno<TKlubyDetail>() << "Alt+Z";
    QTest::newRow("TPlavci") << okno<TPlavci>() << "Alt+Z";
    QTest::newRow("TRozpisDisciplin") << okno<TRozpisDisciplin>() << "Alt+Z";
    QTest::newRow("TPrihlasky") << okno<TPrihlasky>() << "Alt+Z";
    // An empty value skips the check that the collection found something.
    QTest::newRow("TOdhlaseni") << okno<TOdhlaseni>() << "";
    QTest::newRow("TOdhlasky") << okno<TOdhlasky>() << "Alt+Z";
    QTest::newRow("TDiscPrihlasky") << okno<TDiscPrihlasky>() << "Alt+Z";
    QTest::newRow("TBodovani") << okno<TBodovani>() << "";
    // TParametry needs a mode besides the data, so okno<T> cannot build it.
    QTest::newRow("TParametry") << Vyroba([](TData& d) -> std::unique_ptr<QWidget> {
        return std::make_unique<TParametry>(d, TParametry::Editace);
    }) << "Alt+Z";
    QTest::newRow("TRizeniZavodu") << okno<TRizeniZavodu>() << "Alt+Z";
    QTest::newRow("TZadavaniVysledku") << okno<TZadavaniVysledku>() << "";
}

void TestZkratkyOken::zadnaZkratkaDvakrat() {
    QFETCH(Vyroba, vyroba);
    QFETCH(QString, znama);
    DocasnyProgram program;
    TData& d = program.data();
    Fixture::malyZavod(d);
    ZachytZpravy zpravy;
    // The window is built after the fixture data exists.
    const std::unique_ptr<QWidget> w = vyroba(d);
    const QList<Zkratky> vse = zkratkyOkna(w.get());
    // Requires the known accelerator to be found in one of the maps. Without this, a collection
    // that found nothing would pass the duplicate check trivially.
    if (!znama.isEmpty())
        QVERIFY(std::any_of(vse.cbegin(), vse.cend(),
                            [&](const Zkratky& z) { return z.contains(znama); }));
    // Comparing to an empty list makes a failure print the clashing accelerators.
    QCOMPARE(dvojite(vse), QStringList());
}

ZELVON_TEST_MAIN(TestZkratkyOken)
#include "test_zkratky_oken.moc"
