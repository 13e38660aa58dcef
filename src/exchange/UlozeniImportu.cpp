#include "exchange/UlozeniImportu.h"

#include "entries/RepozitarPrihlasek.h"
#include "entries/StavLosovani.h"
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

QString Cisla(const QList<int>& cisla) {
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
    if (prihlasek == 0 && !bezPrihlasek.isEmpty())
        return bezPrihlasek + QStringLiteral(" Nebyla uložena žádná přihláška.");
    QString text = QStringLiteral("Uloženo přihlášek: %1 (z toho štafet: %2).\n"
                                  "Klubů s uloženými přihláškami: %3 (z toho nově "
                                  "založených: %4).")
                       .arg(prihlasek)
                       .arg(stafet)
                       .arg(klubu)
                       .arg(novychKlubu);
    if (pozdnich > 0)
        text += QStringLiteral("\nZ toho pozdních přihlášek do rozlosovaných disciplín: %1.\n%2")
                    .arg(pozdnich)
                    .arg(StavLosovani::Upozorneni(pozdniUdalosti));
    int vynechano = 0;
    for (const auto& [duvod, pocet] : vynechane)
        vynechano += pocet;
    if (vynechano == 0)
        return text;
    text += QStringLiteral("\nNeuloženo přihlášek: %1, z toho:").arg(vynechano);
    for (const auto& [duvod, pocet] : vynechane) {
        text += QStringLiteral("\n– %1: %2").arg(NazevDuvodu(duvod)).arg(pocet);
        const QList<int>& udalosti = duvod == DuvodVynechani::Rozlosovana  ? vynechaneRozlosovane
                                     : duvod == DuvodVynechani::MaVysledky ? vynechaneSVysledky
                                                                           : QList<int>();
        if (!udalosti.isEmpty())
            text += QStringLiteral(" (%1 %2)")
                        .arg(udalosti.size() == 1 ? QStringLiteral("disciplína")
                                                  : QStringLiteral("disciplíny"),
                             Cisla(udalosti));
    }
    if (!vynechaneRozlosovane.isEmpty() || !vynechaneSVysledky.isEmpty())
        text += QStringLiteral("\nPřihlášky do rozlosovaných disciplín a disciplín s výsledky "
                               "se uloží jako pozdní, je-li zaškrtnuto „Uložit i do "
                               "rozlosovaných disciplín“.");
    return text;
}

VysledekImportu UlozImport(const NahledImportu& nahled, const QString& adresarObecne,
                           const QString& adresarZavodu) {
    VysledekImportu v;
    const auto popis = [&nahled](VysledekImportu& v) {
        v.vynechane = nahled.vynechanePodleDuvodu();
        v.vynechaneRozlosovane = nahled.udalosti(DuvodVynechani::Rozlosovana);
        v.vynechaneSVysledky = nahled.udalosti(DuvodVynechani::MaVysledky);
        v.bezPrihlasek = nahled.bezPrihlasek;
    };
    popis(v);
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
                // The register's rule for an abbreviation, as the clubs' editor applies it.
                const QVariant obsazena = Dotaz::hodnota(
                    adresarZavodu,
                    "SELECT Nazev FROM Obecne.Kluby WHERE UPPER(Zkratka) = UPPER(:paramZkratka)"
                    " AND Odstranen = 0",
                    {{"paramZkratka", k.prirazeni.zkratka}});
                if (obsazena.isValid())
                    throw Odmitnuti{ChybaZkratky(k.prirazeni.zkratka,
                                                 {{1, k.prirazeni.zkratka, obsazena.toString()}})};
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
            // As the entry editor stores a new entry, also into a drawn event.
            Prihlaska nova;
            nova.rozpDiscId = p.udalostId;
            nova.vyssiKolo = p.udalostId;
            nova.klubId = idKlubu[p.klub];
            nova.prijmeni = Text(p.prijmeni);
            nova.jmeno = Text(p.jmeno);
            nova.rocnik = Text(p.rocnik);
            nova.cas = p.cas;
            nova.stav = StavPrihlasky::Neurceny;
            (void)prihlasky.vloz(nova);
            klubySPrihlaskou.insert(idKlubu[p.klub]);
            ++v.prihlasek;
            if (p.jeStafeta())
                ++v.stafet;
            if (p.pozdni())
                ++v.pozdnich;
        }
        transakce.potvrd();
        v.ulozeno = true;
        v.klubu = int(klubySPrihlaskou.size());
        v.novychKlubu = int(noveKluby.size());
        v.pozdniUdalosti = nahled.pozdniUdalosti();
    } catch (const Odmitnuti& o) {
        v = VysledekImportu();
        popis(v);
        v.chyba = o.zprava + QStringLiteral(" Nebyla uložena žádná přihláška ani klub.");
    } catch (const ChybaDb& e) {
        v = VysledekImportu();
        v.chyba = Zpravy::textChyby(
            QStringLiteral("Při ukládání importovaných přihlášek se objevila chyba"), e.zprava(),
            QStringLiteral("Nebyla uložena žádná přihláška ani klub. Pokud se bude problém "
                           "opakovat, kontaktujte autory programu!"));
    }
    return v;
}
