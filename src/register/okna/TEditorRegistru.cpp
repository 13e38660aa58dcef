/*
 * Shared base of the register editors. It keeps the data module, wires one register table into
 * TEditor in a fixed order of calls, runs per-box focus-out actions through its own event filter,
 * and reports a save's outcome by showing its message and focusing the box a refusal names.
 */
#include "register/okna/TEditorRegistru.h"

#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QEvent>
#include <QLineEdit>

TEditorRegistru::TEditorRegistru(TData& data, QWidget* parent) : TEditor(parent), m_data(data) {}

void TEditorRegistru::nastavRegistr(Dotaz* seznam, DotazModel* model, const QString& tabulka,
                                    Dotaz* odstraneni, const QString& otazka) {
    nastavSeznam(seznam, model);
    nastavTabulku(m_data.cestaObecne(), tabulka);
    nastavOdstraneni(odstraneni, otazka);
    povolRazeni();
}

void TEditorRegistru::priOpusteni(QLineEdit* box, std::function<void()> reakce) {
    // Registering the same box again replaces its earlier action, because QHash::insert
    // overwrites.
    m_priOpusteni.insert(box, std::move(reakce));
    box->installEventFilter(this);
}

bool TEditorRegistru::ukazUlozeni(const Registr::Ulozeni& u,
                                  const QList<QPair<Registr::Pole, QWidget*>>& boxy) {
    Zpravy::ukaz(u.vysledek);
    for (const auto& [pole, box] : boxy)
        if (u.pole == pole)
            box->setFocus();
    return u.ulozeno();
}

bool TEditorRegistru::eventFilter(QObject* o, QEvent* e) {
    // The filter never consumes the event: it runs the action, then passes the event on to
    // TEditor.
    if (e->type() == QEvent::FocusOut)
        if (const auto reakce = m_priOpusteni.constFind(o); reakce != m_priOpusteni.cend())
            (*reakce)();
    return TEditor::eventFilter(o, e);
}
