/*
 * Turns a time being typed into the preview shown beside the box, flags entry times far from a
 * base time, and formats entry times for lists, through KontrolujCas, NaSekundy and FormatujCas.
 */
#include "store/VykladCasu.h"

#include "store/Casy.h"

QString VykladCasu(const QString& text, int desetinnaMista) {
    if (text.trimmed().isEmpty())
        return {};
    QString zobrazeni;
    // The free form (-1) is checked with three decimals.
    if (!KontrolujCas(text, desetinnaMista < 0 ? 3 : desetinnaMista, &zobrazeni))
        return QStringLiteral("chybný čas");
    // The free form keeps hundredths, so that 119,5 reads as the 1:19,50 of the lists.
    if (desetinnaMista < 0 && zobrazeni.endsWith(u'0') &&
        zobrazeni.indexOf(u',') == zobrazeni.size() - 4)
        zobrazeni.chop(1);
    return QStringLiteral("= ") + zobrazeni;
}

Verohodnost VerohodnostCasu(double cas, double zakladniCas) {
    // Writing !(x > 0) also turns away NaN.
    if (!(cas > 0) || cas >= BezCasu || !(zakladniCas > 0) || zakladniCas >= BezCasu)
        return Verohodnost::Bezna;
    const double t = NaSekundy(cas);
    const double zaklad = NaSekundy(zakladniCas);
    // Both values are compared in seconds. With a 60 s base, under 48 s is too fast and over 240 s
    // too slow.
    if (t < 0.8 * zaklad)
        return Verohodnost::PrilisRychly;
    if (t > 4.0 * zaklad)
        return Verohodnost::PrilisPomaly;
    return Verohodnost::Bezna;
}

QString TextVerohodnosti(Verohodnost v) {
    switch (v) {
    case Verohodnost::PrilisRychly:
        return QStringLiteral("neobvykle rychlý čas");
    case Verohodnost::PrilisPomaly:
        return QStringLiteral("neobvykle pomalý čas");
    case Verohodnost::Bezna:
        break;
    }
    return {};
}

QString CasPrihlaskyVSeznamu(int desetinnaMista, double cas) {
    if (!(cas > 0) || cas >= BezCasu)
        return QStringLiteral("bez času");
    return FormatujCas(desetinnaMista, cas);
}
