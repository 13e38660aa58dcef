/*
 * Pure helpers for the discipline editor: the texts of distances and strokes, and the checks
 * UlozDisciplinu runs before storing, namely the split plan and the relay leg length, with the
 * messages for the split check. None of them touches the database.
 */
#include "register/Trate.h"

#include "store/Seznamy.h"

namespace Trate {

QStringList Vzdalenosti() {
    return {QStringLiteral("50m"),   QStringLiteral("100m"),   QStringLiteral("200m"),
            QStringLiteral("400m"),  QStringLiteral("800m"),   QStringLiteral("1500m"),
            QStringLiteral("5000m"), QStringLiteral("10000m"), QStringLiteral("25000m")};
}

QString Polozka(int delka) {
    return QString::number(delka) + u'm';
}

Mezicasy KontrolaMezicasu(int pocetMezicasu, const QString& seznam) {
    if (pocetMezicasu == 0)
        return Mezicasy::Platne;
    // The list is parsed as ascending numbers between 0 and the largest int.
    const RozdelenySeznam delky =
        RozdelSeznamCisel(seznam, 0, 2147483647, PoradiSeznamu::Vzestupne);
    if (!delky.ok())
        return Mezicasy::ChybaZadani;
    // A parsed list that disagrees with the count is refused: a count of 3 with "50;100" gives
    // PocetNesouhlasi.
    if (delky.pocet() != pocetMezicasu)
        return Mezicasy::PocetNesouhlasi;
    return Mezicasy::Platne;
}

QString TextChyby(Mezicasy vysledek) {
    switch (vysledek) {
    case Mezicasy::ChybaZadani:
        return QStringLiteral("Chyba v zadání mezičasů!");
    case Mezicasy::PocetNesouhlasi:
        return QStringLiteral("Počty mezičasů nesouhlasí!");
    case Mezicasy::Platne:
        break;
    }
    return {};
}

bool PlatnaStafeta(int delka, int clenu) {
    if (clenu == 0)
        return true;
    if (clenu < 0)
        return false;
    // Divisibility of the whole distance by clenu*25 means every leg is a multiple of 25 m: 200
    // with 4 swimmers gives 200 % 100 = 0 and is valid, while 150 with 4 gives 50 and is refused.
    return delka % (clenu * 25) == 0;
}

QString DelkaText(int delka, int clenu) {
    if (clenu == 0)
        return QString::number(delka);
    // Integer division; the discipline editor checks PlatnaStafeta first, so the legs divide
    // evenly there.
    return QString::number(clenu) + u'x' + QString::number(delka / clenu);
}

QString PolozkaStylu(const QString& zkratka, const QString& popis) {
    return zkratka + QStringLiteral(" - ") + popis;
}

} // namespace Trate
