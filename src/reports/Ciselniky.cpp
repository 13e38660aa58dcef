/*
 * Loads the register's clubs, categories and disciplines, and, when a meet is open, that meet's
 * schedule rows, into hash tables once. The reports then look names up by ID. Event texts chain
 * the lookups: the event gives its discipline and category IDs, and those give the texts. An
 * unknown ID yields default values, so empty texts and round type 0.
 */
#include "reports/Ciselniky.h"

#include "reports/NadpisUdalosti.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

// No statement has a WHERE clause, so removed clubs and categories are loaded too.
Ciselniky::Ciselniky(TData& data) {
    Dotaz kluby(data.cestaObecne(), QStringLiteral("SELECT ID, Zkratka, Nazev FROM Kluby"));
    kluby.otevri();
    for (bool ok = !kluby.prazdny(); ok; ok = kluby.dalsi())
        m_kluby.insert(kluby.cislo("ID"), {kluby.text("Zkratka"), kluby.text("Nazev")});

    Dotaz kategorie(data.cestaObecne(),
                    QStringLiteral("SELECT ID, Nazev, RocnikText FROM Kategorie"));
    kategorie.otevri();
    for (bool ok = !kategorie.prazdny(); ok; ok = kategorie.dalsi())
        m_kategorie.insert(kategorie.cislo("ID"),
                           {kategorie.text("Nazev"), kategorie.text("RocnikText")});

    // COALESCE keeps a discipline without a stroke in the table: its text is DelkaText and a
    // blank.
    Dotaz discipliny(data.cestaObecne(),
                     QStringLiteral("SELECT D.ID, D.DelkaText || ' ' || COALESCE(S.Zkratka, '') "
                                    "AS DiscText FROM Discipliny D "
                                    "LEFT JOIN Styly S ON S.ID = D.StylID"));
    discipliny.otevri();
    for (bool ok = !discipliny.prazdny(); ok; ok = discipliny.dalsi())
        m_discipliny.insert(discipliny.cislo("ID"), discipliny.text("DiscText"));

    // Without an open meet the event table stays empty, and every event lookup returns empty texts
    // and type 0.
    if (data.cestaZavodu().isEmpty())
        return;
    Dotaz udalosti(data.cestaZavodu(),
                   QStringLiteral("SELECT ID, DisciplinaID, KategorieID, TypDiscipliny "
                                  "FROM RozpisDisciplin"));
    udalosti.otevri();
    for (bool ok = !udalosti.prazdny(); ok; ok = udalosti.dalsi())
        m_udalosti.insert(udalosti.cislo("ID"),
                          {udalosti.cislo("DisciplinaID"), udalosti.cislo("KategorieID"),
                           udalosti.cislo("TypDiscipliny")});
}

QString Ciselniky::discTextUdalosti(int udalostId) const {
    return textDiscipliny(m_udalosti.value(udalostId).disciplinaId);
}

QString Ciselniky::kategorieUdalosti(int udalostId) const {
    return nazevKategorie(m_udalosti.value(udalostId).kategorieId);
}

// Event 4 of discipline "100 VZ" in category "Žáci" gives "4. 100 VZ Žáci".
QString Ciselniky::textUdalosti(int udalostId) const {
    return QString::number(udalostId) + QStringLiteral(". ") + discTextUdalosti(udalostId) +
           QLatin1Char(' ') + kategorieUdalosti(udalostId);
}

QString Ciselniky::nadpisUdalosti(int udalostId, bool nevyhodnocena) const {
    return NadpisUdalosti(textUdalosti(udalostId), typUdalosti(udalostId), nevyhodnocena);
}
