/*
 * Opens addresses through a replaceable handler kept in one function-local static. While that
 * handler is empty, QDesktopServices opens them with the system's default.
 */
#include "zavod/Otevirani.h"

#include <QDesktopServices>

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

bool otevriOdkaz(const QString& text) {
    const QUrl adresa = QUrl::fromUserInput(text.trimmed());
    // A blank or unparsable text returns false without reaching any handler.
    if (!adresa.isValid() || adresa.isEmpty())
        return false;
    return otevri(adresa);
}

} // namespace Otevirani
