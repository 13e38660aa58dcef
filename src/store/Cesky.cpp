/*
 * Keeps one Czech locale and one case-insensitive Czech collator as function statics built on
 * first use, and formats dates and noun forms after a count; porovnej breaks collator ties by
 * plain code-unit comparison.
 */
#include "store/Cesky.h"

#include <QDate>

namespace Cesky {

const QLocale& locale() {
    static const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
    return cz;
}

const QCollator& razeni() {
    static const QCollator kolator = [] {
        QCollator k(locale());
        k.setCaseSensitivity(Qt::CaseInsensitive);
        // Digits compare as characters, so "10" sorts before "9".
        k.setNumericMode(false);
        return k;
    }();
    return kolator;
}

int porovnej(const QString& a, const QString& b) {
    const int r = razeni().compare(a, b);
    // Texts equal but for letter case still get a stable order.
    return r != 0 ? r : QString::compare(a, b);
}

QString datum(const QDate& d) {
    // An invalid date gives an empty text.
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

const char* tvar(int n, const char* jeden, const char* dva, const char* pet) {
    if (n == 1)
        return jeden;
    if (n >= 2 && n <= 4)
        return dva;
    return pet;
}

QString pocet(int n, const char* jeden, const char* dva, const char* pet) {
    return QString::number(n) + u' ' + QString::fromUtf8(tvar(n, jeden, dva, pet));
}

} // namespace Cesky
