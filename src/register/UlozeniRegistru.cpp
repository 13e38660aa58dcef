/*
 * Each Uloz* function runs its editor's checks in order and returns through odmitni at the first
 * refusal. It then hands both SQL statements and their parameters to proved, which picks one by
 * the mode, binds :paramID only for the update and lets Editace::ProvedUlozeni run it. UlozKlub
 * alone queries the database before the write, to keep abbreviations unique among clubs in use.
 * Every update also sets the removal flag to 0, so saving a row brings it back into the lists.
 */
#include "register/UlozeniRegistru.h"

#include "register/Rocniky.h"
#include "register/Trate.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Editace.h"
#include "store/Hodiny.h"

#include <QRegularExpression>

namespace Registr {

namespace {

// Wraps the message as a warning together with the box that gets the focus.
Ulozeni odmitni(const QString& varovani, Pole pole) {
    return {VysledekOperace::varovani(varovani), pole};
}

// Runs the insert or the update (with :paramID) by the mode.
Ulozeni proved(const QString& adresar, int rezim, int id, const QString& pridat,
               const QString& opravit, const QList<QPair<QString, QVariant>>& parametry) {
    // An unknown mode returns a cancellation before any query is built.
    if (rezim != Editace::Pridavani && rezim != Editace::Opravovani)
        return {VysledekOperace::zruseni()};
    // Only the update statement contains :paramID, so it is bound for that mode alone.
    Dotaz prikaz(adresar, rezim == Editace::Pridavani ? pridat : opravit);
    for (const auto& [jmeno, hodnota] : parametry)
        prikaz.nastavParametr(jmeno, hodnota);
    if (rezim == Editace::Opravovani)
        prikaz.nastavParametr(QStringLiteral("paramID"), id);
    // Editace::ProvedUlozeni runs the statement and gives the outcome.
    return {Editace::ProvedUlozeni(prikaz, rezim)};
}

} // namespace

Ulozeni UlozKategorii(const QString& adresarObecne, int rezim, const UdajeKategorie& k) {
    // Kind 0 has no year, so only the other kinds are range-checked, and this happens before the
    // name check.
    if (k.typ != 0) {
        const int letos = Hodiny::dnes().year();
        if (!Rocniky::VRozsahu(k.rocnik, letos))
            return odmitni(Rocniky::TextMimoRozsah(letos), Pole::Rocnik);
    }
    // The name is trimmed only for the test; the stored value keeps the blanks as typed.
    if (k.nazev.trimmed().isEmpty())
        return odmitni(QStringLiteral("Zadejte platný název kategorie"), Pole::Nazev);

    return proved(
        adresarObecne, rezim, k.id,
        QStringLiteral("INSERT INTO Kategorie (Nazev, Typ, Rocnik, RocnikText, BodTabulka, "
                       "Odstranena) VALUES(:paramNazev, :paramTyp, :paramRocnik, "
                       ":paramRocnikText, :paramBodTabulka, 0)"),
        QStringLiteral("UPDATE Kategorie SET Nazev = :paramNazev, Rocnik = :paramRocnik, "
                       "RocnikText = :paramRocnikText, Typ = :paramTyp, "
                       "BodTabulka = :paramBodTabulka, Odstranena = 0 WHERE ID = :paramID"),
        {{QStringLiteral("paramNazev"), k.nazev},
         {QStringLiteral("paramTyp"), k.typ},
         {QStringLiteral("paramRocnik"), k.rocnik},
         {QStringLiteral("paramRocnikText"), Rocniky::RocnikText(k.typ, k.rocnik)},
         {QStringLiteral("paramBodTabulka"), k.bodTabulka}});
}

Ulozeni UlozDisciplinu(const QString& adresarObecne, int rezim, const UdajeDiscipliny& d) {
    const Trate::Mezicasy mezicasy = Trate::KontrolaMezicasu(d.pocetMezicasu, d.mezicasy);
    if (mezicasy != Trate::Mezicasy::Platne)
        return odmitni(Trate::TextChyby(mezicasy), Pole::Mezicasy);

    // A count below 2 is what leaving the box turns into 4; a save reached without leaving
    // it (a keyboard shortcut) must not store a relay of one.
    int clenu = d.pocetClenu < 2 ? 4 : d.pocetClenu;
    // The check uses the adjusted count, so a typed 1 is tested as 4: 200 m then needs 200 % 100
    // == 0.
    if (d.stafeta && !Trate::PlatnaStafeta(d.delka, clenu))
        return odmitni(QStringLiteral("Špatná délka tratě nebo počet členů štafety!"),
                       Pole::PocetClenu);
    // An individual race stores 0 swimmers, so DelkaText gives the bare distance.
    if (!d.stafeta)
        clenu = 0;

    // DelkaText comes from the distance and the swimmer count: 400 with 4 swimmers is stored as
    // "4x100".
    return proved(
        adresarObecne, rezim, d.id,
        QStringLiteral("INSERT INTO Discipliny (Delka, DelkaText, StylID, PocetMezicasu, "
                       "PocetBodovanych, Mezicasy, StafetaPocet, Odstranena) "
                       "VALUES(:paramDelka, :paramDelkaText, :paramStylID, :paramPocMezicasu, "
                       ":paramPocBodov, :paramMezicasy, :paramStafetaPoc, 0)"),
        QStringLiteral("UPDATE Discipliny SET Delka = :paramDelka, DelkaText = :paramDelkaText, "
                       "StylID = :paramStylID, PocetMezicasu = :paramPocMezicasu, "
                       "PocetBodovanych = :paramPocBodov, Mezicasy = :paramMezicasy, "
                       "StafetaPocet = :paramStafetaPoc, Odstranena = 0 WHERE ID = :paramID"),
        {{QStringLiteral("paramDelka"), d.delka},
         {QStringLiteral("paramDelkaText"), Trate::DelkaText(d.delka, clenu)},
         {QStringLiteral("paramStylID"), d.stylId},
         {QStringLiteral("paramPocMezicasu"), d.pocetMezicasu},
         {QStringLiteral("paramPocBodov"), d.pocetBodovanych},
         {QStringLiteral("paramMezicasy"), d.mezicasy},
         {QStringLiteral("paramStafetaPoc"), clenu}});
}

Ulozeni UlozKlub(const QString& adresarObecne, int rezim, const UdajeKlubu& k) {
    // The trimmed abbreviation is used for the empty test and the uniqueness query; the stored
    // value is k.zkratka as typed.
    const QString zkratka = k.zkratka.trimmed();
    if (zkratka.isEmpty())
        return odmitni(
            QStringLiteral("Není zadána zkratka klubu, která je nutná pro založení záznamu."),
            Pole::Zkratka);
    // The nation is compared in capitals, so "cze" passes as "CZE".
    const QString narodnost = k.narodnost.trimmed().toUpper();
    // The expression is static, so it is compiled once for all calls.
    static const QRegularExpression tri(QStringLiteral("^[A-Z]{3}$"));
    // An empty nation is allowed.
    if (!narodnost.isEmpty() && !tri.match(narodnost).hasMatch())
        return odmitni(QStringLiteral("Národnost klubu se zadává kódem ze tří písmen, například "
                                      "CZE, nebo se nechá prázdná."),
                       Pole::Zadne);
    try {
        // `ID <> :paramID` leaves out the row being edited. Removed clubs (Odstranen not 0) do not
        // count, so the abbreviation of a removed club can be used again. The comparison uses
        // UPPER on both sides.
        const bool existuje =
            Dotaz::hodnota(
                adresarObecne,
                QStringLiteral("SELECT COUNT(*) FROM Kluby WHERE ID <> :paramID AND "
                               "UPPER(Zkratka) = UPPER(:paramZkratka) AND "
                               "Odstranen = 0"),
                {{QStringLiteral("paramID"), k.id}, {QStringLiteral("paramZkratka"), zkratka}})
                .toInt() > 0;
        if (existuje)
            return odmitni(
                QStringLiteral("Stejná zkratka už je v databázi zadána. Zadejte novou zkratku."),
                Pole::Zkratka);
    } catch (const ChybaDb& e) {
        // A failure of this query is reported as the standard error, not as a warning.
        return {VysledekOperace::chyba(e.zprava())};
    }

    // Kod and Narodnost replace a null text with an empty one, so both columns get '' rather than
    // a null value.
    return proved(
        adresarObecne, rezim, k.id,
        QStringLiteral("INSERT INTO Kluby(Zkratka, Nazev, Ulice, Cislo, Mesto, PSC, KontaktOsoba, "
                       "Telefon1, Telefon2, Fax, Email, WWW, Poznamka, Odstranen, Kod, Narodnost) "
                       "VALUES(:paramZkratka, :paramNazev, :paramUlice, :paramCislo, :paramMesto, "
                       ":paramPSC, :paramKontakt, :paramTelefon1, :paramTelefon2, :paramFax, "
                       ":paramEmail, :paramWWW, :paramPoznamka, 0, :paramKod, :paramNarodnost)"),
        QStringLiteral("UPDATE Kluby SET Zkratka = :paramZkratka, Nazev = :paramNazev, "
                       "Ulice = :paramUlice, Cislo = :paramCislo, Mesto = :paramMesto, "
                       "PSC = :paramPSC, KontaktOsoba = :paramKontakt, "
                       "Telefon1 = :paramTelefon1, Telefon2 = :paramTelefon2, Fax = :paramFax, "
                       "Email = :paramEmail, WWW = :paramWWW, Poznamka = :paramPoznamka, "
                       "Odstranen = 0, Kod = :paramKod, Narodnost = :paramNarodnost "
                       "WHERE ID = :paramID"),
        {{QStringLiteral("paramZkratka"), k.zkratka},
         {QStringLiteral("paramNazev"), k.nazev},
         {QStringLiteral("paramUlice"), k.ulice},
         {QStringLiteral("paramCislo"), k.cislo},
         {QStringLiteral("paramMesto"), k.mesto},
         {QStringLiteral("paramPSC"), k.psc},
         {QStringLiteral("paramKontakt"), k.kontaktOsoba},
         {QStringLiteral("paramTelefon1"), k.telefon1},
         {QStringLiteral("paramTelefon2"), k.telefon2},
         {QStringLiteral("paramFax"), k.fax},
         {QStringLiteral("paramEmail"), k.email},
         {QStringLiteral("paramWWW"), k.www},
         {QStringLiteral("paramPoznamka"), k.poznamka},
         {QStringLiteral("paramKod"),
          k.kod.trimmed().isNull() ? QStringLiteral("") : k.kod.trimmed()},
         {QStringLiteral("paramNarodnost"), narodnost.isNull() ? QStringLiteral("") : narodnost}});
}

} // namespace Registr
