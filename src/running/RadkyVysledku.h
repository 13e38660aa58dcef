#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class Dotaz;

// The lane rows of the results entry: the competitors ("Z") of one event with their club's
// abbreviation, by heat and lane, all of them or one heat; and what the window derives from
// them (heats, the first heat lacking a result, the texts and the states of its controls).

inline constexpr const char* TextDiskvalifikace = "Diskval.";
inline constexpr const char* TextNenastoupil = "Nenastoupil";
inline constexpr const char* TextNedokoncil = "Nedokončil";
inline constexpr const char* ZpravaChybyJmen =
    "Při sestavování jména(jmen) plavce(ů) se objevila chyba. Zkontrolujte zadání jména, "
    "příjmení a ročníku v přihláškách";

class RadkyVysledku : public QObject {
    Q_OBJECT
public:
    explicit RadkyVysledku(QObject* parent = nullptr);

    // Takes the event and opens its rows on every heat. Throws ChybaDb.
    void nastav(const QString& adresarZavodu, const QString& adresarObecne, int rozpDiscId);
    // The grid's rows: the fields of Prihlasky and Zkratka.
    Dotaz* dotaz() const { return m_dotaz; }
    int rozpDiscId() const { return m_rozpDiscId; }

    // Shows one heat only, or every heat for 0. The cursor goes to the first row shown.
    void nastavRozplavbu(int rozplavba);
    int rozplavba() const { return m_rozplavba; }

    // The entry of the current row, 0 when there is none.
    int aktualniId() const;
    // Reopens the rows (the heat stays) and returns to the entry, when it is still shown;
    // otherwise the cursor is on the first row. Returns whether the entry was found.
    bool obnov(int id);
    // Moves to the entry among the rows shown.
    bool naId(int id);
    // Moves to the first shown row without a result; false (cursor unmoved) when none lacks one.
    bool naPrvniBezVysledku();
    // Every shown row has a result (a disqualification is one).
    bool vseZadano() const;

    // Straight from the table, as stored now. Throw ChybaDb.
    // The number of heats: the highest heat of the event's competitors.
    int pocetRozplaveb() const;
    // The first heat with a competitor lacking a result; 0 when none does.
    int prvniNezadanaRozplavba() const;
    // Competitors of the event lacking a result (those of no heat too).
    int pocetBezVysledku() const;
    // Competitors of the event.
    int pocetZavodniku() const;

private:
    Dotaz* m_dotaz;
    QString m_adresarZavodu;
    int m_rozpDiscId = 0;
    int m_rozplavba = 0;
};

// The texts of the heat tabs: "<Všichni>", then "1. rozplavba" up to the number of heats.
QStringList TextyRozplaveb(int pocet);

// The result of a lane in the grid and the final time box: the time, or "Diskval.",
// "Nenastoupil", "Nedokončil".
QString TextVysledku(double vyslCas, int desetinnaMista);

// The mark of a time the heat check's adjustment changed: "upraveno z 1:06,20" with the time
// typed (ZadanyCas), empty when the stored time is the typed one (ZadanyCas NULL, or no time).
QString PoznamkaUpravy(const QVariant& zadanyCas, double vyslCas, int desetinnaMista);

// The names line of a lane: the swimmer or the relay team and the club. `chyba` when the
// member lists of a relay do not match (the window says so once).
struct JmenaRadku {
    QString text;
    bool chyba = false;
};
JmenaRadku TextJmenRadku(const QString& prijmeni, const QString& jmeno, const QString& rocnik,
                         const QString& zkratka);

// Which controls of the results entry are usable: the panel and the saving buttons only on a
// heat tab with rows; the evaluation and the print only when the event has competitors and
// none lacks a result.
struct StavOvladaniVysledku {
    bool panel = false;
    bool ulozADalsi = false;
    bool uloz = false;
    bool nactiZOmegy = false;
    bool vyhodnoceni = false;
    bool tisk = false;
};
StavOvladaniVysledku StavOvladani(int rozplavba, int radkuZobrazeno, int pocetZavodniku,
                                  int pocetBezVysledku);
