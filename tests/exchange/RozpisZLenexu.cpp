/*
 * Writes a schedule built from a parsed Lenex file into the general (register) database and the
 * meet database. First it adds three categories, one for each gender key M, F and X. Then each
 * first-round event with a known stroke code gets a discipline, which is shared by events of the
 * same distance, member count and stroke. It also gets one schedule row for each pair of
 * discipline and gender. Schedule IDs count up from 1 in the file order of the kept events; the
 * Lenex eventid is not used.
 */
#include "RozpisZLenexu.h"

#include "exchange/LenexData.h"
#include "exchange/TypyLenexu.h"
#include "store/Dotaz.h"
#include "store/Tabulky.h"

#include <QHash>

void RozpisZLenexu(const LenexSoubor& soubor, const QString& adresarObecne,
                   const QString& adresarZavodu) {
    // Each call inserts one category and reads back the highest ID as the new row's ID.
    const auto kategorie = [&](const QString& nazev, const QString& tabulka) {
        Dotaz::proved(adresarObecne,
                      "INSERT INTO Kategorie (Nazev, Typ, Rocnik, RocnikText, BodTabulka,"
                      " Odstranena) VALUES (:n, 0, 0, '', :b, 0)",
                      {{"n", nazev}, {"b", tabulka}});
        return NejvyssiID(adresarObecne, "Kategorie");
    };
    // Gender F maps to the category "Ženy" with table "Z". The X category is used for every other
    // gender.
    const QHash<QString, int> kategoriePohlavi{{"M", kategorie("Muži", "M")},
                                               {"F", kategorie("Ženy", "Z")},
                                               {"X", kategorie("Všichni", "V")}};

    QHash<QString, int> discipliny; // "distance|members|stroke" -> ID
    QHash<QString, int> udalosti;   // discipline and gender
    int dalsiUdalost = 1;
    for (const LenexUdalost& u : soubor.udalosti) {
        const QString styl = TypyLenexu::ZkratkaZpusobu(u.zpusob);
        // Events with an unknown stroke, and rounds other than the first, are skipped entirely, so
        // they add neither a discipline nor a schedule row.
        if (styl.isEmpty() ||
            TypyLenexu::Kolo(u.kolo, u.predchoziId) != TypyLenexu::DruhKola::Prvni)
            continue;
        // Single swims store 0 members. For example, a 4x50 relay gives the key "50|4|<stroke>", a
        // Delka of 200 and a DelkaText of "4x50". A 100 m swim gives "100|0|<stroke>", 100 and
        // "100".
        const int clenu = u.pocetUseku > 1 ? u.pocetUseku : 0;
        const QString klic = QStringLiteral("%1|%2|%3").arg(u.delka).arg(clenu).arg(styl);
        if (!discipliny.contains(klic)) {
            // The stroke's ID is taken from Styly by its short code within the same INSERT.
            Dotaz::proved(adresarObecne,
                          "INSERT INTO Discipliny (Delka, DelkaText, StylID, PocetMezicasu,"
                          " PocetBodovanych, Mezicasy, StafetaPocet, Odstranena)"
                          " SELECT :d, :dt, ID, 0, 0, '', :st, 0 FROM Styly WHERE Zkratka = :s",
                          {{"d", u.delka * std::max(1, clenu)},
                           {"dt", clenu ? QStringLiteral("%1x%2").arg(clenu).arg(u.delka)
                                        : QString::number(u.delka)},
                           {"st", clenu},
                           {"s", styl}});
            discipliny.insert(klic, NejvyssiID(adresarObecne, "Discipliny"));
        }
        // Any gender value other than M or F, including an empty one, is treated as mixed.
        const QString pohlavi = u.pohlavi == "M" || u.pohlavi == "F" ? u.pohlavi : "X";
        // A second event with the same discipline and gender, for instance another age group, adds
        // no row. This keeps exactly one target event for each pair.
        if (udalosti.contains(klic + pohlavi))
            continue;
        Dotaz::proved(adresarZavodu,
                      "INSERT INTO RozpisDisciplin (ID, DisciplinaID, KategorieID, PocetZav1,"
                      " PocetZav2, PocetZav3, PocetNahr1, PocetNahr2, PocetNahr3, TypDiscipliny,"
                      " Rozlosovani, CasLimit, PocetMezicasu, PocetBodovanych, Mezicasy, Vynechat)"
                      " VALUES (:id, :d, :k, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', 0)",
                      {{"id", dalsiUdalost},
                       {"d", discipliny.value(klic)},
                       {"k", kategoriePohlavi.value(pohlavi)}});
        // The counter moves only when a row has been inserted, so the schedule IDs stay
        // consecutive.
        udalosti.insert(klic + pohlavi, dalsiUdalost++);
    }
}
