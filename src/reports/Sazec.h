#pragma once

#include "reports/Dokument.h"
#include "reports/Pas.h"

#include <QDateTime>
#include <QList>
#include <optional>

// Page setup of a report.
struct NastaveniStranky {
    QPageSize::PageSizeId velikost = QPageSize::A4;
    QPageLayout::Orientation orientace = QPageLayout::Portrait;
    double okraj = 10; // mm on every side
    int sloupcu = 1;   // columns per page
    double mezera = 5; // mm between columns
};

// Sets bands into pages. The title band opens the first page; the page header stands on
// every page (or on every page but the first), the column header at the top of every
// column, the page footer at the bottom of every page, the last one included. Detail
// bands fill the columns top to bottom and left to right; a band that does not fit in
// what is left of a column moves whole to the next column or page.
//
// A group (a heading and the bands up to the next heading or ukonciSkupinu()) is set whole
// once it ends: its heading stays with its first two lines and its last two lines stay
// together, so that no column opens with one line of a group or with a continued heading
// alone. A line is a band with the bands chained to it (sDalsim); gaps go with the line
// before them. A group of three lines or fewer is one block; a block higher than a column
// is split as it comes.
class Sazec {
public:
    explicit Sazec(const NastaveniStranky& nastaveni = {});

    // Usable widths inside the margins.
    double sirkaStrany() const;
    double sirkaSloupce() const;
    // Usable height of a page inside the margins.
    double vyskaStrany() const;

    void nastavTitulek(const Pas& pas);
    void nastavZahlavi(const Pas& pas, bool naPrvniStrane = true);
    void nastavHlavickuSloupcu(const Pas& pas);
    void nastavPaticku(const Pas& pas);
    // The meet's running line: it opens every page whose title or page header does not
    // already name the meet (a text equal to nazevZavodu), so that no page of a report that
    // heads only its first page is left without the meet, its venue and dates.
    void nastavRadekZavodu(const Pas& pas, const QString& nazevZavodu);
    // Column headings ("Poř.", "Příjmení a jméno", ...): set under every group heading added
    // from now on, so that they repeat with it where the group continues. Their items keep
    // the band's kind.
    void nastavNazvySloupcu(const Pas& pas);

    // A band of the running content. With sDalsim the band stays together with the band
    // added after it (a group heading never ends a column alone). A band without items
    // at the top of a column (a gap) is dropped.
    void pridej(const Pas& pas, bool sDalsim = false);
    // A group's heading (an event, a category), kept with the band added after it. While
    // the group lasts, up to the next group heading or ukonciSkupinu(), a column or page it
    // continues into starts with a copy of the heading whose first text ends in
    // " (pokračování)".
    void pridejHlavickuSkupiny(const Pas& pas);
    void ukonciSkupinu();

    // The pages; an empty report still has one page with its frame.
    QList<Strana> dokonci();

private:
    void novaStrana();
    void dalsiSloupec();
    void umisti(const Pas& pas, double x, double y, Strana& strana);
    enum class Role { Pas, Hlavicka };
    struct Cekajici {
        Pas pas;
        Role role = Role::Pas;
    };
    // A group waiting to be set: what was chained before its heading, the heading, its lines.
    struct Skupina {
        QList<Cekajici> predtim;
        Pas hlavicka;
        QList<QList<Cekajici>> radky;
    };
    void vlozDoToku(const Cekajici& c);
    void vlozPokracovani();
    void vysazejCekajici();
    void uzavriRadek();
    void vysazejSkupinu();
    void ocislujStrany();
    double zbyva() const;

    NastaveniStranky m_nast;
    QSizeF m_papir;
    std::optional<Pas> m_titulek;
    std::optional<Pas> m_zahlavi;
    bool m_zahlaviNaPrvni = true;
    std::optional<Pas> m_hlavickaSloupcu;
    std::optional<Pas> m_paticka;
    std::optional<Pas> m_nazvySloupcu;
    std::optional<Pas> m_radekZavodu;
    QString m_nazevZavodu;
    std::optional<Skupina> m_skupina;

    QList<Strana> m_strany;
    QList<Cekajici> m_cekajici;
    std::optional<Pas> m_hlavickaSkupiny; // the heading of the group being set
    int m_sloupec = 0;
    double m_horniOkrajSloupcu = 0; // top of the column area on the current page
    double m_y = 0;                 // next free position in the current column
    bool m_sloupecPrazdny = true;   // no running band in the current column yet
    int m_cisloPasu = 0;
};
