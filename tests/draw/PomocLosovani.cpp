/*
 * Builds small meets for the draw tests and reads entry rows back from the meet database through
 * Dotaz, turning them into short texts that a test compares in one QCOMPARE.
 */
#include "PomocLosovani.h"

#include "store/Dotaz.h"
#include "zavod/TData.h"

ZavodKLosovani ZalozZavodKLosovani(TData& d, int pocetKlubu, int typKategorie, int rocnik,
                                   int pocetDrah, int prednostRocniku) {
    ZavodKLosovani z;
    // Clubs get the abbreviations K1, K2, … in order, so z.kluby[0] is K1.
    for (int i = 1; i <= pocetKlubu; ++i)
        z.kluby << Fixture::pridejKlub(d, QString("K%1").arg(i));
    z.kategorie = Fixture::pridejKategorii(d, "Dorost", typKategorie, rocnik);
    z.disciplina = Fixture::pridejDisciplinu(d, 100, 1);
    // The register rows exist before the meet is created; only the lanes and reserve rule are
    // passed, the other meet settings keep the Fixture defaults.
    Fixture::zalozZavod(d, "Losování", pocetDrah, prednostRocniku);
    return z;
}

QList<int> PridejPrihlasky(TData& d, int udalost, int klub, const QStringList& popisy,
                           const QString& prefix) {
    QList<int> id;
    for (const QString& popis : popisy) {
        // Runs of blanks count once: "- 1991 O" gives time 1000000, year 1991, status O; an empty
        // text gives time 0 and an empty year.
        const QStringList casti = popis.split(' ', Qt::SkipEmptyParts);
        // "-" is an entry without a time.
        const double cas = casti.value(0) == "-" ? 1000000 : casti.value(0).toDouble();
        const int nove = Fixture::pridejPrihlasku(
            d, udalost, klub, prefix, QString("č%1").arg(id.size() + 1), casti.value(1), cas);
        if (casti.size() > 2)
            NastavStav(d, nove, casti.at(2));
        id << nove;
    }
    return id;
}

UlozenyStav Stav(TData& d, int idPrihlasky) {
    Dotaz q(d.cestaZavodu(),
            "SELECT VyslRozlos, Rozplavba, Draha FROM Prihlasky WHERE ID = :paramID");
    q.nastavParametr("paramID", idPrihlasky);
    q.otevri();
    return {q.text("VyslRozlos"), q.cislo("Rozplavba"), q.cislo("Draha")};
}

QString Stavy(TData& d, const QList<int>& prihlasky) {
    QString text;
    for (int id : prihlasky)
        text += Stav(d, id).vysl;
    return text;
}

QStringList Snimek(TData& d) {
    Dotaz q(d.cestaZavodu(), "SELECT ID, VyslRozlos, Rozplavba, Draha FROM Prihlasky ORDER BY ID");
    q.otevri();
    QStringList radky;
    for (int i = 0; i < q.pocet(); ++i)
        radky << QString("%1 %2 %3/%4")
                     .arg(q.hodnota(i, 0).toInt())
                     .arg(q.hodnota(i, 1).toString())
                     .arg(q.hodnota(i, 2).toInt())
                     .arg(q.hodnota(i, 3).toInt());
    return radky;
}

QStringList RadkyUdalosti(TData& d, int udalost) {
    Dotaz q(d.cestaZavodu(), "SELECT * FROM Prihlasky WHERE RozpDiscID = :u ORDER BY ID");
    q.nastavParametr("u", udalost);
    q.otevri();
    QStringList radky;
    for (int i = 0; i < q.pocet(); ++i) {
        QStringList sloupce;
        for (int j = 0; j < q.pole().size(); ++j) {
            const QVariant h = q.hodnota(i, j);
            // Each value carries its type name, so a column whose text stays the same but whose
            // stored type changes still shows as a difference.
            sloupce << QString("%1=%2:%3").arg(q.pole().at(j), h.typeName(), h.toString());
        }
        radky << sloupce.join('|');
    }
    return radky;
}

QString Sloty(TData& d, const QList<int>& prihlasky) {
    QStringList casti;
    for (int id : prihlasky) {
        const UlozenyStav s = Stav(d, id);
        casti << QString("%1/%2").arg(s.rozplavba).arg(s.draha);
    }
    return casti.join(' ');
}

void NastavStav(TData& d, int idPrihlasky, const QString& stav) {
    Dotaz::proved(d.cestaZavodu(), "UPDATE Prihlasky SET VyslRozlos = :s WHERE ID = :id",
                  {{"s", stav}, {"id", idPrihlasky}});
}
