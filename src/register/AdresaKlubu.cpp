/*
 * Joins a club's street, house number, postal code and town into one line, leaving out empty texts
 * and zero numbers.
 */
#include "register/AdresaKlubu.h"

QString AdresaKlubu(const QString& ulice, int cislo, const QString& mesto, int psc) {
    if (mesto.isEmpty())
        return {};
    const QString cast = cislo != 0 ? u' ' + QString::number(cislo) : QString();
    const QString posta = psc != 0 ? QString::number(psc) + u' ' : QString();
    if (ulice.isEmpty())
        return posta + mesto;
    return ulice + cast + QStringLiteral(", ") + posta + mesto;
}
