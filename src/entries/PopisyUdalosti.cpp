/*
 * Builds each event's description from the register. Disciplines and categories are read into
 * lookups once, and each schedule event is then joined to them in memory rather than in SQL.
 */
#include "entries/PopisyUdalosti.h"

#include "programme/RepozitarUdalosti.h"
#include "store/Dotaz.h"

QHash<int, PopisUdalosti> PopisyUdalosti(const QString& adresarZavodu,
                                         const QString& adresarObecne) {
    struct Disciplina {
        QString text;
        int stafetaPocet = 0;
    };
    QHash<int, Disciplina> discipliny;
    // The LEFT JOIN and COALESCE keep a discipline that has no style; its text then ends in a
    // blank, such as "100 ".
    Dotaz d(adresarObecne, QStringLiteral("SELECT D.ID, D.DelkaText || ' ' || COALESCE(S.Zkratka, "
                                          "'') AS DiscText, D.StafetaPocet FROM Discipliny D "
                                          "LEFT JOIN Styly S ON S.ID = D.StylID"));
    d.otevri();
    for (bool je = d.prvni(); je; je = d.dalsi())
        discipliny.insert(d.cislo(QStringLiteral("ID")), {d.text(QStringLiteral("DiscText")),
                                                          d.cislo(QStringLiteral("StafetaPocet"))});
    struct Kategorie {
        QString nazev;
        QString bodTabulka;
    };
    QHash<int, Kategorie> kategorie;
    Dotaz k(adresarObecne, QStringLiteral("SELECT ID, Nazev, BodTabulka FROM Kategorie"));
    k.otevri();
    for (bool je = k.prvni(); je; je = k.dalsi())
        kategorie.insert(k.cislo(QStringLiteral("ID")),
                         {k.text(QStringLiteral("Nazev")), k.text(QStringLiteral("BodTabulka"))});

    QHash<int, PopisUdalosti> popisy;
    for (const Udalost& u : RepozitarUdalosti(adresarZavodu).vsechny()) {
        // value() gives an empty entry for an ID not found, so the text becomes "3.  " with a
        // relay count of 0 instead of the event being dropped.
        const Disciplina disc = discipliny.value(u.disciplinaId);
        const Kategorie kat = kategorie.value(u.kategorieId);
        popisy.insert(u.id, {QString::number(u.id) + QStringLiteral(". ") + disc.text +
                                 QLatin1Char(' ') + kat.nazev,
                             kat.bodTabulka, disc.stafetaPocet});
    }
    return popisy;
}
