#include "app/okna/TMainForm.h"
#include "okna/Aplikace.h"
#include "okna/Okna.h"
#include "store/Databaze.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    TAplikace app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvon"));
    // Relative names (help.htm, diskvalifikace.dat) are resolved beside the program,
    // wherever it was started from.
    const QString program = QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/';
    QDir::setCurrent(program);
    Okna::instalujDialogy();
    int vysledek = 1;
    try {
        TData data(program);
        TMainForm okno(data);
        okno.show();
        vysledek = QApplication::exec();
    } catch (const ChybaDb& e) {
        Zpravy::chyba(e.zprava());
    } catch (const std::exception& e) {
        Zpravy::chyba(QString::fromLocal8Bit(e.what()));
    }
    Databaze::odpojVse();
    return vysledek;
}
