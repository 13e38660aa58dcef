/*
 * Reads and edits the place-points table through Dotaz queries on the meet directory. Pocet counts
 * the rows, ZmenPocet grows or shrinks the table inside one transaction, and UpravPocetMist turns
 * its ChybaDb into a warning result for the window. NastavBody writes one of the two point columns
 * of a single place. RadekPoZmene is pure arithmetic that picks the row the window shows after a
 * resize.
 */
#include "scoring/UmisteniBody.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"

namespace UmisteniBody {

namespace {

// Runs a query that yields one value and returns the first column of the first row as an int, or 0
// when the result has no rows.
int cislo(const QString& adresar, const QString& sql) {
    Dotaz dotaz(adresar, sql);
    dotaz.otevri();
    return dotaz.prazdny() ? 0 : dotaz.hodnota(0, 0).toInt();
}

} // namespace

Dotaz* Seznam(const QString& adresar, QObject* vlastnik) {
    auto* q = new Dotaz(adresar, QStringLiteral("SELECT * FROM UmisteniBody ORDER BY Umisteni"),
                        vlastnik);
    q->setObjectName(QStringLiteral("qUmisteniBody"));
    return q;
}

int Pocet(const QString& adresar) {
    return cislo(adresar, QStringLiteral("SELECT COUNT(*) FROM UmisteniBody"));
}

void ZmenPocet(const QString& adresar, int pocetMist) {
    // A negative count is treated as zero, so the table is emptied.
    if (pocetMist < 0)
        pocetMist = 0;
    // Every delete and insert below belongs to this transaction, and only potvrd at the end
    // commits them; an exception leaves before that call.
    Transakce transakce(adresar);
    int pocet = Pocet(adresar);
    if (pocet == pocetMist)
        return;
    Dotaz odstranit(adresar, QStringLiteral("DELETE FROM UmisteniBody WHERE Umisteni = :Umisteni"));
    // Removes the highest place one row at a time, so the remaining places stay 1..n; for example,
    // going from 5 to 3 deletes place 5 and then place 4.
    while (pocet > pocetMist) {
        const int umisteni =
            cislo(adresar, QStringLiteral("SELECT MAX(Umisteni) FROM UmisteniBody"));
        odstranit.nastavParametr(QStringLiteral("Umisteni"), umisteni);
        odstranit.proved();
        --pocet;
    }
    Dotaz pridat(adresar, QStringLiteral("INSERT INTO UmisteniBody(Umisteni, BodyKategorie, "
                                         "BodySubkategorie) VALUES(:paramUmisteni, 0, 0)"));
    // Appends places pocet+1 up to pocetMist with 0 points, which relies on the existing places
    // being 1..pocet without gaps; for example, going from 3 to 5 inserts places 4 and 5.
    while (pocet < pocetMist) {
        pridat.nastavParametr(QStringLiteral("paramUmisteni"), pocet + 1);
        pridat.proved();
        ++pocet;
    }
    transakce.potvrd();
}

VysledekOperace UpravPocetMist(const QString& adresar, int pocetMist) {
    try {
        ZmenPocet(adresar, pocetMist);
    } catch (const ChybaDb& e) {
        return VysledekOperace::varovani(
            QStringLiteral("Při úpravě tabulky s body se objevila chyba: ") + e.zprava() + u'\n' +
            QStringLiteral("Zavřete formulář a zkuste znovu upravit tabulku a pokud "
                           "by se chyba opakovala, kontaktujte autory programu."));
    }
    return VysledekOperace::uspech();
}

void NastavBody(const QString& adresar, int umisteni, bool subkategorie, int body) {
    // Only the chosen column is updated, so the parameter name set below must match the statement
    // picked here.
    Dotaz upravit(adresar, subkategorie
                               ? QStringLiteral("UPDATE UmisteniBody SET BodySubkategorie = "
                                                ":paramBodySubkat WHERE Umisteni = :paramUmisteni")
                               : QStringLiteral("UPDATE UmisteniBody SET BodyKategorie = "
                                                ":paramBodyKat WHERE Umisteni = :paramUmisteni"));
    upravit.nastavParametr(
        subkategorie ? QStringLiteral("paramBodySubkat") : QStringLiteral("paramBodyKat"), body);
    upravit.nastavParametr(QStringLiteral("paramUmisteni"), umisteni);
    upravit.proved();
}

// Traces: 3 places with row 5 shown gives pozice 6, so the result is 2 (the last row); 3 places
// with row 2 gives 2; 5 places with row 1 gives 0. A radek of -1 (no current row) gives pozice 0
// and also ends at 0.
int RadekPoZmene(int pocetMist, int radek) {
    if (pocetMist <= 0)
        return -1;
    const int pozice = radek + 1;
    if (pocetMist < pozice)
        return pocetMist - 1;
    if (pocetMist == pozice)
        return radek;
    return 0;
}

} // namespace UmisteniBody
