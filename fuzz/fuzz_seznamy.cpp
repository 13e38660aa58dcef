// Semicolon lists: split plans, stored splits, relay names and years of birth.
#include "Vstup.h"
#include "running/Mezicasy.h"
#include "store/Pomocne.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = Text(data, size);
    for (int poradi = Vzestupne; poradi <= Libovolne; ++poradi) {
        QStringList casti;
        const int n = RozdelSeznam(text, &casti, true, 100000, 25, poradi);
        OVER(n < 0 || n == casti.size());
        RozdelSeznam(text, &casti, false, 2147483647, 0, poradi);
    }
    const PlanMezicasu plan = NactiPlanMezicasu(text, int(size % 40));
    plan.zobrazenychRadku();
    const QStringList ulozene = UlozeneMezicasy(text);
    for (int i = -1; i <= ulozene.size(); ++i)
        TextMezicasu(ulozene, i, 2);
    TextDalsichMezicasu(ulozene);
    SlozMezicasy(ulozene, text);
    RozvrhniDalsiMezicasy(int(size % 200));

    const QStringList radky = text.split(u'\n');
    int pocet = 0;
    TextJmen(radky.value(0), radky.value(1), radky.value(2), &pocet);
    OVER(pocet >= 0);
    return 0;
}
