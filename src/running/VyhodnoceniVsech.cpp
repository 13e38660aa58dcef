/*
 * Evaluates every event of the meet that has results and is not yet evaluated, all in one
 * transaction, and sums up what was done. VyhodnotVse walks the events, skips those without
 * results and counts those already evaluated. It runs VyhodnotUdalost on the rest and adds their
 * counts into a SouhrnVyhodnoceni, whose text() becomes the message. NevyhodnoceneUdalosti applies
 * the same two tests to list the event IDs without writing anything.
 */
#include "running/VyhodnoceniVsech.h"

#include "draw/ZadaneVysledky.h"
#include "programme/RepozitarUdalosti.h"
#include "running/Vyhodnoceni.h"
#include "store/Cesky.h"
#include "store/Databaze.h"

namespace {

DisciplinaVysledku DisciplinaUdalosti(const Udalost& u) {
    // Only the fields the evaluation reads are filled; the split fields keep their defaults.
    DisciplinaVysledku d;
    d.id = u.id;
    d.stafeta = u.stafeta();
    d.text = u.text();
    d.katRocnik = u.katRocnik;
    d.katTyp = u.katTyp;
    return d;
}

} // namespace

QString SouhrnVyhodnoceni::text() const {
    QString t;
    if (udalosti == 0)
        t = QStringLiteral("Žádná disciplína s výsledky nečeká na vyhodnocení.");
    else
        t = QStringLiteral("Vyhodnoceno disciplín: %1 (").arg(udalosti) +
            Cesky::pocet(vysledku, "výsledek", "výsledky", "výsledků") + QStringLiteral(", ") +
            Cesky::pocet(diskvalifikaci, "diskvalifikace", "diskvalifikace", "diskvalifikací") +
            QStringLiteral(", %1 bez výsledku).").arg(bezVysledku);
    // The extra lines are added in either case, e.g. no event evaluated but 3 already done gives
    // the "Žádná…" sentence followed by "Již vyhodnocených disciplín: 3."
    if (jizVyhodnocenych > 0)
        t += QStringLiteral("\nJiž vyhodnocených disciplín: %1.").arg(jizVyhodnocenych);
    if (!cekajiNaKolo.isEmpty()) {
        QStringList cisla;
        for (const int id : cekajiNaKolo)
            cisla.append(QString::number(id));
        t += QStringLiteral("\nBody za umístění až po vyhodnocení všech kol (disciplíny %1).")
                 .arg(cisla.join(QStringLiteral(", ")));
    }
    return t;
}

QList<int> NevyhodnoceneUdalosti(const QString& adresarZavodu) {
    QList<int> ids;
    // Events without any results are left out, as are those JeVyhodnocena already accepts.
    for (const Udalost& u : RepozitarUdalosti(adresarZavodu).vsechny())
        if (MaVysledky(adresarZavodu, u.id) && !JeVyhodnocena(adresarZavodu, u.id))
            ids.append(u.id);
    return ids;
}

VysledekOperace VyhodnotVse(const QString& adresarZavodu, const QString& adresarObecne,
                            SouhrnVyhodnoceni* souhrn) {
    SouhrnVyhodnoceni s;
    try {
        Transakce transakce(adresarZavodu);
        // The events are taken with their names so that a failure can name the event in its
        // message.
        for (const Udalost& u : RepozitarUdalosti(adresarZavodu).vsechnySNazvy(adresarObecne)) {
            if (!MaVysledky(adresarZavodu, u.id))
                continue;
            if (JeVyhodnocena(adresarZavodu, u.id)) {
                ++s.jizVyhodnocenych;
                continue;
            }
            const VysledekVyhodnoceni v = VyhodnotUdalost(adresarZavodu, DisciplinaUdalosti(u));
            // The transaction is left unconfirmed: nothing of the events before stays.
            if (!v.uspech)
                return VysledekOperace::chyba(QStringLiteral("Disciplína %1: ").arg(u.text()) +
                                              v.zprava);
            ++s.udalosti;
            s.vysledku += v.vysledku;
            s.diskvalifikaci += v.diskvalifikaci;
            s.bezVysledku += v.bezVysledku;
            // The IDs of rounds whose race still waits are collected for the line in text().
            if (v.zavod == VysledekVyhodnoceni::Zavod::CekaNaKolo)
                s.cekajiNaKolo.append(u.id);
        }
        transakce.potvrd();
    } catch (const ChybaDb& e) {
        return VysledekOperace::chyba(QString::fromUtf8(ZpravaChybyVyhodnoceni) + e.zprava() +
                                      u'\n' + QString::fromUtf8(ZaverChybyVyhodnoceni));
    }
    // souhrn is optional and is written only when every event succeeded.
    if (souhrn)
        *souhrn = s;
    VysledekOperace hotovo;
    // Success comes back as a single message to show, built from the summary.
    hotovo.pridej(VysledekOperace::Podani::Zprava, s.text());
    return hotovo;
}
