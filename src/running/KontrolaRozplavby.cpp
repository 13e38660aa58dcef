/*
 * Checks one heat's stored places against its stored times. The competitor lanes with a positive
 * time are read and sorted by place. Without the adjustment, the first neighbouring pair that
 * contradicts is reported. With the adjustment, conflicting pairs are averaged until none remains.
 * The changed times are then written with their WP, and the event's evaluation is cleared, in one
 * transaction. A ChybaDb from reading or writing becomes the Chyba outcome.
 */
#include "running/KontrolaRozplavby.h"

#include "entries/RepozitarPrihlasek.h"
#include "running/Vyhodnoceni.h"
#include "store/Casy.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <optional>

// Stable, so lanes with equal places keep the query's order (lane, then ID).
void SeradPodlePoradi(QList<ZaznamDrahy>& zaznamy) {
    std::stable_sort(
        zaznamy.begin(), zaznamy.end(),
        [](const ZaznamDrahy& a, const ZaznamDrahy& b) { return a.poradi < b.poradi; });
}

// After sorting, equal places are adjacent, so comparing neighbours finds every shared place;
// place 0 is ignored.
bool StejnePoradi(const QList<ZaznamDrahy>& zaznamy) {
    for (qsizetype i = 0; i + 1 < zaznamy.size(); ++i)
        if (zaznamy.at(i).poradi != 0 && zaznamy.at(i).poradi == zaznamy.at(i + 1).poradi)
            return true;
    return false;
}

// Places 0 sort first and are skipped as a. Example: places 1 and 2 with times 59,10 and 59,05
// give a conflict at position 0, because the better place has the slower time.
std::optional<qsizetype> NajdiKonflikt(const QList<ZaznamDrahy>& zaznamy) {
    for (qsizetype i = 0; i + 1 < zaznamy.size(); ++i) {
        const ZaznamDrahy& a = zaznamy.at(i);
        const ZaznamDrahy& b = zaznamy.at(i + 1);
        if (a.poradi == 0)
            continue;
        // Times are compared by KlicCasu keys, not as raw doubles.
        const qint64 ca = KlicCasu(a.cas), cb = KlicCasu(b.cas);
        if ((a.poradi == b.poradi && ca != cb) || ca > cb)
            return i;
    }
    return std::nullopt;
}

void PrumerCasu(ZaznamDrahy& a, ZaznamDrahy& b, int desetinnaMista) {
    // With desetinnaMista 2 the unit is 10 thousandths; values outside 0 to 3 are clamped first.
    qint64 jednotka = 1; // thousandths in one unit of the last decimal place
    for (int i = std::clamp(desetinnaMista, 0, 3); i < 3; ++i)
        jednotka *= 10;
    const qint64 soucet = NaTisicinySekundy(a.cas) + NaTisicinySekundy(b.cas);
    // Integer division truncates: 59,05 + 59,00 is 118050 thousandths, /20 gives 5902, *10 gives
    // 59020, which is 59,02.
    const double prumer = ZTisicinSekundy(soucet / (2 * jednotka) * jednotka);
    a.cas = prumer;
    b.cas = prumer;
}

// The search restarts from the start after each step, because an averaged pair can now conflict
// with its neighbour before it.
void UpravCasy(QList<ZaznamDrahy>& zaznamy, int desetinnaMista) {
    // Each step replaces two different times by one value between them, which lowers the sum
    // of squares of the times in thousandths: the loop ends.
    while (const std::optional<qsizetype> i = NajdiKonflikt(zaznamy))
        PrumerCasu(zaznamy[*i], zaznamy[*i + 1], desetinnaMista);
}

QString TextKonfliktu(int drahaA, int drahaB) {
    return QStringLiteral("Konflikt mezi pořadím v rozplavbě a časy na drahách ") +
           QString::number(drahaA) + QStringLiteral(" a ") + QString::number(drahaB) +
           QStringLiteral("!") + QStringLiteral(" Opravte pořadí nebo časy.");
}

// With no changes the text is empty, so VysledekKontroly::zprava stays empty.
QString TextUpravyCasu(const QList<ZmenaCasu>& zmeny, int desetinnaMista) {
    if (zmeny.isEmpty())
        return {};
    QStringList radky{QString::fromUtf8(NadpisUpravyCasu)};
    for (const ZmenaCasu& z : zmeny)
        radky.append(QStringLiteral("Dráha %1: %2 → %3")
                         .arg(z.draha)
                         .arg(FormatujCas(desetinnaMista, z.zadany),
                              FormatujCas(desetinnaMista, z.ulozeny)));
    return radky.join(u'\n');
}

namespace {

// The lanes of the heat, and the time typed in those whose time an earlier check adjusted.
struct DrahyRozplavby {
    QList<ZaznamDrahy> zaznamy;
    // Only entries whose stored ZadanyCas is positive; for the others the stored time is the typed
    // one.
    QHash<int, double> zadane; // by entry ID
};

// Reads competitor entries of the heat ordered by lane then ID; times of 0 or less are dropped
// before any comparison.
DrahyRozplavby nactiDrahy(const ParametryKontroly& p) {
    Dotaz q(p.adresarZavodu,
            QStringLiteral("SELECT ID, Draha, RozplPoradi, VyslCas, ZadanyCas FROM Prihlasky "
                           "WHERE RozpDiscID = :paramRozpDiscID AND ") +
                RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik}) +
                QStringLiteral(" AND Rozplavba = :paramRozplavba ORDER BY Draha, ID"));
    q(QStringLiteral("paramRozpDiscID"), p.rozpDiscId)(QStringLiteral("paramRozplavba"),
                                                       p.rozplavba);
    q.otevri();
    DrahyRozplavby d;
    for (bool je = q.prvni(); je; je = q.dalsi()) {
        const ZaznamDrahy z{q.cislo(QStringLiteral("ID")), q.cislo(QStringLiteral("Draha")),
                            q.cislo(QStringLiteral("RozplPoradi")),
                            q.desetinne(QStringLiteral("VyslCas"))};
        // A disqualification's negative code is no time to compare or average.
        if (z.cas <= 0)
            continue;
        d.zaznamy.append(z);
        const QVariant zadany = q.hodnota(QStringLiteral("ZadanyCas"));
        if (!zadany.isNull() && zadany.toDouble() > 0)
            d.zadane.insert(z.id, zadany.toDouble());
    }
    return d;
}

// Stores the times the adjustment changed; gives the changes in lane order.
QList<ZmenaCasu> zapisUpravene(const ParametryKontroly& p, const DrahyRozplavby& puvodni,
                               const QList<ZaznamDrahy>& upravene) {
    struct Zapis {
        int id;
        double cas;
        std::optional<double> zadany; // none when the time is the typed one again
    };
    QList<Zapis> zapisy;
    QList<ZmenaCasu> zmeny;
    // Walks the lanes in query order, so the changes come out in lane order.
    for (const ZaznamDrahy& z : puvodni.zaznamy) {
        const auto u = std::find_if(upravene.begin(), upravene.end(),
                                    [&](const ZaznamDrahy& x) { return x.id == z.id; });
        // Entries whose key did not change are neither written nor reported.
        if (u == upravene.end() || KlicCasu(z.cas) == KlicCasu(u->cas))
            continue;
        // An earlier typed time wins over the current stored one. With 1:06,20 typed, 1:06,10
        // stored and 1:06,05 now, the report shows 1:06,20 → 1:06,05.
        const double zadany = puvodni.zadane.value(z.id, z.cas);
        zapisy.append(
            {z.id, u->cas,
             KlicCasu(zadany) == KlicCasu(u->cas) ? std::nullopt : std::optional(zadany)});
        zmeny.append({z.draha, zadany, u->cas});
    }
    if (zapisy.isEmpty())
        return {};
    // All writes and the clearing run inside one Transakce, confirmed only after the last of them.
    Transakce transakce(p.adresarZavodu);
    RepozitarPrihlasek prihlasky(p.adresarZavodu);
    for (const Zapis& z : zapisy)
        prihlasky.ulozUpravenyCas(z.id, z.cas, VypoctiWP(p.bodTabulka, z.cas), z.zadany);
    // Team points must not add up places and points of times that no longer stand.
    ZrusVyhodnoceni(p.adresarZavodu, p.rozpDiscId);
    transakce.potvrd();
    return zmeny;
}

} // namespace

VysledekKontroly KontrolaRozplavby(const ParametryKontroly& p) {
    VysledekKontroly v;
    try {
        const DrahyRozplavby puvodni = nactiDrahy(p);
        QList<ZaznamDrahy> zaznamy = puvodni.zaznamy;
        SeradPodlePoradi(zaznamy);
        if (p.automUpravaCasu) {
            // With the adjustment, shared places are asked about before anything is written,
            // because averaging then forces those lanes to one time.
            if (!p.stejnePoradiPotvrzeno && StejnePoradi(zaznamy)) {
                v.stav = VysledekKontroly::Stav::Otazka;
                v.zprava = QString::fromUtf8(OtazkaStejnePoradi);
                return v;
            }
            UpravCasy(zaznamy, p.desetinnaMista);
            v.zmeny = zapisUpravene(p, puvodni, zaznamy);
            v.zapsano = int(v.zmeny.size());
            v.zprava = TextUpravyCasu(v.zmeny, p.desetinnaMista);
            return v;
        }
        // Without the adjustment, a contradiction is reported before the question, so answering
        // Yes never lets it pass.
        if (const std::optional<qsizetype> i = NajdiKonflikt(zaznamy)) {
            v.stav = VysledekKontroly::Stav::Konflikt;
            v.drahaA = zaznamy.at(*i).draha;
            v.drahaB = zaznamy.at(*i + 1).draha;
            v.zprava = TextKonfliktu(v.drahaA, v.drahaB);
            return v;
        }
        if (!p.stejnePoradiPotvrzeno && StejnePoradi(zaznamy)) {
            v.stav = VysledekKontroly::Stav::Otazka;
            v.zprava = QString::fromUtf8(OtazkaStejnePoradi);
        }
        return v;
    } catch (const ChybaDb&) {
        VysledekKontroly chyba;
        chyba.stav = VysledekKontroly::Stav::Chyba;
        chyba.zprava = QString::fromUtf8(ZpravaChybyKontroly);
        return chyba;
    }
}
