#include "zavod/Zavody.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Pomocne.h"
#include "zavod/TData.h"

#include <QDir>
#include <QFileInfo>

ParametryZavodu VychoziParametryZavodu(const QDate& dnes) {
    ParametryZavodu p;
    p.nazev = QStringLiteral("Nové závody");
    p.datumOd = dnes;
    p.datumDo = dnes;
    p.delkaBazenu = 25;
    p.pocetDrah = 6;
    p.pocetDesMist = 2;
    p.typDoplNahr = 0;
    return p;
}

bool ExistujeZavod(TData& data, const QString& nazev, const QDate& od, const QDate& doDne,
                   int bezId) {
    return Dotaz::hodnota(data.cestaZavody(),
                          QStringLiteral("SELECT ID FROM Zavody "
                                         "WHERE UPPER(NazevZavodu) = UPPER(:paramNazev) "
                                         "AND DatumOd = :paramOd AND DatumDo = :paramDo "
                                         "AND ID <> :paramID"),
                          {{QStringLiteral("paramNazev"), nazev},
                           {QStringLiteral("paramOd"), od},
                           {QStringLiteral("paramDo"), doDne},
                           {QStringLiteral("paramID"), bezId}})
        .isValid();
}

void UpravZavod(TData& data, int id, const ParametryZavodu& p) {
    Dotaz oprav(data.cestaZavody(),
                QStringLiteral("UPDATE Zavody SET NazevZavodu = :paramNazev, DatumOd = :paramOd, "
                               "DatumDo = :paramDo, DelkaBazenu = :paramDelka, "
                               "PocetDrah = :paramPocDrah, PocetDesMist = :paramPocDesMist, "
                               "TypDoplNahr = :paramDoplNahr WHERE ID = :paramID"));
    oprav("paramNazev", p.nazev)("paramOd", p.datumOd)("paramDo", p.datumDo);
    oprav("paramDelka", p.delkaBazenu)("paramPocDrah", p.pocetDrah);
    oprav("paramPocDesMist", p.pocetDesMist)("paramDoplNahr", p.typDoplNahr)("paramID", id);
    oprav.proved();
}

int VlozZavod(TData& data, const ParametryZavodu& p) {
    Transakce t(data.cestaZavody());
    Dotaz vloz(
        data.cestaZavody(),
        QStringLiteral("INSERT INTO Zavody (NazevZavodu, DatumOd, DatumDo, DelkaBazenu, PocetDrah, "
                       "PocetDesMist, TypDoplNahr) VALUES (:paramNazev, :paramOd, :paramDo, "
                       ":paramDelka, :paramDrahy, :paramMista, :paramTyp)"));
    vloz("paramNazev", p.nazev)("paramOd", p.datumOd)("paramDo", p.datumDo)("paramDelka",
                                                                            p.delkaBazenu);
    vloz("paramDrahy", p.pocetDrah)("paramMista", p.pocetDesMist)("paramTyp", p.typDoplNahr);
    if (vloz.proved() != 1)
        throw ChybaDb(QStringLiteral("Záznam nebyl uložen."));
    const int id = NejvyssiID(data.cestaZavody(), QStringLiteral("Zavody"));
    if (id <= 0)
        throw ChybaUlozeniZavodu(QStringLiteral("Nelze zjistit číslo nových závodů."));
    try {
        Dotaz adresar(
            data.cestaZavody(),
            QStringLiteral("UPDATE Zavody SET Adresar = :paramAdresar WHERE ID = :paramID"));
        adresar("paramAdresar", NazevAdresareZavodu(id))("paramID", id);
        if (adresar.proved() != 1)
            throw ChybaUlozeniZavodu(QStringLiteral("Adresář závodů nebyl uložen."));
    } catch (const ChybaUlozeniZavodu&) {
        throw;
    } catch (const ChybaDb& e) {
        throw ChybaUlozeniZavodu(e.zprava());
    }
    t.potvrd();
    return id;
}

bool ZalozAdresarZavodu(TData& data, int id) {
    const QString cesta = data.cestaZavody() + NazevAdresareZavodu(id);
    if (!QDir().mkpath(cesta))
        return false;
    if (KopirujSoubory(data.cestaEmpty(), cesta))
        return true;
    // A half-copied meet directory would be opened later as if it were whole.
    SmazAdresarZavodu(data, NazevAdresareZavodu(id));
    return false;
}

namespace {
// The meet directory named by Adresar, or empty when the name leads elsewhere.
QString adresarVRegistru(const TData& data, const QString& adresar) {
    if (adresar.trimmed().isEmpty())
        return {};
    const QString registr = QDir(data.cestaZavody()).canonicalPath();
    const QFileInfo cil(data.cestaZavody() + adresar);
    const QString rodic = QDir::cleanPath(cil.absoluteFilePath() + QStringLiteral("/.."));
    if (registr.isEmpty() || QFileInfo(rodic).canonicalFilePath() != registr)
        return {};
    return cil.absoluteFilePath();
}
} // namespace

bool SmazAdresarZavodu(TData& data, const QString& adresar) {
    const QString cesta = adresarVRegistru(data, adresar);
    if (cesta.isEmpty())
        return false;
    Databaze::odpoj(cesta + u'/');
    QDir d(cesta);
    if (!d.exists())
        return true;
    bool vse = true;
    for (const QString& soubor : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        vse = d.remove(soubor) && vse;
    return QDir(data.cestaZavody()).rmdir(d.dirName()) && vse;
}

void OdstranZavod(TData& data, int id, const QString& adresar) {
    Dotaz::proved(data.cestaZavody(), QStringLiteral("DELETE FROM Zavody WHERE ID = :paramID"),
                  {{QStringLiteral("paramID"), id}});
    SmazAdresarZavodu(data, adresar);
}
