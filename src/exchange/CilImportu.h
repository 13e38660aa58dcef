#pragma once

#include <QList>
#include <QSet>
#include <QString>

// One event of the open meet's schedule as the import matches entries to it.
struct UdalostCile {
    int id = 0;
    int typDiscipliny = 0;
    int delka = 0;        // whole distance (400 for 4x100)
    int stafetaPocet = 0; // 0 for an individual race
    QString zkratkaStylu; // "VZ"
    QString discText;     // "4x100 VZ"
    QString katNazev;
    int katTyp = 0;
    int katRocnik = 0;
    QString bodTabulka;       // "M" men, "Z" women, anything else both
    bool rozlosovana = false; // some entries are competitors or reserves already
    bool maVysledky = false;  // some entries have a result

    // "12. 100 VZ Žáci", as the entry editor lists it.
    QString text() const;
};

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
    QList<UdalostCile> udalosti;
    QList<DisciplinaCile> discipliny;
    QList<KlubCile> kluby;
    QSet<QString> prihlasky; // KlicPrihlasky of every stored entry
    int rok = 0;             // the current year: ages of a file without dates count to it

    // The entry editor's duplicate rule: club, names and year text compared without regard
    // to letter case and surrounding blanks, in one event.
    static QString KlicPrihlasky(const QString& klub, const QString& prijmeni, const QString& jmeno,
                                 const QString& rocnik, int udalostId);
};

// Reads the target of an import; throws ChybaDb.
CilImportu NactiCilImportu(const QString& adresarObecne, const QString& adresarZavodu);
