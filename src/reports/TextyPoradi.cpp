/*
 * Computes the rank text of each printed line from the state left by the line before it. Each
 * object must therefore see the lines of one list in print order, and an empty string means the
 * line shares the rank above it.
 */
#include "reports/TextyPoradi.h"

#include "reports/Formaty.h"

QString PoradiVysledku::dalsi(int discPoradi) {
    ++m_pozice;
    const bool sdilene = m_pozice > 1 && discPoradi == m_predchozi;
    m_predchozi = discPoradi;
    return sdilene ? QString() : QString::number(m_pozice) + QLatin1Char('.');
}

QString PoradiDruzstev::dalsi(double soucet) {
    ++m_pozice;
    const qint64 setiny = Setiny(soucet);
    const bool sdilene = m_pozice > 1 && setiny == m_predchozi;
    m_predchozi = setiny;
    return sdilene ? QString() : QString::number(m_pozice) + QLatin1Char('.');
}

QString PoradiVykonu::dalsi(int radek, double body, int discPoradi) {
    const qint64 w = Setiny(body);
    bool nove = radek == 1 || m_prvni || w != m_body;
    if (!nove)
        nove = m_remizy.contains(w) && discPoradi != m_discPoradi;
    m_prvni = false;
    m_body = w;
    m_discPoradi = discPoradi;
    return nove ? QString::number(radek) + QLatin1Char('.') : QString();
}
