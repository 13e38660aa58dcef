#include "reports/Sazec.h"

Sazec::Sazec(const NastaveniStranky& nastaveni) : m_nast(nastaveni) {
    if (m_nast.sloupcu < 1)
        m_nast.sloupcu = 1;
    m_papir = QPageSize(m_nast.velikost).size(QPageSize::Millimeter);
    if (m_nast.orientace == QPageLayout::Landscape)
        m_papir.transpose();
}

double Sazec::sirkaStrany() const {
    return m_papir.width() - 2 * m_nast.okraj;
}

double Sazec::sirkaSloupce() const {
    return (sirkaStrany() - (m_nast.sloupcu - 1) * m_nast.mezera) / m_nast.sloupcu;
}

double Sazec::vyskaStrany() const {
    return m_papir.height() - 2 * m_nast.okraj;
}

void Sazec::nastavTitulek(const Pas& pas) {
    m_titulek = pas;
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

void Sazec::umisti(const Pas& pas, double x, double y, Strana& strana) {
    const int cislo = m_cisloPasu++;
    for (Polozka p : pas.polozky()) {
        p.obdelnik.translate(x, y);
        p.cisloPasu = cislo;
        strana.polozky << p;
    }
}

double Sazec::zbyva() const {
    const double dole = m_papir.height() - m_nast.okraj - (m_paticka ? m_paticka->vyska() : 0);
    return dole - m_y;
}

void Sazec::novaStrana() {
    if (!m_strany.isEmpty() && m_paticka)
        umisti(*m_paticka, m_nast.okraj, m_papir.height() - m_nast.okraj - m_paticka->vyska(),
               m_strany.last());
    m_strany << Strana();
    const bool prvni = m_strany.size() == 1;
    double y = m_nast.okraj;
    if (m_zahlavi && (!prvni || m_zahlaviNaPrvni)) {
        umisti(*m_zahlavi, m_nast.okraj, y, m_strany.last());
        y += m_zahlavi->vyska();
    }
    if (prvni && m_titulek) {
        umisti(*m_titulek, m_nast.okraj, y, m_strany.last());
        y += m_titulek->vyska();
    }
    m_horniOkrajSloupcu = y;
    m_sloupec = -1;
    dalsiSloupec();
}

void Sazec::dalsiSloupec() {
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
    if (c.role != Role::Pas) {
        m_hlavickaSkupiny.reset();
        if (c.role == Role::KonecSkupiny)
            return;
    }
    const Pas& pas = c.pas;
    if (m_strany.isEmpty())
        novaStrana();
    if (pas.prazdny() && m_sloupecPrazdny)
        return;
    if (pas.vyska() > zbyva() + 1e-6 && !m_sloupecPrazdny)
        dalsiSloupec();
    if (pas.prazdny() && m_sloupecPrazdny)
        return;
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
    Pas pas(m_hlavickaSkupiny->vyska(), m_hlavickaSkupiny->druh());
    bool prvniText = true;
    for (const Polozka& p : m_hlavickaSkupiny->polozky()) {
        const QRectF& r = p.obdelnik;
        switch (p.druh) {
        case Polozka::Text:
            if (prvniText) {
                // The mark stays whole; a long heading gives way to it.
                const double sirka = r.width() - Mereni::sirka(Pripona, p.pismo);
                pas.text(r.x(), r.y(), r.width(), r.height(),
                         Mereni::zkraceny(p.text, p.pismo, sirka) + Pripona, p.pismo, p.zarovnani,
                         p.zalomit);
                prvniText = false;
            } else {
                pas.text(r.x(), r.y(), r.width(), r.height(), p.text, p.pismo, p.zarovnani,
                         p.zalomit);
            }
            break;
        case Polozka::Cara:
            pas.cara(r.left(), r.top(), r.right(), r.bottom(), p.cara);
            break;
        case Polozka::Ramecek:
            pas.ramecek(r.x(), r.y(), r.width(), r.height(), p.cara);
            break;
        }
    }
    const double x = m_nast.okraj + m_sloupec * (sirkaSloupce() + m_nast.mezera);
    umisti(pas, x, m_y, m_strany.last());
    m_y += pas.vyska();
    m_sloupecPrazdny = false;
}

void Sazec::pridej(const Pas& pas, bool sDalsim) {
    m_cekajici << Cekajici{pas, Role::Pas};
    if (!sDalsim)
        vysazejCekajici();
}

void Sazec::pridejHlavickuSkupiny(const Pas& pas) {
    m_cekajici << Cekajici{pas, Role::Hlavicka};
}

void Sazec::ukonciSkupinu() {
    if (m_cekajici.isEmpty())
        m_hlavickaSkupiny.reset();
    else
        m_cekajici << Cekajici{Pas(), Role::KonecSkupiny};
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
    if (!m_cekajici.isEmpty())
        vysazejCekajici();
    if (m_strany.isEmpty())
        novaStrana();
    if (m_paticka) {
        umisti(*m_paticka, m_nast.okraj, m_papir.height() - m_nast.okraj - m_paticka->vyska(),
               m_strany.last());
        ocislujStrany();
    }
    return std::exchange(m_strany, {});
}

void Sazec::ocislujStrany() {
    // Known only once the last page is laid out; the left end of the footer is free.
    const double y = m_papir.height() - m_nast.okraj - m_paticka->vyska();
    for (int i = 0; i < m_strany.size(); ++i) {
        Polozka p;
        p.obdelnik = QRectF(m_nast.okraj, y + 2, 40, 4);
        p.text = QStringLiteral("strana %1 z %2").arg(i + 1).arg(m_strany.size());
        p.pismo = Pismo::velikost(8);
        p.pas = QStringLiteral("CisloStrany");
        p.cisloPasu = m_cisloPasu++;
        m_strany[i].polozky << p;
    }
}
