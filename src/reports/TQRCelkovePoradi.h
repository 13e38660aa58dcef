#pragma once

#include "reports/PodminkaVyberu.h"
#include "reports/Sestava.h"
#include "running/VyhodnoceniZavodu.h"

#include <QStringList>

// "Celkové pořadí": the final ranking of each race swum in rounds (heats, semifinal, finals)
// of the chosen categories, one section per race: place, swimmer, year, club, the time and
// the round the place comes from, and the place points the race awarded. A race not
// evaluated yet says so in its heading and prints no places.
class TQRCelkovePoradi : public Sestava {
public:
    TQRCelkovePoradi(TData& data, const SeznamVyberu& kategorie);
    QString nazev() const override { return QStringLiteral("Celkové pořadí"); }

protected:
    bool textovyExport() const override { return true; }
    void rozvrhni(Sazec& sazec) override;

private:
    using Kola = QList<VyhodnoceniZavodu::KoloVRozpisu>;
    // The races of several rounds of the chosen categories, each as its rounds, in the order
    // of their last rounds in the schedule.
    QList<Kola> zavody() const;
    // One race: heading and its ranking. False when nobody is entered in it.
    bool zavod(Sazec& sazec, const Kola& kola);

    SeznamVyberu m_vyber;
    QStringList m_duvody;
};
