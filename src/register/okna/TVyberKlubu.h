#pragma once

#include "okna/TVyber.h"

class TData;

// "Výběr klubu": the clubs not removed, by abbreviation. On OK read ID() and
// text("KlubText") (abbreviation, a blank, name), or text("Zkratka"), text("Nazev").
class TVyberKlubu : public TVyber {
    Q_OBJECT
public:
    explicit TVyberKlubu(TData& data, QWidget* parent = nullptr);

private:
    Dotaz* qKluby = nullptr;
};
