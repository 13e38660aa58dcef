/*
 * Helpers for the Lenex tests: they find and read fixture files, write raw bytes or a zip of named
 * entries into a given directory, find the folder of real samples, and seed an open meet that
 * fixture entries can be imported into. Every read or write failure stops the whole test binary
 * with qFatal instead of returning an error. Because of that, callers use the returned path or
 * bytes with no further check.
 */
#include "PomocLenexu.h"

#include "common/Fixture.h"
#include "zavod/TData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace PomocLenexu {

QString cestaFixture(const QString& jmeno) {
    // ZELVON_LENEX_DATA is a string macro fixed at build time. The name is joined onto it as a
    // relative path, so "sub/a.lef" resolves to a file below that folder.
    return QDir(QStringLiteral(ZELVON_LENEX_DATA)).filePath(jmeno);
}

QByteArray fixture(const QString& jmeno) {
    QFile f(cestaFixture(jmeno));
    // qFatal aborts the process, so a missing fixture ends the run rather than failing only the
    // current test case.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("Chybí testovací soubor %s", qPrintable(f.fileName()));
    return f.readAll();
}

QString zapis(const QString& adresar, const QString& jmeno, const QByteArray& obsah) {
    const QString cesta = QDir(adresar).filePath(jmeno);
    QFile f(cesta);
    // The write is compared with the full size, so a short write is fatal just as a failed open
    // is.
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
        qFatal("Nelze zapsat %s", qPrintable(cesta));
    return cesta;
}

QString zapisZip(const QString& adresar, const QString& jmeno,
                 const QList<QPair<QString, QByteArray>>& polozky) {
    const QString cesta = QDir(adresar).filePath(jmeno);
    QuaZip zip(cesta);
    if (!zip.open(QuaZip::mdCreate))
        qFatal("Nelze založit archiv %s", qPrintable(cesta));
    for (const auto& [nazev, obsah] : polozky) {
        // A new QuaZipFile is made for each entry, and each is closed before the next is opened in
        // the same archive.
        QuaZipFile f(&zip);
        // The entry name is used exactly as given, so a name such as "data/EXPORT.LEF" becomes a
        // path inside the archive.
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(nazev)) || f.write(obsah) != obsah.size())
            qFatal("Nelze zapsat %s do archivu", qPrintable(nazev));
        f.close();
    }
    // The zip is closed before its path is returned, so the archive on disk is complete when a
    // caller opens it.
    zip.close();
    return cesta;
}

QString slozkaVzorku() {
    // A non-empty environment variable takes precedence. An unset or empty one falls back to the
    // path compiled in as ZELVON_LENEX_VZORKY.
    QString slozka = qEnvironmentVariable("ZELVON_LENEX_VZORKY");
    if (slozka.isEmpty())
        slozka = QStringLiteral(ZELVON_LENEX_VZORKY);
    // Any path that is not an existing directory gives an empty string, so a test can skip on
    // isEmpty().
    return QFileInfo(slozka).isDir() ? QDir(slozka).absolutePath() : QString();
}

ZavodFixture zalozZavodFixture(TData& d) {
    ZavodFixture z;
    z.pkb = Fixture::pridejKlub(d, "PKB", "Plavecký klub Brno");
    z.skp = Fixture::pridejKlub(d, "SKP", "Sportovní klub Pardubice");
    const int zaci = Fixture::pridejKategorii(d, "Žáci", 4, 2012, "M");
    const int zakyne = Fixture::pridejKategorii(d, "Žákyně", 4, 2012, "Z");
    const int dorost = Fixture::pridejKategorii(d, "Dorost", 4, 2010, "M");
    const int open = Fixture::pridejKategorii(d, "Open", 1, 2011, "M");
    const int vsichni = Fixture::pridejKategorii(d, "Všichni", 0, 0, "V");
    const int vz100 = Fixture::pridejDisciplinu(d, 100, 1);
    const int z100 = Fixture::pridejDisciplinu(d, 100, 2);
    const int p50 = Fixture::pridejDisciplinu(d, 50, 3);
    const int pz4x50 = Fixture::pridejDisciplinu(d, 200, 5, 4);
    const int vz4x50 = Fixture::pridejDisciplinu(d, 200, 1, 4);
    z.zavod = Fixture::zalozZavod(d);
    // The trailing numbers are the event numbers, which follow the order in which the events are
    // added. The entry below relies on number 1 being 100 VZ for Žáci.
    Fixture::pridejUdalost(d, vz100, zaci);     // 1
    Fixture::pridejUdalost(d, vz100, zakyne);   // 2
    Fixture::pridejUdalost(d, vz100, dorost);   // 3
    Fixture::pridejUdalost(d, vz100, open);     // 4
    Fixture::pridejUdalost(d, z100, zaci);      // 5
    Fixture::pridejUdalost(d, pz4x50, vsichni); // 6
    Fixture::pridejUdalost(d, vz4x50, zaci);    // 7
    // Event 8 gets its own round type and receives no entries.
    Fixture::Udalost finale;                    // 8: no entries into a final
    finale.disciplinaId = p50;
    finale.kategorieId = zaci;
    finale.typDiscipliny = 15;
    Fixture::pridejUdalost(d, finale);
    // This is the meet's only entry: Beneš of PKB in event 1, with an entry time of 110.0.
    Fixture::pridejPrihlasku(d, 1, z.pkb, "Beneš", "Karel", "2012", 110.0);
    return z;
}

} // namespace PomocLenexu
