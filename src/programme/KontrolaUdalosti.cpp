/*
 * Validates the edit panel of a schedule event against the other events in the same table. When
 * every rule passes, it converts the panel's texts into an UdalostRozpisu. The checks run in a
 * fixed order, and the first failure returns its message and the control that takes the focus.
 * Only the counts of other events are read from the database.
 */
#include "programme/KontrolaUdalosti.h"

#include "programme/Rozpis.h"
#include "programme/TextyRozpisu.h"
#include "store/Casy.h"
#include "store/Dotaz.h"
#include "store/Seznamy.h"

namespace {

// Blank or non-numeric text reads as 0, so an empty box counts as zero.
int cislo(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Another event of the same discipline and category whose round type meets the condition.
bool existujeJina(const Rozpis& rozpis, const PanelUdalosti& p, const QString& podminka,
                  int vlastniCislo) {
    // The table name and the condition are spliced into the SQL text, and only the ids are bound.
    // The ID <> :paramID clause keeps an edited event from counting itself.
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DisciplinaID = :paramDiscID "
                                       "AND KategorieID = :paramKategID AND %2 AND ID <> :paramID")
                            .arg(rozpis.tabulka(), podminka);
    return Dotaz::hodnota(rozpis.adresar(), sql,
                          {{QStringLiteral("paramDiscID"), p.disciplinaId},
                           {QStringLiteral("paramKategID"), p.kategorieId},
                           {QStringLiteral("paramID"), vlastniCislo}})
               .toInt() > 0;
}

KontrolaUdalosti odmitni(const QString& zprava, PoleUdalosti pole) {
    KontrolaUdalosti k;
    k.zprava = zprava;
    k.pole = pole;
    return k;
}

} // namespace

KontrolaUdalosti KontrolujUdalost(const Rozpis& rozpis, const PanelUdalosti& p, int vlastniCislo) {
    using namespace TextyKontroly;
    const int t = p.typDiscipliny;

    // A type of 0 or below cannot share a discipline and category with a positive type, and the
    // reverse also holds.
    const QString jinyTyp =
        t <= 0 ? QStringLiteral("TypDiscipliny > 0") : QStringLiteral("TypDiscipliny = 0");
    if (existujeJina(rozpis, p, jinyTyp, vlastniCislo))
        return odmitni(SmesTypu, PoleUdalosti::TypDiscipliny);

    // A time limit leaves no counts, and a later round counts in one column only.
    const int sloupcu = p.podleCasu ? 0 : PocetSloupcuRocniku(t, p.typKategorie);
    UdalostRozpisu u;
    for (int i = 0; i < sloupcu; ++i)
        u.pocetZav[i] = cislo(p.pocetZav[i]);
    if (!p.podleCasu)
        for (int i = 0; i < sloupcu; ++i)
            u.pocetNahr[i] = cislo(p.pocetNahr[i]);

    // A type above 1 needs a count in the first column and an existing type-1 event for the same
    // discipline and category.
    if (t > 1) {
        if (u.pocetZav[0] == 0)
            return odmitni(ChybiPocet, PoleUdalosti::PocetZav1);
        if (!existujeJina(rozpis, p, QStringLiteral("TypDiscipliny = 1"), vlastniCislo))
            return odmitni(ChybiKvalifikace, PoleUdalosti::TypDiscipliny);
    }

    const int n = cislo(p.pocetMezicasu);
    const int b = cislo(p.pocetBodovanych);
    // A count of 0 skips every split check, even when a number of scored splits was entered.
    if (n != 0) {
        const RozdelenySeznam delky =
            RozdelSeznamCisel(p.mezicasy, 0, 2147483647, PoradiSeznamu::Vzestupne);
        if (!delky.ok())
            return odmitni(ChybaMezicasu, PoleUdalosti::Mezicasy);
        if (delky.pocet() != n)
            return odmitni(PoctyMezicasu, PoleUdalosti::Mezicasy);
        if (n < b)
            return odmitni(MaloMezicasu, PoleUdalosti::Mezicasy);
    }

    switch (p.rozlosovani) {
    case ZpusobLosovani::Druh::Standardni:
        u.rozlosovani = ZpusobLosovani::standardni();
        break;
    case ZpusobLosovani::Druh::Olympijske:
        // No count (or none above zero) is the olympic method over one heat.
        u.rozlosovani = ZpusobLosovani::olympijske(cislo(p.pocetRozplaveb));
        break;
    case ZpusobLosovani::Druh::Druzstva:
        u.rozlosovani = ZpusobLosovani::druzstva();
        break;
    }

    if (p.podleCasu) {
        // A limit of 0 (or below, which no time can meet) is the unlimited one.
        const double limit = CtiCas(p.casLimit);
        // BezCasu replaces the entered value so that a limit of 0 or below is stored as no limit.
        u.casLimit = limit <= 0 ? BezCasu : limit;
    }

    // The identity and split fields are copied only after every check has passed.
    u.disciplinaId = p.disciplinaId;
    u.kategorieId = p.kategorieId;
    u.typDiscipliny = t;
    u.pocetMezicasu = n;
    u.pocetBodovanych = b;
    u.mezicasy = p.mezicasy;

    KontrolaUdalosti k;
    k.ok = true;
    k.udalost = u;
    return k;
}
