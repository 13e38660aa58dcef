#include "app/TData.h"
#include "app/TMainForm.h"
#include "store/Databaze.h"
#include "store/Okna.h"
#include "store/Zpravy.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zelvon");
    QApplication::setOrganizationName("Zelvon");
    // Relative names (help.htm, diskvalifikace.dat) are resolved beside the program,
    // wherever it was started from.
    const QString program = QDir(QApplication::applicationDirPath()).absolutePath() + "/";
    QDir::setCurrent(program);
    Okna::instalujDialogy();
    try {
        TData data(program);
        TMainForm okno(data);
        okno.show();
        const int vysledek = QApplication::exec();
        Databaze::odpojVse();
        return vysledek;
    } catch (const ChybaDb& e) {
        Zpravy::chyba(e.zprava());
    } catch (const std::exception& e) {
        Zpravy::chyba(QString::fromLocal8Bit(e.what()));
    }
    return 1;
}
