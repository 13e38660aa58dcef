#pragma once

// The insert of a new entry, shared by the entry editor and the import: status "*", the
// next round the event itself, heat, lane, result, places and points 0, no splits.
// Parameters :paramKlubID, :paramPrijmeni, :paramJmeno, :paramRocnik, :paramCas and
// :paramRozpDiscID.
extern const char* const SqlNovePrihlasky;
