/*
 * Reads the Lenex text values the entries import needs: swim times, strokes, years and rounds,
 * each into the program's own form. Every function stands alone and never throws. Unreadable input
 * yields nullopt for a time, an empty abbreviation, year 0 or DruhKola::Neznamy, so callers tell
 * "no value" from "bad value" by these results.
 */
#include "exchange/TypyLenexu.h"

#include "store/Casy.h"

#include <QRegularExpression>

namespace TypyLenexu {

std::optional<double> CasPrihlasky(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.compare(QStringLiteral("NT"), Qt::CaseInsensitive) == 0)
        return BezCasu;
    static const QRegularExpression vzor(
        QStringLiteral("^(\\d{1,2}):(\\d{1,2}):(\\d{1,2})(?:[.,](\\d{1,3}))?$"));
    const QRegularExpressionMatch m = vzor.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const qint64 hodiny = m.captured(1).toLongLong();
    const qint64 minuty = m.captured(2).toLongLong();
    const qint64 sekundy = m.captured(3).toLongLong();
    // Hours are not bounded; minutes and seconds above 59 make the text no time.
    if (minuty > 59 || sekundy > 59)
        return std::nullopt;
    const QString zlomek = m.captured(4);
    // jednotka becomes 10 to the number of fraction digits: 1 for none, 100 for ".23".
    qint64 jednotka = 1;
    for (qsizetype i = 0; i < zlomek.size(); ++i)
        jednotka *= 10;
    // Whole units divided once, so that 1:12.23 is the same number as a typed 112,23.
    const qint64 cele = hodiny * 10000 + minuty * 100 + sekundy;
    // Example "00:01:12.23": cele = 0*10000 + 1*100 + 12 = 112, jednotka 100, celkem 11223, result
    // 112.23, the packed form minutes-seconds with hours in the ten-thousands.
    const qint64 celkem = cele * jednotka + (zlomek.isEmpty() ? 0 : zlomek.toLongLong());
    // "00:00:00" or "0:0:0.000" counts as no entry time, not as zero.
    if (celkem == 0)
        return BezCasu;
    return double(celkem) / double(jednotka);
}

QString ZkratkaZpusobu(const QString& zpusob) {
    const QString z = zpusob.trimmed().toUpper();
    if (z == QLatin1String("FREE"))
        return QStringLiteral("VZ");
    if (z == QLatin1String("BACK"))
        return QStringLiteral("Z");
    if (z == QLatin1String("BREAST"))
        return QStringLiteral("P");
    if (z == QLatin1String("FLY"))
        return QStringLiteral("M");
    if (z == QLatin1String("MEDLEY"))
        return QStringLiteral("PZ");
    return {};
}

int Rok(const QString& datum) {
    static const QRegularExpression vzor(QStringLiteral("^(\\d{4})(?:-\\d{1,2}-\\d{1,2})?$"));
    const QRegularExpressionMatch m = vzor.match(datum.trimmed());
    if (!m.hasMatch())
        return 0;
    return m.captured(1).toInt();
}

DruhKola Kolo(const QString& kolo, int predchoziId) {
    const QString k = kolo.trimmed().toUpper();
    // An empty round counts as a first round, as do timed final, prelims and fast heats.
    if (k.isEmpty() || k == QLatin1String("TIM") || k == QLatin1String("TIMETRIAL") ||
        k == QLatin1String("PRE") || k == QLatin1String("FHT"))
        return DruhKola::Prvni;
    if (k == QLatin1String("FIN"))
        return predchoziId > 0 ? DruhKola::Vyssi : DruhKola::Prvni;
    if (k == QLatin1String("SEM") || k == QLatin1String("QUA") || k == QLatin1String("SOP") ||
        k == QLatin1String("SOS") || k == QLatin1String("SOQ"))
        return DruhKola::Vyssi;
    // Any other code, such as a swim-off variant not listed here, is Neznamy.
    return DruhKola::Neznamy;
}

} // namespace TypyLenexu
