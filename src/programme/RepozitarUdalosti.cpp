#include "programme/RepozitarUdalosti.h"

#include "store/Dotaz.h"

namespace {

const char* const SqlUdalosti =
    "SELECT ID, DisciplinaID, KategorieID, PocetZav1, PocetZav2, PocetZav3, PocetNahr1, "
    "PocetNahr2, PocetNahr3, TypDiscipliny, Rozlosovani, CasLimit, PocetMezicasu, "
    "PocetBodovanych, Mezicasy, Vynechat FROM RozpisDisciplin";
// Removed disciplines and categories keep their rows in the register, so they still resolve.
const char* const SqlUdalostiSNazvy =
    "SELECT RD.ID, RD.DisciplinaID, RD.KategorieID, RD.PocetZav1, RD.PocetZav2, RD.PocetZav3, "
    "RD.PocetNahr1, RD.PocetNahr2, RD.PocetNahr3, RD.TypDiscipliny, RD.Rozlosovani, "
    "RD.CasLimit, RD.PocetMezicasu, RD.PocetBodovanych, RD.Mezicasy, RD.Vynechat, "
    "D.DelkaText || ' ' || S.Zkratka AS DiscText, D.Delka, D.StafetaPocet, "
    "S.Zkratka AS Styl, K.Nazev AS KatNazev, K.Typ AS KatTyp, K.Rocnik AS KatRocnik, "
    "K.BodTabulka FROM RozpisDisciplin RD "
    "LEFT JOIN Obecne.Discipliny D ON D.ID = RD.DisciplinaID "
    "LEFT JOIN Obecne.Styly S ON S.ID = D.StylID "
    "LEFT JOIN Obecne.Kategorie K ON K.ID = RD.KategorieID ORDER BY RD.ID";

void nactiNazvy(const Dotaz& q, Udalost& u) {
    u.discText = q.text(QStringLiteral("DiscText"));
    u.delka = q.cislo(QStringLiteral("Delka"));
    u.stafetaPocet = q.cislo(QStringLiteral("StafetaPocet"));
    u.zkratkaStylu = q.text(QStringLiteral("Styl"));
    u.katNazev = q.text(QStringLiteral("KatNazev"));
    u.katTyp = q.cislo(QStringLiteral("KatTyp"));
    u.katRocnik = q.cislo(QStringLiteral("KatRocnik"));
    u.bodTabulka = q.text(QStringLiteral("BodTabulka"));
}

QList<Udalost> nacti(Dotaz& q, bool sNazvy = false) {
    q.otevri();
    QList<Udalost> udalosti;
    udalosti.reserve(q.pocet());
    for (bool je = q.prvni(); je; je = q.dalsi()) {
        Udalost u;
        u.id = q.cislo(QStringLiteral("ID"));
        u.disciplinaId = q.cislo(QStringLiteral("DisciplinaID"));
        u.kategorieId = q.cislo(QStringLiteral("KategorieID"));
        for (int kolo = 0; kolo < 3; ++kolo) {
            u.pocetZav[kolo] = q.cislo(QStringLiteral("PocetZav%1").arg(kolo + 1));
            u.pocetNahr[kolo] = q.cislo(QStringLiteral("PocetNahr%1").arg(kolo + 1));
        }
        u.typDiscipliny = q.cislo(QStringLiteral("TypDiscipliny"));
        u.rozlosovani = ZpusobLosovani::zUlozeneHodnoty(q.cislo(QStringLiteral("Rozlosovani")));
        u.casLimit = q.desetinne(QStringLiteral("CasLimit"));
        u.pocetMezicasu = q.cislo(QStringLiteral("PocetMezicasu"));
        u.pocetBodovanych = q.cislo(QStringLiteral("PocetBodovanych"));
        u.mezicasy = q.text(QStringLiteral("Mezicasy"));
        u.vynechat = q.logicka(QStringLiteral("Vynechat"));
        if (sNazvy)
            nactiNazvy(q, u);
        udalosti.append(u);
    }
    return udalosti;
}

} // namespace

RepozitarUdalosti::RepozitarUdalosti(const QString& adresarZavodu) : m_adresar(adresarZavodu) {}

std::optional<Udalost> RepozitarUdalosti::podleId(int id) const {
    Dotaz q(m_adresar, QString::fromUtf8(SqlUdalosti) + QStringLiteral(" WHERE ID = :id"));
    const QList<Udalost> u = nacti(q("id", id));
    if (u.isEmpty())
        return std::nullopt;
    return u.first();
}

QList<Udalost> RepozitarUdalosti::vsechny() const {
    Dotaz q(m_adresar, QString::fromUtf8(SqlUdalosti) + QStringLiteral(" ORDER BY ID"));
    return nacti(q);
}

QList<Udalost> RepozitarUdalosti::vsechnySNazvy(const QString& adresarObecne) const {
    Dotaz q(m_adresar, QString::fromUtf8(SqlUdalostiSNazvy));
    q.pripoj(QStringLiteral("Obecne"), adresarObecne);
    return nacti(q, true);
}

QHash<int, Udalost> RepozitarUdalosti::podleIdSNazvy(const QString& adresarObecne) const {
    QHash<int, Udalost> mapa;
    for (const Udalost& u : vsechnySNazvy(adresarObecne))
        mapa.insert(u.id, u);
    return mapa;
}
