/*
 * Turns the storing step of a save into a VysledekOperace and picks the row to show after a
 * removal; the Dotaz overload wraps proved() in a function so that both overloads share one path.
 */
#include "store/Editace.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Zpravy.h"

namespace Editace {

VysledekOperace ProvedUlozeni(Dotaz& prikaz, int rezim) {
    return ProvedUlozeni([&prikaz] { return prikaz.proved(); }, rezim);
}

VysledekOperace ProvedUlozeni(const std::function<int()>& ulozeni, int rezim) {
    int pocet = 0;
    try {
        pocet = ulozeni();
    } catch (const ChybaDb& e) {
        // Only Pridavani gets the new-record sentence; every other mode, Prohlizeni included, gets
        // the sentence about changes.
        const QString veta = rezim == Pridavani
                                 ? QStringLiteral("Při ukládání nového záznamu se objevila chyba")
                                 : QStringLiteral("Při ukládání změn se objevila chyba");
        return VysledekOperace::varovani(Zpravy::textChyby(veta, e.zprava()));
    }
    if (pocet == -1)
        return VysledekOperace::varovani(QStringLiteral("Nebyla uložena žádná data!"));
    return VysledekOperace::uspech();
}

int RadekPoOdstraneni(int radek, int pocet) {
    if (pocet <= 0)
        return -1;
    if (radek < 0)
        return 0;
    return radek < pocet ? radek : pocet - 1;
}

} // namespace Editace
