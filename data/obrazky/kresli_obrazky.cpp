// Draws the About box picture (a swimming turtle). Run it and commit the PNG file:
//   zelvon_obrazky <output directory>
// (The main window's pool is drawn at run time for the open meet's lanes: KresbaBazenu.)
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Draws a turtle facing +x, centred at stred and scaled by m; every offset below is in units
// multiplied by m.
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
    // The eye is drawn without an outline.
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
        // Dividing a vertex offset of length 13·m by 13 leaves length m, so each spoke is 18·m
        // long; with m = 1.05 the hexagon radius is 13.65 and the spokes reach 32.55 from the
        // centre.
        const QPointF smer = (a - stred) / 13.0;
        p.drawLine(a, a + smer * 18);
    }
}

QImage oProgramu() {
    // A 180×220 transparent canvas; the frame is inset 4 px on each side.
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
    // Clips the waves to just inside the frame's stroke; the save/restore pair drops the clip
    // before the turtle is drawn.
    p.setClipRect(ramec.adjusted(2, 2, -2, -2));
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.setBrush(Qt::NoBrush);
    for (int r = 0; r < 12; ++r) {
        QPainterPath vlna;
        // Twelve lines at y = 20, 37, …, 207, each a sine of amplitude 3 px sampled every 4 px,
        // with its phase shifted by r so neighbouring lines do not line up.
        const double y0 = 20 + r * 17.0;
        vlna.moveTo(0, y0);
        for (double x = 0; x <= 180; x += 4)
            vlna.lineTo(x, y0 + 3 * qSin(x / 14.0 + r));
        p.drawPath(vlna);
    }
    p.restore();
    p.save();
    // Rotating by −90° turns the turtle's +x heading upward in the image.
    p.translate(90, 112);
    p.rotate(-90);
    zelva(p, QPointF(0, 0), 1.05);
    p.restore();
    return obr;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Output directory from the first argument, else the current directory; the exit code is 1
    // when the PNG cannot be saved.
    const QString cil = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    return oProgramu().save(cil + "/oprogramu.png") ? 0 : 1;
}
