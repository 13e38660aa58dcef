#include "programme/Vzory.h"

#include "programme/Rozpis.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Pomocne.h"
#include "store/Zpravy.h"
#include "zavod/TData.h"

namespace Vzory {

bool JmenoExistuje(TData& data, const QString& nazev) {
    return Dotaz::hodnota(data.cestaDiscList(),
                          QStringLiteral("SELECT COUNT(*) FROM RDList "
                                         "WHERE UPPER(Nazev) = UPPER(:paramNazev)"),
                          {{QStringLiteral("paramNazev"), nazev}})
               .toInt() > 0;
}

namespace {

void smazRadek(TData& data, int id) {
    try {
        Dotaz::proved(data.cestaDiscList(), QStringLiteral("DELETE FROM RDList WHERE ID = :ID"),
                      {{QStringLiteral("ID"), id}});
    } catch (const ChybaDb&) {
        // The user has been told that the template was not created.
    }
}

} // namespace

int NovyVzor(TData& data, const QString& zdrojAdresar, const QString& zdrojTabulka,
             const ZadejJmeno& zadejJmeno) {
    QString jmeno;
    for (;;) {
        if (!zadejJmeno(jmeno))
            return 0;
        if (!JmenoExistuje(data, jmeno))
            break;
        Zpravy::varovani(Texty::StejneJmeno);
    }

    try {
        Dotaz::proved(data.cestaDiscList(),
                      QStringLiteral("INSERT INTO RDList (Nazev) VALUES (:paramNazev)"),
                      {{QStringLiteral("paramNazev"), jmeno}});
    } catch (const ChybaDb&) {
        Zpravy::varovani(Texty::NevytvorenRadek);
        return 0;
    }

    const int id = NejvyssiID(data.cestaDiscList(), QStringLiteral("RDList"));
    const QString tabulka = NazevTabulkyVzoru(id);
    int zmeneno = 0;
    try {
        zmeneno = Dotaz::proved(
            data.cestaDiscList(),
            QStringLiteral("UPDATE RDList SET FileName = :paramFileName WHERE ID = :paramID"),
            {{QStringLiteral("paramFileName"), tabulka}, {QStringLiteral("paramID"), id}});
    } catch (const ChybaDb&) {
    }
    if (id <= 0 || zmeneno != 1) {
        Zpravy::varovani(Texty::NevytvorenSoubor);
        smazRadek(data, id);
        return 0;
    }

    // A source without its table would give a template that cannot be opened.
    bool zkopirovano = false;
    try {
        zkopirovano = Databaze::maTabulku(zdrojAdresar, zdrojTabulka) &&
                      KopirujTabulku(zdrojAdresar, zdrojTabulka, data.cestaDiscList(), tabulka) &&
                      Databaze::maTabulku(data.cestaDiscList(), tabulka);
    } catch (const ChybaDb&) {
    }
    if (!zkopirovano) {
        Zpravy::varovani(Texty::NevytvorenaTabulka);
        smazRadek(data, id);
        return 0;
    }
    return id;
}

std::optional<Vzor> NajdiVzor(TData& data, int id) {
    Dotaz q(data.cestaDiscList(), QStringLiteral("SELECT ID, Nazev, FileName FROM RDList "
                                                 "ORDER BY ID"));
    q.otevri();
    if (!q.najdi(QStringLiteral("ID"), id))
        return std::nullopt;
    return Vzor{q.cislo("ID"), q.text("Nazev"), q.text("FileName")};
}

void OdstranVzor(TData& data, int id) {
    const QString tabulka =
        Dotaz::hodnota(data.cestaDiscList(),
                       QStringLiteral("SELECT FileName FROM RDList WHERE ID = :ID"),
                       {{QStringLiteral("ID"), id}})
            .toString();
    Dotaz::proved(data.cestaDiscList(), QStringLiteral("DELETE FROM RDList WHERE ID = :ID"),
                  {{QStringLiteral("ID"), id}});
    if (!PlatnyNazevTabulky(tabulka))
        return;
    try {
        Dotaz::proved(data.cestaDiscList(), QStringLiteral("DROP TABLE IF EXISTS %1").arg(tabulka));
    } catch (const ChybaDb&) {
        // The template is gone from the list; a table left behind does no harm.
    }
}

} // namespace Vzory
