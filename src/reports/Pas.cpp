/*
 * Builds the item lists of report bands and measures text in millimetres. Each adding method
 * appends one Polozka whose rectangle is relative to the band's top-left corner, tags it with the
 * band's current kind and returns the band so calls can be chained. Measures come from font
 * metrics made once per font key against a 720 dpi off-screen image, and widths are also
 * remembered per font and text. textVeRamecku and zkraceny use these measures to pick a font size
 * or to shorten a text.
 */
#include "reports/Pas.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

Pas& Pas::text(double x, double y, double sirka, double vyska, const QString& text,
               const Pismo& pismo, Qt::Alignment zarovnani, bool zalomit) {
    Polozka p;
    p.druh = Polozka::Text;
    p.obdelnik = QRectF(x, y, sirka, vyska);
    p.text = text;
    p.pismo = pismo;
    // Without a vertical alignment, wrapped text starts at the top of its box and a single line is
    // centred vertically.
    if (!(zarovnani & Qt::AlignVertical_Mask))
        zarovnani |= zalomit ? Qt::AlignTop : Qt::AlignVCenter;
    p.zarovnani = zarovnani;
    p.zalomit = zalomit;
    // The kind is recorded per item so that nastavDruh and pridejPod can retag items later.
    p.pas = m_druh;
    m_polozky << p;
    return *this;
}

Pas& Pas::textVeRamecku(double x, double y, double sirka, double vyska, const QString& text,
                        const Pismo& pismo, double nejmensi, Qt::Alignment zarovnani) {
    Pismo p = pismo;
    // Steps down by half a point; for example, from 12 to a nejmensi of 8 it tries 12, 11.5, … 8.
    // The tolerance makes sure nejmensi itself is tried.
    for (; p.body >= nejmensi - 1e-6; p.body -= 0.5) {
        // A single line is preferred: it must fit both the width and the height of the box.
        if (Mereni::sirka(text, p) <= sirka && Mereni::radek(p) <= vyska + 1e-6)
            return this->text(x, y, sirka, vyska, text, p, zarovnani);
        if (Mereni::vejdeSeZalomeny(text, p, sirka, vyska))
            return this->text(x, y, sirka, vyska, text, p, zarovnani | Qt::AlignVCenter, true);
    }
    // Nothing fit, so the text is set on one line at the smallest size.
    p.body = nejmensi;
    return this->text(x, y, sirka, vyska, text, p, zarovnani);
}

Pas& Pas::cara(double x1, double y1, double x2, double y2, DruhCary druh) {
    Polozka p;
    p.druh = Polozka::Cara;
    p.obdelnik = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    p.cara = druh;
    p.pas = m_druh;
    m_polozky << p;
    return *this;
}

Pas& Pas::ramecek(double x, double y, double sirka, double vyska, DruhCary druh) {
    Polozka p;
    p.druh = Polozka::Ramecek;
    p.obdelnik = QRectF(x, y, sirka, vyska);
    p.cara = druh;
    p.pas = m_druh;
    m_polozky << p;
    return *this;
}

Pas& Pas::obrazek(double x, double y, double sirka, double vyska, const QString& soubor) {
    Polozka p;
    p.druh = Polozka::Obrazek;
    p.obdelnik = QRectF(x, y, sirka, vyska);
    // The picture's file path is kept in the text field.
    p.text = soubor;
    p.pas = m_druh;
    m_polozky << p;
    return *this;
}

void Pas::nastavDruh(const QString& druh) {
    m_druh = druh;
    // Existing items are retagged too, not only the ones added later.
    for (Polozka& p : m_polozky)
        p.pas = druh;
}

Pas& Pas::pridejPod(const Pas& jiny, bool svymDruhem) {
    // Each item is a copy, so moving it leaves the other band unchanged. It is shifted down by
    // this band's current height; for example, an item at y 2 under a 10 mm band lands at y 12.
    for (Polozka p : jiny.m_polozky) {
        p.obdelnik.translate(0, m_vyska);
        if (!svymDruhem)
            p.pas = m_druh;
        m_polozky << p;
    }
    m_vyska += jiny.m_vyska;
    return *this;
}

namespace {
// Measures are taken at a fine resolution so that they do not depend on the screen.
constexpr double MericiDpi = 720.0;

const QImage& mericiPlocha() {
    // The 4×4 image is built once and only carries the resolution for measuring: 720 dpi is about
    // 28346 dots per metre.
    static const QImage plocha = [] {
        QImage i(4, 4, QImage::Format_RGB32);
        const int dpm = qRound(MericiDpi / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return plocha;
}

// At 720 dpi, 720 pixels make 25.4 mm, so one pixel is about 0.035 mm.
double naMm(double body) {
    return body * 25.4 / MericiDpi;
}
} // namespace

namespace {
int klicPisma(const Pismo& pismo) {
    // Packs the size in tenths of a point and the three flags into one int; for example, 12 points
    // bold gives 120·8 + 4 = 964. Only size and these flags go into the key.
    return qRound(pismo.body * 10) * 8 + pismo.tucne * 4 + pismo.kurziva * 2 + pismo.podtrzene;
}

// Metrics of the fonts in use, built once each.
const QFontMetricsF& metriky(const Pismo& pismo) {
    // Metrics are created on first use of a key and kept for the rest of the run.
    static QHash<int, QFontMetricsF*> metriky;
    QFontMetricsF*& fm = metriky[klicPisma(pismo)];
    if (!fm)
        fm = new QFontMetricsF(pismo.font(), const_cast<QImage*>(&mericiPlocha()));
    return *fm;
}
} // namespace

namespace Mereni {

double sirka(const QString& text, const Pismo& pismo) {
    // Laying out measures a text and drawing needs its width again; lanes, years, clubs and
    // times repeat on every page. Shaping a text is the costly part of a report.
    static QHash<int, QHash<QString, double>> sirky;
    // Each font key has its own table of widths; a table is emptied once it holds 100000 texts,
    // which bounds its size.
    QHash<QString, double>& pisma = sirky[klicPisma(pismo)];
    const auto i = pisma.constFind(text);
    if (i != pisma.cend())
        return *i;
    if (pisma.size() >= 100000)
        pisma.clear();
    return *pisma.insert(text, naMm(metriky(pismo).horizontalAdvance(text)));
}

double radek(const Pismo& pismo) {
    return naMm(metriky(pismo).height());
}

double vyskaZalomeneho(const QString& text, const Pismo& pismo, double sirka) {
    const QFontMetricsF& fm = metriky(pismo);
    // Millimetres to measuring pixels; for example, 50 mm is 50·720/25.4 ≈ 1417 px.
    const double px = sirka * MericiDpi / 25.4;
    // The very tall rectangle keeps the height from limiting the wrap.
    QRectF r = fm.boundingRect(QRectF(0, 0, px, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text);
    // Never less than one line, even for an empty text.
    return naMm(qMax(r.height(), fm.height()));
}

bool vejdeSeZalomeny(const QString& text, const Pismo& pismo, double sirka, double vyska) {
    const QFontMetricsF& fm = metriky(pismo);
    const double px = sirka * MericiDpi / 25.4;
    const QRectF r = fm.boundingRect(QRectF(0, 0, px, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text);
    // The width test catches a single word wider than the box, because the bounding rectangle then
    // reaches beyond the given width.
    return r.width() <= px + 1e-6 && naMm(r.height()) <= vyska + 1e-6;
}

QString zkraceny(const QString& text, const Pismo& pismo, double mez) {
    if (sirka(text, pismo) <= mez + 1e-6)
        return text;
    static const QString Vypustka(QChar(0x2026));
    // Cut at a character, not inside a surrogate pair; trailing blanks go with the rest.
    const double zbyva = mez - sirka(Vypustka, pismo);
    int od = 0, po = int(text.size());
    while (od < po) {
        // Binary search for the longest prefix whose trimmed width fits. Rounding the midpoint up
        // lets the loop end when po is od + 1.
        const int stred = (od + po + 1) / 2;
        if (sirka(text.left(stred).trimmed(), pismo) <= zbyva + 1e-6)
            od = stred;
        else
            po = stred - 1;
    }
    int n = od;
    // If the cut falls between the two halves of a surrogate pair, it moves back one.
    if (n > 0 && n < text.size() && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n).trimmed() + Vypustka;
}

} // namespace Mereni
