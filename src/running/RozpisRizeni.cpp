/*
 * Builds the schedule query of the meet control window and reads its current row into the value
 * the results entry window takes. vytvorRozpis opens one query on the meet's RozpisDisciplin,
 * attaches the general database as "Obecne" for discipline, style and category names, and fills
 * two calculated fields on each row through a callback. DisciplinaVysledkuRadku reads those fields
 * and the stored ones from whichever row is current. The callback captures the TData by reference,
 * so that object has to outlive the query.
 */
#include "running/RozpisRizeni.h"

#include "store/Casy.h"
#include "store/Dotaz.h"
#include "store/NazvyKol.h"
#include "zavod/TData.h"

namespace Rizeni {

QString FullDiscText(const QString& discText, const QString& katText, int typDiscipliny) {
    return discText + QLatin1Char(' ') + katText + QLatin1Char(' ') +
           NazevKola(typDiscipliny, false);
}

// Checks run in order: the no-time value, or a zero limit with no places to fill, gives unlimited
// before the positive test. Any other value, zero or negative, falls to the count form, e.g. 0
// with 8 competitors and 2 reserves gives "8/2".
QString TextLimitu(double casLimit, int zavodniku, int nahradniku, int desetinnaMista) {
    if (casLimit == BezCasu || (casLimit == 0 && zavodniku == 0))
        return QStringLiteral("Neomezený");
    if (casLimit > 0)
        return FormatujCas(desetinnaMista, casLimit);
    return QString::number(zavodniku) + QLatin1Char('/') + QString::number(nahradniku);
}

Dotaz* vytvorRozpis(TData& data, QObject* parent) {
    auto* q = new Dotaz(data.cestaZavodu(),
                        "SELECT RD.*, D.DelkaText || ' ' || S.Zkratka AS DiscText,"
                        " K.Nazev AS KategText, K.Typ AS KatTyp, K.Rocnik AS KatRocnik,"
                        " D.StafetaPocet"
                        " FROM RozpisDisciplin RD"
                        " LEFT JOIN Obecne.Discipliny D ON D.ID = RD.DisciplinaID"
                        " LEFT JOIN Obecne.Styly S ON S.ID = D.StylID"
                        " LEFT JOIN Obecne.Kategorie K ON K.ID = RD.KategorieID"
                        " WHERE RD.Vynechat = 0"
                        " ORDER BY RD.ID",
                        parent);
    // The statement joins tables of Obecne, and the callback writes Limit and FullDiscText, so
    // attaching and registering both come before otevri.
    q->pripoj("Obecne", data.cestaObecne());
    q->pridejPocitanePole("Limit");
    q->pridejPocitanePole("FullDiscText");
    // The decimals as the meet has them when the schedule is read: they change with the
    // meet's parameters.
    q->nastavVypocet([&data](RadekDotazu& r) {
        const int desetinnaMista = data.desetinnaMista();
        // The competitor places of the three groups are added up, e.g. 8, 0 and 0 give 8; the
        // reserves are added the same way.
        const int zav = r.cislo("PocetZav1") + r.cislo("PocetZav2") + r.cislo("PocetZav3");
        const int nahr = r.cislo("PocetNahr1") + r.cislo("PocetNahr2") + r.cislo("PocetNahr3");
        r.nastav("Limit", TextLimitu(r.desetinne("CasLimit"), zav, nahr, desetinnaMista));
        r.nastav("FullDiscText",
                 FullDiscText(r.text("DiscText"), r.text("KategText"), r.cislo("TypDiscipliny")));
    });
    q->otevri();
    return q;
}

DisciplinaVysledku DisciplinaVysledkuRadku(const Dotaz& rozpis) {
    DisciplinaVysledku d;
    // No rows, or no current row, gives the default value with ID 0.
    if (rozpis.prazdny() || rozpis.radek() < 0)
        return d;
    d.id = rozpis.cislo(QStringLiteral("ID"));
    // Any team count above one marks a relay, e.g. 4 gives true and 1 gives false.
    d.stafeta = rozpis.cislo(QStringLiteral("StafetaPocet")) > 1;
    d.text = rozpis.text(QStringLiteral("FullDiscText"));
    d.mezicasy = rozpis.text(QStringLiteral("Mezicasy"));
    d.pocetMezicasu = rozpis.cislo(QStringLiteral("PocetMezicasu"));
    d.katRocnik = rozpis.cislo(QStringLiteral("KatRocnik"));
    d.katTyp = rozpis.cislo(QStringLiteral("KatTyp"));
    return d;
}

} // namespace Rizeni
