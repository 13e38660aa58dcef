#include "scoring/UmisteniBody.h"

#include "store/Databaze.h"
#include "store/Dotaz.h"

namespace UmisteniBody {

namespace {

int cislo(const QString& adresar, const QString& sql) {
    Dotaz dotaz(adresar, sql);
    dotaz.otevri();
    return dotaz.prazdny() ? 0 : dotaz.hodnota(0, 0).toInt();
}

} // namespace

int Pocet(const QString& adresar) {
    return cislo(adresar, QStringLiteral("SELECT COUNT(*) FROM UmisteniBody"));
}

void ZmenPocet(const QString& adresar, int n) {
    if (n < 0)
        n = 0;
    Transakce transakce(adresar);
    int c = Pocet(adresar);
    if (c == n)
        return;
    Dotaz odstranit(adresar, QStringLiteral("DELETE FROM UmisteniBody WHERE Umisteni = :Umisteni"));
    while (c > n) {
        const int umisteni =
            cislo(adresar, QStringLiteral("SELECT MAX(Umisteni) FROM UmisteniBody"));
        odstranit.nastavParametr(QStringLiteral("Umisteni"), umisteni);
        odstranit.proved();
        --c;
    }
    Dotaz pridat(adresar, QStringLiteral("INSERT INTO UmisteniBody(Umisteni, BodyKategorie, "
                                         "BodySubkategorie) VALUES(:paramUmisteni, 0, 0)"));
    while (c < n) {
        pridat.nastavParametr(QStringLiteral("paramUmisteni"), c + 1);
        pridat.proved();
        ++c;
    }
    transakce.potvrd();
}

void NastavBody(const QString& adresar, int umisteni, bool subkategorie, int body) {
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

int RadekPoZmene(int n, int r) {
    if (n <= 0)
        return -1;
    const int pozice = r + 1;
    if (n < pozice)
        return n - 1;
    if (n == pozice)
        return r;
    return 0;
}

} // namespace UmisteniBody
