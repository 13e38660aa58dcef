/*
 * Runs the export commands for the open meet. Exportuj asks for a target file, reads the meet's
 * programme, entries and disqualifications into a VysledkyZavodu, refuses a result a strict reader
 * would reject, writes it as Lenex and ends with a summary message. The web commands share
 * VytvorWeb, which builds the pages from the same reading and writes them into a folder. The
 * chosen folder and the refresh switch are kept in settings under OknoWebu with per-meet keys, so
 * vysledkyNaWeb has to run once before obnovWebPoVyhodnoceni does anything.
 */
#include "exchange/okna/PrikazyExportu.h"

#include "exchange/ExportLenexu.h"
#include "exchange/ObsahLenexu.h"
#include "exchange/VysledkyZavodu.h"
#include "exchange/WebVysledky.h"
#include "okna/Okna.h"
#include "store/Databaze.h"
#include "store/Hodiny.h"
#include "store/TextoveSoubory.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A file name from the meet's name: letters, digits, blanks and dashes only.
QString NavrhJmena(const QString& nazev, DruhExportu druh) {
    // Anything that is not a letter, digit, blank, underscore or dash is dropped, and runs of
    // blanks are collapsed. For example "Velká cena: Brno / 50m" becomes "Velká cena Brno 50m".
    static const QRegularExpression jine(QStringLiteral("[^\\p{L}\\p{N} _-]"));
    QString jmeno = QString(nazev).remove(jine).simplified();
    // A name made only of removed characters falls back to a fixed stem, so the suggestion never
    // consists of the suffix alone.
    if (jmeno.isEmpty())
        jmeno = QStringLiteral("zavody");
    return jmeno +
           (druh == DruhExportu::Vysledky ? QStringLiteral(" - výsledky")
                                          : QStringLiteral(" - startovní listina")) +
           QStringLiteral(".lxf");
}

void Exportuj(TData& data, DruhExportu druh) {
    const OtevrenyZavod& zavod = data.zavod();
    // A missing venue only asks first; answering no cancels before any dialog opens or any reading
    // starts.
    if (zavod.misto.trimmed().isEmpty() &&
        !Zpravy::otazka(QStringLiteral("V parametrech závodů chybí místo konání, které soubor "
                                       "Lenex má uvádět (doplníte ho v Nastavení, Parametry). "
                                       "Chcete přesto exportovat?")))
        return;
    const QString titulek = druh == DruhExportu::Vysledky
                                ? QStringLiteral("Export výsledků (Lenex)")
                                : QStringLiteral("Export startovní listiny (Lenex)");
    QString soubor =
        Zpravy::souborKUlozeni(Zpravy::DruhSouboru::Lenex, titulek, NavrhJmena(zavod.nazev, druh),
                               QStringLiteral("Archiv Lenex (*.lxf);;Soubor Lenex (*.lef)"));
    // An empty path means the save dialog was cancelled.
    if (soubor.isEmpty())
        return;
    // The suffix test ignores case, so "zavod.LEF" is kept as it is, while "zavod.txt" becomes
    // "zavod.txt.lxf".
    const QString pripona = QFileInfo(soubor).suffix().toLower();
    if (pripona != QLatin1String("lxf") && pripona != QLatin1String("lef"))
        soubor += QStringLiteral(".lxf");

    VysledkyZavodu vysledky;
    // The reading runs inside chranene; when that returns false, nothing is checked or written.
    if (!Okna::chranene(
            QStringLiteral("Při čtení rozpisu a přihlášek závodu se objevila chyba"), [&] {
                vysledky = NactiVysledkyZavodu(data.cestaObecne(), zavod,
                                               NactiDiskvalifikace(data.cestaProgramu()));
                // The organiser and the timing come from the meets store for this meet's id. They
                // are set on the result before the completeness check.
                const PoradaniZavodu p = NactiPoradaniZavodu(data.cestaZavody(), data.idZavodu());
                vysledky.poradatel = {p.poradatel, p.casomira};
            }))
        return;
    // A file that a strict reader would refuse is not written at all.
    if (const QString neuplne = ChybaExportuLenexu(vysledky); !neuplne.isEmpty()) {
        Zpravy::varovani(neuplne);
        return;
    }
    // UlozLenex returns an error text or an empty string; on failure the user sees the text and no
    // summary follows.
    const QString chyba = UlozLenex(soubor, ZapisLenex(vysledky, druh));
    if (!chyba.isEmpty()) {
        Zpravy::varovani(chyba);
        return;
    }
    // Entries are summed over all events for the summary; only the results variant also reports
    // pocetVysledku.
    int prihlasek = 0;
    for (const UdalostVysledku& u : vysledky.udalosti)
        prihlasek += int(u.prihlasky.size());
    QString text = druh == DruhExportu::Vysledky
                       ? QStringLiteral("Výsledky jsou uloženy v souboru %1: disciplín %2, "
                                        "přihlášek %3, výsledků %4.")
                             .arg(JmenoVeZprave(soubor))
                             .arg(vysledky.udalosti.size())
                             .arg(prihlasek)
                             .arg(vysledky.pocetVysledku())
                       : QStringLiteral("Startovní listina je uložena v souboru %1: disciplín %2, "
                                        "přihlášek %3.")
                             .arg(JmenoVeZprave(soubor))
                             .arg(vysledky.udalosti.size())
                             .arg(prihlasek);
    Zpravy::zprava(text);
}

// Settings group that holds the web folder and the refresh switch of every meet.
const QString OknoWebu = QStringLiteral("VysledkyNaWeb");

// The folder and the switch belong to one meet: another meet never overwrites its pages.
QString KlicSlozky(const TData& data) {
    // For meet id 12 the keys are "Slozka12" and "Obnovovat12".
    return QStringLiteral("Slozka%1").arg(data.idZavodu());
}
QString KlicObnovy(const TData& data) {
    return QStringLiteral("Obnovovat%1").arg(data.idZavodu());
}

// The pages of the open meet written into the folder; the message of a failure, else empty.
QString VytvorWeb(TData& data, const QString& slozka, int* stranek) {
    QList<StrankaWebu> stranky;
    // A ChybaDb thrown while reading becomes the returned text; otherwise the function returns
    // whatever UlozWeb returns.
    try {
        stranky = StrankyWebu(NactiVysledkyZavodu(data.cestaObecne(), data.zavod(),
                                                  NactiDiskvalifikace(data.cestaProgramu())),
                              Hodiny::ted());
    } catch (const ChybaDb& e) {
        // Not chranene: the text goes back to the caller, whose warning may begin with more.
        return Zpravy::textChyby(
            QStringLiteral("Při čtení rozpisu a přihlášek závodu se objevila chyba"), e.zprava());
    }
    // The count handed back is one less than the number of pages written. A null pointer skips it,
    // as the refresh after an evaluation does.
    if (stranek)
        *stranek = int(stranky.size()) - 1;
    return UlozWeb(slozka, stranky);
}

} // namespace

namespace PrikazyExportu {

void vysledkyNaWeb(TData& data, QWidget*) {
    const QString slozka =
        Zpravy::slozka(Zpravy::DruhSouboru::Web, QStringLiteral("Výsledky na web"));
    if (slozka.isEmpty())
        return;
    const bool obnovovat = Zpravy::otazka(
        QStringLiteral("Vytvářet stránky ve složce %1 znovu po každém vyhodnocení disciplíny? "
                       "Sdílená složka pak ukazuje průběžné výsledky.")
            .arg(JmenoVeZprave(slozka)));
    // Both settings are stored before the pages are made, so a failed first write still leaves the
    // refresh set up. Answering no stores false and turns refreshing off for this meet.
    Okna::nastavHodnotu(OknoWebu, KlicSlozky(data), slozka);
    Okna::nastavHodnotu(OknoWebu, KlicObnovy(data), obnovovat);
    int stranek = 0;
    const QString chyba = VytvorWeb(data, slozka, &stranek);
    if (!chyba.isEmpty()) {
        Zpravy::varovani(chyba);
        return;
    }
    Zpravy::zprava(QStringLiteral("Stránky výsledků jsou uloženy ve složce %1 (stránek: %2); "
                                  "úvodní stránka je index.html.")
                       .arg(JmenoVeZprave(slozka))
                       .arg(stranek));
}

void obnovWebPoVyhodnoceni(TData& data) {
    // Nothing runs without an open meet or when the switch was never set, since its default is
    // false; the folder is read only after these checks pass.
    if (!data.zavodOtevren() || !Okna::hodnota(OknoWebu, KlicObnovy(data), false).toBool())
        return;
    const QString slozka = Okna::hodnota(OknoWebu, KlicSlozky(data)).toString();
    if (slozka.isEmpty())
        return;
    // No page count is wanted here, and a failure only produces a warning with a prefix.
    const QString chyba = VytvorWeb(data, slozka, nullptr);
    if (!chyba.isEmpty())
        Zpravy::varovani(QStringLiteral("Stránky výsledků na webu se nepodařilo obnovit: ") +
                         chyba);
}

// The two Lenex commands differ only in the DruhExportu they pass, which picks the title, the file
// name, the content and the summary.
void vysledkyLenex(TData& data, QWidget*) {
    Exportuj(data, DruhExportu::Vysledky);
}

void startovniListinaLenex(TData& data, QWidget*) {
    Exportuj(data, DruhExportu::StartovniListina);
}

} // namespace PrikazyExportu
