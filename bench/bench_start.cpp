// Start-up to the painted main window: the program (with ZELVON_KONEC_PO_VYKRESLENI, on a
// data directory laid out by a first run) against the plain Qt Widgets window of
// prazdne_okno, run in turn A B A B ... so that a busy moment of the machine hits both.
// Prints the medians of wall time and CPU time (user + system) of each and their ratios.
//
//   bench_start <path to zelvon> <path to prazdne_okno> [runs, 15 unless told]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

struct Mereni {
    double sekund = 0;
    double cpu = 0;
};

double cpuPotomku() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

Mereni spust(const QString& program, const QStringList& argumenty) {
    QProcess p;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("ZELVON_KONEC_PO_VYKRESLENI"), QStringLiteral("1"));
    if (!prostredi.contains(QStringLiteral("QT_QPA_PLATFORM")))
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(prostredi);
    const double cpu = cpuPotomku();
    QElapsedTimer cas;
    cas.start();
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("%s did not end cleanly: %s", qPrintable(program),
               p.readAllStandardError().constData());
    return {double(cas.nsecsElapsed()) / 1e9, cpuPotomku() - cpu};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3) {
        std::fprintf(stderr, "usage: bench_start <zelvon> <prazdne_okno> [runs]\n");
        return 2;
    }
    const int behu = a.size() > 3 ? a[3].toInt() : 15;
    QTemporaryDir data;
    const QStringList argumenty{QStringLiteral("--data"), data.path()};
    // The first run lays out the data directory; it and one run of each warm the caches.
    spust(a[1], argumenty);
    spust(a[2], {});
    std::vector<double> zWall, zCpu, oWall, oCpu;
    for (int i = 0; i < behu; ++i) {
        const Mereni z = spust(a[1], argumenty);
        const Mereni o = spust(a[2], {});
        zWall.push_back(z.sekund);
        zCpu.push_back(z.cpu);
        oWall.push_back(o.sekund);
        oCpu.push_back(o.cpu);
    }
    std::printf("%-22s %10s %10s\n", "", "wall [ms]", "cpu [ms]");
    std::printf("%-22s %10.1f %10.1f\n", "zelvon", median(zWall) * 1e3, median(zCpu) * 1e3);
    std::printf("%-22s %10.1f %10.1f\n", "prazdne_okno", median(oWall) * 1e3, median(oCpu) * 1e3);
    std::printf("%-22s %10.2f %10.2f\n", "ratio", median(zWall) / median(oWall),
                median(zCpu) / median(oCpu));
    return 0;
}
