#pragma once

#include "store/Databaze.h"

#include <QDate>
#include <QList>
#include <QString>

class TData;

struct ParametryZavodu {
    QString nazev;
    QDate datumOd;
    QDate datumDo;
    int delkaBazenu = 25;
    int pocetDrah = 6;
    int pocetDesMist = 2;
    int prednostRocniku = 0; // TypDoplNahr: 0 prefer the entry time, 1 the year of birth
    QString misto;           // the city, for exchange files
    QString stat = QStringLiteral("CZE");           // the nation's three-letter code
    QString poradatel;                              // the organiser's name, for exchange files
    QString casomira = QStringLiteral("AUTOMATIC"); // the kind of timing, a code of DruhyCasomiry
};

// The kinds of timing as Lenex codes them, each with the Czech text the parameters window
// shows, fully automatic first.
struct DruhCasomiry {
    QString kod;
    QString text;
};
QList<DruhCasomiry> DruhyCasomiry();

// The organiser and the timing of the meet with the ID (empty and AUTOMATIC for a meet
// that has none stored, or for no such meet). Throws ChybaDb.
struct PoradaniZavodu {
    QString poradatel;
    QString casomira = QStringLiteral("AUTOMATIC");
};
PoradaniZavodu NactiPoradaniZavodu(const QString& cestaZavody, int id);

// A new meet: "Nové závody" on the given day, 25 m pool, 6 lanes, 2 decimal places,
// reserves by time, no place yet, in CZE.
ParametryZavodu VychoziParametryZavodu(const QDate& dnes);
// Whether a meet other than `bezId` has the same name (letter case ignored, Czech letters
// too) and the same first and last day. Throws ChybaDb.
bool ExistujeZavod(TData& data, const QString& nazev, const QDate& od, const QDate& doDne,
                   int bezId);
// The new row was inserted, but its ID or its directory name could not be stored.
class ChybaUlozeniZavodu : public ChybaDb {
public:
    using ChybaDb::ChybaDb;
};
// The new meet's directory could not be made from Empty.
class ChybaAdresareZavodu : public ChybaDb {
public:
    using ChybaDb::ChybaDb;
};

// Creates a meet whole or not at all: its row of Zavody with its directory name, and its
// directory copied from Empty. Gives its ID. Throws ChybaDb when the row cannot be
// inserted, ChybaUlozeniZavodu when its ID or directory name cannot be stored,
// ChybaAdresareZavodu when the directory cannot be made; either way nothing is left.
int ZalozZavod(TData& data, const ParametryZavodu& p);
// Removes what an interrupted creation of a meet left in the meets register: a directory
// still under construction, or one whose row was never stored. Run at start.
void UklidZakladaniZavodu(const QString& cestaZavody);
// The nation as stored: three letters A-Z, upper-cased; empty when the text is no such code.
QString KodStatu(const QString& text);
// Stores the changed parameters of a meet. Throws ChybaDb.
void UpravZavod(TData& data, int id, const ParametryZavodu& p);
// Removes every file of the meet's directory (those that cannot be removed stay) and the
// directory. A name that leads outside the meets register is left alone.
bool SmazAdresarZavodu(TData& data, const QString& adresar);
// Deletes a meet: its row, then its directory. Throws ChybaDb when the row cannot be
// deleted, and then the directory is untouched.
void OdstranZavod(TData& data, int id, const QString& adresar);
