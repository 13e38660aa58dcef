#pragma once

#include "exchange/CilImportu.h"
#include "exchange/LenexData.h"
#include "exchange/PrirazeniPrihlasek.h"
#include "exchange/UlozeniImportu.h"

#include <QHash>
#include <QString>

// One import of club entries from a Lenex file into the open meet: read, match for the
// preview, let the user settle the choices, store.
class ImportPrihlasek {
public:
    ImportPrihlasek(const QString& adresarObecne, const QString& adresarZavodu);

    // Reads and matches the file. A refused file gives false and chyba() names it; nothing
    // is kept then. Throws ChybaDb when the meet's tables cannot be read.
    bool nacti(const QString& cesta);
    QString chyba() const { return m_chyba; }
    QString cesta() const { return m_cesta; }
    const LenexSoubor& soubor() const { return m_soubor; }

    const NahledImportu& nahled() const { return m_nahled; }
    // The user's choice for entries that fit several events (0: none); matches again.
    void zvol(const QString& klicVolby, int udalostId);

    // Stores what matched, in one transaction.
    VysledekImportu uloz();

private:
    QString m_obecne;
    QString m_zavod;
    QString m_cesta;
    QString m_chyba;
    LenexSoubor m_soubor;
    CilImportu m_cil;
    QHash<QString, int> m_zvolene;
    NahledImportu m_nahled;
};
