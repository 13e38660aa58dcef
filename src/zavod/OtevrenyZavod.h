#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The open meet: the values of its row of Zavody as they were when it was opened or its
// parameters last changed. A value: whoever needs the meet reads it from the data module,
// nothing follows the cursor of a list.
struct OtevrenyZavod {
    int id = 0;
    QString adresar; // full path of the meet directory, ending with a slash
    QString nazev;
    QDate datumOd, datumDo;
    int delkaBazenu = 0;
    int pocetDrah = 0;
    int desetinnaMista = 2;
    // How reserves and competitors fill the places of a two- or three-year category
    // (Zavody.TypDoplNahr): 0 by entry time alone, 1 each year its own places first.
    int prednostRocniku = 0;
    QString misto; // the city, empty when not given
    QString stat;  // the nation's three-letter code ("CZE")

    // "17.09.2002" for a one-day meet, "17.09. - 19.09.2002" otherwise.
    QString datumKonani() const;
    bool otevren() const { return id != 0; }
};

// "17.09.2002" when both days are one, "17.09. - 19.09.2002" otherwise.
QString DatumKonani(const QDate& od, const QDate& doDne);

// The meet with this ID read from the meets register in `cestaZavody`; nothing when there is
// no such row. Throws ChybaDb.
std::optional<OtevrenyZavod> NactiZavod(const QString& cestaZavody, int id);

// Whether the meet's directory holds the database of a meet; throws ChybaDb with the Czech
// text that says what is missing and where. A missing database is never created.
void OverAdresarZavodu(const OtevrenyZavod& zavod);
