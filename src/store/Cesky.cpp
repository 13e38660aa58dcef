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
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace Cesky
