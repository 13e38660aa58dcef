#include "store/Casy.h"

#include <QStringList>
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

QString FormatujCas(int desetinnaMista, double cas) {
    // Anything at or above the "no time" value (also from a damaged table) is no time.
    desetinnaMista = qBound(-1, desetinnaMista, 3);
    if (!(cas > 0) || cas >= BezCasu) {
        if (desetinnaMista > 0)
            return QStringLiteral("0,") + QString(desetinnaMista, u'0');
        if (desetinnaMista < 0)
            return QStringLiteral("0,0");
        return QStringLiteral("0");
    }
    const int mist = desetinnaMista < 0 ? 3 : desetinnaMista;
    qint64 rad = 1;
    for (int i = 0; i < mist; ++i)
        rad *= 10;
    const qint64 zaokrouhleno = std::llround(cas * double(rad));
    const qint64 cele = zaokrouhleno / rad;
    const qint64 zlomek = zaokrouhleno % rad;

    // Digit places of the clock pattern; the thresholds use the value as given.
    int mistCislic = 1;
    for (const double prah : {10.0, 100.0, 1000.0, 10000.0, 100000.0})
        if (cas >= prah)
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
        if (desetinnaMista < 0) {
            while (desetiny.size() > 1 && desetiny.endsWith(u'0'))
                desetiny.chop(1);
        }
        text += u',' + desetiny;
    }
    return text;
}

QString BezDvojtecek(const QString& text) {
    const QString t = text.trimmed();
    if (!t.contains(u':'))
        return text;
    const QStringList casti = t.split(u':');
    if (casti.size() > 3)
        return {};
    const auto jenCislice = [](const QString& s, int nejmene, int nejvice) {
        if (s.size() < nejmene || s.size() > nejvice)
            return false;
        for (const QChar c : s)
            if (!c.isDigit())
                return false;
        return true;
    };
    // Hours may have any number of digits; minutes before the last colon at most two.
    if (!jenCislice(casti.first(), 1, casti.size() == 3 ? 9 : 2))
        return {};
    QString vysledek = casti.first();
    if (casti.size() == 3) {
        if (!jenCislice(casti.at(1), 1, 2))
            return {};
        vysledek += casti.at(1).rightJustified(2, u'0');
    }
    // The seconds: one or two digits, then the fraction.
    const QString& posledni = casti.last();
    qsizetype konec = 0;
    while (konec < posledni.size() && posledni.at(konec).isDigit())
        ++konec;
    const QString zlomek = posledni.mid(konec);
    if (!jenCislice(posledni.left(konec), 1, 2) ||
        (!zlomek.isEmpty() && zlomek.front() != u',' && zlomek.front() != u'.'))
        return {};
    return vysledek + posledni.left(konec).rightJustified(2, u'0') + zlomek;
}

double CtiCas(const QString& text, bool* ok) {
    double v = 0;
    const bool uspech = CtiCislo(BezDvojtecek(text), &v);
    if (ok)
        *ok = uspech;
    return uspech ? v : 0.0;
}

namespace {

// Beyond any clock: whole parts from here on do not fit the integer arithmetic.
constexpr double MezHodin = 1e15;

} // namespace

bool KontrolujCas(const QString& text, int desetinnaMista, QString* zobrazeni) {
    double cas = 0;
    if (!CtiCislo(BezDvojtecek(text), &cas))
        return false;
    if (!(std::fabs(cas) < MezHodin))
        return false;
    // A typed minus is a slip: shown as no time it would silently drop the time.
    if (cas < 0)
        return false;
    // The check applies to the time as it will be shown and stored: 60,999 with two decimals
    // is 61,00 seconds.
    const int mist = desetinnaMista < 0 ? 3 : qMin(desetinnaMista, 3);
    double rad = 1;
    for (int i = 0; i < mist; ++i)
        rad *= 10;
    cas = double(std::llround(cas * rad)) / rad;
    // 1000000 and above mean "no time".
    if (cas >= BezCasu)
        return false;
    const qint64 sekundy = qint64(std::trunc(cas)) % 100;
    const qint64 minuty = qint64(std::trunc(cas * 0.01)) % 100;
    if (sekundy > 60 || minuty > 60)
        return false;
    if (zobrazeni)
        *zobrazeni = FormatujCas(desetinnaMista, cas);
    return true;
}

double NaSekundy(double cas) {
    // A value from a damaged table may lie beyond any clock; it stays as it is.
    if (!(std::fabs(cas) < MezHodin))
        return cas;
    const qint64 cele = qint64(std::trunc(cas));
    return double((cele / 10000) * 3600 + ((cele / 100) % 100) * 60 + (cele % 100)) +
           (cas - double(cele));
}

double ZeSekund(double sekundy) {
    if (!(std::fabs(sekundy) < MezHodin))
        return sekundy;
    const qint64 cele = qint64(std::trunc(sekundy));
    return double((cele / 3600) * 10000 + ((cele / 60) % 60) * 100 + (cele % 60)) +
           (sekundy - double(cele));
}

qint64 KlicCasu(double cas) {
    // Far beyond any clock; keeps the rounding defined.
    if (!(cas < MezHodin))
        return cas > 0 ? qint64(MezHodin) : 0;
    if (!(cas > -MezHodin))
        return -qint64(MezHodin);
    return std::llround(cas * 1000.0);
}

qint64 NaTisicinySekundy(double cas) {
    const qint64 tisiciny = KlicCasu(cas);
    const qint64 sekundy = tisiciny / 1000;
    return ((sekundy / 10000) * 3600 + ((sekundy / 100) % 100) * 60 + (sekundy % 100)) * 1000 +
           tisiciny % 1000;
}

double ZTisicinSekundy(qint64 tisiciny) {
    const qint64 sekundy = tisiciny / 1000;
    const qint64 zabaleno =
        ((sekundy / 3600) * 10000 + ((sekundy / 60) % 60) * 100 + (sekundy % 60)) * 1000 +
        tisiciny % 1000;
    // One correctly rounded division: the nearest double to the decimal value, as parsing gives.
    return double(zabaleno) / 1000.0;
}

QString TypovaciTvar(double cas) {
    QString text = QString::number(cas, 'g', 15);
    text.replace(u'.', u',');
    return text;
}
