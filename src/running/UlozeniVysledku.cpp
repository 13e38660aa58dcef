/*
 * Checks a typed lane result, turns it into stored values and writes it. UlozVysledek runs
 * KontrolaVysledku, then HodnotyVysledku, then ZapisVysledekDrahy and ZrusVyhodnoceni inside one
 * transaction. A refused write or a ChybaDb returns before potvrd, so the transaction is left
 * unconfirmed. Every outcome comes back as a VysledekUlozeni status, and no exception leaves
 * UlozVysledek.
 */
#include "running/UlozeniVysledku.h"

#include "entries/DruhVysledku.h"
#include "entries/RepozitarPrihlasek.h"
#include "programme/RepozitarCasti.h"
#include "running/Vyhodnoceni.h"
#include "store/Casy.h"
#include "store/Databaze.h"
#include "store/Hodiny.h"
#include "store/Zpravy.h"

namespace {

VysledekUlozeni Odmitni(const QString& zprava) {
    return {VysledekUlozeni::Stav::Odmitnuto, zprava};
}

} // namespace

VysledekUlozeni KontrolaVysledku(const ZadaniVysledku& z, const PravidlaVysledku& pravidla) {
    // Checked first, so e.g. DNS together with a disqualification is refused before any reason,
    // place or time check.
    if (int(z.diskvalifikace) + int(z.nenastoupil) + int(z.nedokoncil) > 1)
        return Odmitni(QString::fromUtf8(ZpravaJedenDruh));
    // DNS and DNF skip the place and time checks, because HodnotyVysledku stores neither for them.
    if (z.nenastoupil || z.nedokoncil)
        return {};
    if (z.diskvalifikace) {
        // Tested before the reason, so a missing list gets its own message rather than a request
        // to pick a reason.
        if (pravidla.pocetDuvodu <= 0)
            return Odmitni(
                QStringLiteral("Diskvalifikaci nelze uložit: seznam důvodů diskvalifikace (soubor "
                               "diskvalifikace.dat vedle programu) chybí nebo je prázdný."));
        if (z.duvod < 1 || z.duvod > pravidla.pocetDuvodu)
            return Odmitni(QStringLiteral("Vyberte důvod diskvalifikace."));
        return {};
    }
    // With 8 lanes a place from 0 to 8 passes; 0 means no place.
    if (z.poradi < 0 || z.poradi > pravidla.pocetDrah)
        return Odmitni(
            QStringLiteral("Pořadí v rozplavbě může být od 0 do %1.").arg(pravidla.pocetDrah));
    // A negative time would be stored as a disqualification, one of a million hours or more
    // as "no entry time".
    if (z.cas < 0 || z.cas >= BezCasu)
        return Odmitni(ChybaZadaniCasu);
    // Place and time must be both zero or both nonzero: place 0 with a time is refused here, and a
    // time of 0 with a place on the next check.
    if (z.poradi == 0 && z.cas != 0)
        return Odmitni(QString::fromUtf8(ZpravaNeniPoradi));
    if (z.cas == 0 && z.poradi != 0)
        return Odmitni(QString::fromUtf8(ZpravaNeniCas));
    return {};
}

UlozenyVysledek HodnotyVysledku(const ZadaniVysledku& z,
                                const std::optional<RadekBodTabulky>& bodTabulka) {
    if (z.nenastoupil)
        return {VyslCasDruhu(DruhVysledku::Nenastoupil), 0, 0};
    if (z.nedokoncil)
        return {VyslCasDruhu(DruhVysledku::Nedokoncil), 0, 0};
    // A reason is stored as its negative, e.g. reason 3 as -3.
    if (z.diskvalifikace)
        return {-double(z.duvod), 0, 0};
    return {z.cas, z.poradi, VypoctiWP(bodTabulka, z.cas)};
}

bool ZapisVysledekDrahy(const QString& adresarZavodu, int rozpDiscId, int id,
                        const UlozenyVysledek& h, const QString& mezicasy) {
    // A false return means the entry is no longer a competitor of the event; no swim time is then
    // recorded.
    if (!RepozitarPrihlasek(adresarZavodu)
             .ulozVysledek(id, rozpDiscId, {h.vyslCas, h.rozplPoradi, h.wp, mezicasy}))
        return false;
    // The time of the saving stands for the end of the heat in the estimated start times.
    RepozitarCasti(adresarZavodu).zaznamenejOdplavani(rozpDiscId, Hodiny::ted());
    return true;
}

VysledekUlozeni UlozVysledek(const QString& adresarZavodu, int rozpDiscId, const ZadaniVysledku& z,
                             const PravidlaVysledku& pravidla,
                             const std::optional<RadekBodTabulky>& bodTabulka) {
    VysledekUlozeni kontrola = KontrolaVysledku(z, pravidla);
    if (!kontrola.ulozeno())
        return kontrola;
    const UlozenyVysledek h = HodnotyVysledku(z, bodTabulka);
    try {
        // The write and the clearing of the evaluation share this transaction, so places and
        // points never outlast a changed result.
        Transakce t(adresarZavodu);
        if (!ZapisVysledekDrahy(adresarZavodu, rozpDiscId, z.id, h, z.mezicasy))
            return {VysledekUlozeni::Stav::Nenalezeno,
                    QStringLiteral("Výsledek nebyl uložen: závodník už v této disciplíně "
                                   "nestartuje (byl mezitím odhlášen nebo smazán). Seznam drah "
                                   "byl znovu načten.")};
        ZrusVyhodnoceni(adresarZavodu, rozpDiscId);
        t.potvrd();
    } catch (const ChybaDb& e) {
        return {VysledekUlozeni::Stav::Chyba,
                Zpravy::textChyby(QStringLiteral("Při ukládání výsledku se objevila chyba"),
                                  e.zprava())};
    }
    return {};
}
