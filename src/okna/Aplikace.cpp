#include "okna/Aplikace.h"

#include "store/Databaze.h"
#include "store/Zpravy.h"

TAplikace::TAplikace(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAplikace::notify(QObject* prijemce, QEvent* udalost) {
    try {
        return QApplication::notify(prijemce, udalost);
    } catch (const ChybaDb& e) {
        Zpravy::chyba(e.zprava());
    } catch (const std::exception& e) {
        Zpravy::chyba(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
