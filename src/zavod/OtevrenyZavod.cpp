#include "zavod/OtevrenyZavod.h"

#include "store/Dotaz.h"

QString OtevrenyZavod::datumKonani() const {
    return DatumKonani(datumOd, datumDo);
}

QString DatumKonani(const QDate& od, const QDate& doDne) {
    if (od == doDne)
        return od.toString(QStringLiteral("dd.MM.yyyy"));
    return od.toString(QStringLiteral("dd.MM.")) + QStringLiteral(" - ") +
           doDne.toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<OtevrenyZavod> NactiZavod(const QString& cestaZavody, int id) {
    Dotaz q(cestaZavody, QStringLiteral("SELECT ID, Adresar, NazevZavodu, DatumOd, DatumDo, "
                                        "DelkaBazenu, PocetDrah, PocetDesMist, TypDoplNahr "
                                        "FROM Zavody WHERE ID = :paramID"));
    q("paramID", id);
    q.otevri();
    if (q.prazdny())
        return std::nullopt;
    OtevrenyZavod z;
    z.id = q.cislo(QStringLiteral("ID"));
    z.adresar = cestaZavody + q.text(QStringLiteral("Adresar"));
    z.nazev = q.text(QStringLiteral("NazevZavodu"));
    z.datumOd = q.datum(QStringLiteral("DatumOd"));
    z.datumDo = q.datum(QStringLiteral("DatumDo"));
    z.delkaBazenu = q.cislo(QStringLiteral("DelkaBazenu"));
    z.pocetDrah = q.cislo(QStringLiteral("PocetDrah"));
    z.desetinnaMista = q.cislo(QStringLiteral("PocetDesMist"));
    z.typDoplNahr = q.cislo(QStringLiteral("TypDoplNahr"));
    return z;
}
