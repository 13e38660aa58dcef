#pragma once

#include <QString>
#include <functional>
#include <optional>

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

// Asks the user for a template name. `jmeno` holds the text to show and receives the typed
// one; false means cancelled.
using ZadejJmeno = std::function<bool(QString& jmeno)>;

// Whether a template of this name exists, letter case ignored (Czech letters included).
bool JmenoExistuje(TData& data, const QString& nazev);

// Creates a template holding a copy of the source schedule table: asks for a name until a
// new one is confirmed, stores the RDList row and the table in one transaction. Returns the
// template's ID, or 0 when cancelled or failed (the user has been told why; nothing of the
// template is left behind).
int NovyVzor(TData& data, const QString& zdrojAdresar, const QString& zdrojTabulka,
             const ZadejJmeno& zadejJmeno);

std::optional<Vzor> NajdiVzor(TData& data, int id);

// Deletes the RDList row and the template's table in one transaction; a table is dropped
// only when its name is a template table's ("RD" and digits). Throws ChybaDb, and then
// nothing has changed.
void OdstranVzor(TData& data, int id);

} // namespace Vzory
