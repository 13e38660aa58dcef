// Semicolon lists: split plans, stored splits, relay names and years of birth.
#include "Vstup.h"
#include "running/Mezicasy.h"
#include "store/Seznamy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = Text(data, size);
    for (PoradiSeznamu poradi :
         {PoradiSeznamu::Vzestupne, PoradiSeznamu::Sestupne, PoradiSeznamu::Libovolne}) {
        // Bounds 25..100000: whenever the list is accepted, every item must parse as a number
        // within them.
        const RozdelenySeznam cisla = RozdelSeznamCisel(text, 25, 100000, poradi);
        if (cisla.ok())
            for (const QString& c : cisla.polozky)
                OVER(c.toLongLong() >= 25 && c.toLongLong() <= 100000);
    }
    const RozdelenySeznam texty = RozdelSeznam(text);
    // Splitting plain text may fail only because of an empty item.
    OVER(texty.ok() || texty.chyba == ChybaSeznamu::PrazdnaPolozka);
    // size % 40 varies the second argument over 0..39 with the input.
    const PlanMezicasu plan = NactiPlanMezicasu(text, int(size % 40));
    plan.zobrazenychRadku();
    const QStringList ulozene = UlozeneMezicasy(text);
    // Indices run from -1 to ulozene.size(), so both out-of-range ends are tried as well.
    for (int i = -1; i <= ulozene.size(); ++i)
        TextMezicasu(ulozene, i, 2);
    TextDalsichMezicasu(ulozene);
    SlozMezicasy(ulozene, text);
    RozvrhniDalsiMezicasy(int(size % 200));

    const QStringList radky = text.split(u'\n');
    int pocet = 0;
    // value() yields an empty string for missing lines, so inputs with fewer than three lines
    // still reach the call.
    TextJmen(radky.value(0), radky.value(1), radky.value(2), &pocet);
    // A faulty surname list gives -1 members.
    OVER(pocet >= -1);
    return 0;
}
