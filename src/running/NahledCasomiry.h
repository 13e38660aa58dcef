#pragma once

#include "running/Casomira.h"
#include "running/Mezicasy.h"
#include "running/UlozeniVysledku.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What "Načti z Omegy" would store in the shown heat, shown before anything is stored: per lane
// the swimmer, the final time, the splits on the event's split plan, the place in the heat
// from the times (equal times share it) and what the user should look at.

// A competitor of the shown heat.
struct DrahaRozplavby {
    int id = 0; // the entry
    int draha = 0;
    QString jmena;
    double vyslCas = 0; // the result stored now
};

struct RadekNahledu {
    int draha = 0;
    int drahaSouboru = -1; // the lane as the file numbers it; -1 when the file has none
    int id = 0;            // the entry in the lane, 0 when none
    QString jmena;
    double cas = 0; // the final time read, 0 = none
    bool zalozni = false;
    int poradi = 0;   // place in the heat, 0 when nothing is stored for the lane
    QString mezicasy; // the split text as typed results store it
    QString varovani; // empty when there is nothing to look at
    bool ulozit() const { return id > 0 && cas > 0; }
};

struct NahledCasomiry {
    QList<RadekNahledu> radky; // lanes of the heat and of the file, by lane
    QString varovani;          // of the heat as a whole: the split plan
    bool lzeUlozit() const;
};

// Builds the preview of the file read for the heat's competitors.
NahledCasomiry SestavNahledCasomiry(const RozplavbaCasomiry& soubor,
                                    const QList<DrahaRozplavby>& rozplavba,
                                    const PlanMezicasu& plan, int desetinnaMista);

// The heat's competitors. Throws ChybaDb.
QList<DrahaRozplavby> NactiDrahyRozplavby(const QString& adresarZavodu, int rozpDiscId,
                                          int rozplavba);

// Stores place, final time, WP and splits of every lane with a competitor and a time, and
// clears the event's evaluation, in one transaction: all of them or none. Other lanes keep
// what they hold.
VysledekUlozeni UlozNahledCasomiry(const QString& adresarZavodu, int rozpDiscId,
                                   const NahledCasomiry& n,
                                   const std::optional<RadekBodTabulky>& bodTabulka);
