#pragma once

#include "okna/TVyber.h"

class SeznamPlavcu;
class TData;

// "Výběr plavce": every swimmer of the register, inactive ones included, by surname, first
// name and year. On OK read ID() and text("Zkratka") (the club's abbreviation).
class TVyberPlavce : public TVyber {
    Q_OBJECT
public:
    explicit TVyberPlavce(TData& data, QWidget* parent = nullptr);
    // A line above the list saying what to choose.
    using TVyber::nastavNadpis;

private:
    SeznamPlavcu* m_plavci = nullptr;
};
