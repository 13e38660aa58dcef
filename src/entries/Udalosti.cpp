/*
 * Reads the open meet's schedule, joined with discipline, style and category texts from the shared
 * database attached as Obecne. NactiEvents gives the events as a list in ID order, and
 * UdalostiPodleId indexes the same list by ID. LEFT JOINs keep an event whose discipline, style or
 * category row is absent.
 */
#include "entries/Udalosti.h"

#include "store/Dotaz.h"
#include "zavod/TData.h"

QString UdalostPrihlasky::text() const {
    // For example, id 12 with discText "100 VZ" and katText "Žáci" gives "12. 100 VZ Žáci".
    return QString::number(id) + QStringLiteral(". ") + popis();
}

QString UdalostPrihlasky::popis() const {
    return discText + QLatin1Char(' ') + katText;
}

QList<UdalostPrihlasky> NactiUdalosti(TData& data) {
    Dotaz q(data.cestaZavodu(),
            "SELECT RD.ID, RD.TypDiscipliny, D.DelkaText || ' ' || S.Zkratka AS DiscText,"
            " K.Nazev AS KategText, K.Typ AS KatTyp, K.Rocnik AS KatRocnik, D.StafetaPocet"
            " FROM RozpisDisciplin RD"
            " LEFT JOIN Obecne.Discipliny D ON D.ID = RD.DisciplinaID"
            " LEFT JOIN Obecne.Styly S ON S.ID = D.StylID"
            " LEFT JOIN Obecne.Kategorie K ON K.ID = RD.KategorieID"
            " ORDER BY RD.ID");
    // The query names its tables with the prefix Obecne, so the shared database must be attached
    // under that name before otevri runs the query.
    q.pripoj("Obecne", data.cestaObecne());
    q.otevri();
    QList<UdalostPrihlasky> udalosti;
    // prvni and dalsi return false past the last row, so an empty schedule gives an empty list.
    for (bool je = q.prvni(); je; je = q.dalsi()) {
        UdalostPrihlasky u;
        u.id = q.cislo("ID");
        u.typDiscipliny = q.cislo("TypDiscipliny");
        u.discText = q.text("DiscText");
        u.katText = q.text("KategText");
        u.katTyp = q.cislo("KatTyp");
        u.katRocnik = q.cislo("KatRocnik");
        u.stafetaPocet = q.cislo("StafetaPocet");
        udalosti.append(u);
    }
    return udalosti;
}

QHash<int, UdalostPrihlasky> UdalostiPodleId(TData& data) {
    QHash<int, UdalostPrihlasky> mapa;
    // QHash::insert replaces, so if an ID occurred twice the later row would win.
    for (const UdalostPrihlasky& u : NactiUdalosti(data))
        mapa.insert(u.id, u);
    return mapa;
}
