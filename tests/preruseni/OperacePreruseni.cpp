#include "OperacePreruseni.h"

#include "Fixture.h"
#include "draw/Losovani.h"
#include "entries/Odhlasky.h"
#include "programme/Rozpis.h"
#include "programme/Vzory.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Pomocne.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QDir>
#include <QFileInfo>

namespace OperacePreruseni {

namespace {

class BezOkna : public PrubehLosovani {
public:
    void zobraz(const QString&) override {}
    void nastavPopis(const QString&) override {}
    void NastavRozsah(int) override {}
    void NastavPozici(int) override {}
    bool Zruseno() const override { return false; }
    void skryj() override {}
};

int prvniId(const QString& adresar, const QString& tabulka) {
    return Dotaz::hodnota(adresar, QStringLiteral("SELECT MIN(ID) FROM %1").arg(tabulka)).toInt();
}

QStringList adresareDat(const TData& d) {
    QStringList a{d.cestaObecne(), d.cestaZavody(), d.cestaEmpty(), d.cestaDiscList()};
    for (const QString& z : QDir(d.cestaZavody()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists(Databaze::souborDb(d.cestaZavody() + z)))
            a << d.cestaZavody() + z + u'/';
    return a;
}

} // namespace

QStringList nazvy() {
    return {QStringLiteral("losovaniZavodu"),     QStringLiteral("losovaniDiscipliny"),
            QStringLiteral("odhlaseniKlubu"),     QStringLiteral("prohozeniUdalosti"),
            QStringLiteral("odstraneniUdalosti"), QStringLiteral("vzorZRozpisu"),
            QStringLiteral("rozpisZeVzoru"),      QStringLiteral("odstraneniVzoru"),
            QStringLiteral("novyZavod")};
}

void priprav(const QString& program) {
    TData d(program);
    Fixture::malyZavod(d);
    // An event without entries, which may be removed.
    Fixture::pridejUdalost(d, prvniId(d.cestaObecne(), QStringLiteral("Discipliny")),
                           prvniId(d.cestaObecne(), QStringLiteral("Kategorie")));
    Vzory::NovyVzor(d, d.cestaZavodu(), QStringLiteral("RozpisDisciplin"), [](QString& jmeno) {
        jmeno = QStringLiteral("Vzor z malého závodu");
        return true;
    });
    d.zavriZavod();
    Fixture::zalozZavod(d, QStringLiteral("Prázdné závody"));
    d.zavriZavod();
}

bool proved(const QString& program, const QString& nazev, const std::function<void()>& zacatek) {
    TData d(program);
    d.otevriZavod(nazev == QLatin1String("rozpisZeVzoru") ? 2 : 1);
    const QString zavod = d.cestaZavodu();
    if (nazev == QLatin1String("losovaniZavodu")) {
        BezOkna prubeh;
        Losovani losovani(d);
        zacatek();
        losovani.RozlosujZavod(prubeh);
    } else if (nazev == QLatin1String("losovaniDiscipliny")) {
        Losovani losovani(d);
        zacatek();
        losovani.RozlosujDisciplinu(1);
    } else if (nazev == QLatin1String("odhlaseniKlubu")) {
        const int klub = prvniId(d.cestaObecne(), QStringLiteral("Kluby"));
        zacatek();
        Odhlasky::odhlasKluby(d, {klub});
    } else if (nazev == QLatin1String("prohozeniUdalosti")) {
        Rozpis rozpis(zavod);
        zacatek();
        rozpis.prohod(1, 2);
    } else if (nazev == QLatin1String("odstraneniUdalosti")) {
        Rozpis rozpis(zavod);
        zacatek();
        rozpis.odstran(4);
    } else if (nazev == QLatin1String("vzorZRozpisu")) {
        zacatek();
        Vzory::NovyVzor(d, zavod, QStringLiteral("RozpisDisciplin"), [](QString& jmeno) {
            jmeno = QStringLiteral("Druhý vzor");
            return true;
        });
    } else if (nazev == QLatin1String("rozpisZeVzoru")) {
        Rozpis rozpis(zavod);
        zacatek();
        rozpis.nahradZeVzoru(d.cestaDiscList(), NazevTabulkyVzoru(1));
    } else if (nazev == QLatin1String("odstraneniVzoru")) {
        zacatek();
        Vzory::OdstranVzor(d, 1);
    } else if (nazev == QLatin1String("novyZavod")) {
        ParametryZavodu p = VychoziParametryZavodu(QDate(2026, 5, 1));
        p.nazev = QStringLiteral("Nové závody za běhu");
        zacatek();
        ZalozZavod(d, p);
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
            if (kontrola != QLatin1String("ok"))
                return QStringLiteral("POŠKOZENO ") + adresar + QStringLiteral(": ") + kontrola;
            vypis << QStringLiteral("== ") + QDir(program).relativeFilePath(adresar);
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
        QDir registr(d.cestaZavody());
        for (const QString& z :
             registr.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QStringList soubory;
            for (const QString& s :
                 QDir(registr.filePath(z)).entryList(QDir::Files | QDir::Hidden, QDir::Name))
                if (!s.endsWith(QLatin1String("-journal")))
                    soubory << s;
            vypis << QStringLiteral("adresář ") + z + QStringLiteral(": ") +
                         soubory.join(QStringLiteral(", "));
        }
    }
    Databaze::odpojVse();
    return vypis.join(u'\n');
}

} // namespace OperacePreruseni
