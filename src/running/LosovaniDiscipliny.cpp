/*
 * Wraps the draw operations of one event. Each first asks MaVysledky on the meet's folder and
 * returns the warning, without building a Losovani, when the event has results. Otherwise a
 * Losovani over the data runs the step. ZrusRozlosovani reports success once its step returns.
 */
#include "running/LosovaniDiscipliny.h"

#include "draw/Losovani.h"
#include "draw/ZadaneVysledky.h"
#include "zavod/TData.h"

namespace LosovaniDiscipliny {

namespace {

bool maVysledky(TData& data, int rozpDiscId) {
    return MaVysledky(data.cestaZavodu(), rozpDiscId);
}

VysledekOperace maVysledkyOdmitnuti() {
    return VysledekOperace::varovani(QString::fromUtf8(ZpravaMaVysledky));
}

} // namespace

VysledekOperace Rozlosuj(TData& data, int rozpDiscId) {
    if (maVysledky(data, rozpDiscId))
        return maVysledkyOdmitnuti();
    Losovani losovani(data);
    return losovani.RozlosujDisciplinu(rozpDiscId);
}

VysledekOperace Dopln(TData& data, int rozpDiscId) {
    if (maVysledky(data, rozpDiscId))
        return maVysledkyOdmitnuti();
    Losovani losovani(data);
    return losovani.DoplnDisciplinu(rozpDiscId);
}

VysledekOperace ZrusRozlosovani(TData& data, int rozpDiscId) {
    if (maVysledky(data, rozpDiscId))
        return maVysledkyOdmitnuti();
    Losovani losovani(data);
    losovani.ZrusRozlosovani(rozpDiscId);
    return VysledekOperace::uspech();
}

} // namespace LosovaniDiscipliny
