#pragma once

#include "reports/TQRVysledky.h"

// "Výsledková listina podle ročníků": the results of the chosen events, one block per
// event and year of birth of its competitors, ranked within the year, with Body2.
class TQRVysledkyRoc : public TQRVysledky {
public:
    TQRVysledkyRoc(TData& data, const SeznamVyberu& udalosti) : TQRVysledky(data, udalosti, true) {}
    QString nazev() const override { return QStringLiteral("Výsledková listina podle ročníků"); }
};
