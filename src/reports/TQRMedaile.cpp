/*
 * Builds the medal table of clubs from the placings UmisteniZavodu returns for the chosen
 * categories. It gives either one table for the whole meet or one table per category. Every
 * placing is turned into a MistoKlubu and kept both in the overall list and in its category's
 * list. Then tabulka sets each table, ranking its clubs with MedailovePoradi. Categories are
 * ordered by their display text in Czech order.
 */
#include "reports/TQRMedaile.h"

#include "reports/UmisteniZavodu.h"
#include "store/Cesky.h"
#include "zavod/TData.h"

#include <QHash>
#include <algorithm>

namespace {
using Sloupec = SloupecSestavy;
// Columns from the left margin; A4 leaves 190 mm.
constexpr Sloupec Poradi{0, 10, Qt::AlignRight};
constexpr Sloupec Zkratka{13, 22};
constexpr Sloupec Nazev{36, 90};
constexpr Sloupec Zlate{126, 16, Qt::AlignRight};
constexpr Sloupec Stribrne{142, 16, Qt::AlignRight};
constexpr Sloupec Bronzove{158, 16, Qt::AlignRight};
constexpr Sloupec Celkem{174, 16, Qt::AlignRight};

const Pismo Radek = Pismo::velikost(10);
constexpr double VyskaRadku = 5;
} // namespace

void TQRMedaile::rozvrhni(Sazec& sazec) {
    const double sirka = sazec.sirkaStrany();
    sazec.nastavZahlavi(pasNadpisu(sirka, nazev(), false, true));
    sazec.nastavPaticku(pasPaticky(sirka));
    sazec.nastavNazvySloupcu(pasNazvuSloupcu(sirka, {{Poradi, QStringLiteral("Poř.")},
                                                     {Zkratka, QStringLiteral("Klub")},
                                                     {Nazev, QStringLiteral("Název klubu")},
                                                     {Zlate, QStringLiteral("Zlato")},
                                                     {Stribrne, QStringLiteral("Stříbro")},
                                                     {Bronzove, QStringLiteral("Bronz")},
                                                     {Celkem, QStringLiteral("Celkem")}}));

    const QList<UmisteniVZavode> umisteni = UmisteniZavodu(
        m_data.cestaZavodu(), PodminkaVyberu(QStringLiteral("RD.KategorieID"), m_vyber), 3);
    QList<MistoKlubu> vsechna;
    QHash<int, QList<MistoKlubu>> podleKategorii;
    // Filling both lists in one pass lets either mode use the same placings without a second
    // query.
    for (const UmisteniVZavode& u : umisteni) {
        const MistoKlubu m{u.klub, m_ciselniky.zkratkaKlubu(u.klub), u.misto};
        vsechna << m;
        podleKategorii[u.kategorie] << m;
    }
    // In the overall mode the heading text is empty, which makes tabulka use a spacer as the group
    // heading instead of a titled one.
    if (!m_poKategoriich) {
        tabulka(sazec, QString(), vsechna);
        return;
    }
    // The categories by name, as the other category reports list them.
    QList<int> kategorie = podleKategorii.keys();
    // trimmed drops the trailing space when a category has no year text.
    auto text = [&](int k) {
        return (m_ciselniky.nazevKategorie(k) + QLatin1Char(' ') + m_ciselniky.rocnikKategorie(k))
            .trimmed();
    };
    // Equal texts fall back to the category id, so the order is strict and repeatable. For
    // example, two categories both shown as "Žáci 2010" come lower id first.
    std::sort(kategorie.begin(), kategorie.end(), [&](int a, int b) {
        if (const int c = Cesky::porovnej(text(a), text(b)))
            return c < 0;
        return a < b;
    });
    for (int k : kategorie)
        tabulka(sazec, QStringLiteral("Kategorie: ") + text(k), podleKategorii.value(k));
}

// Every table ends with a 4 mm spacer and ukonciSkupinu, so the next table's heading starts a
// group of its own. With no places, only the heading and the spacer are set.
void TQRMedaile::tabulka(Sazec& sazec, const QString& nadpis, const QList<MistoKlubu>& mista) {
    const double sirka = sazec.sirkaStrany();
    if (nadpis.isEmpty()) {
        sazec.pridejHlavickuSkupiny(Pas(2, QStringLiteral("Mezera")));
    } else {
        Pas hlavicka(9, QStringLiteral("Skupina"));
        hlavicka.text(0, 1.5, sirka, 6, nadpis, Pismo::velikost(11, true));
        hlavicka.vodorovna(7.8, 0, sirka);
        sazec.pridejHlavickuSkupiny(hlavicka);
    }
    // Rows follow the order MedailovePoradi returns. The total is computed by celkem() and printed
    // in bold.
    for (const MedaileKlubu& k : MedailovePoradi(mista)) {
        Pas pas(VyskaRadku);
        pas.text(Poradi.x, Poradi.sirka, QString::number(k.poradi) + QLatin1Char('.'), Radek,
                 Poradi.zarovnani);
        pas.text(Zkratka.x, Zkratka.sirka, k.zkratka, Radek);
        pas.text(Nazev.x, Nazev.sirka, m_ciselniky.nazevKlubu(k.klub), Radek);
        pas.text(Zlate.x, Zlate.sirka, QString::number(k.zlate), Radek, Zlate.zarovnani);
        pas.text(Stribrne.x, Stribrne.sirka, QString::number(k.stribrne), Radek,
                 Stribrne.zarovnani);
        pas.text(Bronzove.x, Bronzove.sirka, QString::number(k.bronzove), Radek,
                 Bronzove.zarovnani);
        pas.text(Celkem.x, Celkem.sirka, QString::number(k.celkem()), Radek.tucnym(),
                 Celkem.zarovnani);
        sazec.pridej(pas);
    }
    sazec.pridej(Pas(4, QStringLiteral("Mezera")));
    sazec.ukonciSkupinu();
}
