#pragma once

#include <QString>
#include <Qt>

class QLineEdit;
class QPushButton;
class QWidget;

// The controls built the same way in many windows.
namespace Okna {

// A push button named `jmeno`. Enter moves the focus in the program's windows, so a button
// is not pressed by Enter merely because it has the focus; `autoDefault` leaves Qt's own
// dialog behaviour instead.
QPushButton* tlacitko(QWidget* rodic, const QString& jmeno, const QString& text,
                      bool autoDefault = false);

// A box for a whole number named `jmeno`: digits only, at most `delka` of them, starting with
// `text`; `zarovnani` when given (Qt::AlignRight for columns of figures).
QLineEdit* ciselnyBox(QWidget* rodic, const QString& jmeno, int delka, const QString& text = {},
                      Qt::Alignment zarovnani = {});

} // namespace Okna
