/*
 * Keeps the schedule templates: each row of RDList in DiscList has a name and, in FileName, its
 * own schedule table in the same database. Creating one checks the name, then inside one Transakce
 * inserts the row, names its table from the new ID and copies the source table there. Deleting
 * reads the table name, removes the row and drops the table, again in one Transakce. ZalozVzor and
 * Odstran turn a ChybaDb into a VysledekOperace warning, while OdstranVzor lets it through.
 */
#include "programme/Vzory.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Tabulky.h"
#include "zavod/TData.h"

namespace Vzory {

// Both sides go through UPPER, so "Vzor" and "VZOR" count as one name; any matching count above 0
// means taken.
bool JmenoExistuje(TData& data, const QString& nazev) {
    return Dotaz::hodnota(data.cestaDiscList(),
                          QStringLiteral("SELECT COUNT(*) FROM RDList "
                                         "WHERE UPPER(Nazev) = UPPER(:paramNazev)"),
                          {{QStringLiteral("paramNazev"), nazev}})
               .toInt() > 0;
}

VysledekOperace KontrolaJmena(TData& data, const QString& nazev) {
    return JmenoExistuje(data, nazev) ? VysledekOperace::varovani(Texty::StejneJmeno)
                                      : VysledekOperace::uspech();
}

Zalozeni ZalozVzor(TData& data, const QString& jmeno, const QString& zdrojAdresar,
                   const QString& zdrojTabulka) {
    if (VysledekOperace v = KontrolaJmena(data, jmeno); !v.hotovo())
        return {v};

    // The row, its table name and the table are stored in one transaction: an interruption
    // leaves either the whole template or nothing. Each step that fails has its message.
    const QString* chyba = &Texty::NevytvorenRadek;
    try {
        Transakce t(data.cestaDiscList());
        Dotaz::proved(data.cestaDiscList(),
                      QStringLiteral("INSERT INTO RDList (Nazev) VALUES (:paramNazev)"),
                      {{QStringLiteral("paramNazev"), jmeno}});

        chyba = &Texty::NevytvorenSoubor;
        const int id = NejvyssiID(data.cestaDiscList(), QStringLiteral("RDList"));
        if (id <= 0)
            throw ChybaDb(*chyba);
        const QString tabulka = NazevTabulkyVzoru(id);
        if (Dotaz::proved(
                data.cestaDiscList(),
                QStringLiteral("UPDATE RDList SET FileName = :paramFileName "
                               "WHERE ID = :paramID"),
                {{QStringLiteral("paramFileName"), tabulka}, {QStringLiteral("paramID"), id}}) != 1)
            throw ChybaDb(*chyba);

        // A source without its table would give a template that cannot be opened.
        chyba = &Texty::NevytvorenaTabulka;
        // Checked in order: the source table exists, the copy succeeds, and the copy is then found
        // under its new name; the first false stops the chain and throws.
        if (!Databaze::maTabulku(zdrojAdresar, zdrojTabulka) ||
            !KopirujTabulku(zdrojAdresar, zdrojTabulka, data.cestaDiscList(), tabulka) ||
            !Databaze::maTabulku(data.cestaDiscList(), tabulka))
            throw ChybaDb(*chyba);
        t.potvrd();
        return {VysledekOperace::uspech(), id};
    } catch (const ChybaDb&) {
        // No potvrd has run when this is reached, so the row and table are not committed; the
        // returned id stays 0.
        return {VysledekOperace::varovani(*chyba)};
    }
}

// Opens every row ordered by ID and searches it for this ID; nullopt when none matches.
std::optional<Vzor> NajdiVzor(TData& data, int id) {
    Dotaz q(data.cestaDiscList(), QStringLiteral("SELECT ID, Nazev, FileName FROM RDList "
                                                 "ORDER BY ID"));
    q.otevri();
    if (!q.najdi(QStringLiteral("ID"), id))
        return std::nullopt;
    return Vzor{q.cislo("ID"), q.text("Nazev"), q.text("FileName")};
}

Dotaz* Seznam(TData& data, QObject* vlastnik) {
    auto* q = new Dotaz(data.cestaDiscList(),
                        QStringLiteral("SELECT * FROM RDList ORDER BY Nazev COLLATE CZ"), vlastnik);
    q->setObjectName(QStringLiteral("qRDList"));
    return q;
}

void OdstranVzor(TData& data, int id) {
    // The table name is read before the delete, because the deleted row is the only place that
    // records it.
    Transakce t(data.cestaDiscList());
    const QString tabulka =
        Dotaz::hodnota(data.cestaDiscList(),
                       QStringLiteral("SELECT FileName FROM RDList WHERE ID = :ID"),
                       {{QStringLiteral("ID"), id}})
            .toString();
    Dotaz::proved(data.cestaDiscList(), QStringLiteral("DELETE FROM RDList WHERE ID = :ID"),
                  {{QStringLiteral("ID"), id}});
    // The name comes from a row of the table: only a template's own table may go, never
    // RDList or anything else a damaged row may name.
    if (JeTabulkaVzoru(tabulka))
        Dotaz::proved(data.cestaDiscList(), QStringLiteral("DROP TABLE IF EXISTS %1").arg(tabulka));
    t.potvrd();
}

VysledekOperace Odstran(TData& data, int id) {
    try {
        OdstranVzor(data, id);
    } catch (const ChybaDb& e) {
        return VysledekOperace::varovani(
            QStringLiteral("Při odstraňování rozpisu disciplín se objevila chyba (") + e.zprava() +
            QStringLiteral("). Pokud by se tato chyba objevovala častěji,") +
            QStringLiteral(" kontaktujte autory programu."));
    }
    return VysledekOperace::uspech();
}

} // namespace Vzory
