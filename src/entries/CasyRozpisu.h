#pragma once

#include "programme/CastZavodu.h"
#include "programme/OdhadCasu.h"

#include <QHash>
#include <QList>
#include <QString>

struct OtevrenyZavod;

// The estimated start times of the open meet's events and heats, read from its tables: the
// sessions, the heats as drawn (before the draw, the entries in heats of the meet's lanes,
// the fastest last), the entry times, the standard times and the actual times of the events
// swum. A value: read again after the draw, a change of entries or heats, or results.
// Skipped events have no times. Throws ChybaDb.
class CasyRozpisu {
public:
    CasyRozpisu() = default;
    static CasyRozpisu nacti(const OtevrenyZavod& zavod, const QString& cestaObecne);

    const QList<CastZavodu>& casti() const { return m_casti; }
    // The session of the event (0 for an unknown event).
    int castUdalosti(int udalostId) const { return m_castUdalosti.value(udalostId); }
    const CastZavodu* cast(int cislo) const;
    // The estimate of the event, or none (skipped, unknown).
    const OdhadUdalosti* odhad(int udalostId) const;
    // "9:05", or empty without an estimate.
    QString zacatek(int udalostId) const;
    QString zacatekRozplavby(int udalostId, int rozplavba) const;
    // "Rozplavby: 1. 9:00, 2. 9:03" (with "odplaváno" once its actual time is known), or
    // empty without an estimate.
    QString textRozplaveb(int udalostId) const;

private:
    QList<CastZavodu> m_casti;
    QHash<int, int> m_castUdalosti;
    QHash<int, OdhadUdalosti> m_odhady;
};

// The text with the estimated start after it: "3. rozplavba — cca 10:42"; the text alone
// without a start.
QString SCasem(const QString& text, const QString& zacatek);

// The expected swim time of each heat of an event, in seconds, in the order they swim.
// Drawn heats (heat numbers above 0) take their numbers' order; undrawn entries fill heats
// of `drahy` lanes, the fastest entry times in the last heat. A heat's time is the slowest
// entry time in it, or the standard time when nobody in it has one.
struct PrihlaskaKOdhadu {
    double cas = 0; // packed entry time; 0 or BezCasu: none
    int rozplavba = 0;
};
QList<int> RozplavbyKOdhadu(const QList<PrihlaskaKOdhadu>& prihlasky, int drahy,
                            int standardniSekundy);
