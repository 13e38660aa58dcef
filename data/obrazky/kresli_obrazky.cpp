// Draws the program's pictures: the main window's background (a pool with lanes seen from
// above) and the About box picture (a swimming turtle). Run it and commit the PNG files:
//   zelvon_obrazky <output directory>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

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
    // Light rippling on the surface.
    p.save();
    p.setClipRect(bazen);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.4));
    p.setBrush(Qt::NoBrush);
    for (int radek = 0; radek < 22; ++radek) {
        QPainterPath vlna;
        const double y0 = bazen.top() + radek * 14.0;
        vlna.moveTo(bazen.left(), y0);
        for (double x = bazen.left(); x <= bazen.right(); x += 6)
            vlna.lineTo(x, y0 + 2.5 * qSin(x / 23.0 + radek * 1.7) + 1.5 * qSin(x / 9.0));
        p.drawPath(vlna);
    }
    p.restore();
}

void draha(QPainter& p, const QRectF& bazen, double stred) {
    // The dark line on the bottom with its T ends.
    const QColor cara(0x0e, 0x3d, 0x6b, 170);
    const double sirka = 5;
    p.fillRect(QRectF(bazen.left() + 34, stred - sirka / 2, bazen.width() - 68, sirka), cara);
    for (double x : {bazen.left() + 34, bazen.right() - 34 - sirka})
        p.fillRect(QRectF(x, stred - 11, sirka, 22), cara);
}

void lano(QPainter& p, const QRectF& bazen, double y) {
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

void blok(QPainter& p, const QRectF& bazen, double stred, int cislo) {
    const QRectF r(bazen.left() - 26, stred - 12, 22, 24);
    p.setPen(QPen(QColor(0x8a, 0x8a, 0x8a), 1));
    p.setBrush(QColor(0xfb, 0xfb, 0xf8));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QColor(0x1f, 0x4e, 0xa3));
    QFont f("Liberation Sans", 10, QFont::Bold);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QString::number(cislo));
}

QImage pozadi() {
    QImage obr(660, 396, QImage::Format_RGB32);
    QPainter p(&obr);
    p.setRenderHint(QPainter::Antialiasing);
    dlazdice(p, obr.rect());
    const QRectF bazen(44, 76, 592, 300);
    // Edge of the pool.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfa, 0xfa, 0xf6));
    p.drawRoundedRect(bazen.adjusted(-8, -8, 8, 8), 6, 6);
    voda(p, bazen);
    const int drahy = 6;
    const double vyska = bazen.height() / drahy;
    for (int i = 0; i < drahy; ++i)
        draha(p, bazen, bazen.top() + (i + 0.5) * vyska);
    for (int i = 1; i < drahy; ++i)
        lano(p, bazen, bazen.top() + i * vyska);
    for (int i = 0; i < drahy; ++i)
        blok(p, bazen, bazen.top() + (i + 0.5) * vyska, i + 1);
    // The program's name on the deck, left of the clock.
    QFont f("Liberation Sans", 26, QFont::Bold);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 40));
    p.drawText(QPointF(46, 52), "Zelvon");
    p.setPen(QColor(0x1b, 0x5e, 0x8f));
    p.drawText(QPointF(44, 50), "Zelvon");
    f.setPointSize(10);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(0x55, 0x66, 0x77));
    p.drawText(QPointF(172, 49), "plavecké závody od přihlášek po výsledky");
    return obr;
}

void zelva(QPainter& p, QPointF stred, double m) {
    const QColor kuze(0x7c, 0xb3, 0x42), obrys(0x33, 0x5c, 0x1a);
    p.setPen(QPen(obrys, 2 * m));
    p.setBrush(kuze);
    // Flippers, swept back as in a stroke.
    auto ploutev = [&](double uhel, double delka, double sirka, QPointF kde) {
        p.save();
        p.translate(stred + kde * m);
        p.rotate(uhel);
        p.drawEllipse(QRectF(0, -sirka * m / 2, delka * m, sirka * m));
        p.restore();
    };
    ploutev(-150, 46, 16, {-14, -22});
    ploutev(150, 46, 16, {-14, 22});
    ploutev(-35, 44, 15, {14, -24});
    ploutev(35, 44, 15, {14, 24});
    // Head and eye.
    p.drawEllipse(QRectF(stred.x() + 34 * m, stred.y() - 11 * m, 30 * m, 22 * m));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(stred.x() + 55 * m, stred.y() - 4 * m), 2.6 * m, 2.6 * m);
    // Shell with its plates.
    QRadialGradient g(stred + QPointF(-8 * m, -10 * m), 48 * m);
    g.setColorAt(0, QColor(0x9c, 0x7a, 0x3c));
    g.setColorAt(1, QColor(0x5b, 0x43, 0x1c));
    p.setPen(QPen(QColor(0x3b, 0x2a, 0x10), 2.2 * m));
    p.setBrush(g);
    const QRectF krunyr(stred.x() - 40 * m, stred.y() - 30 * m, 80 * m, 60 * m);
    p.drawEllipse(krunyr);
    p.setPen(QPen(QColor(0xe8, 0xd3, 0x9c, 150), 1.6 * m));
    p.setBrush(Qt::NoBrush);
    QPolygonF sestiuhelnik;
    for (int i = 0; i < 6; ++i)
        sestiuhelnik << stred + QPointF(13 * m * qCos(i * M_PI / 3), 13 * m * qSin(i * M_PI / 3));
    p.drawPolygon(sestiuhelnik);
    for (int i = 0; i < 6; ++i) {
        const QPointF a = sestiuhelnik[i];
        const QPointF smer = (a - stred) / 13.0;
        p.drawLine(a, a + smer * 18);
    }
}

QImage oProgramu() {
    QImage obr(180, 220, QImage::Format_ARGB32_Premultiplied);
    obr.fill(Qt::transparent);
    QPainter p(&obr);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ramec(4, 4, 172, 212);
    QLinearGradient g(ramec.topLeft(), ramec.bottomLeft());
    g.setColorAt(0, QColor(0x6c, 0xc6, 0xe8));
    g.setColorAt(1, QColor(0x16, 0x5e, 0x9a));
    p.setPen(QPen(QColor(0x10, 0x3f, 0x6b), 2));
    p.setBrush(g);
    p.drawRoundedRect(ramec, 14, 14);
    p.save();
    p.setClipRect(ramec.adjusted(2, 2, -2, -2));
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.setBrush(Qt::NoBrush);
    for (int r = 0; r < 12; ++r) {
        QPainterPath vlna;
        const double y0 = 20 + r * 17.0;
        vlna.moveTo(0, y0);
        for (double x = 0; x <= 180; x += 4)
            vlna.lineTo(x, y0 + 3 * qSin(x / 14.0 + r));
        p.drawPath(vlna);
    }
    p.restore();
    p.save();
    p.translate(90, 112);
    p.rotate(-90);
    zelva(p, QPointF(0, 0), 1.05);
    p.restore();
    return obr;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString cil = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    return pozadi().save(cil + "/pozadi.png") && oProgramu().save(cil + "/oprogramu.png") ? 0 : 1;
}
