/*
 * Thin wrappers through which the schedule editor builds its list query, stores an event and
 * rebuilds the schedule from a template. The work goes through Rozpis, and the outcomes become
 * VysledekOperace values.
 */
#include "programme/EditorRozpisu.h"

#include "programme/Rozpis.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Editace.h"

namespace EditorRozpisu {

Dotaz* seznam(const Rozpis& rozpis, const QString& cestaObecne, QObject* vlastnik) {
    auto* q = new Dotaz(rozpis.adresar(), rozpis.sqlSeznamu(), vlastnik);
    q->setObjectName(QStringLiteral("qRozpisDisciplin"));
    q->pripoj(QStringLiteral("Obecne"), cestaObecne);
    return q;
}

VysledekOperace uloz(const Rozpis& rozpis, int rezim, int id, const UdalostRozpisu& udalost) {
    Dotaz prikaz;
    // Any mode other than Editace::Pridavani counts as editing, so id matters only then.
    if (rezim == Editace::Pridavani)
        rozpis.pripravPridani(prikaz, udalost);
    else
        rozpis.pripravOpravu(prikaz, id, udalost);
    return Editace::ProvedUlozeni(prikaz, rezim);
}

VysledekOperace nahradZeVzoru(Rozpis& rozpis, const QString& adresarVzoru,
                              const QString& tabulkaVzoru) {
    QString duvod;
    try {
        if (rozpis.nahradZeVzoru(adresarVzoru, tabulkaVzoru, &duvod))
            return VysledekOperace::uspech();
    } catch (const ChybaDb&) {
        duvod = QStringLiteral("Nepodařilo se vytvořit rozpis disciplín ze vzoru!");
    }
    return VysledekOperace::varovani(duvod);
}

} // namespace EditorRozpisu
