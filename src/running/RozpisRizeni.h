#pragma once

#include "running/DisciplinaVysledku.h"

#include <QString>

class Dotaz;
class QObject;
class TData;

// The schedule of the meet control window: the events not left out, with what the window
// shows of each and hands on to its child windows.
namespace Rizeni {

// "100 VZ Žáci Finále A"; a standard event has no round name and ends in the blank.
QString FullDiscText(const QString& discText, const QString& katText, int typDiscipliny);

// The "Limit" column: "Neomezený" without a limit (1000000, or 0 with no places to fill),
// the time limit in the meet's time form, or "competitors/reserves" ("8/2").
QString TextLimitu(double casLimit, int zavodniku, int nahradniku, int desetinnaMista);

// The schedule query of the open meet: every RozpisDisciplin field of the events not left
// out, by ID, with DiscText, KategText, KatTyp, KatRocnik, StafetaPocet and the calculated
// Limit and FullDiscText. Opened on its first row. Throws ChybaDb.
Dotaz* vytvorRozpis(TData& data, QObject* parent);

// The current event as the results entry window takes it; an empty value (ID 0) when the
// schedule has no rows.
DisciplinaVysledku DisciplinaVysledkuRadku(const Dotaz& rozpis);

} // namespace Rizeni
