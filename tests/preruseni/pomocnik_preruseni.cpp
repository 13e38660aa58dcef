// The child process of the crash test: runs one operation of OperacePreruseni on a program
// directory. With a step number it kills itself with SIGKILL when the table engine reaches
// that step of the operation (counted over every connection); without one it runs to the
// end. Prints "start" before the operation and "kroku N" (the operation's steps) after it.
#include "OperacePreruseni.h"
#include "TestProstredi.h"
#include "store/SledovaniDb.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <sqlite3.h>

namespace {

bool g_pocitat = false;
qint64 g_kroky = 0;
qint64 g_bod = 0;

int krok(void*) {
    if (g_pocitat && ++g_kroky == g_bod)
        std::raise(SIGKILL);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PripravTestovaciProstredi();
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() < 3) {
        std::fprintf(stderr, "Použití: pomocnik_preruseni ADRESÁŘ OPERACE [KROK]\n");
        return 2;
    }
    g_bod = argumenty.value(3).toLongLong();
    // Saving and evaluating results store the time they ran: every run stores the same one.
    PevneHodiny hodiny(QDateTime(QDate(2002, 9, 17), QTime(10, 0)));
    Databaze::nastavPriOtevreni([](sqlite3* h) { sqlite3_progress_handler(h, 1, krok, nullptr); });
    const bool znama = OperacePreruseni::proved(argumenty.at(1), argumenty.at(2), [] {
        std::printf("start\n");
        std::fflush(stdout);
        g_pocitat = true;
    });
    if (!znama)
        return 2;
    g_pocitat = false;
    std::printf("kroku %lld\n", static_cast<long long>(g_kroky));
    return 0;
}
