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

QString H(const QString& text) {
    return text.toHtmlEscaped();
}

QString Zacatek(const QString& titulek) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, "
                          "initial-scale=1\">\n<title>") +
           H(titulek) +
           QStringLiteral("</title>\n<link rel=\"stylesheet\" href=\"styl.css\">\n</head>\n"
                          "<body>\n");
}

QString Konec(const QDateTime& vytvoreno) {
    return QStringLiteral("<p class=\"pata\">Vytvořeno ") +
           H(vytvoreno.toString(QStringLiteral("dd.MM.yyyy hh:mm"))) +
           QStringLiteral(" programem Zelvon.</p>\n</body>\n</html>\n");
}

QString Udaje(const VysledkyZavodu& z) {
    QString udaje = z.zavod.datumKonani();
    if (!z.zavod.misto.isEmpty())
        udaje = z.zavod.misto + QStringLiteral(", ") + udaje;
    return QStringLiteral("<p class=\"udaje\">") + H(udaje) + QStringLiteral(", bazén ") +
           QString::number(z.zavod.delkaBazenu) + QStringLiteral(" m</p>\n");
}

QString Cas(const VysledkyZavodu& z, double cas) {
    return FormatujCas(z.zavod.desetinnaMista, cas);
}

QString Jmena(const PrihlaskaVysledku& p) {
    if (p.prijmeni.contains(QLatin1Char(';')))
        return TextJmen(p.prijmeni, p.jmeno, p.rocnik);
    return (p.prijmeni + QLatin1Char(' ') + p.jmeno).trimmed();
}

QString Rocnik(const PrihlaskaVysledku& p) {
    return p.prijmeni.contains(QLatin1Char(';')) ? QString() : p.rocnik;
}

QString Klub(const VysledkyZavodu& z, const PrihlaskaVysledku& p) {
    return z.kluby.value(p.klubId).zkratka;
}

enum class Stav { Vysledky, Startovka, Prihlasky, Nic };

Stav StavUdalosti(const UdalostVysledku& u) {
    if (u.plavana())
        return Stav::Vysledky;
    const bool nasazena =
        std::any_of(u.prihlasky.begin(), u.prihlasky.end(),
                    [](const PrihlaskaVysledku& p) { return p.zavodnik() && p.rozplavba > 0; });
    if (nasazena)
        return Stav::Startovka;
    const bool prihlasky = std::any_of(u.prihlasky.begin(), u.prihlasky.end(),
                                       [](const PrihlaskaVysledku& p) { return !p.odhlasena(); });
    return prihlasky ? Stav::Prihlasky : Stav::Nic;
}

QString TextStavu(Stav s) {
    switch (s) {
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

QString Index(const VysledkyZavodu& z, const QDateTime& vytvoreno) {
    QString h = Zacatek(z.zavod.nazev);
    h += QStringLiteral("<h1>") + H(z.zavod.nazev) + QStringLiteral("</h1>\n") + Udaje(z);
    h += QStringLiteral("<h2>Disciplíny</h2>\n<ul class=\"discipliny\">\n");
    for (const UdalostVysledku& u : z.udalosti) {
        const QString kolo = NazevKola(u.typDiscipliny, false);
        h += QStringLiteral("<li><a href=\"") + SouborDiscipliny(u.id) + QStringLiteral("\">") +
             H(u.text()) + QStringLiteral("</a>");
        if (!kolo.isEmpty())
            h += QStringLiteral(" – ") + H(kolo);
        h += QStringLiteral("<span class=\"stav\">") + TextStavu(StavUdalosti(u)) +
             QStringLiteral("</span></li>\n");
    }
    h += QStringLiteral("</ul>\n");
    if (z.udalosti.isEmpty())
        h += QStringLiteral("<p>Rozpis disciplín je zatím prázdný.</p>\n");
    return h + Konec(vytvoreno);
}

QString Mezicasy(const VysledkyZavodu& z, const UdalostVysledku& u, const PrihlaskaVysledku& p) {
    QStringList casti;
    for (const auto& [vzdalenost, cas] : MezicasyPrihlasky(u, p))
        casti << QString::number(vzdalenost) + QStringLiteral(" m ") + Cas(z, cas);
    return casti.join(QStringLiteral(", "));
}

QString Vysledky(const VysledkyZavodu& z, const UdalostVysledku& u) {
    QList<const PrihlaskaVysledku*> hodnoceni, bezPoradi, dsq, dns;
    for (const PrihlaskaVysledku& p : u.prihlasky) {
        if (!p.zavodnik())
            continue;
        if (p.maCas())
            (p.poradi > 0 ? hodnoceni : bezPoradi).append(&p);
        else if (p.diskvalifikace())
            dsq.append(&p);
        else
            dns.append(&p);
    }
    std::stable_sort(hodnoceni.begin(), hodnoceni.end(),
                     [](const PrihlaskaVysledku* a, const PrihlaskaVysledku* b) {
                         return a->poradi < b->poradi;
                     });
    std::stable_sort(bezPoradi.begin(), bezPoradi.end(),
                     [](const PrihlaskaVysledku* a, const PrihlaskaVysledku* b) {
                         return a->vyslCas < b->vyslCas;
                     });
    QString h = QStringLiteral("<h2>Výsledky</h2>\n");
    if (!bezPoradi.isEmpty())
        h += QStringLiteral("<p>Disciplína ještě není vyhodnocena; pořadí je podle časů.</p>\n");
    h += QStringLiteral("<div class=\"tabulka\"><table>\n<thead><tr><th>Poř.</th><th>Jméno</th>"
                        "<th class=\"siroky\">Ročník</th><th>Klub</th><th class=\"cislo\">Čas"
                        "</th><th class=\"cislo\">Body</th></tr></thead>\n<tbody>\n");
    PoradiVysledku poradi;
    const auto radek = [&](const PrihlaskaVysledku& p, const QString& misto) {
        const QString mezi = Mezicasy(z, u, p);
        h += mezi.isEmpty() ? QStringLiteral("<tr>") : QStringLiteral("<tr class=\"mamezicasy\">");
        h += QStringLiteral("<td class=\"misto\">") + misto + QStringLiteral("</td><td>") +
             H(Jmena(p)) + QStringLiteral("</td><td class=\"siroky\">") + H(Rocnik(p)) +
             QStringLiteral("</td><td>") + H(Klub(z, p)) +
             QStringLiteral("</td><td class=\"cislo\">") + H(Cas(z, p.vyslCas)) +
             QStringLiteral("</td><td class=\"cislo\">") +
             (p.wp > 0 ? H(FormatujVzorem(p.wp, QStringLiteral("0.00"))) : QString()) +
             QStringLiteral("</td></tr>\n");
        if (!mezi.isEmpty())
            h += QStringLiteral("<tr class=\"mezicasy\"><td></td><td colspan=\"5\">Mezičasy: ") +
                 H(mezi) + QStringLiteral("</td></tr>\n");
    };
    for (const PrihlaskaVysledku* p : hodnoceni)
        radek(*p, H(poradi.dalsi(p->poradi)));
    for (const PrihlaskaVysledku* p : bezPoradi)
        radek(*p, QString());
    h += QStringLiteral("</tbody></table></div>\n");

    if (!dsq.isEmpty()) {
        h += QStringLiteral("<h2>Diskvalifikace</h2>\n<div class=\"tabulka\"><table>\n<thead><tr>"
                            "<th>Jméno</th><th class=\"siroky\">Ročník</th><th>Klub</th>"
                            "<th>Důvod</th></tr></thead>\n<tbody>\n");
        for (const PrihlaskaVysledku* p : dsq)
            h += QStringLiteral("<tr><td>") + H(Jmena(*p)) +
                 QStringLiteral("</td><td class=\"siroky\">") + H(Rocnik(*p)) +
                 QStringLiteral("</td><td>") + H(Klub(z, *p)) + QStringLiteral("</td><td>") +
                 H(DuvodDiskvalifikace(z, *p)) + QStringLiteral("</td></tr>\n");
        h += QStringLiteral("</tbody></table></div>\n");
    }
    if (!dns.isEmpty()) {
        QStringList jmena;
        for (const PrihlaskaVysledku* p : dns)
            jmena << H(Jmena(*p) + QStringLiteral(" (") + Klub(z, *p) + QLatin1Char(')'));
        h += QStringLiteral("<h2>Bez výsledku</h2>\n<p>") + jmena.join(QStringLiteral(", ")) +
             QStringLiteral("</p>\n");
    }
    return h;
}

QString Startovka(const VysledkyZavodu& z, const UdalostVysledku& u) {
    QList<int> rozplavby;
    for (const PrihlaskaVysledku& p : u.prihlasky)
        if (p.zavodnik() && p.rozplavba > 0 && !rozplavby.contains(p.rozplavba))
            rozplavby.append(p.rozplavba);
    std::sort(rozplavby.begin(), rozplavby.end());
    QString h = QStringLiteral("<h2>Startovní listina</h2>\n");
    for (int r : rozplavby) {
        h += QStringLiteral("<h2>") +
             H(SCasem(QString::number(r) + QStringLiteral(". rozplavba"),
                      z.casy.zacatekRozplavby(u.id, r))) +
             QStringLiteral("</h2>\n");
        h += QStringLiteral("<div class=\"tabulka\"><table>\n<thead><tr><th>Dráha</th>"
                            "<th>Jméno</th><th class=\"siroky\">Ročník</th><th>Klub</th>"
                            "<th class=\"cislo\">Přihl. čas</th></tr></thead>\n<tbody>\n");
        for (const PrihlaskaVysledku& p : u.prihlasky)
            if (p.zavodnik() && p.rozplavba == r)
                h += QStringLiteral("<tr><td class=\"misto\">") + QString::number(p.draha) +
                     QStringLiteral("</td><td>") + H(Jmena(p)) +
                     QStringLiteral("</td><td class=\"siroky\">") + H(Rocnik(p)) +
                     QStringLiteral("</td><td>") + H(Klub(z, p)) +
                     QStringLiteral("</td><td class=\"cislo\">") +
                     (p.cas > 0 && p.cas < BezCasu ? H(Cas(z, p.cas)) : QString()) +
                     QStringLiteral("</td></tr>\n");
        h += QStringLiteral("</tbody></table></div>\n");
    }
    return h;
}

QString Prihlasky(const VysledkyZavodu& z, const UdalostVysledku& u) {
    QList<const PrihlaskaVysledku*> seznam;
    for (const PrihlaskaVysledku& p : u.prihlasky)
        if (!p.odhlasena())
            seznam.append(&p);
    std::stable_sort(
        seznam.begin(), seznam.end(),
        [](const PrihlaskaVysledku* a, const PrihlaskaVysledku* b) { return a->cas < b->cas; });
    QString h = QStringLiteral("<h2>Přihlášky</h2>\n");
    if (seznam.isEmpty())
        return h + QStringLiteral("<p>Do disciplíny zatím nikdo není přihlášen.</p>\n");
    h += QStringLiteral("<div class=\"tabulka\"><table>\n<thead><tr><th>Jméno</th>"
                        "<th class=\"siroky\">Ročník</th><th>Klub</th><th class=\"cislo\">"
                        "Přihl. čas</th></tr></thead>\n<tbody>\n");
    for (const PrihlaskaVysledku* p : seznam)
        h += QStringLiteral("<tr><td>") + H(Jmena(*p)) +
             QStringLiteral("</td><td class=\"siroky\">") + H(Rocnik(*p)) +
             QStringLiteral("</td><td>") + H(Klub(z, *p)) +
             QStringLiteral("</td><td class=\"cislo\">") +
             (p->cas > 0 && p->cas < BezCasu ? H(Cas(z, p->cas)) : QString()) +
             QStringLiteral("</td></tr>\n");
    return h + QStringLiteral("</tbody></table></div>\n");
}

// The final ranking of the race this event closes, each place with the swim it comes from.
QString CelkovePoradiZavodu(const VysledkyZavodu& z, const UdalostVysledku& u) {
    QString h = QStringLiteral("<h2>Celkové pořadí</h2>\n");
    if (!u.zavodVyhodnocen)
        return h +
               QStringLiteral("<p>Celkové pořadí bude k dispozici po vyhodnocení všech kol.</p>\n");
    h += QStringLiteral("<div class=\"tabulka\"><table>\n<thead><tr><th>Poř.</th><th>Jméno</th>"
                        "<th class=\"siroky\">Ročník</th><th>Klub</th><th class=\"cislo\">Čas"
                        "</th><th>Kolo</th></tr></thead>\n<tbody>\n");
    // Race places leave gaps (an unranked finalist still fills his place), so the place is
    // printed as it is; a shared one only on its first line, as the results list does.
    int predchozi = 0;
    for (const MistoZavodu& m : u.poradiZavodu) {
        const PrihlaskaVysledku& p = m.prihlaska;
        const QString misto = m.misto > 0 && m.misto != predchozi
                                  ? QString::number(m.misto) + QLatin1Char('.')
                                  : QString();
        predchozi = m.misto;
        h += QStringLiteral("<tr><td class=\"misto\">") + misto + QStringLiteral("</td><td>") +
             H(Jmena(p)) + QStringLiteral("</td><td class=\"siroky\">") + H(Rocnik(p)) +
             QStringLiteral("</td><td>") + H(Klub(z, p)) +
             QStringLiteral("</td><td class=\"cislo\">") +
             (p.maCas() ? H(Cas(z, p.vyslCas)) : QString()) + QStringLiteral("</td><td>") +
             H(NazevKola(m.typKola, true)) + QStringLiteral("</td></tr>\n");
    }
    return h + QStringLiteral("</tbody></table></div>\n");
}

QString Disciplina(const VysledkyZavodu& z, const UdalostVysledku& u, const QDateTime& vytvoreno) {
    QString h = Zacatek(u.text() + QStringLiteral(" – ") + z.zavod.nazev);
    h += QStringLiteral("<nav><a href=\"index.html\">← ") + H(z.zavod.nazev) +
         QStringLiteral("</a></nav>\n<h1>") + H(u.text()) + QStringLiteral("</h1>\n");
    const QString kolo = NazevKola(u.typDiscipliny, false);
    if (!kolo.isEmpty())
        h += QStringLiteral("<p class=\"udaje\">") + H(kolo) + QStringLiteral("</p>\n");
    // Until its results are in, the page says when the event is expected to start.
    if (StavUdalosti(u) != Stav::Vysledky && !z.casy.zacatek(u.id).isEmpty())
        h += QStringLiteral("<p class=\"udaje\">Předpokládaný začátek: cca ") +
             H(z.casy.zacatek(u.id)) + QStringLiteral("</p>\n");
    switch (StavUdalosti(u)) {
    case Stav::Vysledky:
        h += Vysledky(z, u);
        break;
    case Stav::Startovka:
        h += Startovka(z, u);
        break;
    case Stav::Prihlasky:
    case Stav::Nic:
        h += Prihlasky(z, u);
        break;
    }
    if (u.konciZavod)
        h += CelkovePoradiZavodu(z, u);
    return h + Konec(vytvoreno);
}

} // namespace

QString SouborDiscipliny(int udalostId) {
    return QStringLiteral("disciplina-%1.html").arg(udalostId);
}

QList<StrankaWebu> StrankyWebu(const VysledkyZavodu& zavod, const QDateTime& vytvoreno) {
    QList<StrankaWebu> stranky;
    stranky.append({QStringLiteral("styl.css"), QByteArray(Styl)});
    stranky.append({QStringLiteral("index.html"), Index(zavod, vytvoreno).toUtf8()});
    for (const UdalostVysledku& u : zavod.udalosti)
        stranky.append({SouborDiscipliny(u.id), Disciplina(zavod, u, vytvoreno).toUtf8()});
    return stranky;
}

QString UlozWeb(const QString& slozka, const QList<StrankaWebu>& stranky) {
    const QDir d(slozka);
    if (!d.exists())
        return QStringLiteral("Složka %1 neexistuje.").arg(JmenoVeZprave(slozka));
    for (const StrankaWebu& s : stranky) {
        const QString chyba = ZapisCelySoubor(d.filePath(s.soubor), s.obsah);
        if (!chyba.isEmpty())
            return QStringLiteral("Soubor %1 se nepodařilo zapsat (%2).")
                .arg(JmenoVeZprave(s.soubor), chyba);
    }
    return {};
}
