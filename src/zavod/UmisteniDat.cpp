/*
 * Decides the data directory from the command line and two candidate directories. It returns
 * either an absolute path ending with a slash or a Czech error text. urci parses the options
 * first, and a directory given with --data is only checked by zadany, never created. Otherwise the
 * program directory is used when a trial file can be created there and no installed desktop entry
 * lies beside it. Failing that, the user directory is created and tested the same way.
 */
#include "zavod/UmisteniDat.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <optional>

namespace UmisteniDat {

namespace {

const QString Pouziti = QStringLiteral("Použití: zelvon [--data ADRESÁŘ]");

// A relative name is resolved from the current directory and "." and ".." parts are removed:
// "data/../zavody" from /home/x becomes "/home/x/zavody/".
QString sLomitkem(const QString& adresar) {
    QString a = QDir::cleanPath(QDir(adresar).absolutePath());
    if (!a.endsWith(u'/'))
        a += u'/';
    return a;
}

// An empty path with a text set makes ok() false.
Vysledek chyba(const QString& text) {
    return {QString(), text};
}

// The directory chosen with --data: it must exist and take files; nothing is created.
Vysledek zadany(const QString& adresar) {
    const QFileInfo info(adresar);
    const QString cesta = QDir::toNativeSeparators(info.absoluteFilePath());
    const QString rada = QStringLiteral("\nZadejte za --data existující adresář, do kterého lze "
                                        "zapisovat.");
    // The checks run in this order so the message names the first problem: missing, not a
    // directory, not writable.
    if (!info.exists())
        return chyba(QStringLiteral("Adresář dat „%1“ neexistuje.").arg(cesta) + rada);
    if (!info.isDir())
        return chyba(QStringLiteral("„%1“ není adresář.").arg(cesta) + rada);
    if (!zapisovatelny(adresar))
        return chyba(QStringLiteral("Do adresáře dat „%1“ nelze zapisovat.").arg(cesta) + rada);
    return {sLomitkem(adresar), QString()};
}

} // namespace

bool zapisovatelny(const QString& adresar) {
    if (!QFileInfo(adresar).isDir())
        return false;
    // QTemporaryFile replaces the X's with a unique suffix and removes the file when it goes out
    // of scope, so the test leaves nothing behind.
    QTemporaryFile zkouska(QDir(adresar).filePath(QStringLiteral(".zelvon-zkouska-XXXXXX")));
    return zkouska.open();
}

bool instalovany(const QString& programovyAdresar) {
    return QFileInfo::exists(
        QDir(programovyAdresar).filePath(QStringLiteral("../share/applications/zelvon.desktop")));
}

Vysledek urci(const QStringList& argumenty, const QString& programovyAdresar,
              const QString& uzivatelskyAdresar) {
    std::optional<QString> data;
    // Index 0 is the program and is skipped. "--data DIR" and "--data=DIR" are both accepted, a
    // later one overrides an earlier one, and any other argument is an error.
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (a == QLatin1String("--data")) {
            if (i + 1 >= argumenty.size())
                return chyba(QStringLiteral("Za volbou --data chybí adresář dat.\n") + Pouziti);
            data = argumenty[++i];
        } else if (a.startsWith(QLatin1String("--data="))) {
            // 7 is the length of "--data=".
            data = a.mid(7);
        } else {
            return chyba(QStringLiteral("Neznámá volba „%1“.\n").arg(a) + Pouziti);
        }
        // Reached only after one of the two forms has set data; "--data=" with nothing after it is
        // refused here.
        if (data->isEmpty())
            return chyba(QStringLiteral("Za volbou --data chybí adresář dat.\n") + Pouziti);
    }
    if (data)
        return zadany(*data);

    // A writable folder outside an installation, such as the program run from its build folder,
    // keeps its data beside the program.
    if (zapisovatelny(programovyAdresar) && !instalovany(programovyAdresar))
        return {sLomitkem(programovyAdresar), QString()};

    // mkpath also succeeds when the directory already exists.
    if (uzivatelskyAdresar.isEmpty() || !QDir().mkpath(uzivatelskyAdresar) ||
        !zapisovatelny(uzivatelskyAdresar))
        return chyba(QStringLiteral("Adresář dat „%1“ nelze založit nebo do něj nelze zapisovat.")
                         .arg(QDir::toNativeSeparators(uzivatelskyAdresar)) +
                     QStringLiteral("\nZvolte jiný adresář dat: zelvon --data ADRESÁŘ"));
    return {sLomitkem(uzivatelskyAdresar), QString()};
}

} // namespace UmisteniDat
