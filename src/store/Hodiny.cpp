/*
 * Gives the program's time: the fixed time while one is set through nastav, otherwise the system
 * clock.
 */
#include "store/Hodiny.h"

namespace {
std::optional<QDateTime>& pevnyCas() {
    static std::optional<QDateTime> cas;
    return cas;
}
} // namespace

namespace Hodiny {

QDateTime ted() {
    return pevnyCas() ? *pevnyCas() : QDateTime::currentDateTime();
}

QDate dnes() {
    return ted().date();
}

void nastav(std::optional<QDateTime> cas) {
    pevnyCas() = std::move(cas);
}

} // namespace Hodiny
