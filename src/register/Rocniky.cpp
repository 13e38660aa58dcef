/*
 * Maps the age kinds of categories (0 to 5) to names, labels and admitted year ranges, completes
 * two-digit years, and translates points-table codes, choice indexes and texts. Popisek supplies
 * the label that RocnikText and TextPripustnych put after the year.
 */
#include "register/Rocniky.h"

namespace Rocniky {

QString NazevDruhu(int typ) {
    switch (typ) {
    case 0:
        return QStringLiteral("Bez omezení");
    case 1:
        return QStringLiteral("Horní limit");
    case 2:
        return QStringLiteral("Dolní limit");
    case 3:
        return QStringLiteral("Jeden ročník");
    case 4:
        return QStringLiteral("Dva ročníky");
    case 5:
        return QStringLiteral("Tři ročníky");
    }
    return {};
}

QString Popisek(int typ, int rocnik) {
    switch (typ) {
    case 0:
        return QStringLiteral("bez omezení");
    case 1:
        return QStringLiteral("a starší");
    case 2:
        return QStringLiteral("a mladší");
    case 4:
        // Kinds 4 and 5 name the last admitted year: 1990 gives "- 1991" or "- 1992".
        return QStringLiteral("- ") + QString::number(rocnik + 1);
    case 5:
        return QStringLiteral("- ") + QString::number(rocnik + 2);
    }
    return {};
}

QString RocnikText(int typ, int rocnik) {
    if (typ == 0)
        return {};
    return QString::number(rocnik) + u' ' + Popisek(typ, rocnik);
}

int DoplnRok(int rok, int aktualniRok) {
    // In 2026 the cut-off is 24. So 5 gives 2005, 24 gives 2024, 25 and 99 give 1925 and 1999, and
    // negative values or values of 100 and over stay as they are.
    const int posledniVeDvoutisicich = aktualniRok - 2002;
    if (rok >= 0 && rok <= posledniVeDvoutisicich)
        return 2000 + rok;
    if (rok > posledniVeDvoutisicich && rok < 100)
        return 1900 + rok;
    return rok;
}

bool VRozsahu(int rocnik, int aktualniRok) {
    // In 2026 the reference year must lie between 1926 and 2024.
    return rocnik >= aktualniRok - 100 && rocnik <= aktualniRok - 2;
}

QString TextMimoRozsah(int aktualniRok) {
    return QStringLiteral("Ročník mimo rozsah (%1-%2)!")
        .arg(aktualniRok - 100)
        .arg(aktualniRok - 2);
}

Rozsah PripusteneRocniky(int typ, int rocnik) {
    // Kind 1 bounds only from above and kind 2 only from below, where 2147483647 is the largest
    // int. Kinds 4 and 5 add in qint64 so a year at that limit cannot overflow. Kind 0 and unknown
    // kinds get the default Rozsah, which admits every year.
    switch (typ) {
    case 1:
        return {0, rocnik};
    case 2:
        return {rocnik, 2147483647};
    case 3:
        return {rocnik, rocnik};
    case 4:
        return {rocnik, qint64(rocnik) + 1};
    case 5:
        return {rocnik, qint64(rocnik) + 2};
    }
    return {};
}

QString TextPripustnych(int typ, int rocnik) {
    switch (typ) {
    case 1:
    case 2:
    case 4:
    case 5:
        return QString::number(rocnik) + u' ' + Popisek(typ, rocnik);
    case 3:
        return QString::number(rocnik);
    }
    return {};
}

QString TextBodTabulky(const QString& kod) {
    // An unknown or empty code falls through to "masters".
    switch (IndexBodTabulky(kod)) {
    case 0:
        return QStringLiteral("muži");
    case 1:
        return QStringLiteral("ženy");
    }
    return QStringLiteral("masters");
}

QString KodBodTabulky(int index) {
    if (index == 0)
        return QStringLiteral("M");
    if (index == 1)
        return QStringLiteral("Z");
    return QStringLiteral("V");
}

int IndexBodTabulky(const QString& kod) {
    // Only the first character counts, so "Muži" gives 0. An empty code is compared as a null
    // QChar and gives -1.
    const QChar c = kod.isEmpty() ? QChar() : kod.at(0);
    if (c == u'M')
        return 0;
    if (c == u'Z')
        return 1;
    if (c == u'V')
        return 2;
    return -1;
}

} // namespace Rocniky
