/*
 * Lays out report bands onto pages, filling columns top to bottom and left to right. Chained bands
 * wait in m_cekajici; inside a group they are collected as lines in a Skupina and released in
 * blocks by vysazejSkupinu. vysazejCekajici moves a block whole to the next column when it does
 * not fit, and vlozDoToku then places each band. dalsiSloupec and novaStrana place the repeating
 * frame bands and the footer of the page being left. dokonci flushes everything waiting, puts the
 * footer on the last page and numbers the pages. Frame bands should be set before content is
 * added, because novaStrana uses them as they are when a page opens.
 */
#include "reports/Sazec.h"

#include <algorithm>

Sazec::Sazec(const NastaveniStranky& nastaveni) : m_nast(nastaveni) {
    // At least one column, so sirkaSloupce never divides by zero.
    if (m_nast.sloupcu < 1)
        m_nast.sloupcu = 1;
    // Paper sizes are portrait; for landscape the sides are swapped.
    m_papir = QPageSize(m_nast.velikost).size(QPageSize::Millimeter);
    if (m_nast.orientace == QPageLayout::Landscape)
        m_papir.transpose();
}

double Sazec::sirkaStrany() const {
    return m_papir.width() - 2 * m_nast.okraj;
}

double Sazec::sirkaSloupce() const {
    // For example, A4 with 10 mm margins, two columns and a 5 mm gap gives (190 − 5)/2 = 92.5 mm.
    return (sirkaStrany() - (m_nast.sloupcu - 1) * m_nast.mezera) / m_nast.sloupcu;
}

double Sazec::vyskaStrany() const {
    return m_papir.height() - 2 * m_nast.okraj;
}

void Sazec::nastavTitulek(const Pas& pas) {
    m_titulek = pas;
    // Each setter retags the band's items with a fixed kind name.
    m_titulek->nastavDruh(QStringLiteral("Titulek"));
}

void Sazec::nastavZahlavi(const Pas& pas, bool naPrvniStrane) {
    m_zahlavi = pas;
    m_zahlavi->nastavDruh(QStringLiteral("Zahlavi"));
    m_zahlaviNaPrvni = naPrvniStrane;
}

void Sazec::nastavHlavickuSloupcu(const Pas& pas) {
    m_hlavickaSloupcu = pas;
    m_hlavickaSloupcu->nastavDruh(QStringLiteral("HlavickaSloupcu"));
}

void Sazec::nastavPaticku(const Pas& pas) {
    m_paticka = pas;
    m_paticka->nastavDruh(QStringLiteral("Paticka"));
}

void Sazec::nastavRadekZavodu(const Pas& pas, const QString& nazevZavodu) {
    m_radekZavodu = pas;
    m_radekZavodu->nastavDruh(QStringLiteral("RadekZavodu"));
    m_nazevZavodu = nazevZavodu;
}

void Sazec::nastavNazvySloupcu(const Pas& pas) {
    m_nazvySloupcu = pas;
    m_nazvySloupcu->nastavDruh(QStringLiteral("NazvySloupcu"));
}

void Sazec::umisti(const Pas& pas, double x, double y, Strana& strana) {
    // All items of one placed band share one number, and each placement gets a new number.
    const int cislo = m_cisloPasu++;
    for (Polozka p : pas.polozky()) {
        p.obdelnik.translate(x, y);
        p.cisloPasu = cislo;
        strana.polozky << p;
    }
}

double Sazec::zbyva() const {
    // The footer's height is kept free even though the footer itself is placed only when the page
    // is left.
    const double dole = m_papir.height() - m_nast.okraj - (m_paticka ? m_paticka->vyska() : 0);
    return dole - m_y;
}

void Sazec::novaStrana() {
    // The page being left gets its footer now; the last page gets it in dokonci.
    if (!m_strany.isEmpty() && m_paticka)
        umisti(*m_paticka, m_nast.okraj, m_papir.height() - m_nast.okraj - m_paticka->vyska(),
               m_strany.last());
    m_strany << Strana();
    const bool prvni = m_strany.size() == 1;
    const bool zahlavi = m_zahlavi && (!prvni || m_zahlaviNaPrvni);
    double y = m_nast.okraj;
    // A band names the meet when any of its text items equals the meet's name exactly.
    auto nesePas = [&](const std::optional<Pas>& pas) {
        return pas &&
               std::any_of(pas->polozky().cbegin(), pas->polozky().cend(), [&](const Polozka& p) {
                   return p.druh == Polozka::Text && p.text == m_nazevZavodu;
               });
    };
    // The running line is left out where the page header, or the title on the first page, already
    // carries the name.
    if (m_radekZavodu && !(zahlavi && nesePas(m_zahlavi)) && !(prvni && nesePas(m_titulek))) {
        umisti(*m_radekZavodu, m_nast.okraj, y, m_strany.last());
        y += m_radekZavodu->vyska();
    }
    if (zahlavi) {
        umisti(*m_zahlavi, m_nast.okraj, y, m_strany.last());
        y += m_zahlavi->vyska();
    }
    if (prvni && m_titulek) {
        umisti(*m_titulek, m_nast.okraj, y, m_strany.last());
        y += m_titulek->vyska();
    }
    m_horniOkrajSloupcu = y;
    // Starting at −1 makes dalsiSloupec open column 0.
    m_sloupec = -1;
    dalsiSloupec();
}

void Sazec::dalsiSloupec() {
    // Past the last column a new page opens, and novaStrana then calls back here to open its first
    // column.
    if (m_sloupec + 1 >= m_nast.sloupcu) {
        novaStrana();
        return;
    }
    ++m_sloupec;
    m_y = m_horniOkrajSloupcu;
    m_sloupecPrazdny = true;
    if (m_hlavickaSloupcu) {
        const double x = m_nast.okraj + m_sloupec * (sirkaSloupce() + m_nast.mezera);
        umisti(*m_hlavickaSloupcu, x, m_y, m_strany.last());
        m_y += m_hlavickaSloupcu->vyska();
    }
}

void Sazec::vlozDoToku(const Cekajici& c) {
    // A new group heading ends the previous group's continuation before placing, so a break before
    // it does not repeat the old heading.
    if (c.role == Role::Hlavicka)
        m_hlavickaSkupiny.reset();
    const Pas& pas = c.pas;
    if (m_strany.isEmpty())
        novaStrana();
    // A gap at the top of a column is dropped. The check repeats after the move, because moving to
    // a new column leaves it empty.
    if (pas.prazdny() && m_sloupecPrazdny)
        return;
    // The band moves only when the column already has content; a band higher than an empty column
    // is placed there anyway.
    if (pas.vyska() > zbyva() + 1e-6 && !m_sloupecPrazdny)
        dalsiSloupec();
    if (pas.prazdny() && m_sloupecPrazdny)
        return;
    // When a continuing group opens a new column, the copy of its heading goes first.
    if (m_sloupecPrazdny && m_hlavickaSkupiny)
        vlozPokracovani();
    const double x = m_nast.okraj + m_sloupec * (sirkaSloupce() + m_nast.mezera);
    umisti(pas, x, m_y, m_strany.last());
    m_y += pas.vyska();
    m_sloupecPrazdny = false;
    if (c.role == Role::Hlavicka)
        m_hlavickaSkupiny = pas;
}

void Sazec::vlozPokracovani() {
    static const QString Pripona = QStringLiteral(" (pokračování)");
    Pas pas = *m_hlavickaSkupiny;
    for (Polozka& p : pas.upravitelnePolozky()) {
        // The heading's own first text; the column headings under it stay as they are.
        if (p.druh != Polozka::Text || p.pas != pas.druh())
            continue;
        // The mark stays whole; a long heading gives way to it.
        const double sirka = p.obdelnik.width() - Mereni::sirka(Pripona, p.pismo);
        p.text = Mereni::zkraceny(p.text, p.pismo, sirka) + Pripona;
        break;
    }
    const double x = m_nast.okraj + m_sloupec * (sirkaSloupce() + m_nast.mezera);
    umisti(pas, x, m_y, m_strany.last());
    m_y += pas.vyska();
    m_sloupecPrazdny = false;
}

void Sazec::pridej(const Pas& pas, bool sDalsim) {
    // A chained band waits for the band after it.
    m_cekajici << Cekajici{pas, Role::Pas};
    if (sDalsim)
        return;
    // Inside a group the waiting bands form a line; outside a group they are set at once.
    if (m_skupina)
        uzavriRadek();
    else
        vysazejCekajici();
}

void Sazec::pridejHlavickuSkupiny(const Pas& pas) {
    // Bands chained before the heading travel with it, and the previous group is set first.
    QList<Cekajici> predtim = std::exchange(m_cekajici, {});
    if (m_skupina)
        vysazejSkupinu();
    Pas hlavicka = pas;
    if (m_nazvySloupcu)
        hlavicka.pridejPod(*m_nazvySloupcu, true);
    m_skupina = Skupina{std::move(predtim), hlavicka, {}};
}

void Sazec::ukonciSkupinu() {
    if (!m_skupina)
        return;
    if (!m_cekajici.isEmpty())
        uzavriRadek();
    vysazejSkupinu();
}

void Sazec::uzavriRadek() {
    QList<Cekajici> radek = std::exchange(m_cekajici, {});
    // A line made only of empty bands (a gap) joins the line before it.
    const bool mezera = std::all_of(radek.cbegin(), radek.cend(),
                                    [](const Cekajici& c) { return c.pas.prazdny(); });
    if (mezera && !m_skupina->radky.isEmpty())
        m_skupina->radky.last() << radek;
    else
        m_skupina->radky << radek;
}

void Sazec::vysazejSkupinu() {
    const Skupina skupina = std::move(*m_skupina);
    m_skupina.reset();
    // A column may break before line i only when two lines stay before it and after it.
    const qsizetype n = skupina.radky.size();
    QList<Cekajici> blok = skupina.predtim;
    blok << Cekajici{skupina.hlavicka, Role::Hlavicka};
    for (qsizetype i = 0; i < n; ++i) {
        if (i >= 2 && i <= n - 2) {
            m_cekajici = std::exchange(blok, {});
            vysazejCekajici();
        }
        blok << skupina.radky[i];
    }
    m_cekajici = std::move(blok);
    vysazejCekajici();
    // After the group ends, no continuation heading is repeated.
    m_hlavickaSkupiny.reset();
}

void Sazec::vysazejCekajici() {
    if (m_strany.isEmpty())
        novaStrana();
    double celkem = 0;
    for (const Cekajici& c : m_cekajici)
        celkem += c.pas.vyska();
    // The group moves whole when it fits into an empty column.
    if (celkem > zbyva() + 1e-6 && !m_sloupecPrazdny)
        dalsiSloupec();
    const QList<Cekajici> skupina = std::exchange(m_cekajici, {});
    for (const Cekajici& c : skupina)
        vlozDoToku(c);
}

QList<Strana> Sazec::dokonci() {
    // A pending group is set before the loose bands still waiting.
    ukonciSkupinu();
    if (!m_cekajici.isEmpty())
        vysazejCekajici();
    // An empty report still gets one page.
    if (m_strany.isEmpty())
        novaStrana();
    if (m_paticka) {
        umisti(*m_paticka, m_nast.okraj, m_papir.height() - m_nast.okraj - m_paticka->vyska(),
               m_strany.last());
        // Pages are numbered only when there is a footer to hold the numbers.
        ocislujStrany();
    }
    return std::exchange(m_strany, {});
}

void Sazec::ocislujStrany() {
    // Known only once the last page is laid out; the left end of the footer is free.
    const double y = m_papir.height() - m_nast.okraj - m_paticka->vyska();
    for (int i = 0; i < m_strany.size(); ++i) {
        Polozka p;
        // A 40 mm box 2 mm below the footer's top at the left margin, for example "strana 2 z 5".
        p.obdelnik = QRectF(m_nast.okraj, y + 2, 40, 4);
        p.text = QStringLiteral("strana %1 z %2").arg(i + 1).arg(m_strany.size());
        p.pismo = Pismo::velikost(8);
        p.pas = QStringLiteral("CisloStrany");
        p.cisloPasu = m_cisloPasu++;
        m_strany[i].polozky << p;
    }
}
