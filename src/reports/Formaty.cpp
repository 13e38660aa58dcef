/*
 * Formats numbers, dates and disqualification texts for the reports. Points are compared and
 * printed in hundredths through Setiny, so two values that print alike also compare equal.
 */
#include "reports/Formaty.h"

#include "entries/DruhVysledku.h"
#include "store/Cesky.h"

QString FormatujVzorem(double hodnota, const QString& vzor) {
    // "#,##0.00": the dot is at 5 and the size is 8, so 2 decimals. With no dot there are none.
    const int tecka = int(vzor.indexOf(QLatin1Char('.')));
    const int desetin = tecka < 0 ? 0 : int(vzor.size()) - tecka - 1;
    QLocale locale = Cesky::locale();
    // Grouping is set either way, so the pattern alone decides it and not the locale's default.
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

qint64 Setiny(double hodnota) {
    return qRound64(hodnota * 100);
}

QString ProsteCislo(double hodnota) {
    const qint64 setiny = Setiny(hodnota);
    // 15.9 gives 1590: text "15", remainder 90, which ends in 0, so "9" and "15,9". 7.05 gives
    // "7,05", and -0.5 gives "-0,5".
    QString text = QString::number(qAbs(setiny) / 100);
    const int zbytek = int(qAbs(setiny) % 100);
    if (zbytek != 0) {
        text += Cesky::locale().decimalPoint();
        text += zbytek % 10 == 0 ? QString::number(zbytek / 10)
                                 : QStringLiteral("%1").arg(zbytek, 2, 10, QLatin1Char('0'));
    }
    return setiny < 0 ? QLatin1Char('-') + text : text;
}

QString TextDiskvalifikace(double vyslCas, const QStringList& duvody) {
    // "Did not start" and "did not finish" take their own text before any reason is looked up.
    if (const QString text = TextNeumisteni(DruhVyslCasu(vyslCas)); !text.isEmpty())
        return text;
    // A disqualification is stored as -k; k picks line k of the reasons, counting from 1.
    const qint64 k = qRound64(-vyslCas);
    if (k < 1 || k > duvody.size())
        return QStringLiteral("Diskval.");
    const QString radek = duvody.at(int(k - 1));
    const int tecka = int(radek.indexOf(QLatin1Char('.')));
    // Only a dot within the first four characters counts as a numbering prefix, so a dot later in
    // the reason is kept.
    if (tecka >= 0 && tecka < 4)
        return radek.mid(tecka + 1).trimmed();
    return radek.trimmed();
}
