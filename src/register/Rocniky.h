#pragma once

#include <QString>
#include <QtGlobal>

// The age limits of categories: kinds (Kategorie.Typ 0..5), their texts and years, and the
// points-table codes.
namespace Rocniky {

// 0 "Bez omezení", 1 "Horní limit", 2 "Dolní limit", 3 "Jeden ročník", 4 "Dva ročníky",
// 5 "Tři ročníky".
inline constexpr int PocetDruhu = 6;
QString NazevDruhu(int typ);

// The label beside the year box: "bez omezení", "a starší", "a mladší", "", "- r+1",
// "- r+2" (empty for an unknown kind).
QString Popisek(int typ, int rocnik);
// The stored RocnikText: empty for kind 0, else the year, a blank and the label
// ("1990 - 1991", "1985 a starší", "1992 ").
QString RocnikText(int typ, int rocnik);

// A two-digit year completed against the current year: 0..(Y-2002) into the 2000s,
// up to 99 into the 1900s; anything else stays.
int DoplnRok(int rok, int aktualniRok);

// The years accepted for a category's reference year: Y-100 to Y-2 inclusive.
bool VRozsahu(int rocnik, int aktualniRok);
// "Ročník mimo rozsah (1910-2008)!"
QString TextMimoRozsah(int aktualniRok);

// Years of birth admitted by a category (both bounds included).
struct Rozsah {
    qint64 od = 0;
    qint64 doRoku = 2147483647;
};
Rozsah PripusteneRocniky(int typ, int rocnik);
// The admitted years as a user reads them: "1990 a starší", "1990 a mladší", "1990",
// "1990 - 1991", "1990 - 1992"; empty where the kind sets no limit.
QString TextPripustnych(int typ, int rocnik);

// Points table: "M" "muži", "Z" "ženy", anything else "masters".
QString TextBodTabulky(const QString& kod);
// Choice index 0 "M", 1 "Z", any other "V".
QString KodBodTabulky(int index);
// "M" 0, "Z" 1, "V" 2 by the first character; -1 for anything else.
int IndexBodTabulky(const QString& kod);

} // namespace Rocniky
