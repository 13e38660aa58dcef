/*
 * Supplies the build-time version text and the footer quoting it.
 */
#include "store/Verze.h"

QString VerzeProgramu() {
    return QStringLiteral(ZELVON_VERZE);
}

QString TextPaticky() {
    return QStringLiteral("Generováno programem Orvat Zelvon verze ") + VerzeProgramu();
}
