#include "zavod/Otevirani.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace Otevirani {

namespace {
Otviratko& aktualni() {
    static Otviratko o;
    return o;
}
} // namespace

Otviratko nastavOtviratko(Otviratko otviratko) {
    Otviratko predchozi = aktualni();
    aktualni() = std::move(otviratko);
    return predchozi;
}

bool otevri(const QUrl& adresa) {
    if (aktualni())
        return aktualni()(adresa);
    return QDesktopServices::openUrl(adresa);
}

Vysledek otevriSoubor(const QString& cesta) {
    const QFileInfo soubor(cesta);
    if (!soubor.isFile())
        return Vysledek::Nenalezeno;
    return otevri(QUrl::fromLocalFile(soubor.absoluteFilePath())) ? Vysledek::Otevreno
                                                                  : Vysledek::Selhalo;
}

QString otevriNapovedu(const QString& cesta) {
    switch (otevriSoubor(cesta)) {
    case Vysledek::Otevreno:
        return {};
    case Vysledek::Nenalezeno:
        return QStringLiteral("Nepodařilo se najít soubor s nápovědou!");
    case Vysledek::Selhalo:
        break;
    }
    return QStringLiteral("Nepodařilo se otevřít soubor s nápovědou!");
}

bool otevriOdkaz(const QString& text) {
    const QUrl adresa = QUrl::fromUserInput(text.trimmed());
    if (!adresa.isValid() || adresa.isEmpty())
        return false;
    return otevri(adresa);
}

} // namespace Otevirani
