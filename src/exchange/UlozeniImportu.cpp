/*
 * Stores a confirmed import preview and words its outcome for the user. UlozImport first decides
 * which clubs of the file need storing, attaches the general database, then inside one transaction
 * creates or completes clubs, creates or updates swimmers, inserts entries linked to them and, if
 * asked, takes over the file's sessions. The order is required: swimmers need the club IDs in
 * idKlubu, entries need the swimmer IDs in idPlavcu. An Odmitnuti or ChybaDb thrown on the way
 * leaves the transaction unconfirmed and the result carries only a message;
 * VysledekImportu::zprava turns the counts into the Czech summary.
 */
#include "exchange/UlozeniImportu.h"

#include "entries/RepozitarPrihlasek.h"
#include "entries/StavLosovani.h"
#include "programme/RepozitarCasti.h"
#include "register/RepozitarPlavcu.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Zpravy.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace {
// A code of zeros only is no code.
QString KodKlubuLenexu(const QString& kod) {
    const QString k = kod.trimmed();
    // "0000" and a blank code both become "": count of zeros equals size, also for size 0.
    return k.count(QLatin1Char('0')) == k.size() ? QStringLiteral("") : k;
}

// Three letters A-Z, else none.
QString NarodKlubuLenexu(const QString& narod) {
    static const QRegularExpression tri(QStringLiteral("^[A-Z]{3}$"));
    const QString n = narod.trimmed().toUpper();
    // Example: " cze" gives "CZE"; "CZ" gives "".
    return tri.match(n).hasMatch() ? n : QStringLiteral("");
}

// A team entry has no first names and years: stored as empty texts like a typed entry's,
// not as NULL, which no comparison of the other windows would match.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

QString Cisla(const QList<int>& cisla) {
    // Example: [3, 7] gives "3, 7".
    QStringList texty;
    for (int c : cisla)
        texty.append(QString::number(c));
    return texty.join(QStringLiteral(", "));
}

// Thrown inside the transaction to take everything back with a message of its own.
struct Odmitnuti {
    QString zprava;
};
} // namespace

QString VysledekImportu::zprava() const {
    // The swimmers line appears only when any swimmer was added or updated.
    const QString plavci =
        novychPlavcu + aktualizovanychPlavcu == 0
            ? QString()
            : QStringLiteral("\nDo registru plavců přidáno: %1, aktualizováno: %2.")
                  .arg(novychPlavcu)
                  .arg(aktualizovanychPlavcu);
    const QString casti =
        prevzatoCasti == 0
            ? QString()
            : QStringLiteral("\nČásti závodu převzaté ze souboru: %1.").arg(prevzatoCasti);
    // A file without entries reports why, yet still its swimmers and sessions, as a swimmers-only
    // file stores those.
    if (prihlasek == 0 && !bezPrihlasek.isEmpty())
        return bezPrihlasek + QStringLiteral(" Nebyla uložena žádná přihláška.") + plavci + casti;
    QString text = QStringLiteral("Uloženo přihlášek: %1 (z toho štafet: %2).\n"
                                  "Klubů s uloženými přihláškami: %3 (z toho nově "
                                  "založených: %4).")
                       .arg(prihlasek)
                       .arg(stafet)
                       .arg(klubu)
                       .arg(novychKlubu) +
                   plavci + casti;
    if (pozdnich > 0)
        text += QStringLiteral("\nZ toho pozdních přihlášek do rozlosovaných disciplín: %1.\n%2")
                    .arg(pozdnich)
                    .arg(StavLosovani::Upozorneni(pozdniUdalosti));
    // The total left out is the sum over all reasons of vynechane.
    int vynechano = 0;
    for (const auto& [duvod, pocet] : vynechane)
        vynechano += pocet;
    if (vynechano == 0)
        return text;
    text += QStringLiteral("\nNeuloženo přihlášek: %1, z toho:").arg(vynechano);
    for (const auto& [duvod, pocet] : vynechane) {
        text += QStringLiteral("\n– %1: %2").arg(NazevDuvodu(duvod)).arg(pocet);
        // Only these two reasons list their events; every other reason shows just a count.
        const QList<int>& udalosti = duvod == DuvodVynechani::Rozlosovana  ? vynechaneRozlosovane
                                     : duvod == DuvodVynechani::MaVysledky ? vynechaneSVysledky
                                                                           : QList<int>();
        if (!udalosti.isEmpty())
            text += QStringLiteral(" (%1 %2)")
                        .arg(udalosti.size() == 1 ? QStringLiteral("disciplína")
                                                  : QStringLiteral("disciplíny"),
                             Cisla(udalosti));
    }
    // The hint is added whenever drawn or swum events lost entries, pointing to the option that
    // stores them late.
    if (!vynechaneRozlosovane.isEmpty() || !vynechaneSVysledky.isEmpty())
        text += QStringLiteral("\nPřihlášky do rozlosovaných disciplín a disciplín s výsledky "
                               "se uloží jako pozdní, je-li zaškrtnuto „Uložit i do "
                               "rozlosovaných disciplín“.");
    return text;
}

VysledekImportu UlozImport(const NahledImportu& nahled, const QString& adresarObecne,
                           const QString& adresarZavodu) {
    VysledekImportu v;
    // The left-out summary depends on the preview alone, so it is filled before storing and again
    // after a refusal resets the result.
    const auto popis = [&nahled](VysledekImportu& v) {
        v.vynechane = nahled.vynechanePodleDuvodu();
        v.vynechaneRozlosovane = nahled.udalosti(DuvodVynechani::Rozlosovana);
        v.vynechaneSVysledky = nahled.udalosti(DuvodVynechani::MaVysledky);
        v.bezPrihlasek = nahled.bezPrihlasek;
    };
    popis(v);
    // A club the register lacks is created for its entries and for its new swimmers.
    QList<bool> klubMaPrihlasku(nahled.kluby.size(), false);
    for (const PolozkaImportu& p : nahled.polozky)
        if (p.ulozi())
            klubMaPrihlasku[p.klub] = true;
    for (const SportovecImportu& s : nahled.sportovci)
        if (s.ulozi() && (s.shoda == ShodaSportovce::Novy || s.aktualizovat))
            klubMaPrihlasku[s.klub] = true;

    try {
        // Attaching is refused inside a transaction: the register is reached before it starts.
        Databaze::pripoj(adresarZavodu, QStringLiteral("Obecne"), adresarObecne);
        RepozitarPlavcu registr(adresarZavodu, adresarObecne);
        Transakce transakce(adresarZavodu);

        // A new club is created once, also when several clubs of the file name it.
        QHash<QString, int> noveKluby; // abbreviation -> ID
        QList<int> idKlubu(nahled.kluby.size(), 0);
        Dotaz novyKlub(adresarZavodu,
                       "INSERT INTO Obecne.Kluby (Zkratka, Nazev, Ulice, Cislo, Mesto, PSC,"
                       " KontaktOsoba, Telefon1, Telefon2, Fax, Email, WWW, Poznamka, Odstranen,"
                       " Kod, Narodnost)"
                       " VALUES (:paramZkratka, :paramNazev, '', 0, :paramMesto, 0,"
                       " :paramKontakt, :paramTelefon, '', '', :paramEmail, '', '', 0,"
                       " :paramKod, :paramNarod)");
        // A club of the register learns the file's code and nation where it has none.
        Dotaz doplnKlub(adresarZavodu,
                        "UPDATE Obecne.Kluby SET"
                        " Kod = CASE WHEN Kod = '' THEN :paramKod ELSE Kod END,"
                        " Narodnost = CASE WHEN Narodnost = '' THEN :paramNarod ELSE Narodnost END"
                        " WHERE ID = :paramID");
        for (int i = 0; i < nahled.kluby.size(); ++i) {
            if (!klubMaPrihlasku[i])
                continue;
            const KlubImportu& k = nahled.kluby[i];
            const QString kod = KodKlubuLenexu(k.kod);
            const QString narod = NarodKlubuLenexu(k.narod);
            // A club matched in the register is not inserted; it only gains code and nation where
            // its own are empty, by the CASE in doplnKlub.
            if (k.prirazeni.klubId > 0) {
                idKlubu[i] = k.prirazeni.klubId;
                doplnKlub("paramKod", kod)("paramNarod", narod)("paramID", k.prirazeni.klubId);
                doplnKlub.proved();
                continue;
            }
            if (!noveKluby.contains(k.prirazeni.zkratka)) {
                // The register's rule for an abbreviation, as the clubs' editor applies it.
                const QVariant obsazena = Dotaz::hodnota(
                    adresarZavodu,
                    "SELECT Nazev FROM Obecne.Kluby WHERE UPPER(Zkratka) = UPPER(:paramZkratka)"
                    " AND Odstranen = 0",
                    {{"paramZkratka", k.prirazeni.zkratka}});
                // An abbreviation held by a club not removed refuses the whole store; the throw
                // leaves everything written so far unconfirmed.
                if (obsazena.isValid())
                    throw Odmitnuti{ChybaZkratky(k.prirazeni.zkratka,
                                                 {{1, k.prirazeni.zkratka, obsazena.toString()}})};
                novyKlub("paramZkratka", Text(k.prirazeni.zkratka))(
                    "paramNazev", Text(k.prirazeni.nazev))("paramMesto", Text(k.mesto))(
                    "paramKontakt", Text(k.kontakt))("paramTelefon",
                                                     Text(k.telefon))("paramEmail", Text(k.email));
                novyKlub("paramKod", kod)("paramNarod", narod);
                novyKlub.proved();
                // The new ID is read as the highest club ID right after the insert, within the
                // same transaction.
                noveKluby.insert(
                    k.prirazeni.zkratka,
                    Dotaz::hodnota(adresarZavodu, "SELECT MAX(ID) FROM Obecne.Kluby").toInt());
            }
            idKlubu[i] = noveKluby.value(k.prirazeni.zkratka);
        }

        // The athletes as swimmers of the register: new ones created, chosen ones updated.
        QList<int> idPlavcu(nahled.sportovci.size(), 0);
        for (qsizetype i = 0; i < nahled.sportovci.size(); ++i) {
            const SportovecImportu& s = nahled.sportovci[i];
            if (!s.ulozi())
                continue;
            Plavec zeSouboru = s.zeSouboru;
            // The swimmer takes the stored club's ID, so a new club's swimmers get the ID just
            // created instead of 0.
            zeSouboru.klubId = idKlubu[s.klub];
            switch (s.shoda) {
            case ShodaSportovce::Novy:
                // Without a club ID a new swimmer is skipped and its ID stays 0, so its entries go
                // unlinked.
                if (zeSouboru.klubId <= 0)
                    continue;
                idPlavcu[i] = registr.vloz(zeSouboru);
                ++v.novychPlavcu;
                break;
            case ShodaSportovce::Opakovany:
                // A repeat takes the earlier athlete's swimmer ID; only an earlier index is filled
                // already, as the loop runs in order.
                idPlavcu[i] = s.predchozi >= 0 && s.predchozi < i ? idPlavcu[s.predchozi] : 0;
                break;
            case ShodaSportovce::Rozdilny:
                // The register's ID is used whether or not it is updated; the count grows only
                // when the update is chosen, the club is known and uloz succeeds.
                if (s.aktualizovat && zeSouboru.klubId > 0 &&
                    registr.uloz(AktualizovanyPlavec(s.vRegistru, zeSouboru)))
                    ++v.aktualizovanychPlavcu;
                idPlavcu[i] = s.vRegistru.id;
                break;
            case ShodaSportovce::Stejny:
                idPlavcu[i] = s.vRegistru.id;
                break;
            }
        }
        const auto plavec = [&](int klub, int sportovec) {
            // An athlete missing from sportovci gives 0, as does one skipped above.
            const int i = nahled.indexSportovce(klub, sportovec);
            return i >= 0 ? idPlavcu[i] : 0;
        };

        RepozitarPrihlasek prihlasky(adresarZavodu);
        QSet<int> klubySPrihlaskou;
        for (const PolozkaImportu& p : nahled.polozky) {
            if (!p.ulozi())
                continue;
            // As the entry editor stores a new entry, also into a drawn event.
            Prihlaska nova;
            // The entry goes to the matched event of the schedule; for a late entry that event is
            // drawn or swum already.
            nova.rozpDiscId = p.udalostId;
            nova.vyssiKolo = p.udalostId;
            nova.klubId = idKlubu[p.klub];
            nova.prijmeni = Text(p.prijmeni);
            nova.jmeno = Text(p.jmeno);
            nova.rocnik = Text(p.rocnik);
            nova.cas = p.cas;
            nova.stav = StavPrihlasky::Neurceny;
            // Linked to the register's swimmers, as an entry made from the register is.
            if (p.jeStafeta())
                for (int usek : p.useky)
                    nova.plavci.append(plavec(p.klub, usek));
            else
                nova.plavci.append(plavec(p.klub, p.sportovec));
            // When no swimmer is known the entry is stored unlinked; a relay with some known
            // swimmers keeps its zeros in leg order.
            if (std::all_of(nova.plavci.begin(), nova.plavci.end(), [](int id) { return id == 0; }))
                nova.plavci.clear();
            (void)prihlasky.vloz(nova);
            // Counted by stored club ID, so two file clubs stored under one register club count
            // once.
            klubySPrihlaskou.insert(idKlubu[p.klub]);
            ++v.prihlasek;
            if (p.jeStafeta())
                ++v.stafet;
            if (p.pozdni())
                ++v.pozdnich;
        }
        // The file's sessions for a meet that had none, each event in its file event's.
        if (nahled.prevzitCasti && nahled.nelzePrevzitCasti.isEmpty()) {
            QList<CastZavodu> casti;
            for (const CastImportu& c : nahled.casti)
                casti.append(c.cast);
            RepozitarCasti repozitarCasti(adresarZavodu);
            // The meet's first day anchors the sessions; without one the first session's own date
            // does.
            repozitarCasti.ulozCasti(casti, nahled.prvniDenZavodu.isValid() ? nahled.prvniDenZavodu
                                                                            : casti.first().datum);
            // Each event in castUdalosti is assigned to its session of the file.
            for (auto i = nahled.castUdalosti.cbegin(); i != nahled.castUdalosti.cend(); ++i)
                repozitarCasti.prirad(i.key(), i.value());
            v.prevzatoCasti = int(casti.size());
        }
        transakce.potvrd();
        v.ulozeno = true;
        // Counts of clubs and late events are set only after the transaction is confirmed.
        v.klubu = int(klubySPrihlaskou.size());
        v.novychKlubu = int(noveKluby.size());
        v.pozdniUdalosti = nahled.pozdniUdalosti();
    } catch (const Odmitnuti& o) {
        // The counts of the partly done work are dropped; popis restores the left-out summary so
        // the user still sees what the preview would skip.
        v = VysledekImportu();
        popis(v);
        v.chyba = o.zprava + QStringLiteral(" Nebyla uložena žádná přihláška ani klub.");
    } catch (const ChybaDb& e) {
        // A database error reports only the message; no left-out summary is filled.
        v = VysledekImportu();
        v.chyba = Zpravy::textChyby(
            QStringLiteral("Při ukládání importovaných přihlášek se objevila chyba"), e.zprava(),
            QStringLiteral("Nebyla uložena žádná přihláška ani klub. Pokud se bude problém "
                           "opakovat, kontaktujte autory programu!"));
    }
    return v;
}
