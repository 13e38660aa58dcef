#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

class QComboBox;
class QTableView;
class QWidget;
class DotazModel;

// Selects the item of a drop-down box that completes the typed text and highlights the
// completed part, so that typing goes on completing.
void DoplnVyber(QComboBox* box);
// The first window of type T owned directly by `vlastnik`, or null.
template <class T> T* NajdiOkno(const QObject* vlastnik) {
    return vlastnik ? vlastnik->findChild<T*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

namespace Okna {

// Runs a command's work; an engine error it does not catch itself ends the command and is
// shown in the standard error box, so that no error leaves a slot. Returns whether the work
// ran to its end (false after an error), for what the window does next:
//     if (!Okna::chranene([&] { kola = PostupDoKola::DalsiKola(m_data, id); }))
//         return;
// The one place a window catches the engine's error; a window that must do more than show
// the error catches it itself, saying why.
bool chranene(const std::function<void()>& prace);
// The same with the error shown as the warning that begins with `veta` (Zpravy::chybaDb):
// "<veta> (<engine>). \nPokud se bude problém opakovat, kontaktujte autory programu!"
bool chranene(const QString& veta, const std::function<void()>& prace);
// The slot `slot` of `okno` run through chranene, for connect().
template <class T, class... Argumenty> auto chranenySlot(T* okno, void (T::*slot)(Argumenty...)) {
    return [okno, slot](Argumenty... argumenty) { chranene([&] { (okno->*slot)(argumenty...); }); };
}

// Prepares a window of the program: centred on the screen, placement restored from the
// store and saved when it closes, and in data-entry windows Enter moves to the next control.
void priprav(QWidget* okno, bool enterPosouva = true);
// A window that stays above the main window while the user works in both (the meet control
// window and its children) opens, without a stored placement, below the main window's menu
// bar instead of over it, so that the menu stays within reach. Called once the window is
// prepared; a placement the user left stays.
void podNabidku(QWidget* okno);
// Enter moves on also in the controls built after the window was prepared (boxes built at run
// time); a window prepared without it gets it now.
void posouvejEnterem(QWidget* okno);

// Binds a read-only grid to a query model: whole-row selection, the query's current row
// follows the selection and the other way round.
void svazMrizku(QTableView* mrizka, DotazModel* model);

// The placement store (QSettings), keyed by the window's objectName.
void ulozUmisteni(QWidget* okno);
void obnovUmisteni(QWidget* okno);
bool maUlozeneUmisteni(const QWidget* okno);
QVariant hodnota(const QString& okno, const QString& klic, const QVariant& vychozi = {});
void nastavHodnotu(const QString& okno, const QString& klic, const QVariant& hodnota);

// Installs message boxes and file dialogs as the presenter of Zpravy.
void instalujDialogy();

} // namespace Okna
