/*
 * Keeps the meets register: the default and stored forms of a meet's parameters, the timing kinds,
 * the organiser and timing of a meet, the duplicate check, and updating, creating and removing a
 * meet. Creation inserts the row in an uncommitted transaction and builds the directory from the
 * Empty template under a temporary name with a creation mark. It then commits and drops the mark.
 * UklidZakladaniZavodu, run when the data module starts, removes what an interrupted creation
 * left. Removal deletes the row first, then only a directory lying directly in the register.
 */
#include "zavod/Zavody.h"

#include "store/Adresare.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Tabulky.h"
#include "zavod/TData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// A one-day meet today in a 25 m pool with 6 lanes, two decimal places, entry-time order, no city
// and the nation CZE.
ParametryZavodu VychoziParametryZavodu(const QDate& dnes) {
    ParametryZavodu p;
    p.nazev = QStringLiteral("Nové závody");
    p.datumOd = dnes;
    p.datumDo = dnes;
    p.delkaBazenu = 25;
    p.pocetDrah = 6;
    p.pocetDesMist = 2;
    p.prednostRocniku = 0;
    p.misto.clear();
    p.stat = QStringLiteral("CZE");
    return p;
}

QString KodStatu(const QString& text) {
    // " cze " becomes "CZE"; "CZ" or "C2E" give an empty string.
    const QString kod = text.trimmed().toUpper();
    if (kod.size() != 3)
        return {};
    for (const QChar c : kod)
        if (c < u'A' || c > u'Z')
            return {};
    return kod;
}

namespace {
// The place and the nation as stored: never NULL, an unreadable nation as CZE.
QString ulozeneMisto(const ParametryZavodu& p) {
    const QString misto = p.misto.trimmed();
    // trimmed() keeps a null input null, and this swaps it for an empty string.
    return misto.isNull() ? QStringLiteral("") : misto;
}
QString ulozenyStat(const ParametryZavodu& p) {
    const QString kod = KodStatu(p.stat);
    return kod.isEmpty() ? QStringLiteral("CZE") : kod;
}
QString ulozenyPoradatel(const ParametryZavodu& p) {
    const QString poradatel = p.poradatel.trimmed();
    return poradatel.isNull() ? QStringLiteral("") : poradatel;
}
// A code that is none of the kinds is stored as fully automatic timing.
QString ulozenaCasomira(const ParametryZavodu& p) {
    for (const DruhCasomiry& d : DruhyCasomiry())
        if (d.kod == p.casomira)
            return d.kod;
    // The first kind, AUTOMATIC, is the fallback, so the order of DruhyCasomiry decides it.
    return DruhyCasomiry().first().kod;
}
} // namespace

QList<DruhCasomiry> DruhyCasomiry() {
    // The first text is the code stored in Zavody.Casomira, the second its Czech label.
    return {{QStringLiteral("AUTOMATIC"), QStringLiteral("elektronická")},
            {QStringLiteral("SEMIAUTOMATIC"), QStringLiteral("poloautomatická")},
            {QStringLiteral("MANUAL3"), QStringLiteral("ruční, 3 stopky na dráhu")},
            {QStringLiteral("MANUAL2"), QStringLiteral("ruční, 2 stopky na dráhu")},
            {QStringLiteral("MANUAL1"), QStringLiteral("ruční, 1 stopky na dráhu")}};
}

PoradaniZavodu NactiPoradaniZavodu(const QString& cestaZavody, int id) {
    PoradaniZavodu p;
    Dotaz q(cestaZavody,
            QStringLiteral("SELECT Poradatel, Casomira FROM Zavody WHERE ID = :paramID"));
    q("paramID", id).otevri();
    // Without a row both fields keep the defaults of PoradaniZavodu.
    if (q.prvni()) {
        p.poradatel = q.text(QStringLiteral("Poradatel"));
        p.casomira = q.text(QStringLiteral("Casomira"));
    }
    return p;
}

bool ExistujeZavod(TData& data, const QString& nazev, const QDate& od, const QDate& doDne,
                   int bezId) {
    // A match is a row with the name equal when letter case is ignored and the same first and last
    // day. bezId leaves one row out, so a meet being edited does not find itself. A found row
    // makes the value valid.
    return Dotaz::hodnota(data.cestaZavody(),
                          QStringLiteral("SELECT ID FROM Zavody "
                                         "WHERE UPPER(NazevZavodu) = UPPER(:paramNazev) "
                                         "AND DatumOd = :paramOd AND DatumDo = :paramDo "
                                         "AND ID <> :paramID"),
                          {{QStringLiteral("paramNazev"), nazev},
                           {QStringLiteral("paramOd"), od},
                           {QStringLiteral("paramDo"), doDne},
                           {QStringLiteral("paramID"), bezId}})
        .isValid();
}

void UpravZavod(TData& data, int id, const ParametryZavodu& p) {
    Dotaz oprav(data.cestaZavody(),
                QStringLiteral("UPDATE Zavody SET NazevZavodu = :paramNazev, DatumOd = :paramOd, "
                               "DatumDo = :paramDo, DelkaBazenu = :paramDelka, "
                               "PocetDrah = :paramPocDrah, PocetDesMist = :paramPocDesMist, "
                               "TypDoplNahr = :paramDoplNahr, Misto = :paramMisto, "
                               "Stat = :paramStat, Poradatel = :paramPoradatel, "
                               "Casomira = :paramCasomira WHERE ID = :paramID"));
    oprav("paramNazev", p.nazev)("paramOd", p.datumOd)("paramDo", p.datumDo);
    oprav("paramDelka", p.delkaBazenu)("paramPocDrah", p.pocetDrah);
    oprav("paramPocDesMist", p.pocetDesMist)("paramDoplNahr", p.prednostRocniku)("paramID", id);
    // Place, nation, organiser and timing are bound in their stored forms. Bad input changes what
    // is saved instead of failing: a nation "xx" is stored as CZE.
    oprav("paramMisto", ulozeneMisto(p))("paramStat", ulozenyStat(p));
    oprav("paramPoradatel", ulozenyPoradatel(p))("paramCasomira", ulozenaCasomira(p));
    oprav.proved();
}

namespace {

// A new meet's directory is built under this prefix and renamed to its name last.
const QString PredponaRozpracovaneho = QStringLiteral(".novy-");
// Lies in a new meet's directory until its row is stored: a directory holding it whose row is
// missing was left by an interrupted creation.
const QString ZnackaZakladani = QStringLiteral(".zaklada-se");

QString nativni(const QString& cesta) {
    return QDir::toNativeSeparators(QDir::cleanPath(cesta));
}

int vlozRadek(TData& data, const ParametryZavodu& p) {
    Dotaz vloz(
        data.cestaZavody(),
        QStringLiteral("INSERT INTO Zavody (NazevZavodu, DatumOd, DatumDo, DelkaBazenu, PocetDrah, "
                       "PocetDesMist, TypDoplNahr, Misto, Stat, Poradatel, Casomira) VALUES "
                       "(:paramNazev, :paramOd, :paramDo, :paramDelka, :paramDrahy, :paramMista, "
                       ":paramTyp, :paramMisto, :paramStat, :paramPoradatel, :paramCasomira)"));
    vloz("paramNazev", p.nazev)("paramOd", p.datumOd)("paramDo", p.datumDo)("paramDelka",
                                                                            p.delkaBazenu);
    vloz("paramDrahy", p.pocetDrah)("paramMista", p.pocetDesMist)("paramTyp", p.prednostRocniku);
    vloz("paramMisto", ulozeneMisto(p))("paramStat", ulozenyStat(p));
    vloz("paramPoradatel", ulozenyPoradatel(p))("paramCasomira", ulozenaCasomira(p));
    // Anything other than exactly one inserted row is an error.
    if (vloz.proved() != 1)
        throw ChybaDb(QStringLiteral("Záznam nebyl uložen."));
    // The new row's ID is read as the register's highest, inside the transaction opened by
    // ZalozZavod.
    const int id = NejvyssiID(data.cestaZavody(), QStringLiteral("Zavody"));
    if (id <= 0)
        throw ChybaUlozeniZavodu(QStringLiteral("Nelze zjistit číslo nových závodů."));
    try {
        Dotaz adresar(
            data.cestaZavody(),
            QStringLiteral("UPDATE Zavody SET Adresar = :paramAdresar WHERE ID = :paramID"));
        // The directory name is derived from the ID alone, so it can only be stored once the ID is
        // known.
        adresar("paramAdresar", NazevAdresareZavodu(id))("paramID", id);
        if (adresar.proved() != 1)
            throw ChybaUlozeniZavodu(QStringLiteral("Adresář závodů nebyl uložen."));
    } catch (const ChybaUlozeniZavodu&) {
        throw;
    } catch (const ChybaDb& e) {
        throw ChybaUlozeniZavodu(e.zprava());
    }
    return id;
}

// Builds the directory `nazev` of the register from Empty: under a temporary name first,
// with the creation mark, renamed into place last.
void postavAdresar(TData& data, const QString& nazev) {
    QDir registr(data.cestaZavody());
    if (registr.exists(nazev))
        throw ChybaAdresareZavodu(
            QStringLiteral("Adresář „%1“ už existuje.").arg(nativni(registr.filePath(nazev))));
    const QString docasny = PredponaRozpracovaneho + nazev;
    // A temporary directory of the same name left by an earlier failure is removed before
    // building.
    QDir(registr.filePath(docasny)).removeRecursively();
    const QString cestaDocasneho = registr.filePath(docasny) + u'/';
    // Each step runs only after the previous one succeeded: the template is copied after mkdir,
    // and the mark is written after the copy.
    bool hotovo = registr.mkdir(docasny) && KopirujSoubory(data.cestaEmpty(), cestaDocasneho);
    if (hotovo) {
        QFile znacka(cestaDocasneho + ZnackaZakladani);
        hotovo = znacka.open(QIODevice::WriteOnly);
    }
    // The rename is the last step, so the final name never appears half-built, and it appears
    // already carrying the mark.
    hotovo = hotovo && registr.rename(docasny, nazev);
    if (!hotovo) {
        // Every failure removes the temporary directory, so nothing of this attempt stays under
        // the register.
        QDir(registr.filePath(docasny)).removeRecursively();
        throw ChybaAdresareZavodu(
            QStringLiteral("Adresář „%1“ nelze vytvořit ze šablony „%2“.")
                .arg(nativni(registr.filePath(nazev)), nativni(data.cestaEmpty())));
    }
}

} // namespace

int ZalozZavod(TData& data, const ParametryZavodu& p) {
    // The row stays uncommitted until the directory is in place: an interruption before the
    // commit leaves no row, and the directory it may leave carries the creation mark.
    Transakce t(data.cestaZavody());
    const int id = vlozRadek(data, p);
    // NazevAdresareZavodu ends with a slash; chopped(1) drops it to give the directory's name.
    const QString nazev = NazevAdresareZavodu(id).chopped(1);
    postavAdresar(data, nazev);
    const QString adresar = data.cestaZavody() + nazev + u'/';
    try {
        t.potvrd();
    } catch (const ChybaDb&) {
        // The commit failed and the row does not exist, so the finished directory is deleted, with
        // its connection released first.
        Databaze::odpoj(adresar);
        QDir(adresar).removeRecursively();
        throw;
    }
    // The mark goes only after the commit. If the program stops just before this line, the next
    // start finds the row and removes only the mark.
    QFile::remove(adresar + ZnackaZakladani);
    return id;
}

void UklidZakladaniZavodu(const QString& cestaZavody) {
    QDir registr(cestaZavody);
    const QStringList adresare =
        registr.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& a : adresare) {
        // A directory still under the temporary prefix was never renamed, so its creation did not
        // finish; it is removed without looking at the register.
        if (a.startsWith(PredponaRozpracovaneho)) {
            QDir(registr.filePath(a)).removeRecursively();
            continue;
        }
        const QString znacka = QDir(registr.filePath(a)).filePath(ZnackaZakladani);
        if (!QFileInfo::exists(znacka))
            continue;
        // Rows store the name with a trailing slash, so the slash is added to match.
        const bool maRadek =
            Dotaz::hodnota(
                cestaZavody,
                QStringLiteral("SELECT COUNT(*) FROM Zavody WHERE Adresar = :paramAdresar"),
                {{QStringLiteral("paramAdresar"), a + u'/'}})
                .toInt() > 0;
        // With a row the meet was created and only the mark is left over; without one the row was
        // never committed, and the whole directory goes.
        if (maRadek)
            QFile::remove(znacka);
        else
            QDir(registr.filePath(a)).removeRecursively();
    }
}

namespace {
// The meet directory named by Adresar, or empty when the name leads elsewhere.
QString adresarVRegistru(const TData& data, const QString& adresar) {
    // A blank name would resolve to the register itself.
    if (adresar.trimmed().isEmpty())
        return {};
    // canonicalPath resolves links and ".." and is empty for a path that does not exist, so a
    // missing register refuses every name.
    const QString registr = QDir(data.cestaZavody()).canonicalPath();
    const QFileInfo cil(data.cestaZavody() + adresar);
    const QString rodic = QDir::cleanPath(cil.absoluteFilePath() + QStringLiteral("/.."));
    // The target's parent must be the register itself. Adresar "../Obecne/" cleans to a parent one
    // level above the register, so nothing is returned.
    if (registr.isEmpty() || QFileInfo(rodic).canonicalFilePath() != registr)
        return {};
    return cil.absoluteFilePath();
}
} // namespace

bool SmazAdresarZavodu(TData& data, const QString& adresar) {
    const QString cesta = adresarVRegistru(data, adresar);
    if (cesta.isEmpty())
        return false;
    // The meet's connection is released before its files are deleted, using the path form with a
    // trailing slash.
    Databaze::odpoj(cesta + u'/');
    QDir d(cesta);
    // A directory that is already gone counts as removed.
    if (!d.exists())
        return true;
    bool vse = true;
    // Only files directly in the directory are removed, hidden and system ones included. The
    // remove is written first so that every file is tried even after one fails.
    for (const QString& soubor : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        vse = d.remove(soubor) && vse;
    // rmdir removes only an empty directory, so a leftover subdirectory or file makes the result
    // false.
    return QDir(data.cestaZavody()).rmdir(d.dirName()) && vse;
}

void OdstranZavod(TData& data, int id, const QString& adresar) {
    // The row is deleted first; the directory removal's result is not used.
    Dotaz::proved(data.cestaZavody(), QStringLiteral("DELETE FROM Zavody WHERE ID = :paramID"),
                  {{QStringLiteral("paramID"), id}});
    SmazAdresarZavodu(data, adresar);
}
