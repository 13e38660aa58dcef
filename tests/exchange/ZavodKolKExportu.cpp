/*
 * Builds a meet with one race swum in rounds, on top of ZalozZavodKLosovani with three clubs. The
 * constructor adds the first round, the requested later rounds and a separate 50 m event. It
 * enters and times six swimmers across two heats, ranks each heat and evaluates it, then fills the
 * later rounds through PostupDoKola. Tests then call plavou to set times in a later round and
 * vyhodnot to evaluate it. All writes go to the meet database of the TData held by reference,
 * which must outlive this object.
 */
#include "ZavodKolKExportu.h"

#include "draw/PomocLosovani.h"
#include "running/PomocVysledku.h"
#include "running/PostupDoKola.h"
#include "running/Vyhodnoceni.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

namespace {
constexpr int TypKategorie = 4;
constexpr int Rocnik = 1990;
} // namespace

ZavodKolKExportu::ZavodKolKExportu(TData& d, const QList<QPair<int, int>>& finale) : m_d(d) {
    const ZavodKLosovani z = ZalozZavodKLosovani(d, 3, TypKategorie, Rocnik);
    NastavBodyZaMista(d.cestaZavodu(), {9, 7, 6, 5, 4, 3, 2, 1}, {5, 3, 1});
    const auto pridej = [&](int disciplina, int typ, int mist) {
        Fixture::Udalost u;
        u.disciplinaId = disciplina;
        u.kategorieId = z.kategorie;
        u.typDiscipliny = typ;
        // zav[0] holds the number of places given for a later round; the first round and the
        // separate event pass 0.
        u.zav[0] = mist;
        return Fixture::pridejUdalost(d, u);
    };
    rozplavby = pridej(z.disciplina, 1, 0);
    for (const auto& [typ, mist] : finale)
        kola.insert(typ, pridej(z.disciplina, typ, mist));
    samostatna = pridej(Fixture::pridejDisciplinu(d, 50, 2), 0, 0);

    const auto plave = [&](int udalost, const QString& plavec, int klub, const QString& rocnik,
                           double cas, int rozplavba) {
        const int id =
            Fixture::pridejPrihlasku(d, udalost, z.kluby.at(klub), "Plavec", plavec, rocnik, 100);
        Fixture::nastavStav(d, id, "Z", rozplavba, 0, cas);
    };
    const QStringList plavci{"A", "B", "C", "D", "E", "F"};
    // For i from 0 to 5, the club is i % 3, so A and D are in K1, B and E in K2, C and F in K3.
    // Birth year is 1990 for A to C. Times run from 60.0 for A up to 62.5 for F. Heat is 1 + i %
    // 2, which puts A, C and E in heat 1 and B, D and F in heat 2.
    for (int i = 0; i < plavci.size(); ++i)
        plave(rozplavby, plavci[i], i % 3, i < 3 ? "1990" : "1991", 60.0 + 0.5 * i, 1 + i % 2);
    seradRozplavby(rozplavby);
    vyhodnot(rozplavby);
    plave(samostatna, "G", 0, "1990", 30, 1);
    plave(samostatna, "H", 0, "1991", 31, 1);
    seradRozplavby(samostatna);
    vyhodnot(samostatna);
    // Final A is filled before final B, which takes the next ones.
    for (auto it = kola.constEnd(); it != kola.constBegin();) {
        --it;
        postup(it.value());
    }
}

void ZavodKolKExportu::seradRozplavby(int udalost) {
    // A place is 1 plus the number of swimmers in the same event and heat with a positive, smaller
    // time, so equal times share a place. For example, heat 1 with A 60.0, C 61.0 and E 62.0 gives
    // 1, 2 and 3. A time of zero or below gets place 0.
    Dotaz::proved(m_d.cestaZavodu(),
                  "UPDATE Prihlasky SET RozplPoradi = CASE WHEN VyslCas > 0 THEN 1 + "
                  "(SELECT COUNT(*) FROM Prihlasky J WHERE J.RozpDiscID = Prihlasky.RozpDiscID "
                  "AND J.Rozplavba = Prihlasky.Rozplavba AND J.VyslCas > 0 AND "
                  "J.VyslCas < Prihlasky.VyslCas) ELSE 0 END WHERE RozpDiscID = :u",
                  {{"u", udalost}});
}

bool ZavodKolKExportu::postup(int udalost) {
    using namespace PostupDoKola;
    DalsiKolo k;
    // The next round is picked from those DalsiKola lists for the first round. If none matches, k
    // stays default-constructed.
    for (const DalsiKolo& x : DalsiKola(m_d, rozplavby))
        if (x.id == udalost)
            k = x;
    const Navrh n = Navrhni(m_d, rozplavby, k);
    // An error in the proposal stops the advance before anything is decided or written.
    if (!n.chyba.isEmpty())
        return false;
    const Rozhodnuti r = Rozhodni(n, k.nahradniku, {});
    // Returns true only when the decision has no error and carrying it out succeeds.
    return r.chyba.isEmpty() && Proved(m_d, rozplavby, k.id, r).uspech;
}

void ZavodKolKExportu::plavou(int typ, const QStringList& popisy) {
    for (const QString& popis : popisy) {
        const QStringList c = popis.split(' ');
        // The description is split on single spaces into a name and a time. "DQ" gives -1, "-"
        // gives 0, and anything else is read as a number with a dot, so "A 59.00" gives 59.0.
        const double cas = c.at(1) == "DQ" ? -1 : c.at(1) == "-" ? 0 : c.at(1).toDouble();
        // Only entries in state Z of that round are changed, and all of them are placed in heat 1.
        Dotaz::proved(m_d.cestaZavodu(),
                      "UPDATE Prihlasky SET VyslCas = :c, Rozplavba = 1 "
                      "WHERE RozpDiscID = :u AND Jmeno = :j AND VyslRozlos = 'Z'",
                      {{"c", cas}, {"u", kola.value(typ)}, {"j", c.at(0)}});
    }
    // The heat places are recounted after the times change, as they were for the first round.
    seradRozplavby(kola.value(typ));
}

bool ZavodKolKExportu::vyhodnot(int udalost) {
    // The evaluation uses the same category type and year that the fixture was built with.
    return VyhodnotUdalost(m_d.cestaZavodu(), Udalost(udalost, false, TypKategorie, Rocnik)).uspech;
}

// The match is on first name only, because every swimmer here has the surname "Plavec".
int ZavodKolKExportu::prihlaska(int udalost, const QString& plavec) const {
    return Dotaz::hodnota(m_d.cestaZavodu(),
                          "SELECT ID FROM Prihlasky WHERE RozpDiscID = :u AND Jmeno = :j",
                          {{"u", udalost}, {"j", plavec}})
        .toInt();
}
