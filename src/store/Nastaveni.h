#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// The user's settings of the program (Qt's settings of "Zelvon": ~/.config/Zelvon/Zelvon.conf):
// window placement, remembered folders, the few switches. Values are kept per window or
// purpose (`skupina`) under a key.
namespace Nastaveni {

QSettings uzivatele();
QVariant hodnota(const QString& skupina, const QString& klic, const QVariant& vychozi = {});
void nastavHodnotu(const QString& skupina, const QString& klic, const QVariant& hodnota);

} // namespace Nastaveni
