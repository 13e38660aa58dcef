#pragma once

#include "exchange/CilImportu.h"
#include "exchange/LenexData.h"
#include "exchange/PrirazeniPrihlasek.h"
#include "exchange/UlozeniImportu.h"

#include <QString>
#include <QStringList>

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
    // From an archive: the entry read, and the further .lef entries that were not.
    QString polozkaArchivu() const { return m_polozka; }
    QStringList preskoceneSoubory() const { return m_preskocene; }

    const NahledImportu& nahled() const { return m_nahled; }
    // The clubs of the register, for mapping a new club to one of them.
    const QList<KlubCile>& klubyRegistru() const { return m_cil.kluby; }

    // The user's choice for entries that fit several events (0: none); matches again.
    void zvol(const QString& klicVolby, int udalostId);
    // Entries into events drawn or swum already: stored as late entries, or left out.
    void nastavPozdniPrihlasky(bool ukladat);
    bool pozdniPrihlasky() const { return m_volby.pozdniPrihlasky; }
    // A club the register lacks (KlubPrirazeni::klic) stored under a club of the register;
    // 0 creates it again. Matches again.
    void priradKlub(const QString& klicKlubu, int klubId);
    // The abbreviation a club the register lacks is created with. Refused with the Czech
    // message why (taken in the register or by another new club, empty, too long, with
    // blanks); then nothing changes. An empty text when taken; matches again.
    QString nastavZkratku(const QString& klicKlubu, const QString& zkratka);

    // The meet's first and last day: the file's sessions can be taken over only within them.
    // Before nacti().
    void nastavDnyZavodu(const QDate& od, const QDate& doDne);
    // Whether the store takes the file's sessions over for the meet (NahledImportu::casti);
    // matches again.
    void nastavPrevzetiCasti(bool prevzit);

    // Whether the register's swimmer matched to the athlete (SportovecImportu::klic) takes
    // the file's values; matches again.
    void aktualizujPlavce(const QString& klicSportovce, bool aktualizovat);

    // Stores what matched, in one transaction.
    VysledekImportu uloz();

private:
    void prirad();

    QString m_obecne;
    QString m_zavod;
    QString m_cesta;
    QString m_chyba;
    QString m_polozka;
    QStringList m_preskocene;
    LenexSoubor m_soubor;
    CilImportu m_cil;
    VolbyImportu m_volby;
    QDate m_prvniDen;
    QDate m_posledniDen;
    NahledImportu m_nahled;
};
