#pragma once

#include "reports/Sestava.h"

#include <QStringList>

// "Výsledky plavce": every start of one swimmer of the register in the open meet, or of each
// swimmer of a club who has a start there (StartyPlavce): the event, the place in the event,
// the time (or the reason of a disqualification, or why there is none), the performance
// points and the split times. A relay start names the relay.
class TQRVysledkyPlavce : public Sestava {
public:
    // One swimmer.
    static TQRVysledkyPlavce plavce(TData& data, int plavecId);
    // The swimmers of the club, by surname, first name and year.
    static TQRVysledkyPlavce klubu(TData& data, int klubId);

    QString nazev() const override;

protected:
    bool textovyExport() const override { return true; }
    void rozvrhni(Sazec& sazec) override;

private:
    TQRVysledkyPlavce(TData& data, int plavecId, int klubId);

    int m_plavec;
    int m_klub;
    QStringList m_duvody;
};
