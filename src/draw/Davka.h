#pragma once

#include "store/Databaze.h"

#include <QString>
#include <optional>

// The transaction of one draw step. A step run inside another step (the selection and the
// seeding of an event within the whole-meet draw) joins the outer transaction, so that the
// event is stored whole or not at all.
class Davka {
public:
    explicit Davka(const QString& adresar);
    ~Davka();
    Davka(const Davka&) = delete;
    Davka& operator=(const Davka&) = delete;
    // Stores the work when this is the outermost step.
    void potvrd();

private:
    std::optional<Transakce> m_transakce;
};
