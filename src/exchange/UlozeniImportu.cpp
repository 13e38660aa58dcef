#include "exchange/UlozeniImportu.h"

#include "entries/RepozitarPrihlasek.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Zpravy.h"

#include <QHash>

namespace {
// A team entry has no first names and years: stored as empty texts like a typed entry's,
// not as NULL, which no comparison of the other windows would match.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}
} // namespace

QString VysledekImportu::zprava() const {
    QString text = QStringLiteral("Uloženo přihlášek: %1 (z toho štafet: %2).\n"
                                  "Klubů s uloženými přihláškami: %3 (z toho nově "
                                  "založených: %4).")
                       .arg(prihlasek)
                       .arg(stafet)
                       .arg(klubu)
                       .arg(novychKlubu);
    int vynechano = 0;
    for (const auto& [duvod, pocet] : vynechane)
        vynechano += pocet;
    if (vynechano == 0)
        return text;
    text += QStringLiteral("\nNeuloženo přihlášek: %1, z toho:").arg(vynechano);
    for (const auto& [duvod, pocet] : vynechane)
        text += QStringLiteral("\n– %1: %2").arg(NazevDuvodu(duvod)).arg(pocet);
    return text;
}

VysledekImportu UlozImport(const NahledImportu& nahled, const QString& adresarObecne,
                           const QString& adresarZavodu) {
    VysledekImportu v;
    v.vynechane = nahled.vynechanePodleDuvodu();
    QList<bool> klubMaPrihlasku(nahled.kluby.size(), false);
    for (const PolozkaImportu& p : nahled.polozky)
        if (p.ulozi())
            klubMaPrihlasku[p.klub] = true;

    try {
        // Attaching is refused inside a transaction: the register is reached before it starts.
        Databaze::pripoj(adresarZavodu, QStringLiteral("Obecne"), adresarObecne);
        Transakce transakce(adresarZavodu);

        // A new club is created once, also when several clubs of the file name it.
        QHash<QString, int> noveKluby; // abbreviation -> ID
        QList<int> idKlubu(nahled.kluby.size(), 0);
        Dotaz novyKlub(adresarZavodu,
                       "INSERT INTO Obecne.Kluby (Zkratka, Nazev, Ulice, Cislo, Mesto, PSC,"
                       " KontaktOsoba, Telefon1, Telefon2, Fax, Email, WWW, Poznamka, Odstranen)"
                       " VALUES (:paramZkratka, :paramNazev, '', 0, :paramMesto, 0,"
                       " :paramKontakt, :paramTelefon, '', '', :paramEmail, '', '', 0)");
        for (int i = 0; i < nahled.kluby.size(); ++i) {
            if (!klubMaPrihlasku[i])
                continue;
            const KlubImportu& k = nahled.kluby[i];
            if (k.prirazeni.klubId > 0) {
                idKlubu[i] = k.prirazeni.klubId;
                continue;
            }
            if (!noveKluby.contains(k.prirazeni.zkratka)) {
                novyKlub("paramZkratka", Text(k.prirazeni.zkratka))(
                    "paramNazev", Text(k.prirazeni.nazev))("paramMesto", Text(k.mesto))(
                    "paramKontakt", Text(k.kontakt))("paramTelefon",
                                                     Text(k.telefon))("paramEmail", Text(k.email));
                novyKlub.proved();
                noveKluby.insert(
                    k.prirazeni.zkratka,
                    Dotaz::hodnota(adresarZavodu, "SELECT MAX(ID) FROM Obecne.Kluby").toInt());
            }
            idKlubu[i] = noveKluby.value(k.prirazeni.zkratka);
        }

        RepozitarPrihlasek prihlasky(adresarZavodu);
        QSet<int> klubySPrihlaskou;
        for (const PolozkaImportu& p : nahled.polozky) {
            if (!p.ulozi())
                continue;
            prihlasky.vlozZadani({idKlubu[p.klub], Text(p.prijmeni), Text(p.jmeno), Text(p.rocnik),
                                  p.cas, p.udalostId});
            klubySPrihlaskou.insert(idKlubu[p.klub]);
            ++v.prihlasek;
            if (p.jeStafeta())
                ++v.stafet;
        }
        transakce.potvrd();
        v.ulozeno = true;
        v.klubu = int(klubySPrihlaskou.size());
        v.novychKlubu = int(noveKluby.size());
    } catch (const ChybaDb& e) {
        v = VysledekImportu();
        v.chyba = Zpravy::textChyby(
            QStringLiteral("Při ukládání importovaných přihlášek se objevila chyba"), e.zprava(),
            QStringLiteral("Nebyla uložena žádná přihláška ani klub. Pokud se bude problém "
                           "opakovat, kontaktujte autory programu!"));
    }
    return v;
}
