/*
 * Copies whole tables between meet databases, reads a table's highest ID, reopens a query on the
 * row it was on, and names template tables. Table names are checked as plain identifiers before
 * being pasted into SQL. A copy takes the source's CREATE TABLE text, puts the target name in its
 * header, and replays the rows through a parameterised INSERT inside a Transakce on the target.
 */
#include "store/Tabulky.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// Table names reach SQL as text; only the program's own identifiers are let through.
bool jeIdentifikator(const QString& jmeno) {
    // For example "RD001" passes, while a name with a space, quote or semicolon fails.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(jmeno).hasMatch();
}

} // namespace

bool KopirujTabulku(const QString& zdrojAdresar, const QString& zdrojTabulka,
                    const QString& cilAdresar, const QString& cilTabulka) {
    if (!jeIdentifikator(zdrojTabulka) || !jeIdentifikator(cilTabulka))
        return false;
    try {
        Dotaz definice(
            zdrojAdresar,
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :jmeno"));
        definice.nastavParametr(QStringLiteral("jmeno"), zdrojTabulka);
        definice.otevri();
        if (definice.prazdny())
            return false;
        QString sql = definice.text(QStringLiteral("sql"));
        // The name may be double-quoted, bracketed or bare; only the captured name is swapped, and
        // the column definitions stay as they are.
        static const QRegularExpression hlavicka(
            QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\"[^\"]+\"|\\[[^\\]]+\\]|\\w+)"),
            QRegularExpression::CaseInsensitiveOption);
        const auto shoda = hlavicka.match(sql);
        if (!shoda.hasMatch())
            return false;
        sql.replace(shoda.capturedStart(1), shoda.capturedLength(1), cilTabulka);

        // Copying a table onto itself needs nothing, and the DROP below would destroy the source.
        // This test follows the definition lookup, so a missing source still returns false.
        if (QDir(zdrojAdresar).canonicalPath() == QDir(cilAdresar).canonicalPath() &&
            zdrojTabulka.compare(cilTabulka, Qt::CaseInsensitive) == 0)
            return true;
        // The rows travel through the program rather than through ATTACH, which the engine
        // refuses inside a transaction: the copy can be part of the caller's transaction.
        Dotaz radky(zdrojAdresar, QStringLiteral("SELECT * FROM ") + zdrojTabulka);
        radky.otevri();
        Transakce t(cilAdresar);
        // Dropping and recreating run under t together with the inserts.
        Dotaz(cilAdresar, QStringLiteral("DROP TABLE IF EXISTS ") + cilTabulka).proved();
        Dotaz(cilAdresar, sql).proved();
        // The VALUES are bound by position, which matches because the target was created from the
        // source's own definition.
        const int sloupcu = int(radky.pole().size());
        QStringList mista;
        for (int i = 0; i < sloupcu; ++i)
            mista << QStringLiteral(":p%1").arg(i);
        Dotaz vloz(cilAdresar, QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                   .arg(cilTabulka, mista.join(QStringLiteral(", "))));
        // Each row rebinds p0…pN and runs the insert once.
        for (int r = 0; r < radky.pocet(); ++r) {
            for (int i = 0; i < sloupcu; ++i)
                vloz.nastavParametr(QStringLiteral("p%1").arg(i), radky.hodnota(r, i));
            vloz.proved();
        }
        t.potvrd();
        return true;
    } catch (const ChybaDb&) {
        return false;
    }
}

int NejvyssiID(const QString& adresar, const QString& tabulka) {
    if (!jeIdentifikator(tabulka))
        return 0;
    try {
        const QVariant v =
            Dotaz::hodnota(adresar, QStringLiteral("SELECT MAX(ID) FROM ") + tabulka);
        bool ok = false;
        // MAX(ID) of an empty table is NULL, which fails toInt and gives 0.
        const int id = v.toInt(&ok);
        return ok ? id : 0;
    } catch (const ChybaDb&) {
        return 0;
    }
}

void ObnovSeznam(Dotaz& dotaz, const QString& tabulka, bool vlozeno) {
    // Remembers the ID of the current row, or -1 when the query has no rows.
    int id = dotaz.prazdny() ? -1 : dotaz.cislo(QStringLiteral("ID"));
    dotaz.zavri();
    dotaz.otevri();
    if (vlozeno)
        id = NejvyssiID(dotaz.adresar(), tabulka);
    dotaz.najdi(QStringLiteral("ID"), id);
}

bool JeTabulkaVzoru(const QString& nazev) {
    static const QRegularExpression re(QStringLiteral("^RD[0-9]+$"));
    return re.match(nazev).hasMatch();
}

QString NazevTabulkyVzoru(int id) {
    // The number is padded to at least three digits and never cut: 7 gives "RD007", 1234 gives
    // "RD1234". JeTabulkaVzoru accepts any count of digits.
    return QStringLiteral("RD") + QString::number(id).rightJustified(3, u'0');
}
