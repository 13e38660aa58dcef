/*
 * Estimates when each event and heat of the meet starts. CasyRozpisu::nacti reads the meet's
 * parts, standard times, distances, event timing and entries, builds a list of heat lengths for
 * each event through RozplavbyKOdhadu, and passes these lists to OdhadniCasy. The accessors then
 * look up the results by event ID and format them as time-of-day text.
 */
#include "entries/CasyRozpisu.h"

#include "entries/RepozitarPrihlasek.h"
#include "programme/RepozitarCasti.h"
#include "programme/RepozitarUdalosti.h"
#include "programme/TextyRozpisu.h"
#include "store/Casy.h"
#include "store/Dotaz.h"
#include "zavod/OtevrenyZavod.h"

#include <QMap>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

bool maCas(double cas) {
    // Zero, below zero and BezCasu all mean that the entry has no usable time.
    return cas > 0 && cas < BezCasu;
}

int trvaniRozplavby(const QList<double>& casy, int standardni) {
    double nejpomalejsi = 0;
    for (const double c : casy)
        if (maCas(c))
            nejpomalejsi = std::max(nejpomalejsi, NaSekundy(c));
    // A heat with no timed swimmer lasts the standard seconds; otherwise it lasts its slowest time
    // rounded up, e.g. 63.2 s gives 64.
    return nejpomalejsi > 0 ? int(std::ceil(nejpomalejsi)) : standardni;
}

} // namespace

QList<int> RozplavbyKOdhadu(const QList<PrihlaskaKOdhadu>& prihlasky, int drahy,
                            int standardniSekundy) {
    QMap<int, QList<double>> rozlosovane;
    QList<double> nerozlosovane;
    for (const PrihlaskaKOdhadu& p : prihlasky) {
        if (p.rozplavba > 0)
            rozlosovane[p.rozplavba].append(p.cas);
        else
            nerozlosovane.append(p.cas);
    }
    QList<int> rozplavby;
    // Once the event is drawn, the real heats count, in heat-number order because QMap sorts its
    // keys; undrawn entries are then ignored.
    if (!rozlosovane.isEmpty()) {
        for (const QList<double>& casy : rozlosovane)
            rozplavby.append(trvaniRozplavby(casy, standardniSekundy));
        return rozplavby;
    }
    // Fastest first, those without a time at the end; heats filled from the fastest, which
    // swim last.
    std::sort(nerozlosovane.begin(), nerozlosovane.end(), [](double a, double b) {
        // Untimed entries sort as BezCasu, after every real time.
        return (maCas(a) ? a : BezCasu) < (maCas(b) ? b : BezCasu);
    });
    // Lane counts below one are treated as one, so the loop always advances.
    const int naRozplavbu = std::max(drahy, 1);
    for (qsizetype od = 0; od < nerozlosovane.size(); od += naRozplavbu)
        rozplavby.prepend(trvaniRozplavby(nerozlosovane.mid(od, naRozplavbu), standardniSekundy));
    return rozplavby;
}

CasyRozpisu CasyRozpisu::nacti(const OtevrenyZavod& zavod, const QString& cestaObecne) {
    CasyRozpisu casy;
    RepozitarCasti repozitar(zavod.adresar);
    casy.m_casti = repozitar.casti(zavod.datumOd);
    const QList<StandardniCas> standardni = repozitar.standardniCasy();

    QHash<int, int> delky;
    Dotaz d(cestaObecne, QStringLiteral("SELECT ID, Delka FROM Discipliny"));
    d.otevri();
    for (bool je = d.prvni(); je; je = d.dalsi())
        delky.insert(d.cislo(QStringLiteral("ID")), d.cislo(QStringLiteral("Delka")));

    QHash<int, CasovaniUdalosti> casovani;
    for (const CasovaniUdalosti& c : repozitar.udalosti())
        casovani.insert(c.id, c);

    RepozitarPrihlasek prihlasky(zavod.adresar);
    QList<UdalostKOdhadu> kOdhadu;
    for (const Udalost& u : RepozitarUdalosti(zavod.adresar).vsechny()) {
        const CasovaniUdalosti c = casovani.value(u.id);
        // The part is recorded even for skipped events, so every event has a part, though only the
        // estimated events get times.
        const int cast = CastUdalosti(casy.m_casti, c.cast);
        casy.m_castUdalosti.insert(u.id, cast);
        if (u.vynechat)
            continue;
        UdalostKOdhadu k;
        k.id = u.id;
        k.cast = cast;
        k.prestavka = c.prestavka;
        const int standard = StandardniSekundy(standardni, delky.value(u.disciplinaId));

        QList<PrihlaskaKOdhadu> startujici;
        bool rozlosovano = false;
        int posledniSVysledkem = 0;
        const QList<Prihlaska> vUdalosti = prihlasky.vUdalosti(u.id);
        for (const Prihlaska& p : vUdalosti)
            if (p.stav == StavPrihlasky::Zavodnik && p.rozplavba > 0)
                rozlosovano = true;
        for (const Prihlaska& p : vUdalosti) {
            // Once any competitor has a heat, only competitors with heats count; before that,
            // undrawn and competitor entries are all expected to swim.
            if (rozlosovano
                    ? (p.stav != StavPrihlasky::Zavodnik || p.rozplavba <= 0)
                    : (p.stav != StavPrihlasky::Neurceny && p.stav != StavPrihlasky::Zavodnik))
                continue;
            startujici.append({p.cas, rozlosovano ? p.rozplavba : 0});
            // Only in a drawn event does a stored result mark how far the event has been swum.
            if (rozlosovano && p.vyslCas != 0)
                posledniSVysledkem = std::max(posledniSVysledkem, p.rozplavba);
        }
        // A later round before its swimmers advanced: as many as it takes.
        if (startujici.isEmpty() && !PrvniKolo(u.typDiscipliny))
            startujici.fill({}, u.pocetZav[0]);
        k.rozplavby = RozplavbyKOdhadu(startujici, zavod.pocetDrah, standard);

        if (posledniSVysledkem > 0 && c.odplavano.isValid()) {
            QList<int> cisla;
            for (const PrihlaskaKOdhadu& p : startujici)
                if (!cisla.contains(p.rozplavba))
                    cisla.append(p.rozplavba);
            std::sort(cisla.begin(), cisla.end());
            k.odplavano = c.odplavano;
            // Heat numbers may have gaps, so the count is the position of the last heat with a
            // result among the sorted distinct numbers, plus one: heats 1, 2 and 4 with results up
            // to heat 4 give 3.
            k.odplavanoRozplaveb = int(cisla.indexOf(posledniSVysledkem)) + 1;
        }
        kOdhadu.append(k);
    }
    for (const OdhadUdalosti& o : OdhadniCasy(casy.m_casti, kOdhadu, repozitar.intervaly()))
        casy.m_odhady.insert(o.id, o);
    return casy;
}

const CastZavodu* CasyRozpisu::cast(int cislo) const {
    for (const CastZavodu& c : m_casti)
        if (c.cislo == cislo)
            return &c;
    return nullptr;
}

const OdhadUdalosti* CasyRozpisu::odhad(int udalostId) const {
    const auto i = m_odhady.constFind(udalostId);
    return i == m_odhady.constEnd() ? nullptr : &*i;
}

QString CasyRozpisu::zacatek(int udalostId) const {
    const OdhadUdalosti* o = odhad(udalostId);
    return o ? TextCasuDne(o->zacatek) : QString();
}

QString CasyRozpisu::zacatekRozplavby(int udalostId, int rozplavba) const {
    const OdhadUdalosti* o = odhad(udalostId);
    // Heats are numbered from 1; a number out of range gives empty text.
    if (!o || rozplavba < 1 || rozplavba > o->rozplavby.size())
        return {};
    return TextCasuDne(o->rozplavby.at(rozplavba - 1));
}

QString CasyRozpisu::textRozplaveb(int udalostId) const {
    const OdhadUdalosti* o = odhad(udalostId);
    if (!o || !o->maCas() || o->rozplavby.isEmpty())
        return {};
    QStringList rozplavby;
    for (int i = 0; i < o->rozplavby.size(); ++i)
        rozplavby << QStringLiteral("%1. %2").arg(i + 1).arg(TextCasuDne(o->rozplavby.at(i)));
    return QStringLiteral("Rozplavby: %1%2")
        .arg(rozplavby.join(QStringLiteral(", ")),
             o->skutecny ? QStringLiteral(" (podle skutečného průběhu)") : QString());
}

QString SCasem(const QString& text, const QString& zacatek) {
    // Without a start time, the text is returned unchanged.
    return zacatek.isEmpty() ? text : QStringLiteral("%1 — cca %2").arg(text, zacatek);
}
