#pragma once

#include <QString>

// The one-line address of a club: "Kounicova 12, 60200 Brno"; without a street
// "60200 Brno"; without a town nothing. A house number or postal code of 0 is left out.
QString AdresaKlubu(const QString& ulice, int cislo, const QString& mesto, int psc);
