/*
 * Puts two computed columns, the session and the estimated start, into a schedule grid's model and
 * keeps the estimates in m_casy. Both columns read the row's ID and look it up in m_casy, so they
 * show whatever the last obnov loaded. obnov runs once in the constructor and again on each
 * predZmenou of the query, and emits obnoveno afterwards.
 */
#include "programme/okna/CasyVMrizce.h"

#include "store/Databaze.h"
#include "store/DotazModel.h"
#include "zavod/TData.h"

CasyVMrizce::CasyVMrizce(TData& data, Dotaz* dotaz, DotazModel* model, QObject* parent)
    : QObject(parent), m_data(data) {
    const auto id = [](const Dotaz& q, int r) {
        return q.hodnota(r, QStringLiteral("ID")).toInt();
    };
    model->pridejSloupec(QStringLiteral("CastZavodu"), QStringLiteral("Část"),
                         Qt::AlignRight | Qt::AlignVCenter, [this, id](const Dotaz& q, int r) {
                             const int cast = m_casy.castUdalosti(id(q, r));
                             // A session number of 0 or less shows an empty cell; 2 shows as "2.".
                             return cast > 0 ? QStringLiteral("%1.").arg(cast) : QString();
                         });
    model->pridejSloupec(QStringLiteral("Zacatek"), QStringLiteral("Začátek"),
                         Qt::AlignRight | Qt::AlignVCenter,
                         [this, id](const Dotaz& q, int r) { return m_casy.zacatek(id(q, r)); });
    connect(dotaz, &Dotaz::predZmenou, this, &CasyVMrizce::obnov);
    obnov();
}

void CasyVMrizce::obnov() {
    try {
        // With no meet open, m_casy is reset to an empty CasyRozpisu.
        m_casy = m_data.zavodOtevren() ? CasyRozpisu::nacti(m_data.zavod(), m_data.cestaObecne())
                                       : CasyRozpisu();
    } catch (const ChybaDb&) {
        // The times are an aid: the grid shows without them rather than failing.
        m_casy = CasyRozpisu();
    }
    emit obnoveno();
}
