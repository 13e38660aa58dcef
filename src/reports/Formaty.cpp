#include "reports/Formaty.h"

#include "store/Cesky.h"

QString FormatujVzorem(double hodnota, const QString& vzor) {
    const int tecka = int(vzor.indexOf(QLatin1Char('.')));
    const int desetin = tecka < 0 ? 0 : int(vzor.size()) - tecka - 1;
    QLocale locale = Cesky::locale();
    if (vzor.contains(QLatin1Char(',')))
        locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    else
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(hodnota, 'f', desetin);
}

QString TextDataTisku(const QDateTime& cas) {
    return Cesky::datum(cas.date()) + QLatin1Char(' ') +
           cas.time().toString(QStringLiteral("H:mm:ss"));
}
