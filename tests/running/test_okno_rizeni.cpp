// The meet control window and its per-event entries view driven through their controls.
#include "Modalni.h"
#include "OvladaniOken.h"
#include "TestProstredi.h"
#include "app/okna/TMainForm.h"
#include "draw/PomocLosovani.h"
#include "entries/PrihlaskyDiscipliny.h"
#include "entries/okna/TDiscPrihlasky.h"
#include "okna/CasovyBox.h"
#include "reports/okna/TNahled.h"
#include "running/LosovaniDiscipliny.h"
#include "running/okna/TRizeniZavodu.h"
#include "running/okna/TZadavaniVysledku.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QtTest>
#include <memory>

namespace {

const char* const Tlacitka[] = {"bPrihlasky", "bVyssiKola",  "bVysledky",       "bRozlosovat",
                                "bDoplnit",   "bZrusitRozl", "bStartovniListky"};

// A meet of three events of one club: the 100 VZ with 3 places and 1 reserve and five
// entries, the 50 VZ B final whose five competitors are the same swimmers (so that each of
// the first event may become a reserve), and a third event without entries.
struct Zavod {
    DocasnyProgram program;
    TData* d = nullptr;
    ZavodKLosovani z;
    QList<int> prvni, druha;

    Zavod() {
        d = &program.data();
        z = ZalozZavodKLosovani(*d, 1);
        Fixture::Udalost u;
        u.disciplinaId = z.disciplina;
        u.kategorieId = z.kategorie;
        u.zav[0] = 3;
        u.nahr[0] = 1;
        Fixture::pridejUdalost(*d, u);
        Fixture::Udalost finaleB;
        finaleB.disciplinaId = Fixture::pridejDisciplinu(*d, 50, 1);
        finaleB.kategorieId = z.kategorie;
        finaleB.typDiscipliny = 14;
        Fixture::pridejUdalost(*d, finaleB);
        Fixture::pridejUdalost(*d, z.disciplina, z.kategorie);
        prvni = PridejPrihlasky(*d, 1, z.kluby[0],
                                {"50 1990", "51 1990", "52 1990", "53 1990", "54 1990"});
        druha = PridejPrihlasky(*d, 2, z.kluby[0],
                                {"30 1990 Z", "31 1990 Z", "32 1990 Z", "33 1990 Z", "34 1990 Z"});
    }

    void ulozVysledek(int prihlaska, double cas) {
        Dotaz::proved(d->cestaZavodu(), "UPDATE Prihlasky SET VyslCas = :c WHERE ID = :id",
                      {{"c", cas}, {"id", prihlaska}});
    }
};

QString povolena(QWidget& okno) {
    QString s;
    for (const char* jmeno : Tlacitka)
        s += prvek<QPushButton>(okno, jmeno)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

QString pocty(QWidget& okno) {
    QStringList s;
    for (const char* jmeno : {"lPrihlaseno", "lOdhlaseno", "lPrijato", "lNahradniku"})
        s << prvek<QLabel>(okno, jmeno)->text();
    return s.join(' ');
}

QTableView* rozpis(QWidget& okno) {
    return prvek<QTableView>(okno, "dbgRozpisDisciplin");
}

// The main window shown on the meet, as the user has it while the meet runs.
void ukazHlavni(TMainForm& hlavni, int zavod) {
    if (!hlavni.otevriZavod(zavod))
        qFatal("závod se neotevřel");
    hlavni.show();
    if (!QTest::qWaitForWindowExposed(&hlavni))
        qFatal("hlavní okno se neukázalo");
}

// Opens the meet control window from the main menu, or one of its windows on the second
// event (which has competitors), and waits for it to show.
QWidget* otevriOkno(TMainForm& hlavni, const QString& jmeno) {
    hlavni.findChild<QAction*>("miZavodyMain")->trigger();
    TRizeniZavodu* rizeni = hlavni.rizeniZavodu();
    QWidget* okno = rizeni;
    if (jmeno == "TZadavaniVysledku" || jmeno == "TDiscPrihlasky") {
        vyberRadek(rozpis(*rizeni), 1);
        const bool vysledky = jmeno == "TZadavaniVysledku";
        prvek<QPushButton>(*rizeni, vysledky ? "bVysledky" : "bPrihlasky")->click();
        okno = vysledky ? static_cast<QWidget*>(rizeni->zadavaniVysledku())
                        : static_cast<QWidget*>(rizeni->discPrihlasky());
    }
    if (!okno || !QTest::qWaitForWindowExposed(okno))
        qFatal("okno %s se neukázalo", qPrintable(jmeno));
    return okno;
}

// The bottom edge of the main window's menu bar on the screen: the first row below it.
int podNabidkou(TMainForm& hlavni) {
    QMenuBar* nabidka = hlavni.menuBar();
    return nabidka->mapToGlobal(QPoint(0, nabidka->height())).y();
}

} // namespace

class TestOknoRizeni : public QObject {
    Q_OBJECT
private slots:
    void init();

    void rozpisPoctyATlacitka();
    void prazdnyRozpisVypneTlacitka();
    void losovaniDoplneniZruseni();
    void zastaralaTlacitkaNezmeniVysledky_data();
    void zastaralaTlacitkaNezmeniVysledky();
    void prihlaskySledujiDisciplinu();
    void odhlaseniZPrehledu();
    void zastaraleOdhlaseni();
    void odstraneniVeVyssimKole();
    void razeniKlikemNaTitulek();
    void startovniListky();
    void zavreniUvolniDetskaOkna();
    void vysledkySledujiDisciplinu();
    void hlavniOknoACelyZavod();
    void vyhodnotitVse();
    void oknaNezakryjiNabidku_data();
    void oknaNezakryjiNabidku();
    void ulozeneUmisteniZustane_data();
    void ulozeneUmisteniZustane();
};

void TestOknoRizeni::init() {
    QSettings("Zelvon", "Zelvon").clear();
}

void TestOknoRizeni::rozpisPoctyATlacitka() {
    Zavod t;
    TRizeniZavodu okno(*t.d);
    QCOMPARE(okno.windowTitle(), QString("Řízení závodů"));
    QTableView* m = rozpis(okno);
    QCOMPARE(m->model()->rowCount(), 3);
    QCOMPARE(sloupec(m, 0), (QStringList{"1.", "2.", "3."}));
    QCOMPARE(bunka(m, 0, 1), QString("100 VZ Dorost "));
    QCOMPARE(bunka(m, 1, 1), QString("50 VZ Dorost Finále B"));
    QCOMPARE(sloupec(m, 2), (QStringList{"3/1", "Neomezený", "Neomezený"}));
    QCOMPARE(aktualniRadek(m), 0);
    QCOMPARE(pocty(okno), QString("5 0 0 0"));
    // Entries only: they can be looked at and drawn.
    QCOMPARE(povolena(okno), QString("1001000"));
    vyberRadek(m, 1);
    QCOMPARE(pocty(okno), QString("5 0 5 0"));
    QCOMPARE(povolena(okno), QString("1011111"));
    vyberRadek(m, 2);
    QCOMPARE(pocty(okno), QString("0 0 0 0"));
    QCOMPARE(povolena(okno), QString("0000000"));
    QVERIFY(prvek<QPushButton>(okno, "bZavrit")->isEnabled());
}

void TestOknoRizeni::prazdnyRozpisVypneTlacitka() {
    DocasnyProgram p;
    ZalozZavodKLosovani(p.data(), 1);
    TRizeniZavodu okno(p.data());
    QCOMPARE(rozpis(okno)->model()->rowCount(), 0);
    QCOMPARE(povolena(okno), QString("0000000"));
    QCOMPARE(pocty(okno), QString("0 0 0 0"));
    // Nothing to act on: a click that still arrives does nothing.
    ZachytZpravy zpravy;
    okno.bRozlosovatClick();
    okno.bPrihlaskyClick();
    QVERIFY(!okno.discPrihlasky());
    QCOMPARE(zpravy.texty(), QStringList());
}

void TestOknoRizeni::losovaniDoplneniZruseni() {
    Zavod t;
    ZachytZpravy zpravy;
    TRizeniZavodu okno(*t.d);
    prvek<QPushButton>(okno, "bPrihlasky")->click();
    TDiscPrihlasky* prehled = okno.discPrihlasky();
    QVERIFY(prehled);
    auto* seznam = prvek<QTableView>(*prehled, "dbgPrihlasky");
    QCOMPARE(sloupec(seznam, 5), QStringList(5, "Neurč."));

    prvek<QPushButton>(okno, "bRozlosovat")->click();
    QCOMPARE(Stavy(*t.d, t.prvni), QString("ZZZN*"));
    QCOMPARE(Sloty(*t.d, t.prvni), QString("1/4 1/5 1/3 0/0 0/0"));
    QCOMPARE(pocty(okno), QString("5 0 3 1"));
    QCOMPARE(povolena(okno), QString("1011111"));
    // The open entries view shows the draw.
    QCOMPARE(sloupec(seznam, 5), (QStringList{"Záv.", "Záv.", "Záv.", "Náhr.", "Neurč."}));

    // A withdrawal, then filling up from the reserve.
    Dotaz::proved(t.d->cestaZavodu(),
                  "UPDATE Prihlasky SET VyslRozlos = 'O', Rozplavba = 0, Draha = 0 WHERE ID = :id",
                  {{"id", t.prvni[1]}});
    prvek<QPushButton>(okno, "bDoplnit")->click();
    QCOMPARE(Stavy(*t.d, t.prvni), QString("ZOZZ*"));
    QCOMPARE(Sloty(*t.d, t.prvni), QString("1/4 0/0 1/5 1/3 0/0"));
    QCOMPARE(pocty(okno), QString("5 1 3 0"));

    prvek<QPushButton>(okno, "bZrusitRozl")->click();
    QCOMPARE(Stavy(*t.d, t.prvni), QString("*O***"));
    QCOMPARE(Sloty(*t.d, t.prvni), QString("0/0 0/0 0/0 0/0 0/0"));
    QCOMPARE(pocty(okno), QString("5 1 0 0"));
    QCOMPARE(povolena(okno), QString("1001000"));
    QCOMPARE(sloupec(seznam, 5), (QStringList{"Neurč.", "Odhl.", "Neurč.", "Neurč.", "Neurč."}));
    QCOMPARE(zpravy.texty(), QStringList());
}

void TestOknoRizeni::zastaralaTlacitkaNezmeniVysledky_data() {
    QTest::addColumn<QString>("tlacitko");
    QTest::newRow("Rozlosovat") << "bRozlosovat";
    QTest::newRow("Doplnit") << "bDoplnit";
    QTest::newRow("Zrušit rozlosování") << "bZrusitRozl";
}

void TestOknoRizeni::zastaralaTlacitkaNezmeniVysledky() {
    QFETCH(QString, tlacitko);
    Zavod t;
    ZachytZpravy zpravy;
    TRizeniZavodu okno(*t.d);
    prvek<QPushButton>(okno, "bRozlosovat")->click();
    Dotaz::proved(t.d->cestaZavodu(),
                  "UPDATE Prihlasky SET VyslRozlos = 'O', Rozplavba = 0, Draha = 0 WHERE ID = :id",
                  {{"id", t.prvni[2]}});
    // A result stored by another window; this window's buttons still show no result.
    t.ulozVysledek(t.prvni[0], 49.8);
    QCOMPARE(povolena(okno), QString("1011111"));
    const QStringList pred = Snimek(*t.d);
    prvek<QPushButton>(okno, qPrintable(tlacitko))->click();
    QCOMPARE(Snimek(*t.d), pred);
    QCOMPARE(zpravy.texty(), QStringList{LosovaniDiscipliny::ZpravaMaVysledky});
    QCOMPARE(povolena(okno), QString("1010001"));
}

void TestOknoRizeni::prihlaskySledujiDisciplinu() {
    Zavod t;
    TRizeniZavodu okno(*t.d);
    prvek<QPushButton>(okno, "bPrihlasky")->click();
    QPointer<TDiscPrihlasky> prehled = okno.discPrihlasky();
    QVERIFY(prehled && prehled->isVisible());
    QCOMPARE(prehled->windowTitle(), QString("100 VZ Dorost "));
    QVERIFY(!prvek<QPushButton>(*prehled, "bOdstranit")->isVisibleTo(prehled));
    volba(*prehled, "rgFilter", 1)->click();
    auto* seznam = prvek<QTableView>(*prehled, "dbgPrihlasky");
    QCOMPARE(seznam->model()->rowCount(), 0);

    vyberRadek(rozpis(okno), 1);
    QCOMPARE(prehled->windowTitle(), QString("50 VZ Dorost Finále B"));
    QCOMPARE(prehled->seznam().rozpDiscId(), 2);
    // The filter of competitors stays; the B final has five.
    QCOMPARE(seznam->model()->rowCount(), 5);
    QVERIFY(volba(*prehled, "rgFilter", 1)->isChecked());
    QVERIFY(prvek<QPushButton>(*prehled, "bOdstranit")->isVisibleTo(prehled));
    // "&Přihlášky" again finds the same view.
    vyberRadek(rozpis(okno), 0);
    prvek<QPushButton>(okno, "bPrihlasky")->click();
    QCOMPARE(okno.discPrihlasky(), prehled.data());
    QCOMPARE(okno.findChildren<TDiscPrihlasky*>().size(), 1);
    QCOMPARE(prehled->seznam().rozpDiscId(), 1);
}

void TestOknoRizeni::odhlaseniZPrehledu() {
    Zavod t;
    ZachytZpravy zpravy;
    TRizeniZavodu okno(*t.d);
    prvek<QPushButton>(okno, "bRozlosovat")->click();
    prvek<QPushButton>(okno, "bPrihlasky")->click();
    TDiscPrihlasky* prehled = okno.discPrihlasky();
    auto* seznam = prvek<QTableView>(*prehled, "dbgPrihlasky");
    auto* bOdhlasit = prvek<QPushButton>(*prehled, "bOdhlasit");
    volba(*prehled, "rgFilter", 1)->click();
    QCOMPARE(seznam->model()->rowCount(), 3);
    vyberRadek(seznam, 1);
    QVERIFY(bOdhlasit->isEnabled());

    zpravy.odpovedi = {false};
    bOdhlasit->click();
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QCOMPARE(zpravy.zaznamy[0].text, QString(PrihlaskyDiscipliny::OtazkaOdhlasit));
    QCOMPARE(zpravy.zaznamy[0].nadpis, QString("Potvrzení"));
    QCOMPARE(Stavy(*t.d, t.prvni), QString("ZZZN*"));

    zpravy.odpovedi = {true};
    bOdhlasit->click();
    QCOMPARE(Stavy(*t.d, t.prvni), QString("ZOZN*"));
    QCOMPARE(Sloty(*t.d, t.prvni), QString("1/4 0/0 1/3 0/0 0/0"));
    // It leaves the list of competitors; the counts of the meet control window follow.
    QCOMPARE(seznam->model()->rowCount(), 2);
    QCOMPARE(aktualniRadek(seznam), 0);
    QCOMPARE(pocty(okno), QString("5 1 2 1"));
    // A reserve can be withdrawn, an entry not yet drawn cannot.
    volba(*prehled, "rgFilter", 0)->click();
    QCOMPARE(sloupec(seznam, 5), (QStringList{"Záv.", "Odhl.", "Záv.", "Náhr.", "Neurč."}));
    const bool povoleno[] = {true, false, true, true, false};
    for (int r = 0; r < 5; ++r) {
        vyberRadek(seznam, r);
        QCOMPARE(bOdhlasit->isEnabled(), povoleno[r]);
    }
}

void TestOknoRizeni::zastaraleOdhlaseni() {
    Zavod t;
    ZachytZpravy zpravy;
    TRizeniZavodu okno(*t.d);
    prvek<QPushButton>(okno, "bRozlosovat")->click();
    prvek<QPushButton>(okno, "bPrihlasky")->click();
    TDiscPrihlasky* prehled = okno.discPrihlasky();
    auto* seznam = prvek<QTableView>(*prehled, "dbgPrihlasky");
    vyberRadek(seznam, 0);
    QVERIFY(prvek<QPushButton>(*prehled, "bOdhlasit")->isEnabled());
    t.ulozVysledek(t.prvni[0], 49.8);
    const QStringList pred = Snimek(*t.d);
    zpravy.odpovedi = {true};
    prvek<QPushButton>(*prehled, "bOdhlasit")->click();
    QCOMPARE(Snimek(*t.d), pred);
    QCOMPARE(zpravy.texty().last(), QString(PrihlaskyDiscipliny::ZpravaNelzeOdhlasit));
    // Refreshed: the row shows its result and can no longer be withdrawn.
    QCOMPARE(aktualniRadek(seznam), 0);
    QVERIFY(!prvek<QPushButton>(*prehled, "bOdhlasit")->isEnabled());
    QCOMPARE(povolena(okno), QString("1010001"));
}

void TestOknoRizeni::odstraneniVeVyssimKole() {
    Zavod t;
    ZachytZpravy zpravy;
    TRizeniZavodu okno(*t.d);
    vyberRadek(rozpis(okno), 1);
    prvek<QPushButton>(okno, "bPrihlasky")->click();
    TDiscPrihlasky* prehled = okno.discPrihlasky();
    auto* seznam = prvek<QTableView>(*prehled, "dbgPrihlasky");
    auto* bOdstranit = prvek<QPushButton>(*prehled, "bOdstranit");
    t.ulozVysledek(t.druha[1], 31.5);
    prehled->ObnovPrihlasky();
    vyberRadek(seznam, 1);
    QVERIFY(!bOdstranit->isEnabled());
    vyberRadek(seznam, 0);
    QVERIFY(bOdstranit->isEnabled());
    // "No" keeps the entry.
    zpravy.odpovedi = {false};
    bOdstranit->click();
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
    QCOMPARE(zpravy.zaznamy[0].text, QString(PrihlaskyDiscipliny::OtazkaOdstranit));
    QCOMPARE(seznam->model()->rowCount(), 5);
    zpravy.odpovedi = {true};
    bOdstranit->click();
    const auto zbyva = [&] {
        return Dotaz::hodnota(t.d->cestaZavodu(),
                              "SELECT COUNT(*) FROM Prihlasky WHERE RozpDiscID = 2")
            .toInt();
    };
    QCOMPARE(zbyva(), 4);
    QVERIFY(Dotaz::hodnota(t.d->cestaZavodu(), "SELECT ID FROM Prihlasky WHERE ID = :id",
                           {{"id", t.druha[0]}})
                .isNull());
    QCOMPARE(seznam->model()->rowCount(), 4);
    QCOMPARE(pocty(okno), QString("4 0 4 0"));

    // A result stored behind the view's back: the entry stays, the user is told.
    vyberRadek(seznam, 1);
    QVERIFY(bOdstranit->isEnabled());
    t.ulozVysledek(t.druha[2], 32.5);
    zpravy.odpovedi = {true};
    bOdstranit->click();
    QCOMPARE(zbyva(), 4);
    QCOMPARE(zpravy.texty().last(), QString(PrihlaskyDiscipliny::ZpravaNelzeOdstranit));
    QVERIFY(!bOdstranit->isEnabled());
}

void TestOknoRizeni::razeniKlikemNaTitulek() {
    Zavod t;
    Dotaz::proved(t.d->cestaZavodu(), "UPDATE Prihlasky SET Cas = 1000000 WHERE ID = :id",
                  {{"id", t.prvni[0]}});
    TRizeniZavodu okno(*t.d);
    prvek<QPushButton>(okno, "bPrihlasky")->click();
    TDiscPrihlasky* prehled = okno.discPrihlasky();
    auto* seznam = prvek<QTableView>(*prehled, "dbgPrihlasky");
    QCOMPARE(seznam->model()->headerData(4, Qt::Horizontal).toString(), QString("Čas"));
    emit seznam->horizontalHeader()->sectionClicked(4);
    QCOMPARE(sloupec(seznam, 4), (QStringList{"51,00", "52,00", "53,00", "54,00", "bez času"}));
    QCOMPARE(sloupec(seznam, 1), QStringList(5, "Plavec"));
    QCOMPARE(sloupec(seznam, 2), (QStringList{"č2", "č3", "č4", "č5", "č1"}));
    emit seznam->horizontalHeader()->sectionClicked(2);
    QCOMPARE(sloupec(seznam, 2), (QStringList{"č1", "č2", "č3", "č4", "č5"}));
}

void TestOknoRizeni::startovniListky() {
    Zavod t;
    TRizeniZavodu okno(*t.d);
    prvek<QPushButton>(okno, "bRozlosovat")->click();
    int stran = 0;
    auto probehlo = priModalnim<TNahled>([&](TNahled* n) { stran = n->pocetStran(); });
    prvek<QPushButton>(okno, "bStartovniListky")->click();
    QVERIFY(*probehlo);
    QCOMPARE(stran, 1);
    QCOMPARE(QDir::currentPath() + '/', t.d->cestaProgramu());
}

void TestOknoRizeni::zavreniUvolniDetskaOkna() {
    Zavod t;
    TRizeniZavodu okno(*t.d);
    okno.show();
    prvek<QPushButton>(okno, "bPrihlasky")->click();
    QPointer<TDiscPrihlasky> prehled = okno.discPrihlasky();
    QVERIFY(prehled);
    prvek<QPushButton>(okno, "bZavrit")->click();
    QVERIFY(prehled.isNull());
    QVERIFY(!okno.isVisible());
    // Closing the entries view itself destroys it; the next "&Přihlášky" makes a new one.
    okno.show();
    prvek<QPushButton>(okno, "bPrihlasky")->click();
    prehled = okno.discPrihlasky();
    prvek<QPushButton>(*prehled, "bZavrit")->click();
    QVERIFY(!okno.discPrihlasky());
    QTRY_VERIFY(prehled.isNull());
}

void TestOknoRizeni::vysledkySledujiDisciplinu() {
    // "&Výsledky" opens the results entry window on the current event; a stored result
    // closes the event's draw here while the window stays on its heat; another event
    // re-targets it, a re-seeding re-reads its lanes, closing this window destroys it.
    Zavod t;
    ZachytZpravy zpravy;
    TRizeniZavodu okno(*t.d);
    okno.show();
    prvek<QPushButton>(okno, "bRozlosovat")->click();
    prvek<QPushButton>(okno, "bVysledky")->click();
    QPointer<TZadavaniVysledku> v = okno.zadavaniVysledku();
    QVERIFY(v && v->isVisible());
    QCOMPARE(v->windowTitle(), QString("100 VZ Dorost "));
    auto* mrizka = prvek<QTableView>(*v, "dbgVysledky");
    auto* zalozky = prvek<QTabBar>(*v, "tcRozplavby");
    QCOMPARE(mrizka->model()->rowCount(), 3);
    QCOMPARE(zalozky->count(), 2);

    zalozky->setCurrentIndex(1);
    prvek<QSpinBox>(*v, "eRozplPoradi")->setValue(1);
    prvek<TCasovyBox>(*v, "eVyslCas")->setText("58,20");
    prvek<QPushButton>(*v, "bUlozDalsi")->click();
    QCOMPARE(povolena(okno), QString("1010001"));
    QCOMPARE(zalozky->currentIndex(), 1);
    QCOMPARE(aktualniRadek(mrizka), 1);
    QCOMPARE(zpravy.texty(), QStringList());

    // Another event: its competitors are not seeded yet, then the re-seeding gives a heat.
    vyberRadek(rozpis(okno), 1);
    QCOMPARE(v->windowTitle(), QString("50 VZ Dorost Finále B"));
    QCOMPARE(mrizka->model()->rowCount(), 5);
    QCOMPARE(zalozky->count(), 1);
    prvek<QPushButton>(okno, "bRozlosovat")->click();
    QCOMPARE(zalozky->count(), 2);
    QCOMPARE(sloupec(mrizka, 0), QStringList(5, "1"));

    // "&Výsledky" again finds the same window; closing the meet control destroys it.
    vyberRadek(rozpis(okno), 0);
    QCOMPARE(v->windowTitle(), QString("100 VZ Dorost "));
    v->close();
    prvek<QPushButton>(okno, "bVysledky")->click();
    QCOMPARE(okno.zadavaniVysledku(), v.data());
    QVERIFY(v->isVisible());
    QCOMPARE(okno.findChildren<TZadavaniVysledku*>().size(), 1);
    prvek<QPushButton>(okno, "bZavrit")->click();
    QVERIFY(v.isNull());
    QCOMPARE(zpravy.texty(), QStringList());
}

void TestOknoRizeni::vyhodnotitVse() {
    // The first event swum and not evaluated: the results report offers its evaluation
    // (declined here), then "Vy&hodnotit vše" evaluates it and says so.
    Zavod t;
    TMainForm hlavni(*t.d);
    QVERIFY(hlavni.otevriZavod(t.d->idZavodu()));
    hlavni.findChild<QAction*>("miZavodyMain")->trigger();
    QPointer<TRizeniZavodu> okno = hlavni.rizeniZavodu();
    prvek<QPushButton>(*okno, "bRozlosovat")->click();
    Dotaz::proved(t.d->cestaZavodu(),
                  "UPDATE Prihlasky SET VyslCas = 50 + Draha, RozplPoradi = Draha "
                  "WHERE RozpDiscID = 1 AND Draha > 0");
    ZachytZpravy zpravy;
    zpravy.odpovedi = {false};
    NaModalniOkno([](QWidget*) {});
    hlavni.findChild<QAction*>("miVyslCelkove")->trigger();
    QCOMPARE(zpravy.texty().size(), 1);
    QVERIFY2(zpravy.posledni().startsWith("Disciplíny s výsledky, které nejsou vyhodnocené: 1."),
             qPrintable(zpravy.posledni()));
    QCOMPARE(
        Dotaz::hodnota(t.d->cestaZavodu(), "SELECT COUNT(*) FROM Prihlasky WHERE DiscPoradi > 0")
            .toInt(),
        0);
    zpravy.vymaz();

    prvek<QPushButton>(*okno, "bVyhodnotitVse")->click();
    QCOMPARE(zpravy.texty(),
             QStringList{"Vyhodnoceno disciplín: 1 (3 výsledky, 0 diskvalifikací, 0 bez "
                         "výsledku)."});
    QCOMPARE(Dotaz::hodnota(t.d->cestaZavodu(),
                            "SELECT GROUP_CONCAT(DiscPoradi) FROM (SELECT DiscPoradi FROM "
                            "Prihlasky WHERE RozpDiscID = 1 AND Draha > 0 ORDER BY Draha)")
                 .toString(),
             QString("1,2,3"));
    zpravy.vymaz();
    hlavni.findChild<QAction*>("miVyhodnotitVse")->trigger();
    QCOMPARE(zpravy.texty(), QStringList{"Žádná disciplína s výsledky nečeká na vyhodnocení.\n"
                                         "Již vyhodnocených disciplín: 1."});
}

void TestOknoRizeni::hlavniOknoACelyZavod() {
    Zavod t;
    TMainForm hlavni(*t.d);
    QVERIFY(hlavni.otevriZavod(t.d->idZavodu()));
    QAction* miZavodyMain = hlavni.findChild<QAction*>("miZavodyMain");
    miZavodyMain->trigger();
    QPointer<TRizeniZavodu> okno = hlavni.rizeniZavodu();
    QVERIFY(okno && okno->isVisible());
    QCOMPARE(pocty(*okno), QString("5 0 0 0"));
    vyberRadek(rozpis(*okno), 1);
    prvek<QPushButton>(*okno, "bPrihlasky")->click();
    QPointer<TDiscPrihlasky> prehled = okno->discPrihlasky();
    auto* seznam = prvek<QTableView>(*prehled, "dbgPrihlasky");
    QCOMPARE(sloupec(seznam, 6), QStringList(5, "0"));

    // The whole-meet draw refreshes it on the event it was on, and its entries view.
    ZachytZpravy zpravy;
    hlavni.findChild<QAction*>("miPrihlaskyRozlosovani")->trigger();
    QCOMPARE(zpravy.texty().size(), 1); // the draw's summary
    QVERIFY(zpravy.posledni().startsWith("Rozlosování je dokončeno."));
    zpravy.vymaz();
    QCOMPARE(aktualniRadek(rozpis(*okno)), 1);
    QCOMPARE(sloupec(seznam, 6), QStringList(5, "1"));
    vyberRadek(rozpis(*okno), 0);
    QCOMPARE(pocty(*okno), QString("5 0 3 1"));
    QCOMPARE(prehled->seznam().rozpDiscId(), 1);

    // A withdrawal window of the main menu changes entries behind its counts: they follow
    // when it closes.
    t.ulozVysledek(t.prvni[0], 49.8);
    Dotaz::proved(t.d->cestaZavodu(), "UPDATE Prihlasky SET VyslRozlos = 'O' WHERE ID = :id",
                  {{"id", t.prvni[3]}});
    NaModalniOkno([](QWidget*) {});
    hlavni.findChild<QAction*>("miOdhlasky")->trigger();
    QCOMPARE(pocty(*okno), QString("5 1 3 0"));
    QCOMPARE(povolena(*okno), QString("1010001"));
    QCOMPARE(sloupec(seznam, 5), (QStringList{"Záv.", "Záv.", "Záv.", "Odhl.", "Neurč."}));

    okno->showMinimized();
    miZavodyMain->trigger();
    QCOMPARE(hlavni.rizeniZavodu(), okno.data());
    QVERIFY(!okno->isMinimized());
    QVERIFY(okno->isVisible());
    QVERIFY(prehled);

    // Closing the meet destroys the window and its entries view at once.
    hlavni.findChild<QAction*>("miZavrit")->trigger();
    QVERIFY(!hlavni.rizeniZavodu());
    QVERIFY(okno.isNull());
    QVERIFY(prehled.isNull());
    QCOMPARE(zpravy.texty(), QStringList());
}

void TestOknoRizeni::oknaNezakryjiNabidku_data() {
    QTest::addColumn<QString>("okno");
    QTest::newRow("řízení závodů") << "TRizeniZavodu";
    QTest::newRow("zadávání výsledků") << "TZadavaniVysledku";
    QTest::newRow("přihlášky disciplíny") << "TDiscPrihlasky";
}

// Without a stored placement the windows that stay above the main window open below its
// menu bar, whole on the screen.
void TestOknoRizeni::oknaNezakryjiNabidku() {
    QFETCH(QString, okno);
    Zavod t;
    TMainForm hlavni(*t.d);
    ukazHlavni(hlavni, t.d->idZavodu());
    QWidget* w = otevriOkno(hlavni, okno);
    const QRect r = w->frameGeometry();
    QVERIFY2(
        r.top() >= podNabidkou(hlavni),
        qPrintable(
            QString("%1 od %2, nabídka do %3").arg(okno).arg(r.top()).arg(podNabidkou(hlavni))));
    QVERIFY(w->screen()->availableGeometry().contains(r));
}

void TestOknoRizeni::ulozeneUmisteniZustane_data() {
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QPoint>("posun"); // from the menu bar's top left corner
    QTest::addColumn<bool>("naMiste"); // the window comes back where it was left
    QTest::newRow("přes nabídku") << "TRizeniZavodu" << QPoint(10, 0) << true;
    QTest::newRow("výsledky přes nabídku") << "TZadavaniVysledku" << QPoint(20, 0) << true;
    QTest::newRow("titulek nad obrazovkou") << "TRizeniZavodu" << QPoint(0, -5000) << false;
    QTest::newRow("za pravým okrajem") << "TZadavaniVysledku" << QPoint(8000, 0) << false;
}

// A placement the user left stays, also over the menu; one that would leave the title bar
// off every screen comes back onto the screen.
void TestOknoRizeni::ulozeneUmisteniZustane() {
    QFETCH(QString, okno);
    QFETCH(QPoint, posun);
    QFETCH(bool, naMiste);
    Zavod t;
    TMainForm hlavni(*t.d);
    ukazHlavni(hlavni, t.d->idZavodu());
    QWidget* w = otevriOkno(hlavni, okno);
    const QPoint kam = hlavni.menuBar()->mapToGlobal(QPoint(0, 0)) + posun;
    w->move(kam);
    QTRY_COMPARE(w->frameGeometry().topLeft(), kam);
    // Closing the meet closes (and saves) the windows; opening it again restores them.
    const int zavod = t.d->idZavodu();
    hlavni.findChild<QAction*>("miZavrit")->trigger();
    QVERIFY(!hlavni.rizeniZavodu());
    ukazHlavni(hlavni, zavod);
    w = otevriOkno(hlavni, okno);
    const QRect r = w->frameGeometry();
    if (naMiste) {
        QCOMPARE(r.topLeft(), kam);
    } else {
        // The middle of the title bar can be grabbed.
        QVERIFY2(w->screen()->availableGeometry().contains(QPoint(r.center().x(), r.top())),
                 qPrintable(
                     QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }
}

ZELVON_TEST_MAIN(TestOknoRizeni)
#include "test_okno_rizeni.moc"
