/*
 * Turns laid-out pages into output. VykresliStranu paints a Strana's texts, lines, frames and
 * images, given in millimetres and scaled to the painter's device. UlozPdf runs it page by page
 * into a PDF. TextDokumentu and UlozText render the same pages as plain text: they group items
 * into rows by height and place them in character columns.
 */
#include "reports/Vykresleni.h"

#include "reports/Pas.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <optional>

namespace {

// Widths are in millimetres and scaled by mmNaBod. Flat caps make a line stop exactly at its end
// points.
QPen peroCary(DruhCary druh, double mmNaBod) {
    QPen pero(Qt::black);
    pero.setCapStyle(Qt::FlatCap);
    switch (druh) {
    case DruhCary::Plna:
        pero.setWidthF(0.3 * mmNaBod);
        break;
    case DruhCary::Tenka:
        pero.setWidthF(0.1 * mmNaBod);
        break;
    case DruhCary::CarkaTecka:
        pero.setWidthF(0.15 * mmNaBod);
        pero.setStyle(Qt::DashDotLine);
        break;
    }
    return pero;
}

} // namespace

void VykresliStranu(QPainter& painter, const Strana& strana) {
    // Device units per millimetre are the DPI over 25.4: at 600 DPI, kx is about 23.6.
    const double kx = painter.device()->logicalDpiX() / 25.4;
    const double ky = painter.device()->logicalDpiY() / 25.4;
    auto naBody = [&](const QRectF& r) {
        return QRectF(r.x() * kx, r.y() * ky, r.width() * kx, r.height() * ky);
    };
    // save and restore hand the painter back in the state the caller gave it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);
    // The font and its metrics are kept across items and replaced only when an item's font
    // differs.
    std::optional<Pismo> pismo;
    std::optional<QFontMetricsF> metriky;
    // Every change of the painter's state is written into a PDF: set only what changes.
    bool peroTextu = false;
    for (const Polozka& p : strana.polozky) {
        switch (p.druh) {
        case Polozka::Text: {
            // An empty text draws nothing and leaves the pen as it was.
            if (p.text.isEmpty())
                break;
            if (!peroTextu) {
                painter.setPen(Qt::black);
                peroTextu = true;
            }
            if (pismo != p.pismo) {
                pismo = p.pismo;
                painter.setFont(p.pismo.font());
                metriky.emplace(painter.font(), painter.device());
            }
            const QRectF r = naBody(p.obdelnik);
            // Wrapped text is laid out by Qt inside the box.
            if (p.zalomit) {
                painter.drawText(r, int(p.zarovnani) | Qt::TextWordWrap, p.text);
                break;
            }
            // The width measured when laying out (or earlier on the page), at the device's
            // scale. A line longer than its box ends in "…" instead of being cut anywhere.
            QString text = p.text;
            double sirka = Mereni::sirka(text, p.pismo) * kx;
            // The 1e-6 tolerance keeps rounding from shortening text that fits. zkraceny works in
            // millimetres, and the result is measured again so it can be placed.
            if (sirka > r.width() + 1e-6) {
                text = Mereni::zkraceny(p.text, p.pismo, p.obdelnik.width());
                sirka = Mereni::sirka(text, p.pismo) * kx;
            }
            // A line that fits: placed directly, the fast path for long lists.
            double x = r.left();
            if (p.zarovnani & Qt::AlignRight)
                x = r.right() - sirka;
            else if (p.zarovnani & Qt::AlignHCenter)
                x = r.left() + (r.width() - sirka) / 2;
            const double vyska = metriky->ascent() + metriky->descent();
            // Centred by font height: the baseline sits at top + (box height − (ascent + descent))
            // / 2 + ascent.
            double y = r.top() + (r.height() - vyska) / 2 + metriky->ascent();
            if (p.zarovnani & Qt::AlignTop)
                y = r.top() + metriky->ascent();
            else if (p.zarovnani & Qt::AlignBottom)
                y = r.bottom() - metriky->descent();
            painter.drawText(QPointF(x, y), text);
            break;
        }
        case Polozka::Cara:
            painter.setPen(peroCary(p.cara, kx));
            // A line's pen replaces the text pen, so the next text has to set black again.
            peroTextu = false;
            // The line runs from the box's top-left to its bottom-right corner, so a box of zero
            // height gives a horizontal line.
            painter.drawLine(naBody(p.obdelnik).topLeft(), naBody(p.obdelnik).bottomRight());
            break;
        case Polozka::Ramecek:
            painter.setPen(peroCary(p.cara, kx));
            peroTextu = false;
            painter.drawRect(naBody(p.obdelnik));
            break;
        case Polozka::Obrazek: {
            // Every page of a run of diplomas has the same background: it is read once,
            // again only when the file changes.
            static QString soubor;
            // These statics persist across every call, keyed by the file path and its modification
            // time.
            static QDateTime zmena;
            static QImage obrazek;
            const QDateTime zmenaSouboru = QFileInfo(p.text).lastModified();
            if (soubor != p.text || zmena != zmenaSouboru) {
                soubor = p.text;
                zmena = zmenaSouboru;
                obrazek = QImage(soubor);
            }
            // A file that cannot be read leaves a null image, and nothing is drawn.
            if (!obrazek.isNull())
                painter.drawImage(naBody(p.obdelnik), obrazek);
            break;
        }
        }
    }
    painter.restore();
}

bool UlozPdf(const Dokument& dokument, const QString& soubor) {
    {
        // Trying to open the file for writing first makes an unwritable path return false before
        // any PDF is set up.
        QFile zkouska(soubor);
        if (!zkouska.open(QIODevice::WriteOnly))
            return false;
    }
    QPdfWriter pdf(soubor);
    pdf.setTitle(dokument.nazev);
    pdf.setCreator(QStringLiteral("Zelvon"));
    pdf.setResolution(600);
    pdf.setPageLayout(dokument.rozvrzeni());
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    for (int i = 0; i < dokument.strany.size(); ++i) {
        // Every page but the first starts with newPage.
        if (i > 0)
            pdf.newPage();
        VykresliStranu(painter, dokument.strany[i]);
    }
    // The result of end reports whether the PDF was finished.
    return painter.end();
}

namespace {

// Width of one character column of the text export, in millimetres.
constexpr double SirkaZnaku = 1.9;

struct TextovyRadek {
    double y = 0;
    QList<const Polozka*> polozky;
};

// Text never overwrites text already on the line: it goes one space past the current end. On a
// 12-character line, a start of 10 moves to 13. A line holding only spaces counts as empty.
void vlozNaPozici(QString& radek, int zacatek, const QString& text) {
    const int konec = int(radek.trimmed().isEmpty() ? 0 : radek.size());
    if (konec > 0 && zacatek <= konec)
        zacatek = konec + 1;
    zacatek = qMax(0, zacatek);
    if (radek.size() < zacatek)
        radek += QString(zacatek - radek.size(), QLatin1Char(' '));
    radek += text;
}

QStringList textStrany(const Strana& strana, double okraj) {
    // Only non-blank texts and horizontal lines (under 0.01 mm tall) reach the text output; frames
    // and images are dropped.
    QList<const Polozka*> polozky;
    for (const Polozka& p : strana.polozky) {
        if (p.druh == Polozka::Text && !p.text.trimmed().isEmpty())
            polozky << &p;
        else if (p.druh == Polozka::Cara && qAbs(p.obdelnik.height()) < 0.01)
            polozky << &p;
    }
    // Texts are placed in rows by their centre, lines by their top.
    auto stred = [](const Polozka* p) {
        return p->druh == Polozka::Text ? p->obdelnik.center().y() : p->obdelnik.top();
    };
    std::stable_sort(polozky.begin(), polozky.end(),
                     [&](const Polozka* a, const Polozka* b) { return stred(a) < stred(b); });

    QList<TextovyRadek> radky;
    for (const Polozka* p : polozky) {
        const bool cara = p->druh == Polozka::Cara;
        // A new row starts for the first item, for any line, after a row opened by a line, or when
        // the item lies more than 1.5 mm below the row's first item. So each line gets a row of
        // its own.
        if (radky.isEmpty() || cara || radky.last().polozky.first()->druh == Polozka::Cara ||
            stred(p) - radky.last().y > 1.5)
            radky << TextovyRadek{stred(p), {}};
        radky.last().polozky << p;
    }

    QStringList vysledek;
    double predchoziY = -1;
    for (TextovyRadek& r : radky) {
        // A gap of more than 9 mm between rows becomes an empty line.
        if (predchoziY >= 0 && r.y - predchoziY > 9)
            vysledek << QString();
        predchoziY = r.y;
        std::stable_sort(r.polozky.begin(), r.polozky.end(),
                         [](auto a, auto b) { return a->obdelnik.left() < b->obdelnik.left(); });
        QString radek;
        for (const Polozka* p : r.polozky) {
            // Positions are taken from the margin, and qMin and qAbs allow for boxes with a
            // negative width.
            const double x = qMin(p->obdelnik.left(), p->obdelnik.right()) - okraj;
            const double sirka = qAbs(p->obdelnik.width());
            if (p->druh == Polozka::Cara) {
                vlozNaPozici(radek, qRound(x / SirkaZnaku),
                             QString(qMax(1, qRound(sirka / SirkaZnaku)), QLatin1Char('-')));
                continue;
            }
            const QString text = p->text.simplified();
            int zacatek = qRound(x / SirkaZnaku);
            // Right-aligned text ends at the column of the box's right edge. A 5-character text in
            // a box ending at 160 mm ends at qRound(160 / 1.9) = 84, so it starts at 79.
            if (p->zarovnani & Qt::AlignRight)
                zacatek = qRound((x + sirka) / SirkaZnaku) - int(text.size());
            else if (p->zarovnani & Qt::AlignHCenter)
                zacatek = qRound((x + sirka / 2) / SirkaZnaku) - int(text.size()) / 2;
            vlozNaPozici(radek, zacatek, text);
        }
        vysledek << radek;
    }
    return vysledek;
}

} // namespace

QString TextDokumentu(const Dokument& dokument) {
    QStringList radky;
    for (int i = 0; i < dokument.strany.size(); ++i) {
        if (i > 0)
            radky << QString();
        radky << textStrany(dokument.strany[i], dokument.okraj);
    }
    // Pages are separated by an empty line, and the text ends with a newline.
    return radky.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool UlozText(const Dokument& dokument, const QString& soubor) {
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray data = TextDokumentu(dokument).toUtf8();
    // Succeeds only when every byte is written and the flush succeeds.
    return f.write(data) == data.size() && f.flush();
}
