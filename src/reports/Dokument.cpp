/*
 * Implements the report fonts and page queries. Fonts are cached by size and style. Page and
 * document texts are collected in item order, and the paper size and page layout come from the
 * chosen size and orientation, with no margins.
 */
#include "reports/Dokument.h"

#include <QHash>
#include <QStringList>

QFont Pismo::font() const {
    // Reports use a handful of fonts: each is built once.
    static QHash<int, QFont> fonty;
    // Tenths of a point times 8, plus three flag bits: 10 pt bold gives 100·8 + 4 = 804. Sizes
    // within 0.05 pt of each other share one font.
    const int klic = qRound(body * 10) * 8 + tucne * 4 + kurziva * 2 + podtrzene;
    if (auto it = fonty.constFind(klic); it != fonty.constEnd())
        return *it;
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(body);
    f.setBold(tucne);
    f.setItalic(kurziva);
    f.setUnderline(podtrzene);
    // Measures and drawing at any resolution use the same unhinted outlines.
    f.setHintingPreference(QFont::PreferNoHinting);
    fonty.insert(klic, f);
    return f;
}

QStringList Strana::texty() const {
    QStringList vysledek;
    for (const Polozka& p : polozky)
        if (p.druh == Polozka::Text)
            vysledek << p.text;
    return vysledek;
}

QStringList Strana::textyPasu(const QString& pas) const {
    QStringList vysledek;
    for (const Polozka& p : polozky)
        if (p.druh == Polozka::Text && p.pas == pas)
            vysledek << p.text;
    return vysledek;
}

QSizeF Dokument::rozmer() const {
    // QPageSize gives the portrait size; landscape swaps width and height.
    QSizeF s = QPageSize(velikost).size(QPageSize::Millimeter);
    if (orientace == QPageLayout::Landscape)
        s.transpose();
    return s;
}

QPageLayout Dokument::rozvrzeni() const {
    // No margins: items are already placed from the paper's corner, and okraj is left to the
    // layout.
    return QPageLayout(QPageSize(velikost), orientace, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

QStringList Dokument::texty() const {
    QStringList vysledek;
    for (const Strana& s : strany)
        vysledek << s.texty();
    return vysledek;
}
