#pragma once

#include "store/Doplneni.h"

// The register's items as choices for typing into their pick boxes, in the pick dialogs'
// orders and with their texts.
namespace VolbyRegistru {
// "Zkratka - Nazev", also typed as the name.
QList<Volba> kluby(const QString& cestaObecne);
// "DelkaText Popis" (the discipline's length and stroke), also typed as the stroke.
QList<Volba> discipliny(const QString& cestaObecne);
// "Nazev  RocnikText".
QList<Volba> kategorie(const QString& cestaObecne);
} // namespace VolbyRegistru
