/*
 * Prints the swimmer register grouped by club. The repository call is limited by m_klub and by
 * whether inactive swimmers are wanted. A column header band is set once through
 * nastavHlavickuSloupcu. Swimmers are grouped in a QMap by club id, and the clubs are sorted by
 * abbreviation in Czech order. Each club gets a heading of abbreviation and name, its swimmers'
 * rows and a 2 mm spacer.
 */
#include "reports/TQRRegistrPlavcu.h"

#include "register/RepozitarPlavcu.h"
#include "store/Cesky.h"
#include "zavod/TData.h"

#include <QMap>
#include <algorithm>

namespace {
using Sloupec = SloupecSestavy;
// Columns from the left margin; A4 leaves 190 mm.
constexpr Sloupec SlJmeno{2, 66};
constexpr Sloupec SlNarozeni{70, 21};
constexpr Sloupec SlPohlavi{92, 16};
constexpr Sloupec SlRegCislo{110, 26};
constexpr Sloupec SlNarodnost{138, 10};
// Poznamka ends at 150 + 40 = 190 mm, the full width.
constexpr Sloupec SlPoznamka{150, 40};

const Pismo Radek = Pismo::velikost(10);
constexpr double VyskaRadku = 5;
} // namespace

void TQRRegistrPlavcu::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    sazec.nastavZahlavi(pasNadpisu(sirka, nazev(), false, true, false));
    sazec.nastavPaticku(pasPaticky(sirka));
    Pas sloupce(6, QStringLiteral("HlavickaSloupcu"));
    const Pismo tucne = Radek.tucnym();
    for (const auto& [s, titulek] : {std::pair(SlJmeno, QStringLiteral("Příjmení a jméno")),
                                     std::pair(SlNarozeni, QStringLiteral("Narozen")),
                                     std::pair(SlPohlavi, QStringLiteral("Pohlaví")),
                                     std::pair(SlRegCislo, QStringLiteral("Reg. číslo")),
                                     std::pair(SlNarodnost, QStringLiteral("Stát")),
                                     std::pair(SlPoznamka, QStringLiteral("Poznámka"))})
        sloupce.text(s.x, 0, s.sirka, 5, titulek, tucne);
    sloupce.vodorovna(5.5, 0, sirka, DruhCary::Tenka);
    sazec.nastavHlavickuSloupcu(sloupce);

    // The clubs by abbreviation in Czech order, each with its swimmers in the register's order.
    QMap<int, QList<::Plavec>> podleKlubu;
    // append keeps each club's swimmers in the order the repository returned them. Only the clubs
    // are reordered.
    for (const ::Plavec& p : RepozitarPlavcu(m_data.cestaObecne()).klubu(m_klub, m_neaktivni))
        podleKlubu[p.klubId].append(p);
    QList<int> kluby = podleKlubu.keys();
    std::sort(kluby.begin(), kluby.end(), [this](int a, int b) {
        return Cesky::porovnej(m_ciselniky.zkratkaKlubu(a), m_ciselniky.zkratkaKlubu(b)) < 0;
    });
    // std::as_const keeps the range loop from detaching the QList.
    for (const int klub : std::as_const(kluby)) {
        Pas hlavicka(9, QStringLiteral("Skupina"));
        QString nadpis = m_ciselniky.zkratkaKlubu(klub);
        // The name is appended only when present, so a club without one shows just its
        // abbreviation.
        if (!m_ciselniky.nazevKlubu(klub).isEmpty())
            nadpis += QStringLiteral(" - ") + m_ciselniky.nazevKlubu(klub);
        hlavicka.text(0, 2, sirka, 6, nadpis, Pismo::velikost(11, true));
        sazec.pridejHlavickuSkupiny(hlavicka);
        for (const ::Plavec& p : podleKlubu.value(klub)) {
            QString poznamka = p.poznamka;
            // An inactive swimmer's note gets the mark in front. For example, "hostuje" becomes
            // "neaktivní; hostuje", and an empty note becomes "neaktivní".
            if (p.neaktivni)
                poznamka = poznamka.isEmpty() ? QStringLiteral("neaktivní")
                                              : QStringLiteral("neaktivní; ") + poznamka;
            const QString jmeno = p.prijmeni + u' ' + p.jmeno;
            // The band takes the taller of the wrapped name and the wrapped note. When that
            // exceeds one 5 mm line, every column is placed over the full height with wrapping on.
            Pas pas(qMax(vyskaRadku(jmeno, Radek, SlJmeno.sirka, VyskaRadku),
                         vyskaRadku(poznamka, Radek, SlPoznamka.sirka, VyskaRadku)));
            const bool zalomit = pas.vyska() > VyskaRadku;
            // Empty values place nothing.
            for (const auto& [sloupec, text] :
                 {std::pair(SlJmeno, jmeno), std::pair(SlNarozeni, TextNarozeni(p)),
                  std::pair(SlPohlavi, TextPohlavi(p.pohlavi)), std::pair(SlRegCislo, p.regCislo),
                  std::pair(SlNarodnost, p.narodnost), std::pair(SlPoznamka, poznamka)})
                if (!text.isEmpty())
                    pas.text(sloupec.x, 0, sloupec.sirka, pas.vyska(), text, Radek, Qt::AlignLeft,
                             zalomit);
            sazec.pridej(pas);
        }
        sazec.pridej(Pas(2, QStringLiteral("Mezera")));
    }
}
