#pragma once

#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The pages of a laid-out report: placed items in millimetres from the paper's top-left
// corner. The same pages are drawn on screen, on the printer, into a PDF and as plain text.

// A report font: Liberation Sans (Arial's metrics) in points.
struct Pismo {
    double body = 10;
    bool tucne = false;
    bool kurziva = false;
    bool podtrzene = false;

    QFont font() const;
    bool operator==(const Pismo&) const = default;
    Pismo tucnym() const {
        Pismo p = *this;
        p.tucne = true;
        return p;
    }
    static Pismo velikost(double body, bool tucne = false) {
        Pismo p;
        p.body = body;
        p.tucne = tucne;
        return p;
    }
};

enum class DruhCary {
    Plna,      // 0.3 mm
    Tenka,     // hairline, 0.1 mm
    CarkaTecka // dash-dotted, 0.1 mm
};

struct Polozka {
    enum Druh { Text, Cara, Ramecek, Obrazek };
    Druh druh = Text;
    // Text, frame and picture: the box; line: from topLeft to bottomRight.
    QRectF obdelnik;
    QString text; // a picture: its file (PNG or JPEG), stretched over the box
    Pismo pismo;
    Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignVCenter;
    bool zalomit = false; // word wrap inside the box; otherwise one clipped line
    DruhCary cara = DruhCary::Plna;
    // Which band placed the item: "Titulek", "Zahlavi", "HlavickaSloupcu", "Paticka",
    // "Detail", "Skupina", "Souhrn" and the like.
    QString pas;
    // Serial number of the placed band instance within the document (-1 before placing).
    int cisloPasu = -1;
};

struct Strana {
    QList<Polozka> polozky;
    // Texts of the page in reading order (top to bottom, left to right).
    QStringList texty() const;
    // Texts placed by bands of one kind.
    QStringList textyPasu(const QString& pas) const;
};

struct Dokument {
    QString nazev; // the report's title; names the print job
    QPageSize::PageSizeId velikost = QPageSize::A4;
    QPageLayout::Orientation orientace = QPageLayout::Portrait;
    double okraj = 10;          // mm on every side
    double zoom = 1.0;          // initial zoom of the preview
    bool textovyExport = false; // the preview offers saving as plain text
    QList<Strana> strany;
    // Warnings about rows that could not be laid out as they should, one per row, in order;
    // the window shows them before the preview.
    QStringList upozorneni;

    // Paper size in millimetres, oriented.
    QSizeF rozmer() const;
    QPageLayout rozvrzeni() const;
    // Every text of every page, page by page in reading order.
    QStringList texty() const;
};
