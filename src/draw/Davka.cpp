/*
 * A file-wide depth counter lets only the outermost step open and commit a transaction.
 */
#include "draw/Davka.h"

namespace {
int hloubka = 0;
}

Davka::Davka(const QString& adresar) {
    if (hloubka == 0)
        m_transakce.emplace(adresar);
    ++hloubka;
}

Davka::~Davka() {
    --hloubka;
}

void Davka::potvrd() {
    if (m_transakce)
        m_transakce->potvrd();
}
