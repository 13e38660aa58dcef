/*
 * Works out which schedule events form one race swum in rounds and ranks the entries of all those
 * rounds together through CelkovePoradi. It also writes or clears the place points for that race.
 * KolaZavodu is the starting point of each public function. For a single round it returns a
 * one-element list, so the size checks make PoradiZavodu, OhodnotZavod and ZrusVyhodnoceniZavodu
 * do nothing there. OhodnotZavod always clears the points of every round first and writes new ones
 * only when JeZavodVyhodnocen holds, so a partly evaluated race is left with no place points at
 * all.
 */
#include "running/VyhodnoceniZavodu.h"

#include "entries/RepozitarPrihlasek.h"
#include "running/Vyhodnoceni.h"
#include "store/Dotaz.h"

namespace VyhodnoceniZavodu {

namespace {

constexpr int FinaleB = 14;
constexpr int FinaleA = 15;

bool jeFinale(int typ) {
    return typ == FinaleA || typ == FinaleB;
}

// The entry ID differs from round to round, so the club ID, surname, first name and year are
// joined with one separator character to match a swimmer across rounds. Two entries that agree in
// all four fields give the same key.
QString klicPlavce(const Prihlaska& p) {
    // Rounds after the first hold copies of the entry: the same club, names and years.
    return QStringList{QString::number(p.klubId), p.prijmeni, p.jmeno, p.rocnik}.join(QChar(0x1f));
}

// Gives one KoloZavodu for each KoloVRozpisu, in the same order, holding that round's entries as
// CelkovePoradi takes them.
QList<KoloZavodu> nactiKola(const QString& adresar, const QList<KoloVRozpisu>& kola) {
    const RepozitarPrihlasek prihlasky(adresar);
    QList<KoloZavodu> vysledek;
    for (const KoloVRozpisu& k : kola) {
        KoloZavodu kolo{k.typ, {}};
        for (const Prihlaska& p : prihlasky.vUdalosti(k.id)) {
            // Withdrawn and not drawn entries did not swim; a reserve of a later round took
            // no part in it.
            const bool nahradnik = p.stav == StavPrihlasky::Nahradnik;
            // Only Zavodnik, Postupujici and Nahradnik entries are kept; any other state is
            // skipped.
            if (p.stav != StavPrihlasky::Zavodnik && p.stav != StavPrihlasky::Postupujici &&
                !nahradnik)
                continue;
            // A place counts only when there is a result time above 0. For example, an entry with
            // discPoradi 3 and vyslCas 0 goes in with place 0. The last field is false for
            // reserves only.
            const bool ranked = p.vyslCas > 0;
            kolo.plavby.append(
                {p.id, klicPlavce(p), p.rocnik, ranked ? p.discPoradi : 0, !nahradnik});
        }
        vysledek.append(kolo);
    }
    return vysledek;
}

// Clears the points of every round's entries, one zrusBody call per round ID.
void vynulujBody(const QString& adresar, const QList<KoloVRozpisu>& kola) {
    RepozitarPrihlasek prihlasky(adresar);
    for (const KoloVRozpisu& k : kola)
        prihlasky.zrusBody(k.id);
}

} // namespace

QList<KoloVRozpisu> KolaZavodu(const QString& adresarZavodu, int rozpDiscId) {
    // Self-join: R is the given event and D is every event of the same discipline and category.
    // Both must have a round type above 0. Events marked Vynechat are dropped, but the given event
    // never is.
    Dotaz q(adresarZavodu,
            QStringLiteral("SELECT D.ID, D.TypDiscipliny FROM RozpisDisciplin D, "
                           "RozpisDisciplin R WHERE R.ID = :paramRozpDiscID AND "
                           "D.DisciplinaID = R.DisciplinaID AND D.KategorieID = R.KategorieID "
                           "AND R.TypDiscipliny > 0 AND D.TypDiscipliny > 0 AND "
                           "(D.Vynechat = 0 OR D.ID = R.ID) ORDER BY D.TypDiscipliny, D.ID"));
    q(QStringLiteral("paramRozpDiscID"), rozpDiscId);
    q.otevri();
    QList<KoloVRozpisu> kola;
    for (bool je = q.prvni(); je; je = q.dalsi())
        kola.append({q.cislo(QStringLiteral("ID")), q.cislo(QStringLiteral("TypDiscipliny"))});
    // With fewer than two rows, the event stands alone. Its type is the one row's type, or 0 when
    // the query found none. For example, event 7 with TypDiscipliny 0 gives {{7, 0}}.
    if (kola.size() < 2)
        return {{rozpDiscId, kola.isEmpty() ? 0 : kola.first().typ}};
    return kola;
}

// With round types {1, 1, 2}, this returns the type-2 round. With {2, 14, 15}, the two finals are
// returned whatever the highest type is. An empty list gives an empty list.
QList<KoloVRozpisu> PosledniKola(const QList<KoloVRozpisu>& kola) {
    QList<KoloVRozpisu> finale, nejvyssi;
    int typ = 0;
    for (const KoloVRozpisu& k : kola)
        typ = qMax(typ, k.typ);
    for (const KoloVRozpisu& k : kola) {
        if (jeFinale(k.typ))
            finale.append(k);
        if (k.typ == typ)
            nejvyssi.append(k);
    }
    return finale.isEmpty() ? nejvyssi : finale;
}

// A row exists when the round has an entry in state Zavodnik or Postupujici with a nonzero result
// time; hodnota returning a valid value means a row was found.
bool JeZavodVyhodnocen(const QString& adresarZavodu, const QList<KoloVRozpisu>& kola) {
    const QString sql =
        QStringLiteral("SELECT 1 FROM Prihlasky WHERE RozpDiscID = :id AND "
                       "VyslCas <> 0 AND ") +
        RepozitarPrihlasek::podminkaStavu({StavPrihlasky::Zavodnik, StavPrihlasky::Postupujici}) +
        QStringLiteral(" LIMIT 1");
    const auto maVysledek = [&](int id) {
        return Dotaz::hodnota(adresarZavodu, sql, {{QStringLiteral("id"), id}}).isValid();
    };
    // Any last round without a result makes the race unevaluated before any round's own evaluation
    // is checked.
    for (const KoloVRozpisu& k : PosledniKola(kola))
        if (!maVysledek(k.id))
            return false;
    for (const KoloVRozpisu& k : kola)
        if (!JeVyhodnocena(adresarZavodu, k.id))
            return false;
    return true;
}

QList<MistoVZavode> PoradiZavodu(const QString& adresarZavodu, int rozpDiscId,
                                 const TabulkaBodu& tabulka, int nasobitel,
                                 const QList<int>& rocniky) {
    const QList<KoloVRozpisu> kola = KolaZavodu(adresarZavodu, rozpDiscId);
    if (kola.size() < 2)
        return {};
    return CelkovePoradi(nactiKola(adresarZavodu, kola), tabulka, nasobitel, rocniky);
}

void OhodnotZavod(const QString& adresarZavodu, int rozpDiscId, const TabulkaBodu& tabulka,
                  int nasobitel, const QList<int>& rocniky) {
    const QList<KoloVRozpisu> kola = KolaZavodu(adresarZavodu, rozpDiscId);
    if (kola.size() < 2)
        return;
    // Points are cleared before the check, so a race whose evaluation has lapsed keeps no points
    // from the earlier ranking.
    vynulujBody(adresarZavodu, kola);
    if (!JeZavodVyhodnocen(adresarZavodu, kola))
        return;
    RepozitarPrihlasek prihlasky(adresarZavodu);
    for (const MistoVZavode& m :
         CelkovePoradi(nactiKola(adresarZavodu, kola), tabulka, nasobitel, rocniky)) {
        // Entries with no points are skipped; vynulujBody has already cleared them.
        if (m.body1 == 0 && m.body2 == 0)
            continue;
        prihlasky.ulozBody(m.id, m.body1, m.body2);
    }
}

void ZrusVyhodnoceniZavodu(const QString& adresarZavodu, int rozpDiscId) {
    const QList<KoloVRozpisu> kola = KolaZavodu(adresarZavodu, rozpDiscId);
    // A single round's points are not touched here.
    if (kola.size() > 1)
        vynulujBody(adresarZavodu, kola);
}

} // namespace VyhodnoceniZavodu
