/*
 * Helpers shared by the stores: round names, prefix search in a list, copying a directory's files
 * or one table between directories' databases, the highest ID, reopening a list on its row,
 * parsing semicolon lists, joining relay members' names, and naming meet directories and template
 * tables. Every table name that is glued into SQL text passes jeIdentifikator first.
 * KopirujTabulku and NejvyssiID turn a ChybaDb into false or 0 rather than passing it on.
 */
#include "store/Pomocne.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Table names reach SQL as text; only the program's own identifiers are let through.
bool jeIdentifikator(const QString& jmeno) {
    // Static so that the pattern is compiled once; the anchors make the whole name match, so a
    // name such as Kluby; X fails at the semicolon and the space.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(jmeno).hasMatch();
}

} // namespace

QString NazevKola(int kod, bool pojmenovatStandard) {
    static const QStringList nazvy = {QStringLiteral("Kvalifikace"), QStringLiteral("Kv. - oprava"),
                                      QStringLiteral("1.Kolo"),      QStringLiteral("1.K - oprava"),
                                      QStringLiteral("2.Kolo"),      QStringLiteral("2.K - oprava"),
                                      QStringLiteral("3.Kolo"),      QStringLiteral("3.K - oprava"),
                                      QStringLiteral("4.Kolo"),      QStringLiteral("4.K - oprava"),
                                      QStringLiteral("5.Kolo"),      QStringLiteral("5.K - oprava"),
                                      QStringLiteral("Semifinále"),  QStringLiteral("Finále B"),
                                      QStringLiteral("Finále A")};
    if (kod >= 1 && kod <= 15)
        return nazvy.at(kod - 1);
    return pojmenovatStandard ? QStringLiteral("Standard") : QString();
}

int NajdiPolozku(const QStringList& polozky, const QString& text) {
    const QString hledany = text.toLower();
    for (int i = 0; i < polozky.size(); ++i)
        if (polozky.at(i).left(text.size()).toLower() == hledany)
            return i;
    return -1;
}

bool KopirujSoubory(const QString& zdroj, const QString& cil) {
    // No connection may hold the files while they are copied.
    Databaze::odpoj(zdroj);
    Databaze::odpoj(cil);
    const QDir z(zdroj);
    const QDir c(cil);
    // Both connections are already closed when a missing directory makes this return false.
    if (!z.exists() || !c.exists())
        return false;
    // Subdirectories are not copied, and the first file that cannot be removed or copied ends the
    // loop with false while the earlier files stay copied.
    for (const QString& soubor : z.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        const QString cilovy = c.filePath(soubor);
        if (QFile::exists(cilovy) && !QFile::remove(cilovy))
            return false;
        if (!QFile::copy(z.filePath(soubor), cilovy))
            return false;
    }
    return true;
}

bool KopirujTabulku(const QString& zdrojAdresar, const QString& zdrojTabulka,
                    const QString& cilAdresar, const QString& cilTabulka) {
    // Both names are checked before any SQL is built, because both are pasted into statements
    // below.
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
        static const QRegularExpression hlavicka(
            QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\"[^\"]+\"|\\[[^\\]]+\\]|\\w+)"),
            QRegularExpression::CaseInsensitiveOption);
        const auto shoda = hlavicka.match(sql);
        if (!shoda.hasMatch())
            return false;
        // Only the table's name in its stored CREATE statement, whether quoted, bracketed or bare,
        // is replaced by cilTabulka, so the columns and constraints stay as they were defined.
        sql.replace(shoda.capturedStart(1), shoda.capturedLength(1), cilTabulka);

        // A table copied onto itself is left untouched and counts as success; canonicalPath makes
        // two spellings of one existing directory compare equal, and the names are compared
        // ignoring case, as SQLite treats identifiers.
        if (QDir(zdrojAdresar).canonicalPath() == QDir(cilAdresar).canonicalPath() &&
            zdrojTabulka.compare(cilTabulka, Qt::CaseInsensitive) == 0)
            return true;
        // The rows travel through the program rather than through ATTACH, which the engine
        // refuses inside a transaction: the copy can be part of the caller's transaction.
        Dotaz radky(zdrojAdresar, QStringLiteral("SELECT * FROM ") + zdrojTabulka);
        // The source rows are opened before the target table is dropped and created again.
        radky.otevri();
        Transakce t(cilAdresar);
        Dotaz(cilAdresar, QStringLiteral("DROP TABLE IF EXISTS ") + cilTabulka).proved();
        Dotaz(cilAdresar, sql).proved();
        // One named placeholder per source column: with three columns the insert becomes INSERT
        // INTO T VALUES (:p0, :p1, :p2).
        const int sloupcu = int(radky.pole().size());
        QStringList mista;
        for (int i = 0; i < sloupcu; ++i)
            mista << QStringLiteral(":p%1").arg(i);
        Dotaz vloz(cilAdresar, QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                   .arg(cilTabulka, mista.join(QStringLiteral(", "))));
        // Each row rebinds every placeholder and runs the same insert; a ChybaDb from any row
        // jumps to the catch, so potvrd is not reached.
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

QString VerzeProgramu() {
    // ZELVON_VERZE must expand to a string literal, as QStringLiteral requires.
    return QStringLiteral(ZELVON_VERZE);
}

QString TextPaticky() {
    return QStringLiteral("Generováno programem Orvat Zelvon verze ") + VerzeProgramu();
}

int NejvyssiID(const QString& adresar, const QString& tabulka) {
    if (!jeIdentifikator(tabulka))
        return 0;
    try {
        const QVariant v =
            Dotaz::hodnota(adresar, QStringLiteral("SELECT MAX(ID) FROM ") + tabulka);
        bool ok = false;
        const int id = v.toInt(&ok);
        return ok ? id : 0;
    } catch (const ChybaDb&) {
        return 0;
    }
}

void ObnovSeznam(Dotaz& dotaz, const QString& tabulka, bool vlozeno) {
    // The current row's ID is read before the reopen loses the position; an empty result keeps -1.
    int id = dotaz.prazdny() ? -1 : dotaz.cislo(QStringLiteral("ID"));
    dotaz.zavri();
    dotaz.otevri();
    // After an insert, the row with the highest ID is taken as the new one and becomes the
    // position.
    if (vlozeno)
        id = NejvyssiID(dotaz.adresar(), tabulka);
    dotaz.najdi(QStringLiteral("ID"), id);
}

int RozdelSeznam(const QString& text, QStringList* casti, bool cisla, qint64 horni, qint64 dolni,
                 int poradi) {
    QString zbytek = text.trimmed();
    if (casti)
        casti->clear();
    int pocet = 0;
    qint64 predchozi = 0;
    // Each pass cuts off one item at the first semicolon: ' 3; 5 ;8' gives the items 3, 5 and 8
    // and returns 3, '3;;5' returns -1 at its empty second item, '3;' returns -1 for the trailing
    // semicolon, and blank text returns 0.
    while (!zbytek.isEmpty()) {
        const qsizetype strednik = zbytek.indexOf(u';');
        if (strednik == 0)
            return -1;
        QString polozka;
        if (strednik > 0) {
            polozka = zbytek.left(strednik).trimmed();
            if (strednik == zbytek.size() - 1)
                return -1;
            zbytek = zbytek.mid(strednik + 1);
        } else {
            polozka = zbytek;
            zbytek.clear();
        }
        zbytek = zbytek.trimmed();
        ++pocet;
        if (casti)
            casti->append(polozka);
        // Each number is parsed first, then its order and then its range are checked, so a 7 after
        // a 9 in an ascending list returns -3 even when 7 is also out of range. An error return
        // leaves casti holding the items read so far, the failing item included.
        if (cisla) {
            bool ok = false;
            const qint64 cislo = polozka.toLongLong(&ok);
            if (!ok)
                return -2;
            // Ascending order needs a first number above zero and never a smaller one later, while
            // equal neighbours pass; descending order only forbids a rise, and predchozi is read
            // from the second item on.
            if (poradi == Vzestupne &&
                ((pocet == 1 && cislo <= 0) || (pocet > 1 && cislo < predchozi)))
                return -3;
            if (poradi == Sestupne && pocet > 1 && cislo > predchozi)
                return -3;
            if (cislo < dolni || cislo > horni)
                return -4;
            predchozi = cislo;
        }
    }
    return pocet;
}

QString TextJmen(const QString& prijmeni, const QString& jmena, const QString& rocniky,
                 int* pocet) {
    QStringList p;
    // Fewer than two surnames means a single swimmer, whose names are simply joined; *pocet then
    // gets n, which is -1 for a malformed list. For a relay, 'A; B', 'x; y' and '2001; 2002' give
    // 'A x (2001), B y (2002)' with *pocet 2.
    const int n = RozdelSeznam(prijmeni, &p);
    if (n < 2) {
        if (pocet)
            *pocet = n;
        return prijmeni + u' ' + jmena;
    }
    QStringList j;
    QStringList r;
    // Lists of unequal length are returned joined whole with '; ', and *pocet is 0.
    if (RozdelSeznam(jmena, &j) != n || RozdelSeznam(rocniky, &r) != n) {
        if (pocet)
            *pocet = 0;
        return prijmeni + QStringLiteral("; ") + jmena + QStringLiteral("; ") + rocniky;
    }
    QStringList clenove;
    for (int i = 0; i < n; ++i)
        clenove.append(p.at(i) + u' ' + j.at(i) + QStringLiteral(" (") + r.at(i) + u')');
    if (pocet)
        *pocet = n;
    return clenove.join(QStringLiteral(", "));
}

QString NazevAdresareZavodu(int id) {
    // Padded to at least three digits without truncation: 7 gives Zav007/ and 1234 gives Zav1234/.
    return QStringLiteral("Zav") + QString::number(id).rightJustified(3, u'0') + u'/';
}

bool JeTabulkaVzoru(const QString& nazev) {
    // Case-sensitive, whole name: RD001 and RD12 pass, while rd001, RD and RD001a do not.
    static const QRegularExpression re(QStringLiteral("^RD[0-9]+$"));
    return re.match(nazev).hasMatch();
}

QString NazevTabulkyVzoru(int id) {
    return QStringLiteral("RD") + QString::number(id).rightJustified(3, u'0');
}
