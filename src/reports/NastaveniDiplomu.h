#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

// How diplomas are printed: the places, the paper, a background picture and where each
// field stands on it. Positions are shares of the page (percent from the top, of the width
// from the left) so that one set fits A4 and A5 alike; font sizes are those of A4 and scale
// with the paper's area.

enum class PoleDiplomu {
    Zavod,      // the meet's name
    MistoDatum, // "Brno, 19.12. - 20.12.2026"
    Disciplina, // "100 VZ Žáci"
    Umisteni,   // "1. místo"
    Jmeno,      // the swimmer, or a relay's members one per line
    Rocnik,     // "ročník 2010"; none for a relay
    Klub,       // the club's name
    Cas         // "čas 1:02,50"
};
inline constexpr int PocetPoliDiplomu = 8;
// "Název závodu", "Místo a datum", ...: what the settings dialog calls the field.
QString NazevPoleDiplomu(PoleDiplomu pole);

struct PolohaPole {
    bool tisknout = true;
    double shora = 0; // top of the field's box, percent of the page height
    double vyska = 5; // height of the box, percent of the page height
    double body = 12; // font size on A4
    bool tucne = false;
    bool operator==(const PolohaPole&) const = default;
};

struct NastaveniDiplomu {
    int doMista = 3; // places 1 to doMista get a diploma
    QPageSize::PageSizeId velikost = QPageSize::A4;
    QPageLayout::Orientation orientace = QPageLayout::Portrait;
    QString pozadi;         // PNG or JPEG over the whole page; empty: none
    double okrajBoku = 10;  // percent of the width left free at each side
    QList<PolohaPole> pole; // one per PoleDiplomu, in its order

    NastaveniDiplomu();
    const PolohaPole& poloha(PoleDiplomu p) const { return pole[int(p)]; }
    PolohaPole& poloha(PoleDiplomu p) { return pole[int(p)]; }
    bool operator==(const NastaveniDiplomu&) const = default;

    // A text for the settings (JSON); zTextu() reads it back, keeping the defaults for what
    // is missing or out of range, so an old or damaged value never stops the printing.
    QString doTextu() const;
    static NastaveniDiplomu zTextu(const QString& text);
};
