/*
 * Pure functions that turn an event's stored values into the schedule grid's texts; they keep no
 * state.
 */
#include "programme/TextyRozpisu.h"

#include "store/Casy.h"

QString TextPoradi(int id, bool vynechat) {
    const QString cislo = QString::number(id) + QLatin1Char('.');
    return vynechat ? QStringLiteral("X ") + cislo : cislo;
}

QString TextRozlosovani(ZpusobLosovani zpusob) {
    switch (zpusob.druh) {
    case ZpusobLosovani::Druh::Druzstva:
        return QStringLiteral("Družstva");
    case ZpusobLosovani::Druh::Olympijske:
        if (zpusob.olympijskychRozplaveb == 1)
            return QStringLiteral("Olympijské");
        return QStringLiteral("Olympijské (%1)").arg(zpusob.olympijskychRozplaveb);
    case ZpusobLosovani::Druh::Standardni:
        break;
    }
    return QStringLiteral("Standardní");
}

QString TextLimitu(double casLimit, int desetinnaMista) {
    // A stored 0 means no limit. BezCasu is checked separately and shows as unlimited.
    if (casLimit == 0)
        return {};
    if (casLimit == BezCasu)
        return QStringLiteral("Neomezený");
    return FormatujCas(desetinnaMista, casLimit);
}

TextyPoctu TextPoctu(double casLimit, int zavodnici, int nahradnici) {
    // Any positive limit leaves both columns empty. A competitor count of 0 shows "Všichni" and
    // "0" whatever the reserve count is.
    if (casLimit > 0)
        return {};
    if (zavodnici == 0)
        return {QStringLiteral("Všichni"), QStringLiteral("0")};
    return {QString::number(zavodnici), QString::number(nahradnici)};
}

bool PrvniKolo(int typDiscipliny) {
    return typDiscipliny == 0 || typDiscipliny == 1;
}

// Only a first round splits counts: category type 5 gives three columns, type 4 two, and every
// other type one.
int PocetSloupcuRocniku(int typDiscipliny, int typKategorie) {
    if (!PrvniKolo(typDiscipliny))
        return 1;
    if (typKategorie == 5)
        return 3;
    if (typKategorie == 4)
        return 2;
    return 1;
}

bool ZobrazitRocniky(int typDiscipliny, int typKategorie) {
    return PrvniKolo(typDiscipliny) && typKategorie >= 3 && typKategorie <= 5;
}

// Adding 100 before the second modulo keeps the result in 0..99 for a negative sum. A sum of -5
// gives -5, then 95, so "r.95"; 2010 with posun -1 gives "r.9".
QString TextRocniku(int rocnik, int posun) {
    const int dvojcisli = ((rocnik + posun) % 100 + 100) % 100;
    return QStringLiteral("r.") + QString::number(dvojcisli);
}
