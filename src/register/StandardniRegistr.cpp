/*
 * Builds the starter register and writes it to the database. discipliny() assembles the
 * disciplines, each with its split list from the local helper, and kategorie() derives the
 * categories' age limits from the season year. Napln inserts both lists in one transaction.
 * Nabidni chains the steps: JePrazdny first, then the question through the caller's Souhlas, and
 * Napln with the clock's year only on Yes, so a register that holds anything is left alone.
 */
#include "register/StandardniRegistr.h"

#include "register/Rocniky.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Hodiny.h"

namespace StandardniRegistr {

namespace {

// Splits at every `krok` metres before the finish: "50;100;150" for 200 m by 50.
Disciplina disciplina(int delka, int stylId, int stafeta = 0) {
    // The split list and its count start empty and are filled below.
    Disciplina d{delka, stylId, stafeta, {}, 0};
    // A 1500 m race gets 100 m steps and 14 splits (100..1400). A 50 m race gets none, because the
    // loop does not run at all and leaves an empty list with a count of 0.
    const int krok = delka >= 800 ? 100 : 50;
    QStringList casti;
    // The loop stops before `delka`, so the finish is never a split. A relay uses its whole
    // distance: 4x100 (delka 400) splits at 50..350, which is 7 splits.
    for (int m = krok; m < delka; m += krok)
        casti.append(QString::number(m));
    d.mezicasy = casti.join(u';');
    d.pocetMezicasu = int(casti.size());
    return d;
}

} // namespace

QString Disciplina::delkaText() const {
    // `delka` is the whole distance, so the leg is delka / stafeta: 400 with 4 swimmers gives
    // "4x100".
    return stafeta > 0 ? QStringLiteral("%1x%2").arg(stafeta).arg(delka / stafeta)
                       : QString::number(delka);
}

// Every limit is an offset from `rok`: for a season R, the children's category takes R-9 with kind
// 2, and the adults take R-17 with kind 1.
QList<Kategorie> kategorie(int rok) {
    // Kinds: 2 "Dolní limit" (the year and younger), 4 two years, 5 three years,
    // 1 "Horní limit" (the year and older).
    return {
        {QStringLiteral("Děti - dívky"), 2, rok - 9, QStringLiteral("Z")},
        {QStringLiteral("Děti - chlapci"), 2, rok - 9, QStringLiteral("M")},
        {QStringLiteral("Mladší žákyně"), 4, rok - 11, QStringLiteral("Z")},
        {QStringLiteral("Mladší žáci"), 4, rok - 11, QStringLiteral("M")},
        {QStringLiteral("Starší žákyně"), 4, rok - 13, QStringLiteral("Z")},
        {QStringLiteral("Starší žáci"), 4, rok - 13, QStringLiteral("M")},
        {QStringLiteral("Juniorky"), 5, rok - 16, QStringLiteral("Z")},
        {QStringLiteral("Junioři"), 5, rok - 16, QStringLiteral("M")},
        {QStringLiteral("Ženy"), 1, rok - 17, QStringLiteral("Z")},
        {QStringLiteral("Muži"), 1, rok - 17, QStringLiteral("M")},
        {QStringLiteral("Masters - ženy"), 1, rok - 25, QStringLiteral("Z")},
        {QStringLiteral("Masters - muži"), 1, rok - 25, QStringLiteral("M")},
    };
}

// The list holds 23 disciplines: 6 freestyle, 9 for strokes 2 to 4, 3 medley, 4 relays of 4x50 and
// 4x100 (no wait, 200 and 400 whole distance) for freestyle and medley, and 4x200 freestyle last.
QList<Disciplina> discipliny() {
    QList<Disciplina> d;
    for (int delka : {50, 100, 200, 400, 800, 1500})
        d.append(disciplina(delka, 1));
    for (int styl : {2, 3, 4})
        for (int delka : {50, 100, 200})
            d.append(disciplina(delka, styl));
    for (int delka : {100, 200, 400})
        d.append(disciplina(delka, 5));
    for (int styl : {1, 5})
        for (int delka : {200, 400})
            d.append(disciplina(delka, styl, 4));
    d.append(disciplina(800, 1, 4));
    return d;
}

bool JePrazdny(const QString& adresarObecne) {
    // Neither count filters Odstranena, so removed rows also make the register non-empty.
    return Dotaz::hodnota(adresarObecne, "SELECT (SELECT COUNT(*) FROM Discipliny) + "
                                         "(SELECT COUNT(*) FROM Kategorie)")
               .toInt() == 0;
}

void Napln(const QString& adresarObecne, int rok) {
    // If any insert throws ChybaDb, potvrd is never reached.
    Transakce t(adresarObecne);
    for (const Disciplina& d : discipliny())
        Dotaz::proved(adresarObecne,
                      "INSERT INTO Discipliny (Delka, DelkaText, StylID, PocetMezicasu, "
                      "PocetBodovanych, Mezicasy, StafetaPocet, Odstranena) "
                      "VALUES (:paramDelka, :paramDelkaText, :paramStylID, :paramPocMezicasu, "
                      "0, :paramMezicasy, :paramStafetaPoc, false)",
                      {{"paramDelka", d.delka},
                       {"paramDelkaText", d.delkaText()},
                       {"paramStylID", d.stylId},
                       {"paramPocMezicasu", d.pocetMezicasu},
                       {"paramMezicasy", d.mezicasy},
                       {"paramStafetaPoc", d.stafeta}});
    // RocnikText is derived through Rocniky::RocnikText, so these rows get the same text that
    // saving a category in the editor produces.
    for (const Kategorie& k : kategorie(rok))
        Dotaz::proved(adresarObecne,
                      "INSERT INTO Kategorie (Nazev, Typ, Rocnik, RocnikText, BodTabulka, "
                      "Odstranena) VALUES (:paramNazev, :paramTyp, :paramRocnik, "
                      ":paramRocnikText, :paramBodTabulka, false)",
                      {{"paramNazev", k.nazev},
                       {"paramTyp", k.typ},
                       {"paramRocnik", k.rocnik},
                       {"paramRocnikText", Rocniky::RocnikText(k.typ, k.rocnik)},
                       {"paramBodTabulka", k.bodTabulka}});
    t.potvrd();
}

Vysledek Nabidni(const QString& adresarObecne, const Souhlas& souhlas) {
    if (!JePrazdny(adresarObecne))
        return Vysledek::Neprazdny;
    // The year is read once and used both in the question and in the fill, so the two always
    // agree.
    const int rok = Hodiny::dnes().year();
    if (!souhlas(Otazka.arg(rok)))
        return Vysledek::Odmitnuto;
    Napln(adresarObecne, rok);
    return Vysledek::Naplneno;
}

} // namespace StandardniRegistr
