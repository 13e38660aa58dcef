/*
 * Evaluates an event: ranks its results, writes places and place points, and clears that
 * evaluation whenever a result changes. VyhodnotUdalost, in one transaction, clears the old
 * evaluation, forgets the typed times and reads the points table. It then ranks every competing
 * positive time, ranks each year of birth separately, hands a race of rounds on to
 * VyhodnoceniZavodu and records the swim time. JeVyhodnocena and PodminkaNevyhodnoceneUdalosti
 * share one rule: an event is unevaluated while a competing positive time still has DiscPoradi 0.
 * soutezi keeps every statement here on the same statuses.
 */
#include "running/Vyhodnoceni.h"

#include "entries/RepozitarPrihlasek.h"
#include "programme/RepozitarCasti.h"
#include "running/VyhodnoceniZavodu.h"
#include "store/Cesky.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Hodiny.h"

namespace {

// An entry that takes part in the ranking of its event: a competitor, or one who advanced
// from it.
QString soutezi(const QString& sloupec = QStringLiteral("VyslRozlos")) {
    // The column defaults to the unqualified name for single-table statements; pass an aliased
    // name when the statement uses table aliases.
    return RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik, StavPrihlasky::Postupujici},
                                             sloupec);
}

} // namespace

QString PodminkaNevyhodnoceneUdalosti() {
    // Correlated on P.RozpDiscID, so the statement using it must call its entry table P; the inner
    // alias N keeps the two apart.
    return QStringLiteral("EXISTS (SELECT 1 FROM Prihlasky N WHERE N.RozpDiscID = P.RozpDiscID "
                          "AND N.VyslCas > 0 AND ") +
           soutezi(QStringLiteral("N.VyslRozlos")) + QStringLiteral(" AND N.DiscPoradi = 0)");
}

TabulkaBodu NactiTabulkuBodu(const QString& adresarZavodu) {
    // Rows come in Umisteni order, so list index i holds the points of the (i+1)-th row of that
    // order.
    Dotaz q(adresarZavodu, QStringLiteral("SELECT BodyKategorie, BodySubkategorie FROM "
                                          "UmisteniBody ORDER BY Umisteni"));
    q.otevri();
    TabulkaBodu tabulka;
    tabulka.reserve(q.pocet());
    for (bool je = q.prvni(); je; je = q.dalsi())
        tabulka.append({q.cislo(QStringLiteral("BodyKategorie")),
                        q.cislo(QStringLiteral("BodySubkategorie"))});
    return tabulka;
}

QList<int> RocnikyHodnoceni(const DisciplinaVysledku& u) {
    if (u.stafeta)
        return {};
    // E.g. kind 4 with Rocnik 2010 gives {2010, 2011}; kind 5 gives {2010, 2011, 2012}.
    if (u.katTyp == 5)
        return {u.katRocnik, u.katRocnik + 1, u.katRocnik + 2};
    if (u.katTyp == 4)
        return {u.katRocnik, u.katRocnik + 1};
    return {};
}

void ZrusVyhodnoceni(const QString& adresarZavodu, int rozpDiscId) {
    // Clears both the entries of the event and the points of any race the event is a round of.
    RepozitarPrihlasek(adresarZavodu).zrusVyhodnoceni(rozpDiscId);
    VyhodnoceniZavodu::ZrusVyhodnoceniZavodu(adresarZavodu, rozpDiscId);
}

bool JeVyhodnocena(const QString& adresarZavodu, int rozpDiscId) {
    // A found row is an unranked result. No row gives an invalid QVariant, hence the negation: an
    // event with no competing positive time counts as evaluated.
    return !Dotaz::hodnota(adresarZavodu,
                           QStringLiteral("SELECT 1 FROM Prihlasky WHERE RozpDiscID = :paramID "
                                          "AND VyslCas > 0 AND ") +
                               soutezi() + QStringLiteral(" AND DiscPoradi = 0 LIMIT 1"),
                           {{QStringLiteral("paramID"), rozpDiscId}})
                .isValid();
}

QString TextVyhodnoceni(const VysledekVyhodnoceni& v) {
    return QStringLiteral("Vyhodnoceno: ") +
           Cesky::pocet(v.vysledku, "výsledek", "výsledky", "výsledků") + QStringLiteral(", ") +
           Cesky::pocet(v.diskvalifikaci, "diskvalifikace", "diskvalifikace", "diskvalifikací") +
           QStringLiteral(", %1 bez výsledku").arg(v.bezVysledku) + [&v] {
               // A single event adds nothing after the counts.
               switch (v.zavod) {
               case VysledekVyhodnoceni::Zavod::CekaNaKolo:
                   return QStringLiteral(" (body za umístění až z celkového pořadí po "
                                         "vyhodnocení všech kol)");
               case VysledekVyhodnoceni::Zavod::Vyhodnocen:
                   return QStringLiteral(" (body za umístění podle celkového pořadí všech kol)");
               case VysledekVyhodnoceni::Zavod::JedenZavod:
                   break;
               }
               return QString();
           }();
}

VysledekVyhodnoceni VyhodnotUdalost(const QString& adresarZavodu, const DisciplinaVysledku& u) {
    try {
        Transakce transakce(adresarZavodu);
        // Clearing first leaves every entry that is not ranked below (withdrawn, DNS, DNF,
        // disqualified, no result) with place and points 0.
        ZrusVyhodnoceni(adresarZavodu, u.id);
        RepozitarPrihlasek prihlasky(adresarZavodu);
        prihlasky.zapomenZadaneCasy(u.id);
        const TabulkaBodu tabulka = NactiTabulkuBodu(adresarZavodu);

        // Withdrawn entries keep their rows and may keep a time; they are not ranked.
        Dotaz q(adresarZavodu,
                QStringLiteral("SELECT ID, VyslCas, Rozplavba, RozplPoradi, Rocnik FROM Prihlasky "
                               "WHERE RozpDiscID = :paramRozpDiscID AND VyslCas > 0 AND ") +
                    soutezi());
        q(QStringLiteral("paramRozpDiscID"), u.id);
        q.otevri();
        QList<VysledekPlavce> vsichni;
        QList<QString> rocniky;
        // rocniky runs parallel to vsichni by index. The year is trimmed so that a padded text
        // still equals QString::number of the year.
        for (bool je = q.prvni(); je; je = q.dalsi()) {
            vsichni.append({q.cislo(QStringLiteral("ID")), q.desetinne(QStringLiteral("VyslCas")),
                            q.cislo(QStringLiteral("Rozplavba")),
                            q.cislo(QStringLiteral("RozplPoradi"))});
            rocniky.append(q.text(QStringLiteral("Rocnik")).trimmed());
        }

        VysledekVyhodnoceni vysledek;
        // Only ranked results count here; disqualifications and missing results are counted by the
        // two statements below.
        vysledek.vysledku = int(vsichni.size());
        vysledek.diskvalifikaci =
            Dotaz::hodnota(adresarZavodu,
                           QStringLiteral("SELECT COUNT(*) FROM Prihlasky WHERE RozpDiscID = "
                                          ":paramRozpDiscID AND VyslCas < 0 AND ") +
                               soutezi(),
                           {{QStringLiteral("paramRozpDiscID"), u.id}})
                .toInt();
        // Unlike the other counts this takes only status "Z", and only a time of exactly 0.
        vysledek.bezVysledku =
            Dotaz::hodnota(adresarZavodu,
                           QStringLiteral("SELECT COUNT(*) FROM Prihlasky WHERE RozpDiscID = "
                                          ":paramRozpDiscID AND VyslCas = 0 AND ") +
                               RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik}),
                           {{QStringLiteral("paramRozpDiscID"), u.id}})
                .toInt();

        // A relay doubles the place points.
        const int nasobitel = u.stafeta ? 2 : 1;
        for (const UmisteniPlavce& m : VyhodnotDisciplinu(vsichni, tabulka, nasobitel, false))
            prihlasky.ulozUmisteni(m.id, m.poradi, m.body);

        // Each year ranks only the rows whose year text equals it, and only their Body2 is
        // written; places stay those of the whole event.
        for (const int rok : RocnikyHodnoceni(u)) {
            const QString text = QString::number(rok);
            QList<VysledekPlavce> rocnik;
            for (qsizetype i = 0; i < vsichni.size(); ++i)
                if (rocniky.at(i) == text)
                    rocnik.append(vsichni.at(i));
            for (const UmisteniPlavce& m : VyhodnotDisciplinu(rocnik, tabulka, nasobitel, true))
                prihlasky.ulozBodyRocniku(m.id, m.body);
        }
        // In a race of rounds the points just written give way to the race's.
        const QList<VyhodnoceniZavodu::KoloVRozpisu> kola =
            VyhodnoceniZavodu::KolaZavodu(adresarZavodu, u.id);
        // More than one round in the schedule makes the event part of a race, whose own ranking
        // overrides the points above.
        if (kola.size() > 1) {
            VyhodnoceniZavodu::OhodnotZavod(adresarZavodu, u.id, tabulka, nasobitel,
                                            RocnikyHodnoceni(u));
            vysledek.zavod = VyhodnoceniZavodu::JeZavodVyhodnocen(adresarZavodu, kola)
                                 ? VysledekVyhodnoceni::Zavod::Vyhodnocen
                                 : VysledekVyhodnoceni::Zavod::CekaNaKolo;
        }
        // As after a saved result, the evaluation's time is recorded as the swim time for the
        // estimated start times.
        RepozitarCasti(adresarZavodu).zaznamenejOdplavani(u.id, Hodiny::ted());
        transakce.potvrd();
        return vysledek;
    } catch (const ChybaDb& e) {
        VysledekVyhodnoceni chyba;
        chyba.uspech = false;
        chyba.zprava = QString::fromUtf8(ZpravaChybyVyhodnoceni) + e.zprava() + u'\n' +
                       QString::fromUtf8(ZaverChybyVyhodnoceni);
        return chyba;
    }
}
