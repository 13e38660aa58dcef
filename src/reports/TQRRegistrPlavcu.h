#pragma once

#include "reports/Sestava.h"

// "Registr plavců": the swimmers of the register, club by club (or of one club), each with
// the date or year of birth, gender, registration number, nation and note; the inactive ones
// only when asked, marked so. Needs no open meet.
class TQRRegistrPlavcu : public Sestava {
public:
    // klubId 0: every club, by abbreviation.
    TQRRegistrPlavcu(TData& data, int klubId, bool iNeaktivni)
        : Sestava(data), m_klub(klubId), m_neaktivni(iNeaktivni) {}
    QString nazev() const override { return QStringLiteral("Registr plavců"); }

protected:
    bool textovyExport() const override { return true; }
    bool radekZavodu() const override { return false; }
    void rozvrhni(Sazec& sazec) override;

private:
    int m_klub;
    bool m_neaktivni;
};
