/*
 * Supports the withdrawal window, from clubs down to a swimmer's starts. Each list is filtered by
 * RepozitarPrihlasek::podminkaKOdhlaseni, so it shows only what that condition admits. The three
 * odhlas functions each wrap their repository calls in one transaction and sum the rows changed.
 * The list of withdrawn entries takes its event texts from a schedule snapshot made when the list
 * is built, and zrusOdhlasku restores one entry.
 */
#include "entries/Odhlasky.h"

#include "entries/RepozitarPrihlasek.h"
#include "programme/RepozitarUdalosti.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <memory>

QString KlubKOdhlaseni::text() const {
    return zkratka + QStringLiteral(" - ") + nazev;
}

QString PlavecKOdhlaseni::text() const {
    return prijmeni + QStringLiteral(", ") + jmeno + QStringLiteral(", r.") + rocnik;
}

QString StartKOdhlaseni::text() const {
    return QString::number(rozpDiscId) + QStringLiteral(" - ") + discText + QLatin1Char(' ') +
           katText;
}

namespace Odhlasky {

// The query runs on the register with the meet attached as "Zavod". DISTINCT gives each club once
// however many entries it has, and K.ID orders clubs with equal abbreviations.
QList<KlubKOdhlaseni> kluby(TData& data) {
    // A start with a result keeps its status, heat and lane: withdrawing it would drop a swum
    // result from the heat and from the results.
    Dotaz q(data.cestaObecne(),
            QStringLiteral("SELECT DISTINCT K.ID, K.Zkratka, K.Nazev FROM Kluby K, "
                           "Zavod.Prihlasky P WHERE K.ID = P.KlubID AND ") +
                RepozitarPrihlasek::podminkaKOdhlaseni(QStringLiteral("P")) +
                QStringLiteral(" ORDER BY K.Zkratka COLLATE CZ, K.ID"));
    // Attached before opening, because the statement names Zavod.Prihlasky.
    q.pripoj("Zavod", data.cestaZavodu());
    q.otevri();
    QList<KlubKOdhlaseni> kluby;
    for (bool je = q.prvni(); je; je = q.dalsi())
        kluby.append({q.cislo("ID"), q.text("Zkratka"), q.text("Nazev")});
    return kluby;
}

// A swimmer is the exact triple of surname, first name and year texts, so the same person typed
// two ways appears twice.
QList<PlavecKOdhlaseni> jednotlivci(TData& data, int klubId) {
    Dotaz q(data.cestaZavodu(),
            QStringLiteral("SELECT DISTINCT Prijmeni, Jmeno, Rocnik FROM Prihlasky "
                           "WHERE KlubID = :paramKlubID AND ") +
                RepozitarPrihlasek::podminkaKOdhlaseni() +
                QStringLiteral(" ORDER BY Prijmeni COLLATE CZ, Jmeno COLLATE CZ, Rocnik"));
    q("paramKlubID", klubId);
    q.otevri();
    QList<PlavecKOdhlaseni> plavci;
    for (bool je = q.prvni(); je; je = q.dalsi())
        plavci.append({q.text("Prijmeni"), q.text("Jmeno"), q.text("Rocnik")});
    return plavci;
}

// Event texts come from a lookup built on each call. A start whose event is missing from the
// schedule keeps empty texts and shows as "7 -  ".
QList<StartKOdhlaseni> starty(TData& data, int klubId, const PlavecKOdhlaseni& plavec) {
    Dotaz q(data.cestaZavodu(),
            QStringLiteral("SELECT RozpDiscID FROM Prihlasky WHERE KlubID = :paramKlubID AND "
                           "Prijmeni = :paramPrijmeni AND Jmeno = :paramJmeno AND "
                           "Rocnik = :paramRocnik AND ") +
                RepozitarPrihlasek::podminkaKOdhlaseni() + QStringLiteral(" ORDER BY RozpDiscID"));
    // The match is exact, unlike the editor's trimmed and case-blind duplicate check, so the
    // values must be passed as jednotlivci returned them.
    q("paramKlubID", klubId)("paramPrijmeni", plavec.prijmeni)("paramJmeno", plavec.jmeno)(
        "paramRocnik", plavec.rocnik);
    q.otevri();
    const QHash<int, Udalost> udalosti =
        RepozitarUdalosti(data.cestaZavodu()).podleIdSNazvy(data.cestaObecne());
    QList<StartKOdhlaseni> starty;
    for (bool je = q.prvni(); je; je = q.dalsi()) {
        StartKOdhlaseni s;
        s.rozpDiscId = q.cislo("RozpDiscID");
        const auto u = udalosti.constFind(s.rozpDiscId);
        if (u != udalosti.cend()) {
            s.discText = u->discText;
            s.katText = u->katNazev;
        }
        starty.append(s);
    }
    return starty;
}

int odhlasKluby(TData& data, const QList<int>& klubIds) {
    // An exception from any club skips potvrd, so none of the clubs is withdrawn.
    Transakce t(data.cestaZavodu());
    RepozitarPrihlasek prihlasky(data.cestaZavodu());
    int pocet = 0;
    // The count is the sum of what the repository reports per club.
    for (int id : klubIds)
        pocet += prihlasky.odhlasKlub(id);
    t.potvrd();
    return pocet;
}

int odhlasJednotlivce(TData& data, int klubId, const QList<PlavecKOdhlaseni>& plavci) {
    // Same shape as odhlasKluby: one transaction around every swimmer, committed only after the
    // last one.
    Transakce t(data.cestaZavodu());
    RepozitarPrihlasek prihlasky(data.cestaZavodu());
    int pocet = 0;
    for (const PlavecKOdhlaseni& p : plavci)
        pocet += prihlasky.odhlasPlavce(klubId, p.prijmeni, p.jmeno, p.rocnik);
    t.potvrd();
    return pocet;
}

int odhlasStarty(TData& data, int klubId, const PlavecKOdhlaseni& plavec,
                 const QList<int>& rozpDiscIds) {
    Transakce t(data.cestaZavodu());
    RepozitarPrihlasek prihlasky(data.cestaZavodu());
    int pocet = 0;
    // Each event ID narrows the swimmer's withdrawal to that one event.
    for (int id : rozpDiscIds)
        pocet += prihlasky.odhlasPlavce(klubId, plavec.prijmeni, plavec.jmeno, plavec.rocnik, id);
    t.potvrd();
    return pocet;
}

QString otazka(Druh druh, int pocet) {
    // A count of zero or one takes the singular wording.
    const bool jeden = pocet < 2;
    switch (druh) {
    case Druh::Kluby:
        return jeden ? QStringLiteral("Opravdu chcete odstranit vybraný klub?")
                     : QStringLiteral("Opravdu chcete odstranit vybrané kluby?");
    case Druh::Jednotlivci:
        return jeden ? QStringLiteral("Opravdu chcete odstranit vybraného jednotlivce?")
                     : QStringLiteral("Opravdu chcete odstranit vybrané jednotlivce?");
    // Discipliny breaks to the shared return after the switch, which also serves any value outside
    // the enum.
    case Druh::Discipliny:
        break;
    }
    return jeden ? QStringLiteral("Opravdu chcete odstranit vybranou disciplínu?")
                 : QStringLiteral("Opravdu chcete odstranit vybrané disciplíny?");
}

// The list belongs to parent through Qt ownership and holds only rows whose status is withdrawn
// ("O").
Dotaz* vytvorSeznamOdhlasenych(TData& data, QObject* parent) {
    auto* q = new Dotaz(
        data.cestaZavodu(),
        QStringLiteral("SELECT P.ID, P.Prijmeni, P.Jmeno, P.Rocnik, P.RozpDiscID, P.VyslRozlos, "
                       "P.KlubID, K.Zkratka FROM Prihlasky P, Obecne.Kluby K "
                       "WHERE P.KlubID = K.ID AND ") +
            RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Odhlaseny},
                                              QStringLiteral("P.VyslRozlos")) +
            QStringLiteral(" ORDER BY K.Zkratka COLLATE CZ, P.Prijmeni COLLATE CZ, "
                           "P.Jmeno COLLATE CZ, P.Rocnik, P.ID"),
        parent);
    q->pripoj("Obecne", data.cestaObecne());
    q->pridejPocitanePole("FullDiscText");
    // The schedule does not change while the list is open.
    auto udalosti = std::make_shared<QHash<int, Udalost>>(
        RepozitarUdalosti(data.cestaZavodu()).podleIdSNazvy(data.cestaObecne()));
    q->nastavVypocet([udalosti](RadekDotazu& r) {
        const int id = r.cislo("RozpDiscID");
        const auto u = udalosti->constFind(id);
        // An event missing from the snapshot gives "7. " alone.
        r.nastav("FullDiscText", QString::number(id) + QStringLiteral(". ") +
                                     (u != udalosti->cend() ? u->popis() : QString()));
    });
    q->otevri();
    return q;
}

// Each call opens its own repository; the result is that repository's report of whether the entry
// was withdrawn.
bool zrusOdhlasku(TData& data, int prihlaskaId) {
    return RepozitarPrihlasek(data.cestaZavodu()).zrusOdhlasku(prihlaskaId);
}

} // namespace Odhlasky
