#pragma once

#include "programme/Udalost.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// Reads the events of a meet's schedule (RozpisDisciplin) as Udalost records, on the meet
// directory's connection and inside whatever transaction the caller holds (it opens none).
// The schedule's changes stay with Rozpis, which also serves the templates. Throws ChybaDb.
class RepozitarUdalosti {
public:
    explicit RepozitarUdalosti(const QString& adresarZavodu);

    // The event with the programme number, or none.
    [[nodiscard]] std::optional<Udalost> podleId(int id) const;
    // Every event in programme order, the skipped ones included.
    [[nodiscard]] QList<Udalost> vsechny() const;
    // The same with the names and values of each event's discipline and category from the
    // register in adresarObecne (see Udalost).
    [[nodiscard]] QList<Udalost> vsechnySNazvy(const QString& adresarObecne) const;
    // The same by programme number.
    [[nodiscard]] QHash<int, Udalost> podleIdSNazvy(const QString& adresarObecne) const;

private:
    QString m_adresar;
};
