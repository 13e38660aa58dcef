// Heat files of the timing: every lane read lies within the meet's lanes, and a failure says
// why.
#include "Vstup.h"
#include "running/Casomira.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int pocetDrah = 1 + data[0] % 10;
    const CislovaniDrah cislovani = CislovaniDrah(data[0] / 10 % 3);
    const VysledekCasomiry v = CtiRozplavbuCasomiry(
        Text(data + 1, size - 1), QStringLiteral("Event7-Heat2.txt"), pocetDrah, cislovani);
    if (!v.ok) {
        OVER(!v.chyba.isEmpty());
        return 0;
    }
    OVER(v.rozplavba.cislovani != CislovaniDrah::Nezadano);
    for (const DrahaCasomiry& d : v.rozplavba.drahy) {
        OVER(d.draha >= 1 && d.draha <= pocetDrah);
        OVER(d.draha - d.drahaSouboru == (v.rozplavba.cislovani == CislovaniDrah::OdNuly ? 1 : 0));
        OVER(d.mezicasy.size() <= v.rozplavba.vzdalenostiMezicasu.size());
    }
    return 0;
}
