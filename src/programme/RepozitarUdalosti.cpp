#include "programme/RepozitarUdalosti.h"

#include "store/Dotaz.h"

namespace {

const char* const SqlUdalosti =
    "SELECT ID, DisciplinaID, KategorieID, PocetZav1, PocetZav2, PocetZav3, PocetNahr1, "
    "PocetNahr2, PocetNahr3, TypDiscipliny, Rozlosovani, CasLimit, PocetMezicasu, "
    "PocetBodovanych, Mezicasy, Vynechat FROM RozpisDisciplin";

QList<Udalost> nacti(Dotaz& q) {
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
