/*
 * Builds the preview of a timing-bridge heat file against the heat's stored lanes, reads those
 * lanes, and stores the preview. Rows merge stored entries and file lanes by meet lane. File times
 * are mapped onto the event's split plan, the rows to store are ranked by time, and per-row
 * warnings are attached. Saving writes those rows with WP and clears the event's evaluation in one
 * transaction. A lane whose entry no longer starts ends the save with the Nenalezeno outcome.
 */
#include "running/NahledCasomiry.h"

#include "entries/RepozitarPrihlasek.h"
#include "running/RadkyVysledku.h"
#include "running/Vyhodnoceni.h"
#include "store/Casy.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Zpravy.h"

#include <QMap>
#include <QSet>
#include <algorithm>

namespace {

QString vzdalenostiText(const QList<int>& vzdalenosti) {
    QStringList t;
    for (const int v : vzdalenosti)
        t << QString::number(v);
    return t.isEmpty() ? QStringLiteral("žádné") : t.join(QStringLiteral(", ")) + " m";
}

} // namespace

// The preview can be saved when at least one row reports ulozit().
bool NahledCasomiry::lzeUlozit() const {
    return std::any_of(radky.cbegin(), radky.cend(),
                       [](const RadekNahledu& r) { return r.ulozit(); });
}

NahledCasomiry SestavNahledCasomiry(const RozplavbaCasomiry& soubor,
                                    const QList<DrahaRozplavby>& rozplavba,
                                    const PlanMezicasu& plan, int desetinnaMista) {
    NahledCasomiry n;

    // The split plan by distance; the file's times by distance, the final one included (a plan
    // may name the full distance too).
    QList<int> planVzdalenosti;
    for (const QString& v : plan.vzdalenosti)
        planVzdalenosti << v.toInt();
    QList<int> vsechny = soubor.vzdalenostiMezicasu;
    vsechny << soubor.vzdalenost;
    // Matches when the plan is valid, every plan distance is a file split or the final distance,
    // and every file split is in the plan. Plan "50;100" against splits 50 and final 100 matches.
    const bool sedi =
        !plan.chybny &&
        std::all_of(planVzdalenosti.cbegin(), planVzdalenosti.cend(),
                    [&vsechny](int v) { return vsechny.contains(v); }) &&
        std::all_of(soubor.vzdalenostiMezicasu.cbegin(), soubor.vzdalenostiMezicasu.cend(),
                    [&planVzdalenosti](int v) { return planVzdalenosti.contains(v); });
    if (!sedi)
        n.varovani =
            QStringLiteral("Mezičasy souboru (%1) neodpovídají plánu mezičasů "
                           "disciplíny (%2); přeneseny jsou jen ty se shodnou délkou.")
                .arg(vzdalenostiText(soubor.vzdalenostiMezicasu), vzdalenostiText(planVzdalenosti));

    // Keyed by lane, so rows come out in lane order. A file lane without a stored entry keeps id
    // 0.
    QMap<int, RadekNahledu> radky;
    for (const DrahaRozplavby& d : rozplavba) {
        RadekNahledu& r = radky[d.draha];
        r.draha = d.draha;
        r.id = d.id;
        r.jmena = d.jmena;
    }
    QMap<int, double> ulozene;
    for (const DrahaRozplavby& d : rozplavba)
        ulozene.insert(d.draha, d.vyslCas);

    for (const DrahaCasomiry& d : soubor.drahy) {
        RadekNahledu& r = radky[d.draha];
        r.draha = d.draha;
        r.drahaSouboru = d.drahaSouboru;
        r.cas = d.cas;
        r.zalozni = d.zalozni;
        QMap<int, double> casy;
        // Pairs distances with splits only as far as both lists go.
        for (int i = 0; i < soubor.vzdalenostiMezicasu.size() && i < d.mezicasy.size(); ++i)
            casy.insert(soubor.vzdalenostiMezicasu[i], d.mezicasy[i]);
        // The final time is keyed too, so a plan naming the full distance receives it.
        casy.insert(soubor.vzdalenost, d.cas);
        QStringList texty;
        for (int i = 0; i < plan.pocet; ++i) {
            // Plan positions beyond the distances read look up distance 0.
            const int v = i < planVzdalenosti.size() ? planVzdalenosti[i] : 0;
            texty << FormatujCas(desetinnaMista, casy.value(v, 0));
        }
        // More than four splits: three panel texts plus the dialog part, the same shape
        // SlozMezicasy builds when a lane is saved.
        r.mezicasy = plan.pocet > RadkuMezicasu
                         ? SlozMezicasy(texty.first(3), TextDalsichMezicasu(texty.mid(3)))
                         : SlozMezicasy(texty, QString());
    }

    // Places from the times of the lanes that will be stored; equal times share the place.
    QList<qint64> klice;
    for (const RadekNahledu& r : radky)
        if (r.ulozit())
            klice << KlicCasu(r.cas);
    for (RadekNahledu& r : radky) {
        if (r.ulozit())
            r.poradi = 1 + int(std::count_if(klice.cbegin(), klice.cend(),
                                             [&r](qint64 k) { return k < KlicCasu(r.cas); }));
        else
            r.mezicasy.clear();
        QStringList v;
        if (r.id == 0 && r.cas > 0)
            v << QStringLiteral("čas bez plavce, neuloží se");
        if (r.id > 0 && r.cas == 0)
            v << QStringLiteral("plavec bez času, zadejte ručně");
        if (r.zalozni && r.cas > 0)
            v << QStringLiteral("čas ze záložních stopek");
        // A lane with no stored entry reads 0 and so warns of nothing to overwrite.
        const double puvodni = ulozene.value(r.draha);
        if (r.ulozit() && puvodni != 0 && KlicCasu(puvodni) != KlicCasu(r.cas))
            v << QStringLiteral("přepíše uložený výsledek %1")
                     .arg(TextVysledku(puvodni, desetinnaMista));
        r.varovani = v.join(QStringLiteral("; "));
        n.radky << r;
    }
    return n;
}

QList<DrahaRozplavby> NactiDrahyRozplavby(const QString& adresarZavodu, int rozpDiscId,
                                          int rozplavba) {
    Dotaz q(adresarZavodu,
            QStringLiteral("SELECT ID, Draha, Prijmeni, Jmeno, VyslCas FROM Prihlasky WHERE "
                           "RozpDiscID = :paramRozpDiscID AND Rozplavba = :paramRozplavba AND ") +
                RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik}) +
                QStringLiteral(" ORDER BY Draha"));
    q("paramRozpDiscID", rozpDiscId)("paramRozplavba", rozplavba);
    q.otevri();
    QList<DrahaRozplavby> drahy;
    for (bool je = q.prvni(); je; je = q.dalsi())
        drahy << DrahaRozplavby{q.cislo("ID"), q.cislo("Draha"),
                                (q.text("Prijmeni") + u' ' + q.text("Jmeno")).trimmed(),
                                q.desetinne("VyslCas")};
    return drahy;
}

VysledekUlozeni UlozNahledCasomiry(const QString& adresarZavodu, int rozpDiscId,
                                   const NahledCasomiry& n,
                                   const std::optional<RadekBodTabulky>& bodTabulka) {
    try {
        Transakce t(adresarZavodu);
        for (const RadekNahledu& r : n.radky) {
            if (!r.ulozit())
                continue;
            // WP is computed from the event's points-table row for each stored time.
            const UlozenyVysledek h{r.cas, r.poradi, VypoctiWP(bodTabulka, r.cas)};
            // A lane whose entry is gone returns before ZrusVyhodnoceni and potvrd.
            if (!ZapisVysledekDrahy(adresarZavodu, rozpDiscId, r.id, h, r.mezicasy))
                return {VysledekUlozeni::Stav::Nenalezeno,
                        QStringLiteral("Výsledky nebyly uloženy: závodník v dráze %1 už v této "
                                       "disciplíně nestartuje. Seznam drah byl znovu načten.")
                            .arg(r.draha)};
        }
        // Cleared after the writes, so the event's places and points do not rest on replaced
        // times.
        ZrusVyhodnoceni(adresarZavodu, rozpDiscId);
        t.potvrd();
    } catch (const ChybaDb& e) {
        return {VysledekUlozeni::Stav::Chyba,
                Zpravy::textChyby(QStringLiteral("Při ukládání výsledků z časomíry se objevila "
                                                 "chyba"),
                                  e.zprava())};
    }
    return {};
}
