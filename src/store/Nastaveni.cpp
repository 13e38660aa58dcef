/*
 * Reads and writes user settings through a fresh QSettings on each call, storing every value under
 * the key skupina/klic, so group A and key B become A/B.
 */
#include "store/Nastaveni.h"

namespace Nastaveni {

QSettings uzivatele() {
    return QSettings(QStringLiteral("Zelvon"), QStringLiteral("Zelvon"));
}

QVariant hodnota(const QString& skupina, const QString& klic, const QVariant& vychozi) {
    return uzivatele().value(skupina + u'/' + klic, vychozi);
}

void nastavHodnotu(const QString& skupina, const QString& klic, const QVariant& h) {
    QSettings s = uzivatele();
    s.setValue(skupina + u'/' + klic, h);
}

} // namespace Nastaveni
