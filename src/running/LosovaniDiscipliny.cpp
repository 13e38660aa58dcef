#include "running/LosovaniDiscipliny.h"

#include "draw/Losovani.h"
#include "running/StatistikaDiscipliny.h"

namespace LosovaniDiscipliny {

namespace {

bool maVysledky(TData& data, int rozpDiscId) {
    return NactiStatistiku(data, rozpDiscId).zadanoVysledku > 0;
}

Vysledek podle(bool ok) {
    return ok ? Vysledek::Hotovo : Vysledek::Selhalo;
}

} // namespace

Vysledek Rozlosuj(TData& data, int rozpDiscId) {
    if (maVysledky(data, rozpDiscId))
        return Vysledek::MaVysledky;
    Losovani losovani(data);
    return podle(losovani.RozlosujDisciplinu(rozpDiscId));
}

Vysledek Dopln(TData& data, int rozpDiscId) {
    if (maVysledky(data, rozpDiscId))
        return Vysledek::MaVysledky;
    Losovani losovani(data);
    return podle(losovani.DoplnDisciplinu(rozpDiscId));
}

Vysledek ZrusRozlosovani(TData& data, int rozpDiscId) {
    if (maVysledky(data, rozpDiscId))
        return Vysledek::MaVysledky;
    Losovani losovani(data);
    losovani.ZrusRozlosovani(rozpDiscId);
    return Vysledek::Hotovo;
}

} // namespace LosovaniDiscipliny
