/*
 * Checks and saves a meet's session settings, reads them back, and lists the events' labels.
 * UlozCasti runs KontrolaCasti first and writes nothing on a refusal. It then writes sessions,
 * intervals, standard times, event sessions and breaks through one RepozitarCasti in one
 * Transakce; a ChybaDb at any step becomes an error result and skips potvrd. NactiNastaveniCasti
 * builds the same NastaveniCasti from the stored values.
 */
#include "programme/UlozeniCasti.h"

#include "programme/OdhadCasu.h"
#include "programme/RepozitarCasti.h"
#include "programme/Rozpis.h"
#include "programme/TextyRozpisu.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Zpravy.h"
#include "zavod/OtevrenyZavod.h"

#include <QSet>

namespace {

QString textData(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// Returns the first problem found as Czech text for the user, or an empty text when every check
// passes. The session numbers collected in cisla are then used to check the events' sessions.
QString KontrolaCasti(const OtevrenyZavod& zavod, const NastaveniCasti& n) {
    if (n.casti.isEmpty())
        return QStringLiteral("Závod musí mít alespoň jednu část.");
    QSet<int> cisla;
    for (const CastZavodu& c : n.casti) {
        if (c.cislo < 1)
            return QStringLiteral("Číslo části musí být kladné.");
        if (cisla.contains(c.cislo))
            return QStringLiteral("Část číslo %1 je zadána dvakrát.").arg(c.cislo);
        cisla.insert(c.cislo);
        // A session date must be valid. Each bound of the meet's dates applies only when that
        // bound itself is valid.
        if (!c.datum.isValid() || (zavod.datumOd.isValid() && c.datum < zavod.datumOd) ||
            (zavod.datumDo.isValid() && c.datum > zavod.datumDo))
            return QStringLiteral("Datum %1. části musí ležet v termínu závodu (%2 – %3).")
                .arg(c.cislo)
                .arg(textData(zavod.datumOd), textData(zavod.datumDo));
        // Warm-up after the start is refused only when both times are set.
        if (c.rozcvicka.isValid() && c.zacatek.isValid() && c.rozcvicka > c.zacatek)
            return QStringLiteral("Rozcvičení %1. části nemůže začínat po jejím začátku.")
                .arg(c.cislo);
    }
    for (const int s : {n.intervaly.meziRozplavbami, n.intervaly.meziDisciplinami})
        if (s < 0 || s > 3600)
            return QStringLiteral("Interval musí být 0 až 3600 sekund.");
    for (const StandardniCas& c : n.standardniCasy)
        if (c.delka <= 0 || c.sekundy <= 0)
            return QStringLiteral("Standardní čas musí mít kladnou délku trati i čas.");
    for (auto i = n.castUdalosti.cbegin(); i != n.castUdalosti.cend(); ++i)
        if (!cisla.contains(i.value()))
            return QStringLiteral("Disciplína č. %1 je v neexistující části %2.")
                .arg(i.key())
                .arg(i.value());
    // Breaks are stored in seconds, so 4 * 3600 = 14400 s is the 240 minutes named in the message.
    for (auto i = n.prestavky.cbegin(); i != n.prestavky.cend(); ++i)
        if (i.value() < 0 || i.value() > 4 * 3600)
            return QStringLiteral("Přestávka po disciplíně č. %1 musí být 0 až 240 minut.")
                .arg(i.key());
    return {};
}

VysledekOperace UlozCasti(const OtevrenyZavod& zavod, const NastaveniCasti& n) {
    const QString chyba = KontrolaCasti(zavod, n);
    if (!chyba.isEmpty())
        return VysledekOperace::varovani(chyba);
    try {
        Transakce t(zavod.adresar);
        RepozitarCasti r(zavod.adresar);
        // The explicit assignments below run after ulozCasti, so they override any move that
        // ulozCasti makes. A false from prirad or nastavPrestavku (no such event) is ignored.
        r.ulozCasti(n.casti, zavod.datumOd);
        r.ulozIntervaly(n.intervaly);
        r.ulozStandardniCasy(n.standardniCasy);
        for (auto i = n.castUdalosti.cbegin(); i != n.castUdalosti.cend(); ++i)
            r.prirad(i.key(), i.value());
        for (auto i = n.prestavky.cbegin(); i != n.prestavky.cend(); ++i)
            r.nastavPrestavku(i.key(), i.value());
        t.potvrd();
    } catch (const ChybaDb& e) {
        return VysledekOperace::chyba(Zpravy::textChyby(
            QStringLiteral("Při ukládání částí závodu se objevila chyba"), e.zprava()));
    }
    return VysledekOperace::uspech();
}

NastaveniCasti NactiNastaveniCasti(const OtevrenyZavod& zavod) {
    RepozitarCasti r(zavod.adresar);
    NastaveniCasti n;
    n.casti = r.casti(zavod.datumOd);
    n.intervaly = r.intervaly();
    n.standardniCasy = r.standardniCasy();
    for (const CasovaniUdalosti& u : r.udalosti()) {
        // The stored session, where 0 stands for the last one, is converted through CastUdalosti
        // against the loaded sessions.
        n.castUdalosti.insert(u.id, CastUdalosti(n.casti, u.cast));
        n.prestavky.insert(u.id, u.prestavka);
    }
    return n;
}

// Attaches the register as "Obecne" for the list statement. Each label is the TextPoradi number,
// with "X " for a skipped event, then DiscText and KategText.
QList<NazevUdalosti> NazvyUdalosti(const QString& adresarZavodu, const QString& cestaObecne) {
    Dotaz q(adresarZavodu, Rozpis::SqlSeznamu(QStringLiteral("RozpisDisciplin")));
    q.pripoj(QStringLiteral("Obecne"), cestaObecne);
    q.otevri();
    QList<NazevUdalosti> nazvy;
    for (bool je = q.prvni(); je; je = q.dalsi())
        nazvy.append(
            {q.cislo(QStringLiteral("ID")),
             QStringLiteral("%1 %2 %3")
                 .arg(TextPoradi(q.cislo(QStringLiteral("ID")),
                                 q.logicka(QStringLiteral("Vynechat"))),
                      q.text(QStringLiteral("DiscText")), q.text(QStringLiteral("KategText")))});
    return nazvy;
}
