// Takes the README's screenshots into a folder: the main window with a small meet open
// (hlavni_okno.png), the meet control window (rizeni_zavodu.png), which the main
// window's command "Hlavní okno" opens, and the results entry of its first event after a
// heat typed in, with the pair of times that the automatic adjustment evened out marked
// (zadavani_vysledku.png), and the help window that F1 opens there, with what a search found
// marked (napoveda.png).
// Usage: zelvon_snimky <output folder>   (run by tools/snimky.sh)
#include "Fixture.h"
#include "TestProstredi.h"
#include "app/okna/TMainForm.h"
#include "help/okna/TNapoveda.h"
#include "okna/CasovyBox.h"
#include "running/okna/TRizeniZavodu.h"
#include "running/okna/TZadavaniVysledku.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

namespace {

// The window as the desktop shows it: off screen there is no frame, so a plain title bar
// with the program's icon and the window's title is drawn above its content.
QPixmap sTitulkem(QWidget* okno) {
    const QPixmap obsah = okno->grab();
    const int lista = 28;
    QPixmap obraz(obsah.width() + 2, obsah.height() + lista + 1);
    obraz.fill(QColor(0x3c, 0x3f, 0x41));
    QPainter p(&obraz);
    p.drawPixmap(4, 4, QApplication::windowIcon().pixmap(20, 20));
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(32, 0, obraz.width() - 40, lista), Qt::AlignVCenter | Qt::AlignLeft,
               okno->windowTitle());
    p.drawPixmap(1, lista, obsah);
    return obraz;
}

bool uloz(QWidget* okno, const QString& soubor) {
    QTest::qWait(200); // the first paint of every child, the clock included
    const bool ok = sTitulkem(okno).save(soubor);
    std::printf("%s %s\n", ok ? "Uloženo" : "Nelze uložit", qPrintable(soubor));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PripravTestovaciProstredi();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/obrazky/ikony/zelvon_32.png")));
    const QDir cil(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QDir().mkpath(cil.path());

    DocasnyProgram program;
    TData& data = program.data();
    PevneHodiny hodiny(QDateTime(QDate(2002, 9, 17), QTime(9, 30, 0)));
    const int zavod = Fixture::malyZavod(data);
    TMainForm okno(data);
    okno.otevriZavod(zavod);
    okno.show();
    if (!uloz(&okno, cil.filePath(QStringLiteral("hlavni_okno.png"))))
        return 1;

    okno.findChild<QAction*>(QStringLiteral("miZavodyMain"))->trigger();
    QWidget* rizeni = okno.rizeniZavodu();
    if (!rizeni) {
        std::printf("Okno řízení závodů (TRizeniZavodu) program zatím nemá: snímek "
                    "rizeni_zavodu.png vynechán.\n");
        return 0;
    }
    if (!uloz(rizeni, cil.filePath(QStringLiteral("rizeni_zavodu.png"))))
        return 1;

    rizeni->findChild<QPushButton*>(QStringLiteral("bRozlosovat"))->click();
    rizeni->findChild<QPushButton*>(QStringLiteral("bVysledky"))->click();
    QWidget* vysledky = rizeni->findChild<TZadavaniVysledku*>();
    if (!vysledky)
        return 1;
    vysledky->findChild<QTabBar*>(QStringLiteral("tcRozplavby"))->setCurrentIndex(1);
    // Lane by lane as the heat finished: the third and the fourth placed were timed the
    // wrong way round, which the automatic adjustment evens out.
    const QList<QPair<int, QString>> heat{
        {4, "58,91"}, {1, "55,20"}, {2, "56,30"}, {3, "56,25"}, {5, "59,40"}};
    for (const auto& [misto, cas] : heat) {
        vysledky->findChild<QSpinBox*>(QStringLiteral("eRozplPoradi"))->setValue(misto);
        vysledky->findChild<TCasovyBox*>(QStringLiteral("eVyslCas"))->setText(cas);
        vysledky->findChild<QPushButton*>(QStringLiteral("bUlozDalsi"))->click();
    }
    if (!uloz(vysledky, cil.filePath(QStringLiteral("zadavani_vysledku.png"))))
        return 1;

    // F1 in the results entry: the help at its section; a search marks what it found there.
    TNapoveda* napoveda = TNapoveda::otevri(vysledky, QStringLiteral("zadavani-vysledku"));
    napoveda->resize(1000, 640);
    auto* panel = napoveda->findChild<QTabWidget*>(QStringLiteral("tabPanel"));
    panel->setCurrentIndex(1);
    napoveda->findChild<QLineEdit*>(QStringLiteral("eHledat"))
        ->setText(QStringLiteral("automatická úprava"));
    napoveda->prejdiNaNalez(2);
    panel->setCurrentIndex(0);
    return uloz(napoveda, cil.filePath(QStringLiteral("napoveda.png"))) ? 0 : 1;
}
