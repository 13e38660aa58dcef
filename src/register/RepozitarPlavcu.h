#pragma once

#include "register/Plavec.h"

#include <QList>
#include <QString>
#include <optional>

// The one owner of the swimmers of the register (Plavci): reads and writes Plavec records.
// It opens no transaction of its own: a write belongs to the caller's Transakce. Every
// value is bound as a parameter. Throws ChybaDb.
//
// Merging: a record merged into another stays in the table (entries of meets not open at
// the time still name it) with SloucenDo pointing to the record that stands for it. Lists
// and look-ups leave merged records out; podleId() of a merged record gives the one that
// stands for it, and totozni() gives every ID that names one swimmer. So when Novák (ID 7)
// was merged into Novák (ID 3): podleId(7)->id == 3 and totozni(3) == {3, 7}.
class RepozitarPlavcu {
public:
    // On the register's own connection.
    explicit RepozitarPlavcu(const QString& adresarObecne);
    // On the connection of a meet, with the register attached to it as "Obecne": the writes
    // share a transaction of the meet (a swimmer made and the entries linked to it, stored
    // together). Attaches the register, which is refused inside a transaction: make the
    // repository before the Transakce begins.
    RepozitarPlavcu(const QString& adresarZavodu, const QString& adresarObecne);

    // The swimmer with the ID, or the one a merged record stands for; none when there is
    // no such record.
    [[nodiscard]] std::optional<Plavec> podleId(int id) const;
    // The swimmers of a club (every club for 0) by surname, first name and year in Czech
    // order; the inactive ones only when asked.
    [[nodiscard]] QList<Plavec> klubu(int klubId, bool iNeaktivni = true) const;
    // Active swimmers whose surname begins with the text (letter case ignored, Czech letters
    // too), of the club or of every club for 0, in the order of klubu().
    [[nodiscard]] QList<Plavec> hledej(const QString& zacatek, int klubId = 0) const;
    // The swimmer with the registration number (trimmed); none for an empty one.
    [[nodiscard]] std::optional<Plavec> podleRegCisla(const QString& regCislo) const;
    // The swimmers with the surname, first name (trimmed, letter case ignored) and year, of
    // the club or of every club for 0, in order of ID. Where a full date is known, the
    // caller compares it.
    [[nodiscard]] QList<Plavec> podleJmena(const QString& prijmeni, const QString& jmeno,
                                           int rocnik, int klubId = 0) const;
    // Every ID that names the swimmer: its own (the one it was merged into, for a merged
    // record) and those of the records merged into it, ascending. Empty for an unknown ID.
    [[nodiscard]] QList<int> totozni(int id) const;

    // Stores a new swimmer with every field of p but its ID; gives the new ID.
    [[nodiscard]] int vloz(const Plavec& p);
    // Stores every field of the swimmer p.id. Whether it was there (a merged record is not).
    [[nodiscard]] bool uloz(const Plavec& p);
    // Marks the swimmer inactive or active again. Whether it was there.
    bool nastavNeaktivni(int id, bool neaktivni);
    // Deletes the swimmer and the records merged into it. Whether it was there. Whether
    // entries still name it is the caller's question (VyskytyPlavcu).
    [[nodiscard]] bool odstran(int id);
    // Merges `odchazi` (and the records merged into it) into `zustava`: they stand for it
    // from now on and give up their registration number. The caller stores what `zustava`
    // takes over from them. Whether `odchazi` was there.
    [[nodiscard]] bool sluc(int zustava, int odchazi);

private:
    QString sql(const char* text) const;

    QString m_adresar;
    QString m_schema; // "Obecne." on a meet's connection, empty on the register's own
};
