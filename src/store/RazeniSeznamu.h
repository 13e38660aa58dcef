#pragma once

#include <QString>

// The statement of a list ordered by one of its fields, as a click on a column title asks:
// numbers by value, texts in Czech order, the statement's own order (its last ORDER BY)
// deciding ties. `pole` is a field of the statement, never user input.
//
//     SerazenySeznam("SELECT * FROM Kluby ORDER BY Zkratka COLLATE CZ, ID", "Nazev", true)
//     == "SELECT * FROM Kluby  ORDER BY (CASE WHEN typeof(Nazev) IN ('integer', 'real')"
//        " THEN Nazev END) DESC, Nazev COLLATE CZ DESC, Zkratka COLLATE CZ, ID"
//
// A statement without ORDER BY gets the new order alone.
[[nodiscard]] QString SerazenySeznam(const QString& sql, const QString& pole, bool sestupne);
