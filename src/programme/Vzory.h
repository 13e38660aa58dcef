#pragma once

#include "store/VysledekOperace.h"

#include <QString>
#include <optional>

class Dotaz;
class QObject;
class TData;

// Schedule templates: the list RDList in DiscList and one schedule table per template.
namespace Vzory {

struct Vzor {
    int id = 0;
    QString nazev;
    QString fileName;
};

namespace Texty {
inline const QString StejneJmeno =
    QStringLiteral("Rozpis disciplín se stejným jménem už existuje! Zvolte jiné jméno!");
inline const QString NevytvorenRadek =
    QStringLiteral("Nepodařilo se vytvořit nový rozpis disciplín!");
inline const QString NevytvorenSoubor =
    QStringLiteral("Nepodařilo se správně vytvořit nový rozpis disciplín!");
inline const QString NevytvorenaTabulka =
    QStringLiteral("Nepodařilo se vytvořit DB soubor pro nový rozpis disciplín!");
inline const QString Nenalezen = QStringLiteral(
    "Nepodařilo se najít nově vytvořený rozpis. Pokud by se chyba opakovala, kontaktujte "
    "autory programu.");
inline const QString OtazkaOdstranit =
    QStringLiteral("Opravdu chcete odstranit vybraný rozpis disciplín!");
} // namespace Texty

// Whether a template of this name exists, letter case ignored (Czech letters included).
bool JmenoExistuje(TData& data, const QString& nazev);
// A name for a new template: refused with the warning Texty::StejneJmeno when taken.
VysledekOperace KontrolaJmena(TData& data, const QString& nazev);

// Creates the template `nazev` holding a copy of the source schedule table: the RDList row,
// its table name and the table, in one transaction. A taken name or a failing step leaves
// nothing of the template behind and comes back with its warning; on success `id` is the
// new template's.
struct Zalozeni {
    VysledekOperace vysledek;
    int id = 0;
};
Zalozeni ZalozVzor(TData& data, const QString& nazev, const QString& zdrojAdresar,
                   const QString& zdrojTabulka);

std::optional<Vzor> NajdiVzor(TData& data, int id);

// The templates by name in Czech order: every field of RDList, a ready query owned by
// `vlastnik` (the window opens it).
[[nodiscard]] Dotaz* Seznam(TData& data, QObject* vlastnik);

// Deletes the RDList row and the template's table in one transaction; a table is dropped
// only when its name is a template table's ("RD" and digits). Throws ChybaDb, and then
// nothing has changed.
void OdstranVzor(TData& data, int id);
// OdstranVzor with its outcome: an engine failure is the warning "Při odstraňování rozpisu
// disciplín se objevila chyba (<engine>). Pokud by se tato chyba objevovala častěji,
// kontaktujte autory programu."
VysledekOperace Odstran(TData& data, int id);

} // namespace Vzory
