/*
 * Loads the raw XML of a Lenex entries file into memory, either straight from a plain file or from
 * the first .lef entry of a zip archive, which is recognised by the file's first four bytes. Every
 * failure becomes an ObsahLenexu whose chyba holds a Czech message quoting the file's name through
 * JmenoVeZprave, and nothing else in it is set. Both paths keep what they read within the limit: a
 * plain file is checked by its size, an archive first by its header's unpacked size and then by
 * counting the bytes that actually come out.
 */
#include "exchange/ObsahLenexu.h"

#include <QFile>
#include <QFileInfo>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace {

// The signature of an archive with entries; the one below starts an empty archive, so an empty
// .lxf also takes the archive path and is not handed to the XML parser.
const QByteArray ZacatekZipu("PK\x03\x04", 4);
const QByteArray PrazdnyZip("PK\x05\x06", 4);

// The limit is shown in whole megabytes by integer division: the default of 200 * 1024 * 1024
// bytes prints as 200.
QString TextLimitu(const QString& jmeno, qint64 limit, bool archiv) {
    return (archiv ? QStringLiteral("Archiv %1 má po rozbalení víc než %2 MB; takový soubor "
                                    "přihlášek nelze načíst.")
                   : QStringLiteral("Soubor %1 má víc než %2 MB; takový soubor přihlášek nelze "
                                    "načíst."))
        .arg(jmeno)
        .arg(limit / (1024 * 1024));
}

ObsahLenexu Chyba(const QString& text) {
    ObsahLenexu o;
    o.chyba = text;
    return o;
}

ObsahLenexu RozbalArchiv(const QString& cesta, qint64 limit) {
    const QString jmeno = JmenoVeZprave(cesta);
    const QString poskozeny =
        QStringLiteral("Archiv %1 je poškozený nebo to není archiv ZIP; přihlášky z něj nelze "
                       "načíst.")
            .arg(jmeno);
    QuaZip zip(cesta);
    if (!zip.open(QuaZip::mdUnzip))
        return Chyba(poskozeny);
    // The entry's name seldom matches the archive's: take the first .lef whatever it is called.
    // The others are named, so that the user knows what was not read.
    QStringList lef;
    for (bool dalsi = zip.goToFirstFile(); dalsi; dalsi = zip.goToNextFile()) {
        const QString nazev = zip.getCurrentFileName();
        if (nazev.endsWith(QStringLiteral(".lef"), Qt::CaseInsensitive))
            lef.append(nazev);
    }
    // The zip error tells a sound archive with no .lef apart from one whose directory could not be
    // walked or whose chosen entry could not be found.
    if (lef.isEmpty() || !zip.setCurrentFile(lef.first()))
        return Chyba(
            zip.getZipError() == UNZ_OK
                ? QStringLiteral("Archiv %1 neobsahuje žádný soubor Lenex (.lef).").arg(jmeno)
                : poskozeny);
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info))
        return Chyba(poskozeny);
    // Refuses early from the header alone, before any byte is unpacked.
    if (qint64(info.uncompressedSize) > limit)
        return Chyba(TextLimitu(jmeno, limit, true));

    QuaZipFile soubor(&zip);
    if (!soubor.open(QIODevice::ReadOnly))
        return Chyba(poskozeny);
    // The size in the archive's header is the packer's word only: count what comes out.
    ObsahLenexu o;
    o.polozka = lef.takeFirst();
    o.preskocene = lef;
    // The total is checked before each append, so the buffer never holds more than the limit: with
    // 199.5 MiB held and a 200 MiB limit, the next full 1 MiB piece is refused.
    constexpr qint64 Kus = 1024 * 1024;
    while (true) {
        const QByteArray kus = soubor.read(Kus);
        if (kus.isEmpty())
            break;
        if (o.xml.size() + kus.size() > limit) {
            soubor.close();
            return Chyba(TextLimitu(jmeno, limit, true));
        }
        o.xml.append(kus);
    }
    // The error is taken both before and after close(), because closing the entry can report its
    // own zip error even when every read went through.
    const bool chybaCteni = soubor.getZipError() != UNZ_OK;
    soubor.close();
    if (chybaCteni || soubor.getZipError() != UNZ_OK)
        return Chyba(poskozeny);
    return o;
}

} // namespace

QString JmenoVeZprave(const QString& cesta) {
    return QStringLiteral("„%1“").arg(QFileInfo(cesta).fileName());
}

ObsahLenexu NactiObsahLenexu(const QString& cesta, qint64 limit) {
    const QString jmeno = JmenoVeZprave(cesta);
    QFile f(cesta);
    if (!f.exists())
        return Chyba(QStringLiteral("Soubor %1 neexistuje.").arg(jmeno));
    if (!f.open(QIODevice::ReadOnly))
        return Chyba(QStringLiteral("Soubor %1 nelze otevřít pro čtení.").arg(jmeno));
    // peek() leaves the read position at the start, so readAll() below still gets the whole file.
    const QByteArray zacatek = f.peek(4);
    if (zacatek == ZacatekZipu || zacatek == PrazdnyZip) {
        f.close();
        return RozbalArchiv(cesta, limit);
    }
    // Only reached when the content is not a zip, so a .lxf that really is an archive was already
    // handled whatever its suffix.
    if (QFileInfo(cesta).suffix().compare(QStringLiteral("lxf"), Qt::CaseInsensitive) == 0)
        return Chyba(QStringLiteral("Soubor %1 není archiv ZIP, jakým má soubor .lxf být; "
                                    "přihlášky z něj nelze načíst.")
                         .arg(jmeno));
    // Checked before readAll(), so an oversized plain file is never loaded.
    if (f.size() > limit)
        return Chyba(TextLimitu(jmeno, limit, false));
    ObsahLenexu o;
    o.xml = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return Chyba(QStringLiteral("Soubor %1 nelze přečíst.").arg(jmeno));
    return o;
}
