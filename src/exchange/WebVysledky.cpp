/*
 * Turns a loaded VysledkyZavodu into static pages. StrankyWebu produces the style sheet, the index
 * and one page per event as bytes, and UlozWeb writes that list into an existing folder. Each
 * event page picks its body through StavUdalosti: results once any competitor has a result, else
 * the start list once any competitor is seeded, else the entries. The race's final ranking is
 * added when the event closes a race. Text taken from the data goes through H before it enters the
 * markup. Jmena, Rocnik, Klub and Cas keep names, years, clubs and times alike across all the
 * tables.
 */
#include "exchange/WebVysledky.h"

#include "exchange/ObsahLenexu.h"
#include "exchange/VysledkyZavodu.h"
#include "reports/Formaty.h"
#include "reports/TextyPoradi.h"
#include "store/Casy.h"
#include "store/NazvyKol.h"
#include "store/Seznamy.h"
#include "store/ZapisSouboru.h"

#include <QDir>
#include <algorithm>

namespace {

// Every page links this sheet as styl.css. The class names the generators below write are styled
// here, and columns marked siroky, the year, are hidden on screens narrower than 36rem.
const char* const Styl = R"(* { box-sizing: border-box; }
body { margin: 0 auto; max-width: 56rem; padding: 0.75rem; font-family: "Liberation Sans",
  Arial, Helvetica, sans-serif; font-size: 1rem; line-height: 1.4; color: #1a1a1a;
  background: #fff; }
h1 { font-size: 1.5rem; margin: 0.5rem 0; }
h2 { font-size: 1.2rem; margin: 1.25rem 0 0.5rem; }
p.udaje { margin: 0 0 0.75rem; color: #444; }
a { color: #0b5394; }
nav { margin: 0.5rem 0 1rem; }
ul.discipliny { list-style: none; padding: 0; margin: 0; }
ul.discipliny li { padding: 0.5rem 0; border-bottom: 1px solid #ddd; }
ul.discipliny span.stav { display: block; font-size: 0.85rem; color: #555; }
div.tabulka { overflow-x: auto; }
table { border-collapse: collapse; width: 100%; }
th, td { padding: 0.35rem 0.4rem; text-align: left; vertical-align: top;
  border-bottom: 1px solid #ddd; }
th { background: #eef3f8; font-weight: bold; white-space: nowrap; }
td.cislo, th.cislo { text-align: right; white-space: nowrap; }
td.misto { width: 2.5rem; }
tr.mezicasy td { border-bottom: 1px solid #ddd; font-size: 0.85rem; color: #555;
  padding-top: 0; }
tr.mamezicasy td { border-bottom: none; }
p.pata { margin-top: 1.5rem; font-size: 0.85rem; color: #666; }
@media (max-width: 36rem) {
  body { padding: 0.5rem; font-size: 0.95rem; }
  th, td { padding: 0.3rem 0.25rem; }
  .siroky { display: none; }
}
)";

// QString::toHtmlEscaped replaces <, >, & and the double quote with entities, so names and texts
// cannot break the markup.
QString H(const QString& text) {
    return text.toHtmlEscaped();
}

// The charset is UTF-8 to match the toUtf8 bytes StrankyWebu stores. The style sheet is linked by
// a relative name, so it must be written into the same folder as the pages.
QString Zacatek(const QString& titulek) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, "
                          "initial-scale=1\">\n<title>") +
           H(titulek) +
           QStringLiteral("</title>\n<link rel=\"stylesheet\" href=\"styl.css\">\n</head>\n"
                          "<body>\n");
}

// Closes the body and html elements that Zacatek opened, after a footer with the creation time.
QString Konec(const QDateTime& vytvoreno) {
    return QStringLiteral("<p class=\"pata\">Vytvořeno ") +
           H(vytvoreno.toString(QStringLiteral("dd.MM.yyyy hh:mm"))) +
           QStringLiteral(" programem Zelvon.</p>\n</body>\n</html>\n");
}

// The venue is put in front of the date only when it is known, which gives "venue, date, bazén 25
// m" or just "date, bazén 25 m".
QString Udaje(const VysledkyZavodu& vysledky) {
    QString udaje = vysledky.zavod.datumKonani();
    if (!vysledky.zavod.misto.isEmpty())
        udaje = vysledky.zavod.misto + QStringLiteral(", ") + udaje;
    return QStringLiteral("<p class=\"udaje\">") + H(udaje) + QStringLiteral(", bazén ") +
           QString::number(vysledky.zavod.delkaBazenu) + QStringLiteral(" m</p>\n");
}

// All times on the pages use the meet's number of decimal places.
QString Cas(const VysledkyZavodu& vysledky, double cas) {
    return FormatujCas(vysledky.zavod.desetinnaMista, cas);
}

// A relay is recognised by ";" in prijmeni and goes whole to TextJmen. A single swimmer is
// "prijmeni jmeno", trimmed so an empty first name leaves no stray space.
QString Jmena(const PrihlaskaVysledku& prihlaska) {
    if (prihlaska.prijmeni.contains(QLatin1Char(';')))
        return TextJmen(prihlaska.prijmeni, prihlaska.jmeno, prihlaska.rocnik);
    return (prihlaska.prijmeni + QLatin1Char(' ') + prihlaska.jmeno).trimmed();
}

// A relay gets an empty year cell; its rocnik text is passed to TextJmen instead.
QString Rocnik(const PrihlaskaVysledku& prihlaska) {
    return prihlaska.prijmeni.contains(QLatin1Char(';')) ? QString() : prihlaska.rocnik;
}

// An unknown club id gives a default KlubVysledku from value(), hence an empty abbreviation.
QString Klub(const VysledkyZavodu& vysledky, const PrihlaskaVysledku& prihlaska) {
    return vysledky.kluby.value(prihlaska.klubId).zkratka;
}

// The order of the values matches the order in which StavUdalosti tests them.
enum class Stav { Vysledky, Startovka, Prihlasky, Nic };

// For example, an event with one competitor seeded into heat 2 and no results yields Startovka,
// and one with only withdrawn entries yields Nic. Entries neither withdrawn nor competing still
// count toward Prihlasky.
Stav StavUdalosti(const UdalostVysledku& udalost) {
    if (udalost.plavana())
        return Stav::Vysledky;
    const bool nasazena = std::any_of(udalost.prihlasky.begin(), udalost.prihlasky.end(),
                                      [](const PrihlaskaVysledku& prihlaska) {
                                          return prihlaska.zavodnik() && prihlaska.rozplavba > 0;
                                      });
    if (nasazena)
        return Stav::Startovka;
    const bool prihlasky =
        std::any_of(udalost.prihlasky.begin(), udalost.prihlasky.end(),
                    [](const PrihlaskaVysledku& prihlaska) { return !prihlaska.odhlasena(); });
    return prihlasky ? Stav::Prihlasky : Stav::Nic;
}

// Nic breaks out to the text after the switch, so the function returns a text for any value.
QString TextStavu(Stav stav) {
    switch (stav) {
    case Stav::Vysledky:
        return QStringLiteral("výsledky");
    case Stav::Startovka:
        return QStringLiteral("startovní listina");
    case Stav::Prihlasky:
        return QStringLiteral("přihlášky");
    case Stav::Nic:
        break;
    }
    return QStringLiteral("bez přihlášek");
}

// Events are listed in the order they were loaded. Each line links to its page, adds the round
// name when NazevKola gives one, and adds the state text. The empty-programme notice follows the
// list.
QString Index(const VysledkyZavodu& vysledky, const QDateTime& vytvoreno) {
    QString html = Zacatek(vysledky.zavod.nazev);
    html += QStringLiteral("<h1>") + H(vysledky.zavod.nazev) + QStringLiteral("</h1>\n") +
            Udaje(vysledky);
    html += QStringLiteral("<h2>Disciplíny</h2>\n<ul class=\"discipliny\">\n");
    for (const UdalostVysledku& udalost : vysledky.udalosti) {
        const QString kolo = NazevKola(udalost.typDiscipliny, false);
        html += QStringLiteral("<li><a href=\"") + SouborDiscipliny(udalost.id) +
                QStringLiteral("\">") + H(udalost.text()) + QStringLiteral("</a>");
        if (!kolo.isEmpty())
            html += QStringLiteral(" – ") + H(kolo);
        html += QStringLiteral("<span class=\"stav\">") + TextStavu(StavUdalosti(udalost)) +
                QStringLiteral("</span></li>\n");
    }
    html += QStringLiteral("</ul>\n");
    if (vysledky.udalosti.isEmpty())
        html += QStringLiteral("<p>Rozpis disciplín je zatím prázdný.</p>\n");
    return html + Konec(vytvoreno);
}

// Gives an empty text when no split qualifies, which is what tells radek to leave out the split
// row; the caller escapes the result.
QString Mezicasy(const VysledkyZavodu& vysledky, const UdalostVysledku& udalost,
                 const PrihlaskaVysledku& prihlaska) {
    QStringList casti;
    for (const auto& [vzdalenost, cas] : MezicasyPrihlasky(udalost, prihlaska))
        casti << QString::number(vzdalenost) + QStringLiteral(" m ") + Cas(vysledky, cas);
    return casti.join(QStringLiteral(", "));
}

// Competitors fall into four groups. Timed and placed ones go to hodnoceni and timed unplaced ones
// to bezPoradi. A negative result goes to dsq, and the rest, with vyslCas 0, go to dns.
// Non-competitors are not shown at all.
QString Vysledky(const VysledkyZavodu& vysledky, const UdalostVysledku& udalost) {
    QList<const PrihlaskaVysledku*> hodnoceni, bezPoradi, dsq, dns;
    for (const PrihlaskaVysledku& prihlaska : udalost.prihlasky) {
        if (!prihlaska.zavodnik())
            continue;
        if (prihlaska.maCas())
            (prihlaska.poradi > 0 ? hodnoceni : bezPoradi).append(&prihlaska);
        else if (prihlaska.diskvalifikace())
            dsq.append(&prihlaska);
        else
            dns.append(&prihlaska);
    }
    // The stable sort keeps heat, lane, ID order among equal places.
    std::stable_sort(hodnoceni.begin(), hodnoceni.end(),
                     [](const PrihlaskaVysledku* prvni, const PrihlaskaVysledku* druha) {
                         return prvni->poradi < druha->poradi;
                     });
    // Unplaced swims are ordered by their stored result value ascending; ties keep heat and lane
    // order.
    std::stable_sort(bezPoradi.begin(), bezPoradi.end(),
                     [](const PrihlaskaVysledku* prvni, const PrihlaskaVysledku* druha) {
                         return prvni->vyslCas < druha->vyslCas;
                     });
    QString html = QStringLiteral("<h2>Výsledky</h2>\n");
    // Any timed swim without a place means the event is not fully evaluated yet.
    if (!bezPoradi.isEmpty())
        html += QStringLiteral("<p>Disciplína ještě není vyhodnocena; pořadí je podle časů.</p>\n");
    html += QStringLiteral("<div class=\"tabulka\"><table>\n<thead><tr><th>Poř.</th><th>Jméno</th>"
                           "<th class=\"siroky\">Ročník</th><th>Klub</th><th class=\"cislo\">Čas"
                           "</th><th class=\"cislo\">Body</th></tr></thead>\n<tbody>\n");
    PoradiVysledku poradi;
    // When splits exist the row gets class mamezicasy, whose bottom border the sheet removes, and
    // a second row spanning the other five columns follows. The body column is filled only for a
    // positive wp, with two decimals.
    const auto radek = [&](const PrihlaskaVysledku& prihlaska, const QString& misto) {
        const QString mezi = Mezicasy(vysledky, udalost, prihlaska);
        html +=
            mezi.isEmpty() ? QStringLiteral("<tr>") : QStringLiteral("<tr class=\"mamezicasy\">");
        html += QStringLiteral("<td class=\"misto\">") + misto + QStringLiteral("</td><td>") +
                H(Jmena(prihlaska)) + QStringLiteral("</td><td class=\"siroky\">") +
                H(Rocnik(prihlaska)) + QStringLiteral("</td><td>") + H(Klub(vysledky, prihlaska)) +
                QStringLiteral("</td><td class=\"cislo\">") + H(Cas(vysledky, prihlaska.vyslCas)) +
                QStringLiteral("</td><td class=\"cislo\">") +
                (prihlaska.wp > 0 ? H(FormatujVzorem(prihlaska.wp, QStringLiteral("0.00")))
                                  : QString()) +
                QStringLiteral("</td></tr>\n");
        if (!mezi.isEmpty())
            html += QStringLiteral("<tr class=\"mezicasy\"><td></td><td colspan=\"5\">Mezičasy: ") +
                    H(mezi) + QStringLiteral("</td></tr>\n");
    };
    // Places are handed to poradi.dalsi in ascending order, and it gives the text of each place
    // cell.
    for (const PrihlaskaVysledku* prihlaska : hodnoceni)
        radek(*prihlaska, H(poradi.dalsi(prihlaska->poradi)));
    // Unplaced swims follow the ranked ones with an empty place cell.
    for (const PrihlaskaVysledku* prihlaska : bezPoradi)
        radek(*prihlaska, QString());
    html += QStringLiteral("</tbody></table></div>\n");

    if (!dsq.isEmpty()) {
        html +=
            QStringLiteral("<h2>Diskvalifikace</h2>\n<div class=\"tabulka\"><table>\n<thead><tr>"
                           "<th>Jméno</th><th class=\"siroky\">Ročník</th><th>Klub</th>"
                           "<th>Důvod</th></tr></thead>\n<tbody>\n");
        for (const PrihlaskaVysledku* prihlaska : dsq)
            html += QStringLiteral("<tr><td>") + H(Jmena(*prihlaska)) +
                    QStringLiteral("</td><td class=\"siroky\">") + H(Rocnik(*prihlaska)) +
                    QStringLiteral("</td><td>") + H(Klub(vysledky, *prihlaska)) +
                    QStringLiteral("</td><td>") + H(DuvodDiskvalifikace(vysledky, *prihlaska)) +
                    QStringLiteral("</td></tr>\n");
        html += QStringLiteral("</tbody></table></div>\n");
    }
    // Competitors with no result are listed as one comma-separated line of "name (club)", each
    // escaped as a whole.
    if (!dns.isEmpty()) {
        QStringList jmena;
        for (const PrihlaskaVysledku* prihlaska : dns)
            jmena << H(Jmena(*prihlaska) + QStringLiteral(" (") + Klub(vysledky, *prihlaska) +
                       QLatin1Char(')'));
        html += QStringLiteral("<h2>Bez výsledku</h2>\n<p>") + jmena.join(QStringLiteral(", ")) +
                QStringLiteral("</p>\n");
    }
    return html;
}

// Heat numbers come only from seeded competitors and are sorted ascending. Each heat gets a
// heading with its estimated start from the schedule, then its lanes in stored order.
QString Startovka(const VysledkyZavodu& vysledky, const UdalostVysledku& udalost) {
    QList<int> rozplavby;
    for (const PrihlaskaVysledku& prihlaska : udalost.prihlasky)
        if (prihlaska.zavodnik() && prihlaska.rozplavba > 0 &&
            !rozplavby.contains(prihlaska.rozplavba))
            rozplavby.append(prihlaska.rozplavba);
    std::sort(rozplavby.begin(), rozplavby.end());
    QString html = QStringLiteral("<h2>Startovní listina</h2>\n");
    for (int rozplavba : rozplavby) {
        html += QStringLiteral("<h2>") +
                H(SCasem(QString::number(rozplavba) + QStringLiteral(". rozplavba"),
                         vysledky.casy.zacatekRozplavby(udalost.id, rozplavba))) +
                QStringLiteral("</h2>\n");
        html += QStringLiteral("<div class=\"tabulka\"><table>\n<thead><tr><th>Dráha</th>"
                               "<th>Jméno</th><th class=\"siroky\">Ročník</th><th>Klub</th>"
                               "<th class=\"cislo\">Přihl. čas</th></tr></thead>\n<tbody>\n");
        for (const PrihlaskaVysledku& prihlaska : udalost.prihlasky)
            if (prihlaska.zavodnik() && prihlaska.rozplavba == rozplavba)
                html +=
                    QStringLiteral("<tr><td class=\"misto\">") + QString::number(prihlaska.draha) +
                    QStringLiteral("</td><td>") + H(Jmena(prihlaska)) +
                    QStringLiteral("</td><td class=\"siroky\">") + H(Rocnik(prihlaska)) +
                    QStringLiteral("</td><td>") + H(Klub(vysledky, prihlaska)) +
                    QStringLiteral("</td><td class=\"cislo\">") +
                    (prihlaska.cas > 0 && prihlaska.cas < BezCasu ? H(Cas(vysledky, prihlaska.cas))
                                                                  : QString()) +
                    QStringLiteral("</td></tr>\n");
        html += QStringLiteral("</tbody></table></div>\n");
    }
    return html;
}

// Every entry that is not withdrawn is listed, non-competitors too. A stable sort by entry time
// puts entries without a time, which hold BezCasu, after timed ones.
QString Prihlasky(const VysledkyZavodu& vysledky, const UdalostVysledku& udalost) {
    QList<const PrihlaskaVysledku*> seznam;
    for (const PrihlaskaVysledku& prihlaska : udalost.prihlasky)
        if (!prihlaska.odhlasena())
            seznam.append(&prihlaska);
    std::stable_sort(seznam.begin(), seznam.end(),
                     [](const PrihlaskaVysledku* prvni, const PrihlaskaVysledku* druha) {
                         return prvni->cas < druha->cas;
                     });
    QString html = QStringLiteral("<h2>Přihlášky</h2>\n");
    // With nothing left, the notice is returned and no table is written.
    if (seznam.isEmpty())
        return html + QStringLiteral("<p>Do disciplíny zatím nikdo není přihlášen.</p>\n");
    html += QStringLiteral("<div class=\"tabulka\"><table>\n<thead><tr><th>Jméno</th>"
                           "<th class=\"siroky\">Ročník</th><th>Klub</th><th class=\"cislo\">"
                           "Přihl. čas</th></tr></thead>\n<tbody>\n");
    for (const PrihlaskaVysledku* prihlaska : seznam)
        html += QStringLiteral("<tr><td>") + H(Jmena(*prihlaska)) +
                QStringLiteral("</td><td class=\"siroky\">") + H(Rocnik(*prihlaska)) +
                QStringLiteral("</td><td>") + H(Klub(vysledky, *prihlaska)) +
                QStringLiteral("</td><td class=\"cislo\">") +
                (prihlaska->cas > 0 && prihlaska->cas < BezCasu ? H(Cas(vysledky, prihlaska->cas))
                                                                : QString()) +
                QStringLiteral("</td></tr>\n");
    return html + QStringLiteral("</tbody></table></div>\n");
}

// The final ranking of the race this event closes, each place with the swim it comes from.
QString CelkovePoradiZavodu(const VysledkyZavodu& vysledky, const UdalostVysledku& udalost) {
    // Until every round is evaluated, only a notice is shown and poradiZavodu is not read.
    QString html = QStringLiteral("<h2>Celkové pořadí</h2>\n");
    if (!udalost.zavodVyhodnocen)
        return html +
               QStringLiteral("<p>Celkové pořadí bude k dispozici po vyhodnocení všech kol.</p>\n");
    html += QStringLiteral("<div class=\"tabulka\"><table>\n<thead><tr><th>Poř.</th><th>Jméno</th>"
                           "<th class=\"siroky\">Ročník</th><th>Klub</th><th class=\"cislo\">Čas"
                           "</th><th>Kolo</th></tr></thead>\n<tbody>\n");
    // Race places leave gaps (an unranked finalist still fills his place), so the place is
    // printed as it is; a shared one only on its first line, as the results list does.
    int predchozi = 0;
    // Places 1, 2, 2, 4 print as "1.", "2.", "", "4.". Place 0 prints empty and still becomes
    // predchozi.
    for (const MistoZavodu& mistoZavodu : udalost.poradiZavodu) {
        const PrihlaskaVysledku& prihlaska = mistoZavodu.prihlaska;
        const QString misto = mistoZavodu.misto > 0 && mistoZavodu.misto != predchozi
                                  ? QString::number(mistoZavodu.misto) + QLatin1Char('.')
                                  : QString();
        predchozi = mistoZavodu.misto;
        html += QStringLiteral("<tr><td class=\"misto\">") + misto + QStringLiteral("</td><td>") +
                H(Jmena(prihlaska)) + QStringLiteral("</td><td class=\"siroky\">") +
                H(Rocnik(prihlaska)) + QStringLiteral("</td><td>") + H(Klub(vysledky, prihlaska)) +
                QStringLiteral("</td><td class=\"cislo\">") +
                (prihlaska.maCas() ? H(Cas(vysledky, prihlaska.vyslCas)) : QString()) +
                QStringLiteral("</td><td>") + H(NazevKola(mistoZavodu.typKola, true)) +
                QStringLiteral("</td></tr>\n");
    }
    return html + QStringLiteral("</tbody></table></div>\n");
}

// The title joins the event and the meet. A back link leads to index.html, and the round name is
// shown when there is one.
QString Disciplina(const VysledkyZavodu& vysledky, const UdalostVysledku& udalost,
                   const QDateTime& vytvoreno) {
    QString html = Zacatek(udalost.text() + QStringLiteral(" – ") + vysledky.zavod.nazev);
    html += QStringLiteral("<nav><a href=\"index.html\">← ") + H(vysledky.zavod.nazev) +
            QStringLiteral("</a></nav>\n<h1>") + H(udalost.text()) + QStringLiteral("</h1>\n");
    const QString kolo = NazevKola(udalost.typDiscipliny, false);
    if (!kolo.isEmpty())
        html += QStringLiteral("<p class=\"udaje\">") + H(kolo) + QStringLiteral("</p>\n");
    // Until its results are in, the page says when the event is expected to start.
    if (StavUdalosti(udalost) != Stav::Vysledky && !vysledky.casy.zacatek(udalost.id).isEmpty())
        html += QStringLiteral("<p class=\"udaje\">Předpokládaný začátek: cca ") +
                H(vysledky.casy.zacatek(udalost.id)) + QStringLiteral("</p>\n");
    // Prihlasky handles Nic too, printing its notice when no entry is left.
    switch (StavUdalosti(udalost)) {
    case Stav::Vysledky:
        html += Vysledky(vysledky, udalost);
        break;
    case Stav::Startovka:
        html += Startovka(vysledky, udalost);
        break;
    case Stav::Prihlasky:
    case Stav::Nic:
        html += Prihlasky(vysledky, udalost);
        break;
    }
    // The final ranking is appended whatever the event's own state is.
    if (udalost.konciZavod)
        html += CelkovePoradiZavodu(vysledky, udalost);
    return html + Konec(vytvoreno);
}

} // namespace

// Index links and the file names StrankyWebu gives both come from here, so links always match
// files.
QString SouborDiscipliny(int udalostId) {
    return QStringLiteral("disciplina-%1.html").arg(udalostId);
}

// The style sheet comes first, then the index, then one page per event in the loaded order.
QList<StrankaWebu> StrankyWebu(const VysledkyZavodu& vysledky, const QDateTime& vytvoreno) {
    QList<StrankaWebu> stranky;
    stranky.append({QStringLiteral("styl.css"), QByteArray(Styl)});
    stranky.append({QStringLiteral("index.html"), Index(vysledky, vytvoreno).toUtf8()});
    for (const UdalostVysledku& udalost : vysledky.udalosti)
        stranky.append(
            {SouborDiscipliny(udalost.id), Disciplina(vysledky, udalost, vytvoreno).toUtf8()});
    return stranky;
}

// The folder is not created when missing. Writing stops at the first file that fails, and files
// written before it stay. An empty text means every page was written.
QString UlozWeb(const QString& slozka, const QList<StrankaWebu>& stranky) {
    const QDir slozkaWebu(slozka);
    if (!slozkaWebu.exists())
        return QStringLiteral("Složka %1 neexistuje.").arg(JmenoVeZprave(slozka));
    for (const StrankaWebu& stranka : stranky) {
        const QString chyba = ZapisCelySoubor(slozkaWebu.filePath(stranka.soubor), stranka.obsah);
        if (!chyba.isEmpty())
            return QStringLiteral("Soubor %1 se nepodařilo zapsat (%2).")
                .arg(JmenoVeZprave(stranka.soubor), chyba);
    }
    return {};
}
