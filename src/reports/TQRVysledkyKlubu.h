#pragma once

#include "reports/Sestava.h"

#include <QStringList>

// "Výsledky klubu": every result of a club's swimmers and relays (VysledkyKlubu), for the
// coach: one section per swimmer (by name) with his events, or one per event with the
// club's swimmers in it.
class TQRVysledkyKlubu : public Sestava {
public:
    enum class Seskupeni { PodlePlavcu, PodleDisciplin };
    TQRVysledkyKlubu(TData& data, int klubId, Seskupeni seskupeni);
    QString nazev() const override;

protected:
    bool textovyExport() const override { return true; }
    void rozvrhni(Sazec& sazec) override;

private:
    Pas hlavicka(double sirka, const QString& text) const;
    // The line of one result; the first column names the event or the swimmer.
    void radek(Sazec& sazec, const QString& prvni, const QString& rocnik, int misto, double cas,
               double wp, const QString& mezicasy);

    int m_klub;
    Seskupeni m_seskupeni;
    QStringList m_duvody;
};
