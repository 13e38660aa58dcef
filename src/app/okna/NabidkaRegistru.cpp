/*
 * Offers the standard register for the data folder unless that folder's canonical path is on a
 * list of declined folders. The list is kept in the main window's settings. The folder is added to
 * it only when the offer's result is Odmitnuto. The offer and the settings write run guarded, so
 * an engine error ends in a message.
 */
#include "app/okna/NabidkaRegistru.h"

#include "okna/Okna.h"
#include "register/StandardniRegistr.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
const QString Okno = QStringLiteral("TMainForm");
// The canonical paths of the data folders whose offer the user declined.
const QString KlicOdmitnuti = QStringLiteral("NabidkaRegistruOdmitnuta");

// One folder reached by different paths (a link, "..", a trailing slash) is one folder.
QString Kanonicka(const QString& adresarDat) {
    // canonicalFilePath is empty for a path that does not exist, so the cleaned absolute path
    // becomes the key in that case.
    const QString cesta = QFileInfo(adresarDat).canonicalFilePath();
    return cesta.isEmpty() ? QDir::cleanPath(QDir(adresarDat).absolutePath()) : cesta;
}

QStringList Odmitnute() {
    return Okna::hodnota(Okno, KlicOdmitnuti).toStringList();
}
} // namespace

bool RegistrOdmitnut(const QString& adresarDat) {
    return Odmitnute().contains(Kanonicka(adresarDat));
}

void NabidniStandardniRegistr(TData& data) {
    if (RegistrOdmitnut(data.cestaProgramu()))
        return;
    Okna::chranene(QStringLiteral("Při ukládání nového záznamu se objevila chyba"), [&] {
        const auto souhlas = [](const QString& otazka) { return Zpravy::otazka(otazka); };
        if (StandardniRegistr::Nabidni(data.cestaObecne(), souhlas) !=
            StandardniRegistr::Vysledek::Odmitnuto)
            return;
        QStringList odmitnute = Odmitnute();
        odmitnute.append(Kanonicka(data.cestaProgramu()));
        Okna::nastavHodnotu(Okno, KlicOdmitnuti, odmitnute);
    });
}
