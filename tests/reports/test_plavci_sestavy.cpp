// The reports of the swimmers' register: a swimmer's results in the open meet (linked entries,
// relay places, entries typed before the register), a club's swimmers' results, and the
// register list by club.
#include "Fixture.h"
#include "PomocSestav.h"
#include "TestProstredi.h"
#include "entries/RepozitarPrihlasek.h"
#include "register/RepozitarPlavcu.h"
#include "reports/TQRRegistrPlavcu.h"
#include "reports/TQRVysledkyPlavce.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QtTest>
#include <memory>

using namespace PomocSestav;

class TestPlavciSestavy : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    TData* d = nullptr;
    int m_novak = 0;
    int m_horak = 0;
    int m_svobodova = 0;

    int vloz(int klub, const QString& prijmeni, const QString& jmeno, int rocnik,
             Pohlavi pohlavi = Pohlavi::Muz, bool neaktivni = false) {
        Plavec p;
        p.klubId = klub;
        p.prijmeni = prijmeni;
        p.jmeno = jmeno;
        p.rocnik = rocnik;
        p.pohlavi = pohlavi;
        p.neaktivni = neaktivni;
        RepozitarPlavcu r(d->cestaObecne());
        return r.vloz(p);
    }
    void vysledek(int prihlaska, double cas, int poradi, double wp, const QString& mezicasy) {
        Dotaz::proved(
            d->cestaZavodu(),
            "UPDATE Prihlasky SET VyslRozlos = 'Z', VyslCas = :cas, DiscPoradi = :p, "
            "WP = :wp, Mezicasy = :m WHERE ID = :id",
            {{"cas", cas}, {"p", poradi}, {"wp", wp}, {"m", mezicasy}, {"id", prihlaska}});
    }

private slots:
    // The little meet: Novák of KOM swims 100 VZ (1st, 55,12, splits), the relay (3rd) and is
    // linked in both; Horák is not linked and counts by name; Svobodová has no result yet.
    void init() {
        m_program = std::make_unique<DocasnyProgram>();
        d = &m_program->data();
        Fixture::malyZavod(*d);
        m_novak = vloz(1, "Novák", "Jan", 1985);
        m_horak = vloz(1, "Horák", "Martin", 1989);
        m_svobodova = vloz(1, "Svobodová", "Eva", 1988, Pohlavi::Zena);
        vloz(1, "Bez", "Startu", 1990);
        vloz(2, "Dvořák", "Petr", 1987);
        vloz(2, "Starý", "Ivo", 1950, Pohlavi::Muz, true);
        {
            RepozitarPrihlasek r(d->cestaZavodu());
            QVERIFY(r.nastavPlavce(1, {m_novak}));
            QVERIFY(r.nastavPlavce(9, {m_novak, 0, 0, 0}));
        }
        vysledek(1, 55.12, 1, 612.5, "26,80");
        vysledek(9, 341.20, 3, 0, "");
        vysledek(4, -2, 0, 0, "");
        Dotaz::proved(d->cestaZavodu(), "UPDATE Prihlasky SET VyslRozlos = 'N' WHERE ID = 6");
    }
    void cleanup() { m_program.reset(); }

    void vysledkyPlavce() {
        const Dokument dok = TQRVysledkyPlavce::plavce(*d, m_novak).sestav();
        QCOMPARE(dok.nazev, QString("Výsledky plavce"));
        QVERIFY(najdi(dok, "Velká cena"));
        QCOMPARE(textyPasu(dok, "Skupina"), QStringList{"Novák Jan (1985), KOM"});
        QCOMPARE(radky(dok), (QStringList{"1. 100 VZ Muži|1.|55,12|612,50",
                                          "3. 4x100 VZ Muži (štafeta)|3.|3:41,20"}));
        QCOMPARE(radky(dok, "Mezicasy"), QStringList{"(Mezičasy: 26,80)"});
        QCOMPARE(radek(dok, "Disciplína"), (QStringList{"Disciplína", "Místo", "Čas", "Body"}));
    }

    // An entry typed before the register counts by club, names and year; a disqualified
    // start shows the reason, a start without a result why it has none.
    void startyBezOdkazu() {
        // Horák's 100 VZ and his place in KOM's relay (member 2, not linked) are his.
        const Dokument horak = TQRVysledkyPlavce::plavce(*d, m_horak).sestav();
        QCOMPARE(radky(horak), (QStringList{"1. 100 VZ Muži|Nedohmátnutí obrátky",
                                            "3. 4x100 VZ Muži (štafeta)|3.|3:41,20"}));
        const Dokument svobodova = TQRVysledkyPlavce::plavce(*d, m_svobodova).sestav();
        QCOMPARE(radky(svobodova), QStringList{"2. 200 P Ženy|náhradník"});
        // A namesake of another club is not his.
        Fixture::pridejPrihlasku(*d, 1, 2, "Horák", "Martin", "1989");
        QCOMPARE(radky(TQRVysledkyPlavce::plavce(*d, m_horak).sestav()).size(), 2);
        // Linked to another swimmer, the entry is no longer his.
        {
            RepozitarPrihlasek r(d->cestaZavodu());
            QVERIFY(r.nastavPlavce(4, {m_novak}));
        }
        QCOMPARE(radky(TQRVysledkyPlavce::plavce(*d, m_horak).sestav()),
                 QStringList{"3. 4x100 VZ Muži (štafeta)|3.|3:41,20"});
    }

    // A club's report: each of its swimmers with a start, by name; one without a start is left
    // out, but a single swimmer's report says he has none.
    void vysledkyKlubu() {
        const Dokument dok = TQRVysledkyPlavce::klubu(*d, 1).sestav();
        QCOMPARE(dok.nazev, QString("Výsledky plavců klubu KOM"));
        QCOMPARE(textyPasu(dok, "Skupina"),
                 (QStringList{"Horák Martin (1989), KOM", "Novák Jan (1985), KOM",
                              "Svobodová Eva (1988), KOM"}));
        QCOMPARE(radky(dok).size(), 5);
        const int bez =
            RepozitarPlavcu(d->cestaObecne()).podleJmena("Bez", "Startu", 1990).first().id;
        QCOMPARE(radky(TQRVysledkyPlavce::plavce(*d, bez).sestav()),
                 QStringList{"V závodech nemá žádný start."});
    }

    // The register by club abbreviation, swimmers by name; the inactive only when asked, and
    // marked; one club alone; no open meet needed.
    void registr() {
        Dotaz::proved(d->cestaObecne(),
                      "UPDATE Plavci SET DatumNarozeni = '1985-04-17', "
                      "RegCislo = '850417', Poznamka = 'kapitán' WHERE ID = :id",
                      {{"id", m_novak}});
        d->zavriZavod();
        const Dokument dok = TQRRegistrPlavcu(*d, 0, false).sestav();
        QCOMPARE(dok.nazev, QString("Registr plavců"));
        QVERIFY(!najdi(dok, "Velká cena"));
        QCOMPARE(textyPasu(dok, "Skupina"),
                 (QStringList{"KOM - Kometa Brno", "SLA - Slavia Praha"}));
        QCOMPARE(radky(dok),
                 (QStringList{"Bez Startu|1990|muž|CZE", "Horák Martin|1989|muž|CZE",
                              "Novák Jan|17.04.1985|muž|850417|CZE|kapitán",
                              "Svobodová Eva|1988|žena|CZE", "Dvořák Petr|1987|muž|CZE"}));
        const Dokument sla = TQRRegistrPlavcu(*d, 2, true).sestav();
        QCOMPARE(textyPasu(sla, "Skupina"), QStringList{"SLA - Slavia Praha"});
        QCOMPARE(radky(sla),
                 (QStringList{"Dvořák Petr|1987|muž|CZE", "Starý Ivo|1950|muž|CZE|neaktivní"}));
    }
};

ZELVON_TEST_MAIN(TestPlavciSestavy)
#include "test_plavci_sestavy.moc"
