#pragma once

#include <QApplication>

// The application object of the program. Every slot catches the engine errors of its own
// work (Okna::chranene); one that escapes all the same is a fault of the program: notify()
// logs it as such, shows it in the standard error box and the program goes on.
class TAplikace : public QApplication {
    Q_OBJECT
public:
    TAplikace(int& argc, char** argv);
    bool notify(QObject* prijemce, QEvent* udalost) override;

    // Czech as the program's locale (dates and numbers, the standard dialogs' included,
    // whatever the system's language) and the toolkit's own texts (standard dialogs, buttons,
    // context menus) in Czech, from the system's Qt translations. False when those are not
    // installed: the program then runs with the toolkit's English texts.
    static bool nactiCeskePreklady(QCoreApplication& aplikace);
};
