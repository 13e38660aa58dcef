#include "okna/Aplikace.h"

#include "store/Databaze.h"
#include "store/Zpravy.h"

#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

TAplikace::TAplikace(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAplikace::notify(QObject* prijemce, QEvent* udalost) {
    // Not chranene: the last net under every slot, which also logs what a slot let through.
    try {
        return QApplication::notify(prijemce, udalost);
    } catch (const ChybaDb& e) {
        qCritical().noquote() << "Zelvon: a slot left an engine error uncaught:" << e.zprava();
        Zpravy::chyba(e.zprava());
    } catch (const std::exception& e) {
        qCritical().noquote() << "Zelvon: a slot left an error uncaught:" << e.what();
        Zpravy::chyba(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

bool TAplikace::nactiCeskePreklady(QCoreApplication& aplikace) {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    auto* preklad = new QTranslator(&aplikace);
    // qtbase_cs holds the dialogs, buttons and menus of the widgets the program uses.
    if (!preklad->load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}
