#pragma once

#include "okna/TEditor.h"
#include "register/UlozeniRegistru.h"

#include <QHash>
#include <QList>
#include <functional>

class Dotaz;
class DotazModel;
class QLineEdit;
class TData;

// What the editors of the common register's categories and disciplines share (the editor
// pattern of TEditor): the data module; the list of one register table given by the core
// with its grid columns, the removal that marks the current row removed after a question,
// and ordering by the column titles; a box that tidies its value when it is left; and a
// save's outcome shown with the focus on the box a refusal names.
class TEditorRegistru : public TEditor {
    Q_OBJECT
protected:
    TEditorRegistru(TData& data, QWidget* parent);

    // The list of `tabulka` in the common register, its grid model and the removal statement
    // (asking `otazka` first). The subclass finishes its constructor with spust().
    void nastavRegistr(Dotaz* seznam, DotazModel* model, const QString& tabulka, Dotaz* odstraneni,
                       const QString& otazka);
    // Runs `reakce` whenever the box loses the focus.
    void priOpusteni(QLineEdit* box, std::function<void()> reakce);
    // Shows the save's outcome and focuses the box of its refusal (one of `boxy`); returns
    // whether the row was stored.
    bool ukazUlozeni(const Registr::Ulozeni& u, const QList<QPair<Registr::Pole, QWidget*>>& boxy);

    bool eventFilter(QObject* o, QEvent* e) override;

    TData& m_data;

private:
    QHash<QObject*, std::function<void()>> m_priOpusteni;
};
