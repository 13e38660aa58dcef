/*
 * Creates, reads and checks the draw file of one category. vytvor writes the numbers that zamichej
 * shuffles, one per CR LF line, through QSaveFile. radky reads the file back as lines, and poradi
 * accepts them only as a permutation of 1..pocetKlubu. The overload without a generator only seeds
 * one from the clock and delegates.
 */
#include "draw/LosovaciSoubor.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <chrono>

namespace LosovaciSoubor {

QString cesta(const QString& adresarZavodu, int kategorieId) {
    return QDir(adresarZavodu).filePath(QString("los%1.dat").arg(kategorieId));
}

QList<int> zamichej(int pocetKlubu, QRandomGenerator& generator) {
    QList<int> cisla;
    for (int i = 1; i <= pocetKlubu; ++i)
        cisla.append(i);
    // There are always ten swaps, whatever the count; with zero clubs the list stays empty and
    // nothing is drawn.
    for (int vymena = 0; vymena < 10; ++vymena) {
        const int x = pocetKlubu > 0 ? int(generator.bounded(quint32(pocetKlubu))) : 0;
        const int y = pocetKlubu > 0 ? int(generator.bounded(quint32(pocetKlubu))) : 0;
        if (pocetKlubu > 0)
            cisla.swapItemsAt(x, y);
    }
    return cisla;
}

bool vytvor(const QString& soubor, int pocetKlubu, QRandomGenerator& generator, QString* chyba) {
    QByteArray obsah;
    for (int cislo : zamichej(pocetKlubu, generator))
        obsah += QByteArray::number(cislo) + "\r\n";
    // Written aside and renamed, so that an interrupted write never leaves half a file.
    QSaveFile f(soubor);
    // A failed open, a short write or a failed commit all give up; an uncommitted QSaveFile is
    // discarded, so the earlier file stays as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit()) {
        if (chyba)
            *chyba = f.errorString();
        return false;
    }
    return true;
}

bool vytvor(const QString& soubor, int pocetKlubu, QString* chyba) {
    const auto ted = std::chrono::high_resolution_clock::now().time_since_epoch();
    // XORs the high half of the tick count into the low 32 bits that the seed keeps.
    QRandomGenerator generator(quint32(ted.count() ^ (ted.count() >> 32)));
    return vytvor(soubor, pocetKlubu, generator, chyba);
}

std::optional<QStringList> radky(const QString& soubor, QString* chyba) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        if (chyba)
            *chyba = f.errorString();
        return std::nullopt;
    }
    // Latin-1 maps each byte to one character, so any byte content reads without a decoding
    // failure.
    QString text = QString::fromLatin1(f.readAll());
    text.replace("\r\n", "\n");
    QStringList vysledek = text.split('\n');
    // A line end after the last line does not start another line.
    if (!vysledek.isEmpty() && vysledek.last().isEmpty())
        vysledek.removeLast();
    return vysledek;
}

std::optional<QList<int>> poradi(const QStringList& radky, int pocetKlubu) {
    // A file written for 5 clubs is rejected when 6 are expected.
    if (radky.size() != pocetKlubu)
        return std::nullopt;
    QList<int> cisla;
    QSet<int> videna;
    for (const QString& radek : radky) {
        bool ok = false;
        const int g = radek.trimmed().toInt(&ok);
        if (!ok || g < 1 || g > pocetKlubu || videna.contains(g))
            return std::nullopt;
        videna.insert(g);
        cisla.append(g);
    }
    return cisla;
}

} // namespace LosovaciSoubor

// Drops the error text and reports only success or failure.
bool VytvorLosovaciSoubor(const QString& soubor, int pocetKlubu) {
    return LosovaciSoubor::vytvor(soubor, pocetKlubu);
}
