#pragma once

class QWidget;

// F1 in any window of the program opens the help at the section that describes the window:
// the window's own (Napoveda::kotvaOkna), else that of the window it belongs to, else the
// help's start.
namespace KlavesaF1 {

// Installs the key on the application, once; call after the application object exists.
void instaluj();
// What F1 in the widget does, without the key: the help window at its section.
void stiskni(QWidget* kde);

} // namespace KlavesaF1
