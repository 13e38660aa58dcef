/*
 * Builds a program directory holding several meets, runs one named multi-row operation on it, and
 * turns all its data into text for comparison. priprav creates the meets in the order of the Zavod
 * enum, and proved relies on those IDs to open the meet each operation needs. Each branch of
 * proved does its reading and setup first and calls zacatek just before the operation's writes, so
 * a caller can observe only the operation itself. stav checks every database, dumps all tables and
 * the files of the meet folders, and then drops every connection.
 */
#include "OperacePreruseni.h"

#include "Fixture.h"
#include "draw/Losovani.h"
#include "entries/Odhlasky.h"
#include "entries/PrihlaskyRozpisu.h"
#include "exchange/ImportPrihlasek.h"
#include "exchange/PomocLenexu.h"
#include "programme/Rozpis.h"
#include "programme/Vzory.h"
#include "register/VypocetWP.h"
#include "running/KontrolaRozplavby.h"
#include "running/PomocVysledku.h"
#include "running/PostupDoKola.h"
#include "running/Vyhodnoceni.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Tabulky.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QDir>
#include <QFileInfo>

namespace OperacePreruseni {

namespace {

// Returns the lowest ID of a table, taken as the first row the fixture made. The table name is
// spliced into the SQL, so only fixed names are passed.
int prvniId(const QString& adresar, const QString& tabulka) {
    return Dotaz::hodnota(adresar, QStringLiteral("SELECT MIN(ID) FROM %1").arg(tabulka)).toInt();
}

// Returns the four fixed data folders plus each folder of the meets register that holds a database
// file. A folder without one is skipped.
QStringList adresareDat(const TData& d) {
    QStringList a{d.cestaObecne(), d.cestaZavody(), d.cestaEmpty(), d.cestaDiscList()};
    for (const QString& z : QDir(d.cestaZavody()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists(Databaze::souborDb(d.cestaZavody() + z)))
            a << d.cestaZavody() + z + u'/';
    return a;
}

// The meets of the program directory, by their IDs.
enum Zavod { Maly = 1, Prazdny, SVysledky, SKoly, SOdhlaskami, KImportu };

// The event of meet SVysledky: 100 m freestyle of men, heat 1 in order, heat 2 with places
// that contradict the times (the heat check evens them out).
constexpr int UdalostVysledku = 1;
// The heats of meet SKoly, swum and evaluated, and their final.
constexpr int UdalostRozplaveb = 1;

// Founds three meets in a row, closing each before the next is founded. These are the results
// meet, the heats-and-final meet and the withdrawal meet.
void pripravVysledky(TData& d, int klub) {
    const int kategorie = Fixture::pridejKategorii(d, QStringLiteral("Muži"), 0, 1990);
    const int disciplina = Fixture::pridejDisciplinu(d, 100, 1);
    ZavodSVysledky z;
    z.klub = klub;
    Fixture::zalozZavod(d, QStringLiteral("Závody s výsledky"), 8, 0, 25, 2);
    z.adresar = d.cestaZavodu();
    z.udalost = Fixture::pridejUdalost(d, disciplina, kategorie);
    // Heat 1 agrees with its times: 59.90 gets place 1, 60.50 place 2, 61.20 place 3 and 62.00
    // place 4. In heat 2, 59.00 is placed behind 59.05, which is the contradiction
    // kontrolaRozplavby works on.
    const QList<double> casy{61.20, 60.50, 62.00, 59.90};
    const QList<int> poradi{3, 2, 4, 1};
    for (int i = 0; i < casy.size(); ++i)
        PridejVysledek(d, z, 1, 3 + i, casy.at(i), poradi.at(i));
    PridejVysledek(d, z, 2, 4, 59.05, 1);
    PridejVysledek(d, z, 2, 5, 59.00, 2);
    PridejVysledek(d, z, 2, 6, 63.00, 3);
    d.zavriZavod();

    Fixture::zalozZavod(d, QStringLiteral("Závody s finále"), 8);
    Fixture::Udalost u;
    u.disciplinaId = disciplina;
    u.kategorieId = kategorie;
    u.typDiscipliny = 1;
    // Two events on the same discipline and category. The second, with its own type and its own
    // zav and nahr values, is the final that postupDoKola fills.
    Fixture::pridejUdalost(d, u);
    u.typDiscipliny = 15;
    u.zav[0] = 8;
    u.nahr[0] = 2;
    Fixture::pridejUdalost(d, u);
    // Twelve entries into event 1, which relies on the heats event being the meet's first. Times
    // run 58.00 + 0.37·i, heats alternate 1 and 2, and positions 1 + i/2 give six swimmers per
    // heat. For example, i = 5 gives 59.85 in heat 2 at position 3.
    for (int i = 0; i < 12; ++i) {
        const int id =
            Fixture::pridejPrihlasku(d, UdalostRozplaveb, klub, QStringLiteral("Plavec"),
                                     QStringLiteral("č%1").arg(i + 1), QStringLiteral("1990"), 100);
        Dotaz::proved(d.cestaZavodu(),
                      QStringLiteral("UPDATE Prihlasky SET VyslRozlos = 'Z', VyslCas = :c, "
                                     "Rozplavba = :r, RozplPoradi = :p WHERE ID = :id"),
                      {{QStringLiteral("c"), 58.0 + 0.37 * i},
                       {QStringLiteral("r"), 1 + i % 2},
                       {QStringLiteral("p"), 1 + i / 2},
                       {QStringLiteral("id"), id}});
    }
    // The final cannot be filled from unevaluated heats, so a failed evaluation stops the whole
    // run.
    if (!VyhodnotUdalost(d.cestaZavodu(), Udalost(UdalostRozplaveb)).uspech)
        qFatal("rozplavby nelze vyhodnotit");
    d.zavriZavod();

    // A drawn event, two clubs in its heats: the club withdrawal takes the first one's out.
    const int druhyKlub =
        Fixture::pridejKlub(d, QStringLiteral("ODH"), QStringLiteral("Odhlášení"));
    Fixture::zalozZavod(d, QStringLiteral("Závody s odhláškami"), 8);
    const int udalost = Fixture::pridejUdalost(d, disciplina, kategorie);
    // Even entries belong to the first club and odd ones to the second, with values 60 + i. The
    // first six are drawn into heat 1, lanes 1 to 6, three from each club. The last two stay
    // undrawn, with heat and lane 0.
    for (int i = 0; i < 8; ++i) {
        const int id = Fixture::pridejPrihlasku(
            d, udalost, i % 2 ? druhyKlub : klub, QStringLiteral("Plavec"),
            QStringLiteral("č%1").arg(i + 1), QStringLiteral("1990"), 60 + i);
        Dotaz::proved(d.cestaZavodu(),
                      QStringLiteral("UPDATE Prihlasky SET VyslRozlos = :s, Rozplavba = :r, "
                                     "Draha = :l WHERE ID = :id"),
                      {{QStringLiteral("s"), i < 6 ? QStringLiteral("Z") : QStringLiteral("N")},
                       {QStringLiteral("r"), i < 6 ? 1 : 0},
                       {QStringLiteral("l"), i < 6 ? i + 1 : 0},
                       {QStringLiteral("id"), id}});
    }
    d.zavriZavod();
}

} // namespace

// UkladaniPrihlasek is left out: proved knows it, but it is not a crash-test operation.
QStringList nazvy() {
    return {QStringLiteral("losovaniZavodu"),     QStringLiteral("losovaniDiscipliny"),
            QStringLiteral("odhlaseniKlubu"),     QStringLiteral("prohozeniUdalosti"),
            QStringLiteral("odstraneniUdalosti"), QStringLiteral("vzorZRozpisu"),
            QStringLiteral("rozpisZeVzoru"),      QStringLiteral("odstraneniVzoru"),
            QStringLiteral("novyZavod"),          QStringLiteral("vyhodnoceni"),
            QStringLiteral("kontrolaRozplavby"),  QStringLiteral("postupDoKola"),
            QStringLiteral("importLenexu")};
}

// Meet 1 gets one more event with no entries. Its schedule becomes the template that proved later
// addresses as 1, and the template call's result is discarded.
void priprav(const QString& program) {
    TData d(program);
    Fixture::malyZavod(d);
    // An event without entries, which may be removed.
    Fixture::pridejUdalost(d, prvniId(d.cestaObecne(), QStringLiteral("Discipliny")),
                           prvniId(d.cestaObecne(), QStringLiteral("Kategorie")));
    static_cast<void>(Vzory::ZalozVzor(d, QStringLiteral("Vzor z malého závodu"), d.cestaZavodu(),
                                       QStringLiteral("RozpisDisciplin")));
    d.zavriZavod();
    Fixture::zalozZavod(d, QStringLiteral("Prázdné závody"));
    d.zavriZavod();
    // The results meets use the lowest club ID. odhlaseniKlubu withdraws that same club.
    pripravVysledky(d, prvniId(d.cestaObecne(), QStringLiteral("Kluby")));
    PomocLenexu::zalozZavodFixture(d);
    d.zavriZavod();
}

// A name missing from the map opens Maly (meet 1), including names proved does not know. The meet
// is opened before the name is checked.
bool proved(const QString& program, const QString& nazev, const std::function<void()>& zacatek) {
    TData d(program);
    const QHash<QString, int> zavody{{QStringLiteral("rozpisZeVzoru"), Prazdny},
                                     {QStringLiteral("vyhodnoceni"), SVysledky},
                                     {QStringLiteral("kontrolaRozplavby"), SVysledky},
                                     {QStringLiteral("postupDoKola"), SKoly},
                                     {QStringLiteral("odhlaseniKlubu"), SOdhlaskami},
                                     {QStringLiteral("importLenexu"), KImportu}};
    d.otevriZavod(zavody.value(nazev, Maly));
    const QString zavod = d.cestaZavodu();
    if (nazev == QLatin1String("losovaniZavodu")) {
        TichyPrubeh prubeh;
        Losovani losovani(d);
        zacatek();
        static_cast<void>(losovani.RozlosujZavod(prubeh));
    } else if (nazev == QLatin1String("losovaniDiscipliny")) {
        Losovani losovani(d);
        zacatek();
        // Draws event 1 of meet 1.
        static_cast<void>(losovani.RozlosujDisciplinu(1));
    } else if (nazev == QLatin1String("odhlaseniKlubu")) {
        const int klub = prvniId(d.cestaObecne(), QStringLiteral("Kluby"));
        zacatek();
        Odhlasky::odhlasKluby(d, {klub});
    } else if (nazev == QLatin1String("prohozeniUdalosti")) {
        Rozpis rozpis = RozpisSPrihlaskami(zavod);
        zacatek();
        rozpis.prohod(1, 2);
    } else if (nazev == QLatin1String("odstraneniUdalosti")) {
        Rozpis rozpis = RozpisSPrihlaskami(zavod);
        zacatek();
        rozpis.odstran(4);
    } else if (nazev == QLatin1String("vzorZRozpisu")) {
        zacatek();
        static_cast<void>(Vzory::ZalozVzor(d, QStringLiteral("Druhý vzor"), zavod,
                                           QStringLiteral("RozpisDisciplin")));
    } else if (nazev == QLatin1String("rozpisZeVzoru")) {
        Rozpis rozpis = RozpisSPrihlaskami(zavod);
        zacatek();
        // The empty meet's schedule is replaced from template 1, made in priprav.
        rozpis.nahradZeVzoru(d.cestaDiscList(), NazevTabulkyVzoru(1));
    } else if (nazev == QLatin1String("odstraneniVzoru")) {
        zacatek();
        Vzory::OdstranVzor(d, 1);
    } else if (nazev == QLatin1String("novyZavod")) {
        // A fixed date keeps the new meet the same in every run, so the before and after states
        // can be compared.
        ParametryZavodu p = VychoziParametryZavodu(QDate(2026, 5, 1));
        p.nazev = QStringLiteral("Nové závody za běhu");
        zacatek();
        ZalozZavod(d, p);
    } else if (nazev == QLatin1String("vyhodnoceni")) {
        zacatek();
        VyhodnotUdalost(zavod, Udalost(UdalostVysledku));
    } else if (nazev == QLatin1String("kontrolaRozplavby")) {
        ParametryKontroly p;
        p.adresarZavodu = zavod;
        p.rozpDiscId = UdalostVysledku;
        // Heat 2 is the heat whose places contradict its times. The points row is read before
        // zacatek, so that read is not part of the operation.
        p.rozplavba = 2;
        p.automUpravaCasu = true;
        p.bodTabulka = NactiRadekBodTabulky(d.cestaObecne(), zavod, UdalostVysledku, 25);
        zacatek();
        KontrolaRozplavby(p);
    } else if (nazev == QLatin1String("postupDoKola")) {
        // value(0) takes the first further round, or a default one when there is none. The
        // proposal and decision are worked out before zacatek, so only Proved writes afterwards.
        const PostupDoKola::DalsiKolo kolo = PostupDoKola::DalsiKola(d, UdalostRozplaveb).value(0);
        const PostupDoKola::Navrh navrh = PostupDoKola::Navrhni(d, UdalostRozplaveb, kolo);
        const PostupDoKola::Rozhodnuti r = PostupDoKola::Rozhodni(navrh, kolo.nahradniku, {});
        zacatek();
        PostupDoKola::Proved(d, UdalostRozplaveb, kolo.id, r);
    } else if (nazev == QLatin1String(UkladaniPrihlasek)) {
        // Another copy of the program typing entries one by one, each saved on its own.
        const int klub = prvniId(d.cestaObecne(), QStringLiteral("Kluby"));
        zacatek();
        // PocetUkladanych entries go into event 1 of meet 1, with values cycling 70 to 99 (70 + i
        // % 30).
        for (int i = 0; i < PocetUkladanych; ++i)
            Fixture::pridejPrihlasku(d, 1, klub, QStringLiteral("Souběžný"),
                                     QStringLiteral("č%1").arg(i + 1), QStringLiteral("1995"),
                                     70 + i % 30);
    } else if (nazev == QLatin1String("importLenexu")) {
        // The file is read and parsed before zacatek, and a read error ends the run with its
        // message. Only uloz counts as the operation.
        ImportPrihlasek import(d.cestaObecne(), zavod);
        if (!import.nacti(PomocLenexu::cestaFixture(QStringLiteral("prihlasky.lef"))))
            qFatal("%s", qPrintable(import.chyba()));
        zacatek();
        import.uloz();
    } else {
        return false;
    }
    return true;
}

QString stav(const QString& program) {
    QStringList vypis;
    {
        TData d(program);
        for (const QString& adresar : adresareDat(d)) {
            const QString kontrola =
                Dotaz::hodnota(adresar, QStringLiteral("PRAGMA integrity_check")).toString();
            // integrity_check answers "ok" for a whole database. Anything else is reported at
            // once, naming the folder.
            if (kontrola != QLatin1String("ok"))
                return QStringLiteral("POŠKOZENO ") + adresar + QStringLiteral(": ") + kontrola;
            // Paths are made relative to the program directory, so copies in different folders
            // give equal text.
            vypis << QStringLiteral("== ") + QDir(program).relativeFilePath(adresar);
            // Tables are listed by name and rows by rowid, so two dumps of equal data match line
            // for line.
            Dotaz tabulky(adresar, QStringLiteral("SELECT name FROM sqlite_master WHERE "
                                                  "type = 'table' ORDER BY name"));
            tabulky.otevri();
            for (int t = 0; t < tabulky.pocet(); ++t) {
                const QString tabulka = tabulky.hodnota(t, 0).toString();
                vypis << QStringLiteral("- ") + tabulka;
                Dotaz radky(adresar,
                            QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tabulka));
                radky.otevri();
                for (int r = 0; r < radky.pocet(); ++r) {
                    QStringList hodnoty;
                    for (int s = 0; s < radky.pole().size(); ++s)
                        hodnoty << radky.hodnota(r, s).toString();
                    vypis << hodnoty.join(u'|');
                }
            }
        }
        // Hidden entries are listed too, and files are sorted by name. A file left over or missing
        // in a meet folder therefore shows up as a difference.
        QDir registr(d.cestaZavody());
        for (const QString& z :
             registr.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QStringList soubory;
            for (const QString& s :
                 QDir(registr.filePath(z)).entryList(QDir::Files | QDir::Hidden, QDir::Name))
                // The engine's own transient files: a rollback journal, and the super-journal
                // of a transaction over attached databases, which a kill may leave behind with
                // nothing pointing to it.
                if (!s.endsWith(QLatin1String("-journal")) && !s.contains(QLatin1String(".db-mj")))
                    soubory << s;
            vypis << QStringLiteral("adresář ") + z + QStringLiteral(": ") +
                         soubory.join(QStringLiteral(", "));
        }
    }
    // Dropping every connection lets the caller copy, kill or reopen the directory without open
    // handles.
    Databaze::odpojVse();
    return vypis.join(u'\n');
}

} // namespace OperacePreruseni
