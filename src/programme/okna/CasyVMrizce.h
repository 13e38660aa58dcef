#pragma once

#include "entries/CasyRozpisu.h"

#include <QObject>

class Dotaz;
class DotazModel;
class TData;

// The estimated start times beside a grid of the open meet's schedule: adds the columns
// "Část" and "Začátek" (taken by the field ID of the query's rows) and estimates again
// whenever the query reads its rows.
class CasyVMrizce : public QObject {
    Q_OBJECT
public:
    CasyVMrizce(TData& data, Dotaz* dotaz, DotazModel* model, QObject* parent);

    const CasyRozpisu& casy() const { return m_casy; }
    // Estimates again (results saved, heats drawn) without reading the rows.
    void obnov();

signals:
    void obnoveno();

private:
    TData& m_data;
    CasyRozpisu m_casy;
};
