/*
 * Builds the in-memory picture of an open meet that the results pages and exchange files publish.
 * NactiVysledkyZavodu first reads the programme's events, skipping left-out ones. It then places
 * every entry row under its event and links entries to register swimmers. After that
 * NactiPoradiZavodu fills the final race rankings, and last the clubs the entries name are read.
 * Events must be appended before entries are read, because an id-to-position hash ties each entry
 * row to its place in the events list. MezicasyPrihlasky pairs an entry's stored splits with its
 * event's split plan.
 */
#include "exchange/VysledkyZavodu.h"

#include "entries/RepozitarPrihlasek.h"
#include "programme/RepozitarUdalosti.h"
#include "register/RepozitarPlavcu.h"
#include "register/Rocniky.h"
#include "reports/Formaty.h"
#include "running/Mezicasy.h"
#include "running/Vyhodnoceni.h"
#include "running/VyhodnoceniZavodu.h"
#include "store/Casy.h"
#include "store/Dotaz.h"

#include <QPair>
#include <QSet>
#include <algorithm>

namespace {

// Each race swum in rounds gives its final ranking to the event that closes it; the rounds
// themselves keep their own places.
void NactiPoradiZavodu(VysledkyZavodu& z, const QString& adresar) {
    // Entries are keyed by entry id across all events, so a ranking place from any round can be
    // matched back to its entry.
    QHash<int, qsizetype> indexUdalosti;
    QHash<int, PrihlaskaVysledku> prihlasky;
    for (qsizetype i = 0; i < z.udalosti.size(); ++i) {
        indexUdalosti.insert(z.udalosti[i].id, i);
        for (const PrihlaskaVysledku& p : std::as_const(z.udalosti[i].prihlasky))
            prihlasky.insert(p.id, p);
    }
    // Every event id already covered by some race's rounds, so a race reached again through
    // another of its rounds is not ranked twice.
    QSet<int> probrane;
    for (qsizetype j = 0; j < z.udalosti.size(); ++j) {
        const int id = z.udalosti[j].id;
        if (z.udalosti[j].typDiscipliny <= 0 || probrane.contains(id))
            continue;
        const QList<VyhodnoceniZavodu::KoloVRozpisu> kola =
            VyhodnoceniZavodu::KolaZavodu(adresar, id);
        for (const VyhodnoceniZavodu::KoloVRozpisu& k : kola)
            probrane.insert(k.id);
        // Final A has the highest round type; without it the race ends with its last round.
        const qsizetype i = indexUdalosti.value(kola.last().id, -1);
        // A single-round race, or one whose closing event is not among the loaded events, gets no
        // final ranking.
        if (kola.size() < 2 || i < 0)
            continue;
        UdalostVysledku& posledni = z.udalosti[i];
        posledni.konciZavod = true;
        // konciZavod is set even when the race is not yet evaluated, so the page can say the
        // ranking comes later.
        posledni.zavodVyhodnocen = VyhodnoceniZavodu::JeZavodVyhodnocen(adresar, kola);
        if (!posledni.zavodVyhodnocen)
            continue;
        // Places whose entry is not loaded are dropped; each kept place copies the entry from the
        // round it came from, with its swimmer links already filled.
        for (const MistoVZavode& m :
             VyhodnoceniZavodu::PoradiZavodu(adresar, posledni.id, {}, 0, {}))
            if (prihlasky.contains(m.id))
                posledni.poradiZavodu.append({m.misto, m.typKola, prihlasky.value(m.id)});
    }
}

} // namespace

// A disqualification has a negative, hence nonzero, vyslCas, so an event whose only result is a
// DSQ still counts as swum.
bool UdalostVysledku::plavana() const {
    return std::any_of(prihlasky.begin(), prihlasky.end(),
                       [](const PrihlaskaVysledku& p) { return p.zavodnik() && p.vyslCas != 0; });
}

qint64 UdalostVysledku::rokOd() const {
    return Rocniky::PripusteneRocniky(katTyp, katRocnik).od;
}

qint64 UdalostVysledku::rokDo() const {
    return Rocniky::PripusteneRocniky(katTyp, katRocnik).doRoku;
}

// Only id, the relay flag and the category are filled; the other fields of the DisciplinaVysledku
// stay default.
QList<int> UdalostVysledku::rocnikyHodnoceni() const {
    DisciplinaVysledku d;
    d.id = id;
    d.stafeta = stafeta();
    d.katTyp = katTyp;
    d.katRocnik = katRocnik;
    return RocnikyHodnoceni(d);
}

// The same rule as plavana, summed over all events: every competitor with a nonzero vyslCas, DSQ
// included.
int VysledkyZavodu::pocetVysledku() const {
    int n = 0;
    for (const UdalostVysledku& u : udalosti)
        for (const PrihlaskaVysledku& p : u.prihlasky)
            n += p.zavodnik() && p.vyslCas != 0;
    return n;
}

VysledkyZavodu NactiVysledkyZavodu(const QString& adresarObecne, const OtevrenyZavod& zavod,
                                   const QStringList& duvody) {
    VysledkyZavodu z;
    z.zavod = zavod;
    z.duvody = duvody;
    const QString& adresar = zavod.adresar;
    z.casy = CasyRozpisu::nacti(zavod, adresarObecne);

    QHash<int, qsizetype> indexUdalosti;
    for (const Udalost& rozpis : RepozitarUdalosti(adresar).vsechnySNazvy(adresarObecne)) {
        if (rozpis.vynechat)
            continue;
        UdalostVysledku u;
        // Copies only the Udalost base part; the result fields of u keep their defaults until
        // entries are read.
        static_cast<Udalost&>(u) = rozpis;
        const PlanMezicasu plan = NactiPlanMezicasu(u.mezicasy, u.pocetMezicasu);
        u.planMezicasu = plan.vzdalenosti;
        // The index is recorded before the append, so it equals the position u takes in the list.
        indexUdalosti.insert(u.id, z.udalosti.size());
        z.udalosti.append(u);
    }

    // The ORDER BY gives each event's entries in heat, lane, ID order, which the appends below
    // keep.
    Dotaz prihlasky(adresar, "SELECT ID, KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos,"
                             " RozpDiscID, VyssiKolo, Rozplavba, Draha, VyslCas, Mezicasy,"
                             " DiscPoradi, WP, Body1, Body2 FROM Prihlasky"
                             " ORDER BY RozpDiscID, Rozplavba, Draha, ID");
    prihlasky.otevri();
    QSet<int> klubIds;
    for (bool je = prihlasky.prvni(); je; je = prihlasky.dalsi()) {
        const qsizetype i = indexUdalosti.value(prihlasky.cislo("RozpDiscID"), -1);
        // Who advanced from an event tells the later round where it comes from.
        // An entry that stays in its round points at its own event.
        const qsizetype dalsi = indexUdalosti.value(prihlasky.cislo("VyssiKolo"), -1);
        // Only the first advancing entry sets the link. For example, a row in event 5 with
        // VyssiKolo 7 makes event 7's predchoziId 5.
        if (dalsi >= 0 && i >= 0 && dalsi != i && z.udalosti[dalsi].predchoziId == 0)
            z.udalosti[dalsi].predchoziId = z.udalosti[i].id;
        // Rows of left-out or unknown events are dropped only after they have served the link
        // above.
        if (i < 0)
            continue;
        PrihlaskaVysledku p;
        p.id = prihlasky.cislo("ID");
        p.klubId = prihlasky.cislo("KlubID");
        p.prijmeni = prihlasky.text("Prijmeni").trimmed();
        p.jmeno = prihlasky.text("Jmeno").trimmed();
        p.rocnik = prihlasky.text("Rocnik").trimmed();
        p.cas = prihlasky.desetinne("Cas");
        p.stav = StavZKodu(prihlasky.text("VyslRozlos"));
        p.rozplavba = prihlasky.cislo("Rozplavba");
        p.draha = prihlasky.cislo("Draha");
        p.vyslCas = prihlasky.desetinne("VyslCas");
        p.mezicasy = prihlasky.text("Mezicasy");
        p.poradi = prihlasky.cislo("DiscPoradi");
        p.wp = prihlasky.desetinne("WP");
        p.body1 = prihlasky.desetinne("Body1");
        p.body2 = prihlasky.desetinne("Body2");
        // Only clubs of kept entries are collected, so the club query below loads just those.
        klubIds.insert(p.klubId);
        z.udalosti[i].prihlasky.append(p);
    }

    // The links to the register's swimmers, as the entries' repository reads them.
    const RepozitarPrihlasek repozitar(adresar);
    const RepozitarPlavcu registr(adresarObecne);
    // Only entries with a non-empty swimmer list are in the hash; the others get an empty list
    // from value().
    for (UdalostVysledku& u : z.udalosti) {
        QHash<int, QList<int>> plavci;
        for (const Prihlaska& p : repozitar.vUdalosti(u.id))
            if (!p.plavci.isEmpty())
                plavci.insert(p.id, p.plavci);
        for (PrihlaskaVysledku& p : u.prihlasky) {
            p.plavci = plavci.value(p.id);
            // Ids of 0 or less mark unlinked members. Each register swimmer is fetched once, and
            // one the register does not find is left out.
            for (int id : std::as_const(p.plavci))
                if (id > 0 && !z.plavci.contains(id))
                    if (const std::optional<Plavec> plavec = registr.podleId(id))
                        z.plavci.insert(id, *plavec);
        }
    }

    // Runs after the swimmer links are filled, so the entries copied into the rankings carry them.
    NactiPoradiZavodu(z, adresar);

    // All clubs are read and filtered in memory against klubIds.
    Dotaz kluby(adresarObecne, "SELECT ID, Zkratka, Nazev, Kod, Narodnost FROM Kluby");
    kluby.otevri();
    for (bool je = kluby.prvni(); je; je = kluby.dalsi())
        if (klubIds.contains(kluby.cislo("ID")))
            z.kluby.insert(kluby.cislo("ID"),
                           {kluby.text("Zkratka").trimmed(), kluby.text("Nazev").trimmed(),
                            kluby.text("Kod").trimmed(), kluby.text("Narodnost").trimmed()});
    return z;
}

QString DuvodDiskvalifikace(const VysledkyZavodu& z, const PrihlaskaVysledku& p) {
    return TextDiskvalifikace(p.vyslCas, z.duvody);
}

// The i-th stored split text pairs with the i-th planned distance, up to the shorter list.
// Distances that are not numbers, not positive or not below the race length are skipped. For
// example, with a plan of 25, 50, 100 for a 100 m race, at most two pairs come back. A split is
// also skipped when its time does not parse or is not positive.
QList<QPair<int, double>> MezicasyPrihlasky(const UdalostVysledku& u, const PrihlaskaVysledku& p) {
    QList<QPair<int, double>> vysledek;
    if (p.mezicasy.isEmpty())
        return vysledek;
    const QStringList texty = UlozeneMezicasy(p.mezicasy);
    for (qsizetype i = 0; i < texty.size() && i < u.planMezicasu.size(); ++i) {
        bool ok = false;
        const int vzdalenost = u.planMezicasu.at(i).trimmed().toInt(&ok);
        if (!ok || vzdalenost <= 0 || vzdalenost >= u.delka)
            continue;
        bool casOk = false;
        const double cas = CtiCas(texty.at(i), &casOk);
        if (casOk && cas > 0)
            vysledek.append({vzdalenost, cas});
    }
    return vysledek;
}
