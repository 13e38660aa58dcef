/*
 * Reads rows of RozpisDisciplin into Udalost records through Prikaz statements on the meet
 * directory. All three statements begin with the same sixteen columns, so the Sloupec positions
 * hold for each of them. nacti walks any of the results and fills the stored fields, and fills the
 * register's names only when asked. The named read first attaches the register as "Obecne",
 * because its statement joins tables of that schema, and podleIdSNazvy then keys that list by
 * programme number.
 */
#include "programme/RepozitarUdalosti.h"

#include "store/Databaze.h"
#include "store/Prikaz.h"

namespace {

// Plain statements with the columns by number: the entry editor reads the whole schedule
// each time it opens.
#define ZELVON_SLOUPCE_UDALOSTI                                                                    \
    "RD.ID, RD.DisciplinaID, RD.KategorieID, RD.PocetZav1, RD.PocetZav2, RD.PocetZav3, "           \
    "RD.PocetNahr1, RD.PocetNahr2, RD.PocetNahr3, RD.TypDiscipliny, RD.Rozlosovani, "              \
    "RD.CasLimit, RD.PocetMezicasu, RD.PocetBodovanych, RD.Mezicasy, RD.Vynechat"
// Positions in the select list, in the macro's order. The "+ 3" steps skip PocetZav2, PocetZav3
// and PocetNahr2, PocetNahr3, so SPocetZav1 is 3, SPocetNahr1 is 6, STyp is 9, SVynechat is 15 and
// SDiscText is 16. Reordering the macro without this enum reads the wrong columns.
enum Sloupec {
    SId,
    SDisciplina,
    SKategorie,
    SPocetZav1,
    SPocetNahr1 = SPocetZav1 + 3,
    STyp = SPocetNahr1 + 3,
    SRozlosovani,
    SCasLimit,
    SPocetMezicasu,
    SPocetBodovanych,
    SMezicasy,
    SVynechat,
    // The names, in SqlUdalostiSNazvy only.
    SDiscText,
    SDelka,
    SStafetaPocet,
    SStyl,
    SKatNazev,
    SKatTyp,
    SKatRocnik,
    SBodTabulka,
};

const char* const SqlUdalosti =
    "SELECT " ZELVON_SLOUPCE_UDALOSTI " FROM RozpisDisciplin RD ORDER BY RD.ID";
const char* const SqlUdalost = "SELECT " ZELVON_SLOUPCE_UDALOSTI " FROM RozpisDisciplin RD "
                               "WHERE RD.ID = ?1";
// Removed disciplines and categories keep their rows in the register, so they still resolve.
const char* const SqlUdalostiSNazvy =
    "SELECT " ZELVON_SLOUPCE_UDALOSTI ", D.DelkaText || ' ' || S.Zkratka, D.Delka, "
    "D.StafetaPocet, S.Zkratka, K.Nazev, K.Typ, K.Rocnik, K.BodTabulka "
    "FROM RozpisDisciplin RD "
    "LEFT JOIN Obecne.Discipliny D ON D.ID = RD.DisciplinaID "
    "LEFT JOIN Obecne.Styly S ON S.ID = D.StylID "
    "LEFT JOIN Obecne.Kategorie K ON K.ID = RD.KategorieID ORDER BY RD.ID";

#undef ZELVON_SLOUPCE_UDALOSTI

// Consumes every remaining row of q. With sNazvy false, no column from 16 on is read, so the two
// statements without names are fine.
QList<Udalost> nacti(Prikaz& q, bool sNazvy = false) {
    QList<Udalost> udalosti;
    while (q.dalsi()) {
        Udalost u;
        u.id = q.cislo(SId);
        u.disciplinaId = q.cislo(SDisciplina);
        u.kategorieId = q.cislo(SKategorie);
        // Round kolo reads columns SPocetZav1 + kolo and SPocetNahr1 + kolo. For example, kolo 1
        // reads column 4 (PocetZav2) and column 7 (PocetNahr2).
        for (int kolo = 0; kolo < 3; ++kolo) {
            u.pocetZav[kolo] = q.cislo(SPocetZav1 + kolo);
            u.pocetNahr[kolo] = q.cislo(SPocetNahr1 + kolo);
        }
        u.typDiscipliny = q.cislo(STyp);
        u.rozlosovani = ZpusobLosovani::zUlozeneHodnoty(q.cislo(SRozlosovani));
        u.casLimit = q.desetinne(SCasLimit);
        u.pocetMezicasu = q.cislo(SPocetMezicasu);
        u.pocetBodovanych = q.cislo(SPocetBodovanych);
        u.mezicasy = q.text(SMezicasy);
        // Any nonzero stored value counts as skipped.
        u.vynechat = q.cislo(SVynechat) != 0;
        if (sNazvy) {
            u.discText = q.text(SDiscText);
            u.delka = q.cislo(SDelka);
            u.stafetaPocet = q.cislo(SStafetaPocet);
            u.zkratkaStylu = q.text(SStyl);
            u.katNazev = q.text(SKatNazev);
            u.katTyp = q.cislo(SKatTyp);
            u.katRocnik = q.cislo(SKatRocnik);
            u.bodTabulka = q.text(SBodTabulka);
        }
        udalosti.append(u);
    }
    return udalosti;
}

} // namespace

RepozitarUdalosti::RepozitarUdalosti(const QString& adresarZavodu) : m_adresar(adresarZavodu) {}

// Binds the number as ?1. No row gives nullopt; otherwise the first row read is returned.
std::optional<Udalost> RepozitarUdalosti::podleId(int id) const {
    Prikaz q(m_adresar, SqlUdalost);
    q.vaz(1, id);
    const QList<Udalost> u = nacti(q);
    if (u.isEmpty())
        return std::nullopt;
    return u.first();
}

QList<Udalost> RepozitarUdalosti::vsechny() const {
    Prikaz q(m_adresar, SqlUdalosti);
    return nacti(q);
}

QList<Udalost> RepozitarUdalosti::vsechnySNazvy(const QString& adresarObecne) const {
    // Attached before the statement is prepared, as Dotaz does.
    Databaze::pripoj(m_adresar, QStringLiteral("Obecne"), adresarObecne);
    Prikaz q(m_adresar, SqlUdalostiSNazvy);
    return nacti(q, true);
}

QHash<int, Udalost> RepozitarUdalosti::podleIdSNazvy(const QString& adresarObecne) const {
    QHash<int, Udalost> mapa;
    // If two rows had the same number, the later row in the list would replace the earlier one in
    // the map.
    for (const Udalost& u : vsechnySNazvy(adresarObecne))
        mapa.insert(u.id, u);
    return mapa;
}
