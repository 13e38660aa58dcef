#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class Dotaz;
class QObject;

// The register's lists as its editors and pick dialogs show them: each a ready query on the
// common register, owned by `vlastnik` and opened by the window; the removal statements of
// the editors (a row is only marked removed, :ID the row); and the few values a window looks
// up by ID. Lookups throw ChybaDb; the queries throw it when they run.
namespace SeznamyRegistru {

// The categories in use, by name in Czech order, then ID: every field of Kategorie.
[[nodiscard]] Dotaz* kategorie(const QString& cestaObecne, QObject* vlastnik);
// The categories in use for the pick dialog, by name alone: every field of Kategorie.
[[nodiscard]] Dotaz* kategorieKVyberu(const QString& cestaObecne, QObject* vlastnik);
[[nodiscard]] Dotaz* odstraneniKategorie(const QString& cestaObecne, QObject* vlastnik);

// The disciplines in use, individual races first, then relays by swimmers, by distance,
// stroke and ID: every field of Discipliny with StylText and StylZkratka of the stroke.
[[nodiscard]] Dotaz* discipliny(const QString& cestaObecne, QObject* vlastnik);
// The disciplines in use for the pick dialog in the same order but for the ID: every field
// of Discipliny, the stroke's Popis and DiscLText ("100 volný způsob").
[[nodiscard]] Dotaz* disciplinyKVyberu(const QString& cestaObecne, QObject* vlastnik);
[[nodiscard]] Dotaz* odstraneniDiscipliny(const QString& cestaObecne, QObject* vlastnik);

// The clubs in use by abbreviation in Czech order, then ID: every field of Kluby and the
// calculated Adresa (AdresaKlubu).
[[nodiscard]] Dotaz* kluby(const QString& cestaObecne, QObject* vlastnik);
// The clubs in use for the pick dialog by abbreviation: ID, Zkratka, Nazev and KlubText
// ("Zkratka Nazev").
[[nodiscard]] Dotaz* klubyKVyberu(const QString& cestaObecne, QObject* vlastnik);
[[nodiscard]] Dotaz* odstraneniKlubu(const QString& cestaObecne, QObject* vlastnik);

// The abbreviation of every club, removed ones included (a meet may still name them).
[[nodiscard]] QHash<int, QString> zkratkyKlubu(const QString& cestaObecne);

// A stroke as the discipline editor offers it, in ID order.
struct Styl {
    QString zkratka;
    QString popis;
    bool operator==(const Styl&) const = default;
};
[[nodiscard]] QList<Styl> styly(const QString& cestaObecne);

// The split plan a discipline brings into a new event of a schedule.
struct PlanMezicasu {
    int pocetMezicasu = 0;
    int pocetBodovanych = 0;
    QString mezicasy;
    bool operator==(const PlanMezicasu&) const = default;
};
// The discipline's plan, removed disciplines too; none for an unknown ID.
[[nodiscard]] std::optional<PlanMezicasu> planMezicasu(const QString& cestaObecne, int id);

// The age limit of a category: its kind (Rocniky 0..5) and reference year.
struct VekKategorie {
    int typ = 0;
    int rocnik = 0;
    bool operator==(const VekKategorie&) const = default;
};
// The category's limit, removed categories too; none for an unknown ID.
[[nodiscard]] std::optional<VekKategorie> vekKategorie(const QString& cestaObecne, int id);

} // namespace SeznamyRegistru
