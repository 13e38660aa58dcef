#pragma once

#include "programme/Udalost.h"
#include "register/Plavec.h"

#include <QList>
#include <QSet>
#include <QString>

struct DisciplinaCile {
    int delka = 0;
    int stafetaPocet = 0;
    QString zkratkaStylu;
};

struct KlubCile {
    int id = 0;
    QString zkratka;
    QString nazev;
};

// What an import is matched against, read once: the meet's schedule, the register's
// disciplines and clubs in use, and the entries already stored.
struct CilImportu {
    QList<Udalost> udalosti; // with their names (RepozitarUdalosti::vsechnySNazvy)
    QList<DisciplinaCile> discipliny;
    QList<KlubCile> kluby;
    QSet<QString> prihlasky; // KlicPrihlasky of every stored entry
    QSet<int> rozlosovane;   // events with competitors or reserves already
    QSet<int> sVysledky;     // events where some entry has a result
    QList<Plavec> plavci;    // the register's swimmers, merged records left out
    int rok = 0;             // the current year: ages of a file without dates count to it
    QDate dnes;              // today, for the checks of a new swimmer
    bool maCasti = false;    // the meet has sessions of its own
    QDate prvniDen;          // the meet's days, when known (ImportPrihlasek::nastavDnyZavodu)
    QDate posledniDen;

    // The entry editor's duplicate rule: club, names and year text compared without regard
    // to letter case and surrounding blanks, in one event.
    static QString KlicPrihlasky(const QString& klub, const QString& prijmeni, const QString& jmeno,
                                 const QString& rocnik, int udalostId);
};

// Reads the target of an import; throws ChybaDb.
CilImportu NactiCilImportu(const QString& adresarObecne, const QString& adresarZavodu);
