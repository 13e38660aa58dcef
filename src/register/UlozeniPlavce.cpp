/*
 * Stores a swimmer from the swimmers' editor and toggles its inactive flag through RepozitarPlavcu
 * inside a Transakce. UlozPlavce normalises and checks the swimmer before touching the database.
 * It then tests that the registration number is not held by another swimmer and writes, all within
 * one transaction. Each refusal and each ChybaDb becomes a warning, with the box to focus where
 * there is one.
 */
#include "register/UlozeniPlavce.h"

#include "register/RepozitarPlavcu.h"
#include "store/Databaze.h"
#include "store/Editace.h"
#include "store/Hodiny.h"
#include "store/Zpravy.h"

QString TextObsazenehoRegCisla(const Plavec& drzitel) {
    return QStringLiteral("Registrační číslo %1 už má v registru plavec %2 %3 (%4). Dva plavci "
                          "nemohou mít stejné registrační číslo.")
        .arg(drzitel.regCislo, drzitel.prijmeni, drzitel.jmeno, TextNarozeni(drzitel));
}

UlozeniPlavce UlozPlavce(const QString& adresarObecne, int rezim, const Plavec& zadany) {
    // Any mode other than adding or editing is a cancellation: nothing is checked or stored.
    if (rezim != Editace::Pridavani && rezim != Editace::Opravovani)
        return {VysledekOperace::zruseni()};
    Plavec p = UpravenyPlavec(zadany);
    // With the id zeroed, any holder of the same registration number found below counts as another
    // swimmer.
    if (rezim == Editace::Pridavani)
        p.id = 0;
    // The swimmer is checked against today's date from Hodiny.
    const ChybaPlavce chyba = ZkontrolujPlavce(p, Hodiny::dnes());
    if (!chyba.plati())
        return {VysledekOperace::varovani(chyba.zprava), chyba.pole};
    const QString veta = rezim == Editace::Pridavani
                             ? QStringLiteral("Při ukládání nového záznamu se objevila chyba")
                             : QStringLiteral("Při ukládání změn se objevila chyba");
    try {
        RepozitarPlavcu plavci(adresarObecne);
        Transakce t(adresarObecne);
        // A holder with the same id is the swimmer being edited and is allowed; any other holder
        // refuses the save before anything is written.
        if (const std::optional<Plavec> drzitel = plavci.podleRegCisla(p.regCislo);
            drzitel && drzitel->id != p.id)
            return {VysledekOperace::varovani(TextObsazenehoRegCisla(*drzitel)),
                    PolePlavce::RegCislo};
        if (rezim == Editace::Pridavani) {
            p.id = plavci.vloz(p);
        } else if (!plavci.uloz(p)) {
            return {VysledekOperace::varovani(
                QStringLiteral("Plavec už v registru není; změny nebyly uloženy."))};
        }
        t.potvrd();
        return {VysledekOperace::uspech(), PolePlavce::Zadne, p.id};
    } catch (const ChybaDb& e) {
        // The prefix sentence chosen by the mode is joined with the engine's message.
        return {VysledekOperace::varovani(Zpravy::textChyby(veta, e.zprava()))};
    }
}

VysledekOperace NastavNeaktivniPlavce(const QString& adresarObecne, int id, bool neaktivni) {
    try {
        RepozitarPlavcu plavci(adresarObecne);
        Transakce t(adresarObecne);
        // The transaction is confirmed even when the swimmer is not found; the warning comes
        // afterwards.
        const bool nalezen = plavci.nastavNeaktivni(id, neaktivni);
        t.potvrd();
        if (!nalezen)
            return VysledekOperace::varovani(QStringLiteral("Plavec už v registru není."));
        return VysledekOperace::uspech();
    } catch (const ChybaDb& e) {
        return VysledekOperace::varovani(
            Zpravy::textChyby(QStringLiteral("Při ukládání změn se objevila chyba"), e.zprava()));
    }
}
