/*
 * Works out and writes the advancement of an evaluated round into an event of the next round.
 * DalsiKola lists the candidate events. Navrhni ranks the evaluated entries for one of them and
 * splits them into sure, tied and following swimmers. Rozhodni applies the user's choice among the
 * tied, and Proved writes the result inside one transaction. Navrhni and Proved both call
 * kontrolaCile, so a target that gained results or a draw between proposing and writing is still
 * refused.
 */
#include "running/PostupDoKola.h"

#include "entries/RepozitarPrihlasek.h"
#include "programme/RepozitarUdalosti.h"
#include "store/Cesky.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/NazvyKol.h"
#include "zavod/TData.h"

#include <algorithm>

namespace PostupDoKola {

namespace {

// Type codes of the two finals. The repechage range 2 to 12 in jeOprava stays below both of them.
constexpr int FinaleB = 14;
constexpr int FinaleA = 15;

// Repechages (2, 4, ... 12) lead on to the main round after them, which the swimmers of the
// evaluated round reach directly as well.
bool jeOprava(int typ) {
    // For example, 4 is a repechage, while 3 and 14 are not.
    return typ >= 2 && typ <= 12 && typ % 2 == 0;
}
bool jeFinale(int typ) {
    return typ == FinaleA || typ == FinaleB;
}

// The same swimmer as entry S of the evaluated event.
const char* StejnyPlavec = "S.KlubID = T.KlubID AND S.Prijmeni = T.Prijmeni AND "
                           "S.Jmeno = T.Jmeno AND S.Rocnik = T.Rocnik";

// The condition is spliced into the SQL as text after AND; only :cil is bound.
int pocetVCili(const QString& adresar, int cil, const QString& podminka) {
    return Dotaz::hodnota(adresar,
                          QStringLiteral("SELECT COUNT(*) FROM Prihlasky WHERE RozpDiscID = :cil "
                                         "AND ") +
                              podminka,
                          {{QStringLiteral("cil"), cil}})
        .toInt();
}

// Refusal of a next event that has results or is drawn; empty when it may be written.
QString kontrolaCile(const QString& adresar, int cil) {
    // Results are checked before the draw, so an event with both gets the results message.
    if (pocetVCili(adresar, cil, QStringLiteral("VyslCas <> 0")) > 0)
        return QString::fromUtf8(ZpravaCilMaVysledky);
    // Any entry not in the withdrawn state that already has a heat counts as drawn.
    if (pocetVCili(adresar, cil,
                   RepozitarPrihlasek::podminkaJinehoStavu({StavPrihlasky::Odhlaseny}) +
                       QStringLiteral(" AND Rozplavba > 0")) > 0)
        return QString::fromUtf8(ZpravaCilRozlosovan);
    return {};
}

VysledekPostupu selhaniPostupu(const QString& zprava) {
    VysledekPostupu v;
    v.uspech = false;
    v.zprava = zprava;
    return v;
}

} // namespace

QList<DalsiKolo> DalsiKola(TData& data, int rozpDiscId) {
    const QString adresar = data.cestaZavodu();
    // R is the evaluated event. D ranges over the not-skipped events of the same discipline and
    // category with a higher type; R must itself have a type above 0. Ordering by type brings
    // lower repechages before the main round.
    Dotaz q(adresar,
            QStringLiteral(
                "SELECT D.ID, D.TypDiscipliny, D.PocetZav1 + D.PocetZav2 + D.PocetZav3 AS Mist, "
                "D.PocetNahr1 + D.PocetNahr2 + D.PocetNahr3 AS Nahr "
                "FROM RozpisDisciplin D, RozpisDisciplin R "
                "WHERE R.ID = :id AND D.DisciplinaID = R.DisciplinaID AND "
                "D.KategorieID = R.KategorieID AND D.TypDiscipliny > R.TypDiscipliny AND "
                "R.TypDiscipliny > 0 AND D.Vynechat = 0 ORDER BY D.TypDiscipliny, D.ID"));
    q(QStringLiteral("id"), rozpDiscId);
    q.otevri();
    QList<DalsiKolo> opravy, hlavni;
    int typHlavniho = 0;
    for (bool je = q.prvni(); je; je = q.dalsi()) {
        DalsiKolo k;
        k.id = q.cislo(QStringLiteral("ID"));
        k.typDiscipliny = q.cislo(QStringLiteral("TypDiscipliny"));
        k.mist = q.cislo(QStringLiteral("Mist"));
        // When all the PocetZav counts sum to 0 or less, the meet's lane count stands in for the
        // places.
        if (k.mist <= 0)
            k.mist = data.zavod().pocetDrah;
        k.nahradniku = qMax(0, q.cislo(QStringLiteral("Nahr")));
        // Repechages are collected only until the first main round appears. A repechage with a
        // higher type, listed after it, matches neither test below and is dropped.
        if (typHlavniho == 0 && jeOprava(k.typDiscipliny)) {
            opravy.append(k);
            continue;
        }
        // The first other type fixes the main round, and later rows join it only with the same
        // type or when both are finals. Types 4, 14 and 15 give opravy [4], then hlavni [14, 15],
        // sorted to [15, 14].
        if (typHlavniho == 0)
            typHlavniho = k.typDiscipliny;
        if (k.typDiscipliny == typHlavniho || (jeFinale(typHlavniho) && jeFinale(k.typDiscipliny)))
            hlavni.append(k);
    }
    // Final A first: it takes the best, final B those after them.
    std::stable_sort(hlavni.begin(), hlavni.end(), [](const DalsiKolo& a, const DalsiKolo& b) {
        // Descending type puts 15 (A) before 14 (B). The stable sort keeps the query's ID order
        // within a type.
        return a.typDiscipliny > b.typDiscipliny;
    });
    // Main-round events come first, then the repechages.
    return hlavni + opravy;
}

Navrh Navrhni(TData& data, int rozpDiscId, const DalsiKolo& cil) {
    const QString adresar = data.cestaZavodu();
    Navrh n;
    n.cil = cil.id;
    n.chyba = kontrolaCile(adresar, cil.id);
    if (!n.chyba.isEmpty())
        return n;

    // A final B may only be proposed once some entry of the evaluated event carries the final A
    // event in VyssiKolo.
    if (cil.typDiscipliny == FinaleB) {
        for (const DalsiKolo& k : DalsiKola(data, rozpDiscId)) {
            if (k.typDiscipliny != FinaleA)
                continue;
            const QVariant postoupilo = Dotaz::hodnota(
                adresar,
                QStringLiteral("SELECT COUNT(*) FROM Prihlasky WHERE RozpDiscID = :id AND "
                               "VyssiKolo = :a"),
                {{QStringLiteral("id"), rozpDiscId}, {QStringLiteral("a"), k.id}});
            if (postoupilo.toInt() == 0) {
                n.chyba = QString::fromUtf8(ZpravaNejdriveFinaleA);
                return n;
            }
        }
    }

    // Places already held by swimmers who came from other rounds stay theirs.
    const int cizich =
        Dotaz::hodnota(adresar,
                       QStringLiteral("SELECT COUNT(*) FROM Prihlasky T WHERE "
                                      "T.RozpDiscID = :cil AND ") +
                           RepozitarPrihlasek::podminkaStavu(
                               {StavPrihlasky::Zavodnik, StavPrihlasky::Postupujici},
                               QStringLiteral("T.VyslRozlos")) +
                           QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Prihlasky S WHERE "
                                          "S.RozpDiscID = :id AND S.VyssiKolo = :cil AND ") +
                           QString::fromUtf8(StejnyPlavec) + u')',
                       {{QStringLiteral("cil"), cil.id}, {QStringLiteral("id"), rozpDiscId}})
            .toInt();
    // Places are the target's places less the Z and P entries already there that are not copies of
    // swimmers advanced from this event. For example, 8 places with 2 such entries leave 6. If
    // more are held than there are places, this clamps to 0.
    n.pocet = qMax(0, cil.mist - cizich);

    // Ordering by DiscPoradi first keeps swimmers with the same place next to each other, which
    // the tie detection below relies on.
    Dotaz q(adresar,
            QStringLiteral("SELECT ID, KlubID, Prijmeni, Jmeno, Rocnik, VyslCas, DiscPoradi, "
                           "VyslRozlos, VyssiKolo FROM Prihlasky WHERE RozpDiscID = :id AND ") +
                RepozitarPrihlasek::podminkaStavu(
                    {StavPrihlasky::Zavodnik, StavPrihlasky::Postupujici}) +
                QStringLiteral(" AND VyslCas > 0 ORDER BY DiscPoradi, VyslCas, ID"));
    q(QStringLiteral("id"), rozpDiscId);
    q.otevri();
    // An event with no result at all is refused before its evaluation is checked.
    if (q.prazdny()) {
        n.chyba = QString::fromUtf8(ZpravaBezVysledku);
        return n;
    }
    QList<Plavec> poradi;
    for (bool je = q.prvni(); je; je = q.dalsi()) {
        Plavec p;
        p.id = q.cislo(QStringLiteral("ID"));
        p.klubId = q.cislo(QStringLiteral("KlubID"));
        p.prijmeni = q.text(QStringLiteral("Prijmeni"));
        p.jmeno = q.text(QStringLiteral("Jmeno"));
        p.rocnik = q.text(QStringLiteral("Rocnik"));
        p.cas = q.desetinne(QStringLiteral("VyslCas"));
        p.poradi = q.cislo(QStringLiteral("DiscPoradi"));
        // A result saved after the evaluation has lost its place.
        if (p.poradi <= 0) {
            // One unplaced result refuses the whole proposal, even for a row the next test would
            // skip.
            n.chyba = QString::fromUtf8(ZpravaNeniVyhodnoceno);
            return n;
        }
        const int vyssiKolo = q.cislo(QStringLiteral("VyssiKolo"));
        // Entries whose VyssiKolo is neither this event nor cil are left out. Swimmers marked by
        // an earlier advancement into cil are therefore ranked again.
        if (vyssiKolo != rozpDiscId && vyssiKolo != cil.id)
            continue;
        poradi.append(p);
    }

    // When everyone fits, everyone is sure, and there is no tie and no one after them.
    if (poradi.size() <= n.pocet) {
        n.jisti = poradi;
        return n;
    }
    // posledni is the place at the last advancing slot. With pocet 3 and places 1, 2, 3, 3, 5, it
    // gives jisti of 2 rows, shoda of the two 3s with mistVeShode 1, and dalsi [5]. With pocet 0,
    // every row ends up in dalsi.
    const int posledni = n.pocet > 0 ? poradi.at(n.pocet - 1).poradi : 0;
    qsizetype i = 0;
    while (i < poradi.size() && poradi.at(i).poradi < posledni)
        n.jisti.append(poradi.at(i++));
    if (n.pocet > 0 && poradi.at(n.pocet).poradi == posledni) {
        while (i < poradi.size() && poradi.at(i).poradi == posledni)
            n.shoda.append(poradi.at(i++));
        n.mistVeShode = n.pocet - int(n.jisti.size());
    } else {
        // No tie crosses the cut, so the rows up to pocet are all sure.
        while (i < n.pocet)
            n.jisti.append(poradi.at(i++));
    }
    // The remaining rows keep their place order; Rozhodni draws reserves from them.
    n.dalsi = poradi.mid(i);
    return n;
}

Rozhodnuti Rozhodni(const Navrh& navrh, int nahradniku, const QList<int>& vybraniZeShody) {
    Rozhodnuti r;
    QList<Plavec> nevybrani;
    int vybrano = 0;
    for (const Plavec& p : navrh.shoda) {
        if (vybraniZeShody.contains(p.id)) {
            ++vybrano;
            r.postupujici.append(p);
        } else {
            nevybrani.append(p);
        }
    }
    // Both counts must match. The number of chosen tied swimmers must equal the tie's places, and
    // the list may hold no ID outside the tie and no duplicate. With no tie, mistVeShode is 0 and
    // an empty choice passes.
    if (vybrano != navrh.mistVeShode || vybrano != vybraniZeShody.size()) {
        r.chyba = QString::fromUtf8(ZpravaVyberShody).arg(navrh.mistVeShode);
        r.postupujici.clear();
        return r;
    }
    // Sure swimmers come first, then the chosen tied ones in their ranking order.
    r.postupujici = navrh.jisti + r.postupujici;
    // Unchosen tied swimmers come before the following places, and the list is cut to nahradniku.
    // A negative count gives no reserves.
    r.nahradnici = (nevybrani + navrh.dalsi).mid(0, qMax(0, nahradniku));
    return r;
}

QString TextPostupu(const VysledekPostupu& v) {
    QString kolo = NazevKola(v.typKola, true);
    // The name starts a list heading elsewhere; here it follows a preposition.
    if (!kolo.isEmpty())
        kolo[0] = kolo.at(0).toLower();
    const int n = v.postupujicich;
    return QStringLiteral("Do %1 %2 %3, %4")
        .arg(kolo, QString::fromUtf8(Cesky::tvar(n, "postupuje", "postupují", "postupuje")),
             Cesky::pocet(n, "plavec", "plavci", "plavců"),
             Cesky::pocet(v.nahradniku, "náhradník", "náhradníci", "náhradníků"));
}

VysledekPostupu Proved(TData& data, int rozpDiscId, int cil, const Rozhodnuti& rozhodnuti) {
    const QString adresar = data.cestaZavodu();
    try {
        Transakce transakce(adresar);
        // The target is checked again inside the transaction, because it may have changed since
        // Navrhni.
        const QString chyba = kontrolaCile(adresar, cil);
        if (!chyba.isEmpty())
            return selhaniPostupu(chyba);

        RepozitarPrihlasek prihlasky(adresar);
        // Clearing the earlier advancement from this event into cil first keeps a repeated Proved
        // from adding duplicates.
        prihlasky.zrusPostup(rozpDiscId, cil);
        // A swimmer already in the next event by another round keeps that entry. The copy
        // takes the result time as its entry time.
        const auto zapis = [&](const Plavec& p, StavPrihlasky stav) {
            // A swimmer already entered in cil gets no copy. The caller then does not mark that
            // advancing entry.
            if (prihlasky.maPlavce(cil, p.klubId, p.prijmeni, p.jmeno, p.rocnik))
                return false;
            Prihlaska kopie;
            kopie.rozpDiscId = cil;
            kopie.vyssiKolo = cil;
            kopie.klubId = p.klubId;
            kopie.prijmeni = p.prijmeni;
            kopie.jmeno = p.jmeno;
            kopie.rocnik = p.rocnik;
            kopie.cas = p.cas;
            kopie.stav = stav;
            static_cast<void>(prihlasky.vloz(kopie));
            return true;
        };
        for (const Plavec& p : rozhodnuti.postupujici)
            if (zapis(p, StavPrihlasky::Zavodnik))
                prihlasky.oznacPostup(p.id, cil);
        for (const Plavec& p : rozhodnuti.nahradnici)
            zapis(p, StavPrihlasky::Nahradnik);
        VysledekPostupu v;
        const std::optional<Udalost> kolo = RepozitarUdalosti(adresar).podleId(cil);
        // If cil is not found, typKola stays 0.
        v.typKola = kolo ? kolo->typDiscipliny : 0;
        v.postupujicich = int(rozhodnuti.postupujici.size());
        v.nahradniku = int(rozhodnuti.nahradnici.size());
        // The commit comes only after every write and the counts. A ChybaDb thrown anywhere before
        // it ends in the catch below with the wrapped message.
        transakce.potvrd();
        return v;
    } catch (const ChybaDb& e) {
        return selhaniPostupu(QString::fromUtf8(ZpravaChybyPostupu) + e.zprava() +
                              QString::fromUtf8(ZaverChybyPostupu));
    }
}

} // namespace PostupDoKola
