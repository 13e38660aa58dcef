/*
 * Paints the main window's background into a 660×396 RGB32 image. A first painter draws the deck
 * tiles, the pool's light edge and the gradient water. vlny then writes ripples straight into the
 * image's pixels. A second painter adds the lane lines, lane ropes, numbered starting blocks and
 * the deck texts. The first painter is scoped so that it has ended before vlny touches the raw
 * scan lines, and every lane-dependent size comes from the pool's 300 px height divided by the
 * clamped lane count.
 */
#include "app/okna/KresbaBazenu.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

namespace {

void dlazdice(QPainter& p, const QRect& plocha) {
    p.fillRect(plocha, QColor(0xe9, 0xe4, 0xd8));
    p.setPen(QPen(QColor(0xd6, 0xcf, 0xbf), 1));
    for (int x = plocha.left(); x <= plocha.right(); x += 22)
        p.drawLine(x, plocha.top(), x, plocha.bottom());
    for (int y = plocha.top(); y <= plocha.bottom(); y += 22)
        p.drawLine(plocha.left(), y, plocha.right(), y);
}

void voda(QPainter& p, const QRectF& bazen) {
    QLinearGradient g(bazen.topLeft(), bazen.bottomRight());
    g.setColorAt(0, QColor(0x4f, 0xb3, 0xd9));
    g.setColorAt(0.5, QColor(0x2a, 0x8f, 0xc4));
    g.setColorAt(1, QColor(0x1b, 0x6f, 0xa8));
    p.fillRect(bazen, g);
}

// Light rippling on the surface: lines 1.4 px thick of white at 16 % blended pixel by pixel.
// Stroked as antialiased paths they cost tens of milliseconds at every start, more than the
// rest of the picture together.
void vlny(QImage& obr, const QRectF& bazen) {
    // Pul is half of the 1.4 px line, and Kryti is the whitening a pixel gets when the line covers
    // it fully.
    constexpr double Pul = 0.7;
    constexpr double Kryti = 40.0 / 255.0;
    // Only pixels inside both the pool and the image are touched; for the pool at 44..636 ×
    // 76..376 that is columns 44..636 and rows 76..375.
    const int vlevo = qCeil(bazen.left());
    const int vpravo = std::min(obr.width() - 1, qFloor(bazen.right()));
    const int nahore = qCeil(bazen.top());
    const int dole = std::min(obr.height() - 1, qCeil(bazen.bottom()) - 1);
    // 22 rows 14 px apart span 308 px, a little more than the pool's 300, and the check below
    // drops the rows past the bottom.
    for (int radek = 0; radek < 22; ++radek) {
        const double y0 = bazen.top() + radek * 14.0;
        for (int x = vlevo; x <= vpravo; ++x) {
            const double y = y0 + 2.5 * qSin(x / 23.0 + radek * 1.7) + 1.5 * qSin(x / 9.0);
            for (int py = qFloor(y - Pul); py <= qFloor(y + Pul); ++py) {
                if (py < nahore || py > dole)
                    continue;
                // Coverage is the overlap of the band [y−0.7, y+0.7] with the pixel row [py,
                // py+1]: for y = 10.3, row 9 gets 0.4 × Kryti ≈ 0.063 and row 10 gets 1.0 × Kryti
                // ≈ 0.157.
                const double a =
                    Kryti * (std::min(py + 1.0, y + Pul) - std::max(double(py), y - Pul));
                if (a <= 0)
                    continue;
                QRgb* bod = reinterpret_cast<QRgb*>(obr.scanLine(py)) + x;
                // Each channel moves toward 255 by the fraction a, rounded: c = 100 with a ≈ 0.157
                // becomes 124.
                const auto k = [a](int c) { return c + int((255 - c) * a + 0.5); };
                *bod = qRgb(k(qRed(*bod)), k(qGreen(*bod)), k(qBlue(*bod)));
            }
        }
    }
}

void draha(QPainter& p, const QRectF& bazen, double stred, double vyska) {
    // The dark line on the bottom with its T ends.
    const QColor cara(0x0e, 0x3d, 0x6b, 170);
    // For 8 lanes (37.5 px each) the line is 5 px wide and the T bars 16.5 px long; for 16 lanes
    // (18.75 px) they are 3.125 px and 8.25 px.
    const double sirka = std::min(5.0, vyska / 6);
    const double t = std::min(22.0, vyska * 0.44);
    p.fillRect(QRectF(bazen.left() + 34, stred - sirka / 2, bazen.width() - 68, sirka), cara);
    // The right T bar is placed so that its right edge ends where the line does, 34 px before the
    // pool's end.
    for (double x : {bazen.left() + 34, bazen.right() - 34 - sirka})
        p.fillRect(QRectF(x, stred - t / 2, sirka, t), cara);
}

void lano(QPainter& p, const QRectF& bazen, double y) {
    // Floats sit every 9 px and are 7.5 px wide, which leaves a 1.5 px gap; the odd or even i
    // picks the middle colour.
    const double krok = 9;
    int i = 0;
    for (double x = bazen.left() + 2; x < bazen.right() - 4; x += krok, ++i) {
        // Red floats at both ends, blue and white in between.
        const bool konec = x < bazen.left() + 55 || x > bazen.right() - 60;
        QColor c = konec ? QColor(0xd7, 0x3a, 0x31)
                         : (i % 2 ? QColor(0xf4, 0xf4, 0xf0) : QColor(0x1f, 0x4e, 0xa3));
        QRadialGradient g(QPointF(x + 3, y - 1.5), 5);
        g.setColorAt(0, c.lighter(135));
        g.setColorAt(1, c.darker(115));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QRectF(x, y - 3.5, krok - 1.5, 7));
    }
}

void blok(QPainter& p, const QRectF& bazen, double stred, double vyska, int cislo) {
    // The block is at most 24 px high and 2 px shorter than the lane, and the digits scale with it
    // between 7 and 13 px: 16 lanes give v = 16.75 and 9 px digits.
    const double v = std::min(24.0, vyska - 2);
    const QRectF r(bazen.left() - 26, stred - v / 2, 22, v);
    p.setPen(QPen(QColor(0x8a, 0x8a, 0x8a), 1));
    p.setBrush(QColor(0xfb, 0xfb, 0xf8));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QColor(0x1f, 0x4e, 0xa3));
    QFont f(QStringLiteral("Liberation Sans"), 1, QFont::Bold);
    f.setPixelSize(std::max(7, std::min(13, int(v * 0.55))));
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QString::number(cislo));
}

} // namespace

QImage KresbaBazenu(int drahy) {
    // Clamping to at least one lane also keeps the division by drahy below from being a division
    // by zero.
    drahy = std::clamp(drahy, 1, NejviceKreslenychDrah);
    QImage obr(660, 396, QImage::Format_RGB32);
    const QRectF bazen(44, 76, 592, 300);
    {
        QPainter p(&obr);
        p.setRenderHint(QPainter::Antialiasing);
        dlazdice(p, obr.rect());
        // Edge of the pool.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xfa, 0xfa, 0xf6));
        p.drawRoundedRect(bazen.adjusted(-8, -8, 8, 8), 6, 6);
        voda(p, bazen);
    }
    vlny(obr, bazen);
    QPainter p(&obr);
    p.setRenderHint(QPainter::Antialiasing);
    const double vyska = bazen.height() / drahy;
    for (int i = 0; i < drahy; ++i)
        draha(p, bazen, bazen.top() + (i + 0.5) * vyska, vyska);
    for (int i = 1; i < drahy; ++i)
        lano(p, bazen, bazen.top() + i * vyska);
    for (int i = 0; i < drahy; ++i)
        blok(p, bazen, bazen.top() + (i + 0.5) * vyska, vyska, i + 1);
    // The program's name on the deck, left of the clock.
    QFont f(QStringLiteral("Liberation Sans"), 26, QFont::Bold);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 40));
    p.drawText(QPointF(46, 52), QStringLiteral("Zelvon"));
    p.setPen(QColor(0x1b, 0x5e, 0x8f));
    p.drawText(QPointF(44, 50), QStringLiteral("Zelvon"));
    f.setPointSize(10);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(0x55, 0x66, 0x77));
    p.drawText(QPointF(172, 49), QStringLiteral("plavecké závody od přihlášek po výsledky"));
    return obr;
}
