#pragma once

#include "okna/TVyber.h"

class TData;

// "Výběr disciplíny": the disciplines not removed, individual races first, then relays by
// swimmers, by distance and stroke. On OK read ID(), text("DiscLText") (DelkaText, a blank,
// the stroke's description), cislo("PocetMezicasu"), cislo("PocetBodovanych"),
// text("Mezicasy"), and any other field of Discipliny.
class TVyberDiscipliny : public TVyber {
    Q_OBJECT
public:
    explicit TVyberDiscipliny(TData& data, QWidget* parent = nullptr);

private:
    Dotaz* qDiscipliny = nullptr;
};
