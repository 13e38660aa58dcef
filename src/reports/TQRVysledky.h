#pragma once

#include "reports/PodminkaVyberu.h"
#include "reports/Sestava.h"

#include <QStringList>

// "Výsledková listina": the results of the chosen events ranked over the whole event, with
// time, WP, place points and splits, then the disqualified with the reason.
class TQRVysledky : public Sestava {
public:
    TQRVysledky(TData& data, const SeznamVyberu& udalosti) : TQRVysledky(data, udalosti, false) {}
    QString nazev() const override { return QStringLiteral("Výsledková listina"); }

protected:
    // podleRocniku: one block per event and year of birth, ranked within the year.
    TQRVysledky(TData& data, const SeznamVyberu& udalosti, bool podleRocniku);
    NastaveniStranky stranka() const override;
    bool textovyExport() const override { return true; }
    void rozvrhni(Sazec& sazec) override;

private:
    // One event (of one year when rocnik is given): heading, results, disqualified. An event
    // not evaluated says so in its heading and prints no places.
    void blok(Sazec& sazec, int udalost, const QString* rocnik, bool nevyhodnocena);
    // The split line under a result, when the result has splits.
    void mezicasy(Sazec& sazec, const QString& mezicasy);

    bool m_podleRocniku;
    SeznamVyberu m_vyber;
    QStringList m_duvody;
};
