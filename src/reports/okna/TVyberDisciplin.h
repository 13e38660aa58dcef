#pragma once

#include "reports/okna/VyberZeSeznamu.h"

class TData;

// "Výběr disciplín": the events of the kind, each with a check mark; the selection gets the
// checked events' numbers, ascending.
class TVyberDisciplin : public VyberZeSeznamu {
    Q_OBJECT
public:
    TVyberDisciplin(TData& data, SeznamVyberu& vyber, DruhDisciplin druh,
                    QWidget* parent = nullptr);
};
