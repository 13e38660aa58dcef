/*
 * Prints the address book of every register club that is not marked removed, ordered by
 * abbreviation, on pages of two columns 6 mm apart. Each club is one block band. It holds an
 * underlined heading, then fixed label and value lines for address, contact, two phones, e-mail
 * and fax, then a note that may wrap. The block's height is summed as the lines are placed.
 */
#include "reports/TQRKlubyVse.h"

#include "register/AdresaKlubu.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

NastaveniStranky TQRKlubyVse::stranka() const {
    NastaveniStranky s;
    s.sloupcu = 2;
    s.mezera = 6;
    return s;
}

namespace {

// Labels are bold 9 pt and values plain 9 pt. Radek is the 4.3 mm height of one line.
const Pismo Popisek = Pismo::velikost(9, true);
const Pismo Hodnota = Pismo::velikost(9);
constexpr double Radek = 4.3;

// A label and its value on one line of the block, from x over the width.
void udaj(Pas& pas, double y, double x, double sirka, const QString& popisek,
          const QString& hodnota) {
    // The label always takes 17 mm. The value gets the rest of the given width, so a half-width
    // pair such as the two phones splits the column evenly.
    pas.text(x, y, 17, Radek, popisek, Popisek);
    pas.text(x + 17, y, sirka - 17, Radek, hodnota, Hodnota);
}

} // namespace

void TQRKlubyVse::rozvrhni(Sazec& sazec) {
    Pas titulek(12, QStringLiteral("Titulek"));
    Pismo nadpis = Pismo::velikost(16, true);
    nadpis.kurziva = true;
    titulek.text(0, 0, sazec.sirkaStrany(), 9, QStringLiteral("Adresář klubů"), nadpis,
                 Qt::AlignHCenter);
    sazec.nastavTitulek(titulek);
    sazec.nastavPaticku(pasPaticky(sazec.sirkaStrany()));

    Dotaz q(m_data.cestaObecne(),
            QStringLiteral("SELECT * FROM Kluby WHERE Odstranen = 0 ORDER BY Zkratka COLLATE CZ"));
    q.otevri();
    const double sirka = sazec.sirkaSloupce();
    const double pul = sirka / 2;
    for (bool ok = !q.prazdny(); ok; ok = q.dalsi()) {
        QString nazev = q.text("Zkratka");
        // The separator is added only when the club has a name, so a club without one shows just
        // its abbreviation.
        if (!q.text("Nazev").isEmpty())
            nazev += QStringLiteral(" - ") + q.text("Nazev");
        Pismo hlavicka = Pismo::velikost(10, true);
        hlavicka.podtrzene = true;
        const QString poznamka = q.text("Poznamka");
        // The note's height is its wrapped height plus 0.5 mm, but never less than one line. This
        // keeps the "Pozn.:" label in place even for a short or empty note.
        const double vyskaPoznamky =
            qMax(Radek, Mereni::vyskaZalomeneho(poznamka, Hodnota, sirka - 17) + 0.5);

        // The band starts with height 0 and gets its real height from nastavVysku once y has run
        // through every line. For a note height of 4.3 that is 5.5 + 5 × 4.3 + 4.3 = 31.3, plus 3
        // mm of gap, giving 34.3.
        Pas pas(0, QStringLiteral("Detail"));
        double y = 0;
        pas.text(0, y, sirka, 5.5, nazev, hlavicka);
        y += 5.5;
        udaj(pas, y, 0, sirka, QStringLiteral("Adresa:"),
             AdresaKlubu(q.text("Ulice"), q.cislo("Cislo"), q.text("Mesto"), q.cislo("PSC")));
        y += Radek;
        udaj(pas, y, 0, sirka, QStringLiteral("Kontakt:"), q.text("KontaktOsoba"));
        y += Radek;
        udaj(pas, y, 0, pul, QStringLiteral("Telefon 1:"), q.text("Telefon1"));
        udaj(pas, y, pul, pul, QStringLiteral("Telefon 2:"), q.text("Telefon2"));
        y += Radek;
        // An e-mail address may be long: it has a line of its own.
        udaj(pas, y, 0, sirka, QStringLiteral("E-mail:"), q.text("Email"));
        y += Radek;
        udaj(pas, y, 0, pul, QStringLiteral("Fax:"), q.text("Fax"));
        y += Radek;
        pas.text(0, y, 17, Radek, QStringLiteral("Pozn.:"), Popisek);
        pas.text(17, y, sirka - 17, vyskaPoznamky, poznamka, Hodnota, Qt::AlignLeft, true);
        y += vyskaPoznamky;
        pas.nastavVysku(y + 3);
        sazec.pridej(pas);
    }
}
