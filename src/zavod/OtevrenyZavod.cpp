/*
 * Reads one meet's row of the register into an OtevrenyZavod value and checks that the meet's
 * directory really holds a meet database before it is used. NactiZavod builds the value, with the
 * directory made absolute by prefixing the register's path. OverAdresarZavodu then checks the
 * directory, the database file and three tables in that order, and throws ChybaDb on the first
 * that fails. DatumKonani formats the span of days shown for a meet.
 */
#include "zavod/OtevrenyZavod.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"

#include <QDir>
#include <QFileInfo>

QString OtevrenyZavod::datumKonani() const {
    return DatumKonani(datumOd, datumDo);
}

QString DatumKonani(const QDate& od, const QDate& doDne) {
    // With od 17.9.2002 and doDne 19.9.2002 the result is "17.09." + " - " + "19.09.2002"; the
    // year appears once, taken from the last day.
    if (od == doDne)
        return od.toString(QStringLiteral("dd.MM.yyyy"));
    return od.toString(QStringLiteral("dd.MM.")) + QStringLiteral(" - ") +
           doDne.toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<OtevrenyZavod> NactiZavod(const QString& cestaZavody, int id) {
    Dotaz q(cestaZavody, QStringLiteral("SELECT ID, Adresar, NazevZavodu, DatumOd, DatumDo, "
                                        "DelkaBazenu, PocetDrah, PocetDesMist, TypDoplNahr, "
                                        "Misto, Stat "
                                        "FROM Zavody WHERE ID = :paramID"));
    q("paramID", id);
    q.otevri();
    // No row for the ID gives nothing, not a default value, so callers can tell an unknown meet
    // from an empty one.
    if (q.prazdny())
        return std::nullopt;
    OtevrenyZavod z;
    z.id = q.cislo(QStringLiteral("ID"));
    // The row stores the directory's name relative to the register with a trailing slash, so the
    // concatenation is a full path ending with a slash.
    z.adresar = cestaZavody + q.text(QStringLiteral("Adresar"));
    z.nazev = q.text(QStringLiteral("NazevZavodu"));
    z.datumOd = q.datum(QStringLiteral("DatumOd"));
    z.datumDo = q.datum(QStringLiteral("DatumDo"));
    z.delkaBazenu = q.cislo(QStringLiteral("DelkaBazenu"));
    z.pocetDrah = q.cislo(QStringLiteral("PocetDrah"));
    z.desetinnaMista = q.cislo(QStringLiteral("PocetDesMist"));
    z.prednostRocniku = q.cislo(QStringLiteral("TypDoplNahr"));
    z.misto = q.text(QStringLiteral("Misto"));
    z.stat = q.text(QStringLiteral("Stat"));
    return z;
}

void OverAdresarZavodu(const OtevrenyZavod& zavod) {
    // The cleaned native form is only for the messages; the checks below use zavod.adresar as
    // stored.
    const QString adresar = QDir::toNativeSeparators(QDir::cleanPath(zavod.adresar));
    const QString nazev = QStringLiteral("Závody „%1“ nelze otevřít: ").arg(zavod.nazev);
    if (!QFileInfo(zavod.adresar).isDir())
        throw ChybaDb(nazev + QStringLiteral("adresář závodů „%1“ neexistuje.").arg(adresar));
    if (!QFileInfo(Databaze::souborDb(zavod.adresar)).isFile())
        throw ChybaDb(nazev + QStringLiteral("v adresáři závodů „%1“ chybí databáze %2.")
                                  .arg(adresar, QString::fromLatin1(Databaze::SouborDb)));
    // The first missing table is named in the error, so a database file of another kind is refused
    // before the meet is opened.
    for (const char* tabulka : {"RozpisDisciplin", "Prihlasky", "UmisteniBody"})
        if (!Databaze::maTabulku(zavod.adresar, QString::fromLatin1(tabulka)))
            throw ChybaDb(nazev +
                          QStringLiteral("databáze „%1“ není databází závodů (chybí "
                                         "tabulka %2).")
                              .arg(QDir::toNativeSeparators(Databaze::souborDb(zavod.adresar)),
                                   QString::fromLatin1(tabulka)));
}
