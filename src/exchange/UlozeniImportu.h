#pragma once

#include "exchange/PrirazeniPrihlasek.h"

#include <QList>
#include <QPair>
#include <QString>

struct VysledekImportu {
    bool ulozeno = false;
    QString chyba; // the Czech message of a failed store; nothing was stored then
    int prihlasek = 0;
    int stafet = 0;
    int klubu = 0; // clubs with stored entries
    int novychKlubu = 0;
    int novychPlavcu = 0;          // swimmers added to the register
    int aktualizovanychPlavcu = 0; // swimmers of the register updated by the user's choice
    int prevzatoCasti = 0;         // sessions taken over from the file
    QList<QPair<DuvodVynechani, int>> vynechane;
    QList<int> vynechaneRozlosovane; // drawn events whose entries were left out
    QList<int> vynechaneSVysledky;   // likewise events with results
    int pozdnich = 0;                // late entries among the stored ones
    QList<int> pozdniUdalosti;       // the events that took them
    QString bezPrihlasek;            // NahledImportu::bezPrihlasek

    // What was stored and what was not and why, for the user.
    QString zprava() const;
};

// Stores every matched entry of the preview, creating the new clubs that have one, the
// file's athletes as swimmers of the register (new ones, and those the user chose to update)
// with the entries linked to them, and the file's club codes and nations where the register's
// clubs have none, in one transaction of the meet's connection (the register attached): all or
// nothing. A new club whose abbreviation the register has meanwhile given to another club stores
// nothing.
VysledekImportu UlozImport(const NahledImportu& nahled, const QString& adresarObecne,
                           const QString& adresarZavodu);
