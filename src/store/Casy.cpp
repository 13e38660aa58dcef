#include "store/Casy.h"

#include <QtGlobal>
#include <cmath>

bool CtiCislo(const QString& text, double* hodnota) {
    QString t = text.trimmed();
    // A dot typed on the numeric keypad means the same as the Czech comma.
    t.replace(u'.', u',');
    if (t.isEmpty() || t.contains(u' ') || t.count(u',') > 1)
        return false;
    bool ok = false;
    const QString anglicky = QString(t).replace(u',', u'.');
    const double v = anglicky.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    // toDouble also takes exponents and the like; a time is digits with one comma.
    for (const QChar c : t)
        if (!c.isDigit() && c != u',' && c != u'-' && c != u'+')
            return false;
    if (hodnota)
        *hodnota = v;
    return true;
}

QString FormatujCas(int n, double v) {
    // Anything at or above the "no time" value (also from a damaged table) is no time.
    n = qBound(-1, n, 3);
    if (!(v > 0) || v >= BezCasu) {
        if (n > 0)
            return QStringLiteral("0,") + QString(n, u'0');
        if (n < 0)
            return QStringLiteral("0,0");
        return QStringLiteral("0");
    }
    const int mist = n < 0 ? 3 : n;
    qint64 rad = 1;
    for (int i = 0; i < mist; ++i)
        rad *= 10;
    const qint64 zaokrouhleno = std::llround(v * double(rad));
    const qint64 cele = zaokrouhleno / rad;
    const qint64 zlomek = zaokrouhleno % rad;

    // Digit places of the clock pattern; the thresholds use the value as given.
    int mistCislic = 1;
    for (const double prah : {10.0, 100.0, 1000.0, 10000.0, 100000.0})
        if (v >= prah)
            ++mistCislic;
    QString cislice = QString::number(cele);
    if (cislice.size() < mistCislic)
        cislice = QString(mistCislic - cislice.size(), u'0') + cislice;
    QString text = cislice;
    if (mistCislic >= 5)
        text.insert(text.size() - 4, u':');
    if (mistCislic >= 3)
        text.insert(text.size() - 2, u':');

    if (mist > 0) {
        QString desetiny = QString::number(zlomek).rightJustified(mist, u'0');
        if (n < 0) {
            while (desetiny.size() > 1 && desetiny.endsWith(u'0'))
                desetiny.chop(1);
        }
        text += u',' + desetiny;
    }
    return text;
}

double CtiCas(const QString& text, bool* ok) {
    QString t = text;
    t.remove(u':');
    double v = 0;
    const bool uspech = CtiCislo(t, &v);
    if (ok)
        *ok = uspech;
    return uspech ? v : 0.0;
}

namespace {

// Beyond any clock: whole parts from here on do not fit the integer arithmetic.
constexpr double MezHodin = 1e15;

} // namespace

bool KontrolujCas(const QString& text, int n, QString* zobrazeni) {
    double v = 0;
    if (text.contains(u':') || !CtiCislo(text, &v))
        return false;
    if (!(std::fabs(v) < MezHodin))
        return false;
    // The check applies to the time as it will be shown and stored: 60,999 with two decimals
    // is 61,00 seconds.
    const int mist = n < 0 ? 3 : qMin(n, 3);
    double rad = 1;
    for (int i = 0; i < mist; ++i)
        rad *= 10;
    v = double(std::llround(v * rad)) / rad;
    // 1000000 and above mean "no time".
    if (v >= BezCasu)
        return false;
    const qint64 sekundy = qint64(std::trunc(v)) % 100;
    const qint64 minuty = qint64(std::trunc(v * 0.01)) % 100;
    if (sekundy > 60 || minuty > 60)
        return false;
    if (zobrazeni)
        *zobrazeni = FormatujCas(n, v);
    return true;
}

double NaSekundy(double v) {
    // A value from a damaged table may lie beyond any clock; it stays as it is.
    if (!(std::fabs(v) < MezHodin))
        return v;
    const qint64 a = qint64(std::trunc(v));
    return double((a / 10000) * 3600 + ((a / 100) % 100) * 60 + (a % 100)) + (v - double(a));
}

double ZeSekund(double t) {
    if (!(std::fabs(t) < MezHodin))
        return t;
    const qint64 a = qint64(std::trunc(t));
    return double((a / 3600) * 10000 + ((a / 60) % 60) * 100 + (a % 60)) + (t - double(a));
}

qint64 KlicCasu(double v) {
    // Far beyond any clock; keeps the rounding defined.
    if (!(v < MezHodin))
        return v > 0 ? qint64(MezHodin) : 0;
    if (!(v > -MezHodin))
        return -qint64(MezHodin);
    return std::llround(v * 1000.0);
}

qint64 NaTisicinySekundy(double v) {
    const qint64 tisiciny = KlicCasu(v);
    const qint64 a = tisiciny / 1000;
    return ((a / 10000) * 3600 + ((a / 100) % 100) * 60 + (a % 100)) * 1000 + tisiciny % 1000;
}

double ZTisicinSekundy(qint64 t) {
    const qint64 a = t / 1000;
    const qint64 packed = ((a / 3600) * 10000 + ((a / 60) % 60) * 100 + (a % 60)) * 1000 + t % 1000;
    // One correctly rounded division: the nearest double to the decimal value, as parsing gives.
    return double(packed) / 1000.0;
}

QString TypovaciTvar(double v) {
    QString t = QString::number(v, 'g', 15);
    t.replace(u'.', u',');
    return t;
}
