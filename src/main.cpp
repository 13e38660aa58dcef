#include "app/okna/NabidkaRegistru.h"
#include "app/okna/TMainForm.h"
#include "help/okna/KlavesaF1.h"
#include "okna/Aplikace.h"
#include "okna/CekaniNaDatabazi.h"
#include "okna/Okna.h"
#include "store/ChybaSouboruDb.h"
#include "store/Databaze.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"
#include "zavod/UmisteniDat.h"
#include "zavod/ZamekDat.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

namespace {

// With ZELVON_KONEC_PO_VYKRESLENI set the program ends once the main window's picture is first
// painted: the start-up benchmark times start to a painted window as the user sees it.
class KonecPoVykresleni : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(objekt, udalost);
    }
};

} // namespace

int main(int argc, char** argv) {
    TAplikace app(argc, argv);
    // The per-user data location is ~/.local/share/Zelvon.
    QApplication::setApplicationName(QStringLiteral("Zelvon"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvon"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zelvon"));
    QIcon ikona;
    // With their sizes given, only the size the window system asks for is decoded.
    for (int velikost : {16, 24, 32, 48, 64, 128, 256})
        ikona.addFile(QStringLiteral(":/obrazky/ikony/zelvon_%1.png").arg(velikost),
                      QSize(velikost, velikost));
    QApplication::setWindowIcon(ikona);
    TAplikace::nactiCeskePreklady(app);
    Okna::instalujDialogy();
    CekaniNaDatabazi::instaluj();
    KlavesaF1::instaluj();

    // Decided before the current directory moves, so that a relative --data is the user's.
    const UmisteniDat::Vysledek umisteni =
        UmisteniDat::urci(QCoreApplication::arguments(), QCoreApplication::applicationDirPath(),
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!umisteni.ok()) {
        Zpravy::chyba(umisteni.chyba);
        return 1;
    }
    // Relative names (diskvalifikace.dat) are resolved in the data directory,
    // wherever the program was started from.
    QDir::setCurrent(umisteni.adresar);
    // Held until the program ends; another copy that starts meanwhile is warned.
    const ZamekDat zamek(umisteni.adresar);
    if (zamek.drziJina() && !Zpravy::otazka(ZamekDat::otazka(zamek.jinaKopie())))
        return 0;
    int vysledek = 1;
    try {
        // A database locked by another program may be released: the user may try again.
        std::unique_ptr<TData> data;
        while (!data) {
            try {
                data = std::make_unique<TData>(umisteni.adresar);
                data->nastavVyhradniPristup(zamek.drzi());
            } catch (const ChybaDb& e) {
                Databaze::odpojVse();
                if (!Zpravy::opakovat(e))
                    return 1;
            }
        }
        TMainForm okno(*data);
        if (qEnvironmentVariableIsSet("ZELVON_KONEC_PO_VYKRESLENI"))
            okno.centralWidget()->installEventFilter(new KonecPoVykresleni(&okno));
        else
            // Asked over the main window, once it is on the screen.
            QTimer::singleShot(0, &okno, [&data] { NabidniStandardniRegistr(*data); });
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
