/*
 * Catches F1 anywhere in the program with one event filter on the application object and opens the
 * help at the section for the window where the key was pressed. It climbs from popups and dialogs
 * to the windows they belong to until one has an anchor.
 */
#include "help/okna/KlavesaF1.h"

#include "help/Napoveda.h"
#include "help/okna/TNapoveda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The window a widget works in: a drop-down list or a menu counts as the window it opened
// from.
QWidget* oknoWidgetu(QWidget* w) {
    QWidget* okno = w ? w->window() : nullptr;
    // A popup or tooltip is a window of its own, so the loop continues from its parent's window; a
    // combo box's list thus counts as the dialog holding the combo box.
    while (okno && okno->parentWidget() &&
           (okno->windowType() == Qt::Popup || okno->windowType() == Qt::ToolTip))
        okno = okno->parentWidget()->window();
    return okno;
}

class FiltrF1 : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_F1 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // An auto-repeated F1 is swallowed too, so holding the key opens the help once and the
        // widget never sees F1.
        if (!k->isAutoRepeat())
            KlavesaF1::stiskni(static_cast<QWidget*>(o));
        return true;
    }
};

} // namespace

namespace KlavesaF1 {

void instaluj() {
    const QString jmeno = QStringLiteral("KlavesaF1");
    auto* aplikace = QCoreApplication::instance();
    // The filter's object name marks it as installed, so a second call adds no second filter.
    if (!aplikace || aplikace->findChild<QObject*>(jmeno, Qt::FindDirectChildrenOnly))
        return;
    auto* filtr = new FiltrF1(aplikace);
    filtr->setObjectName(jmeno);
    aplikace->installEventFilter(filtr);
}

void stiskni(QWidget* kde) {
    QWidget* okno = oknoWidgetu(kde);
    QString kotva;
    for (QWidget* w = okno; w && kotva.isEmpty();
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        kotva = Napoveda::kotvaOkna(w->objectName());
    TNapoveda::otevri(okno, kotva.isEmpty() ? Napoveda::KotvaUvodu : kotva);
}

} // namespace KlavesaF1
