/*
 * Holds the single insert for a new entry. :paramRozpDiscID is bound twice, as the event and as
 * VyssiKolo.
 */
#include "entries/NovaPrihlaska.h"

const char* const SqlNovePrihlasky =
    "INSERT INTO Prihlasky"
    " (KlubID, Prijmeni, Jmeno, Rocnik, Cas, VyslRozlos, RozpDiscID,"
    " VyssiKolo, Rozplavba, Draha, VyslCas, Mezicasy, RozplPoradi,"
    " DiscPoradi, WP, Body1, Body2)"
    " VALUES(:paramKlubID, :paramPrijmeni, :paramJmeno, :paramRocnik,"
    " :paramCas, '*', :paramRozpDiscID, :paramRozpDiscID, 0, 0,"
    " 0, '', 0, 0, 0, 0, 0)";
