// The results entry window driven through its controls: a three-heat event typed with the
// keyboard alone, the heat tabs and the heat check on leaving a heat, the buttons after every
// save, the splits with the additional-splits dialog, and the mends of the save.
#include "Modalni.h"
#include "OvladaniOken.h"
#include "PomocVysledku.h"
#include "TestProstredi.h"
#include "entries/DruhVysledku.h"
#include "okna/CasovyBox.h"
#include "okna/Okna.h"
#include "reports/okna/TNahled.h"
#include "running/KontrolaRozplavby.h"
#include "running/UlozeniVysledku.h"
#include "running/Vyhodnoceni.h"
#include "running/okna/TDalsiMezicasy.h"
#include "running/okna/TZadavaniVysledku.h"
#include "store/Casy.h"
#include "store/Dotaz.h"
#include "zavod/CislovaniDrah.h"
#include "zavod/TData.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

struct Lane {
    int id = 0;
    double cas = 0;
    int poradi = 0;
    QString mezicasy;
    double wp = 0;
};

// Keys to whatever has the focus, as a user types them; what each key starts (a box
// selecting its text on entering) runs before the next key.
void klavesa(Qt::Key k, const QString& text = {}) {
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, k, Qt::NoModifier);
    Q_UNUSED(text);
    QCoreApplication::processEvents();
}

void pis(const QString& text) {
    for (const QChar c : text) {
        QWidget* w = QApplication::focusWidget();
        QVERIFY(w);
        QKeyEvent stisk(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &stisk);
        QKeyEvent uvolneni(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &uvolneni);
        QCoreApplication::processEvents();
    }
}

void enter() {
    klavesa(Qt::Key_Return);
}

// The cells of the timing preview's row of the pool's lane: lane, the file's lane, swimmer,
// time, place, splits, what to look at.
QStringList radekNahledu(QWidget& okno, int draha) {
    auto* t = prvek<QTableWidget>(okno, "tblNahled");
    for (int r = 0; r < t->rowCount(); ++r) {
        if (t->item(r, 0)->text() != QString::number(draha))
            continue;
        QStringList bunky;
        for (int s = 0; s < t->columnCount(); ++s)
            bunky << t->item(r, s)->text();
        return bunky;
    }
    return {};
}

} // namespace

class TestOknoVysledku : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void otevreni();
    void triRozplavbyKlavesnici();
    void zalozkyAPanel();
    void vstupDoRozplavby_data();
    void vstupDoRozplavby();
    void konfliktNedovoliOpustitRozplavbu();
    void vyhodnoceniKontrolujeRozplavbu();
    void automatickaUpravaPriDokonceni();
    void tiskNevyhodnocene_data();
    void tiskNevyhodnocene();
    void stejnePoradiSeOveri();
    void diskvalifikaceNeniVKontrole();
    void nenastoupilNedokoncilKlavesnici();
    void tlacitkaPoKazdemUlozeni();
    void sestMezicasu();
    void chybejiciDuvodyDiskvalifikace_data();
    void chybejiciDuvodyDiskvalifikace();
    void odhlasenyMezitim();
    void chybnyCasSeNeulozi();
    void nactiZCasomiry();
    void casomiraCislujeOdNuly();

private:
    TData& d() { return m_program->data(); }
    template <class T> T* prvek(const char* jmeno) { return ::prvek<T>(*m_okno, jmeno); }
    void klikni(const char* tlacitko) {
        QTest::mouseClick(prvek<QPushButton>(tlacitko), Qt::LeftButton);
    }
    // Heats of `drah` competitors without results, lanes 1 to drah.
    void pridejRozplavby(const QList<int>& drah);
    void otevri(const DisciplinaVysledku& udalost);
    DisciplinaVysledku udalost(const QString& plan = {}, int pocet = 0) const;
    Lane lane(int id) const;
    QTabBar* zalozky() { return prvek<QTabBar>("tcRozplavby"); }
    QTableView* mrizka() { return prvek<QTableView>("dbgVysledky"); }

    std::unique_ptr<DocasnyProgram> m_program;
    std::unique_ptr<QWidget> m_rodic;
    TZadavaniVysledku* m_okno = nullptr;
    ZavodSVysledky m_z;
    QList<QList<int>> m_id; // by heat, lane order
};

void TestOknoVysledku::init() {
    m_program = std::make_unique<DocasnyProgram>();
    // 200 m freestyle, men, short course, ten lanes.
    m_z = ZalozZavodSVysledky(d(), 0, 1990, 0, 200, 1);
    m_id.clear();
    m_rodic = std::make_unique<QWidget>();
}

void TestOknoVysledku::cleanup() {
    m_rodic.reset();
    m_okno = nullptr;
    m_program.reset();
}

void TestOknoVysledku::pridejRozplavby(const QList<int>& drah) {
    for (int r = 0; r < drah.size(); ++r) {
        QList<int> id;
        for (int draha = 1; draha <= drah[r]; ++draha)
            id << PridejVysledek(d(), m_z, r + 1, draha, 0, 0);
        m_id << id;
    }
}

DisciplinaVysledku TestOknoVysledku::udalost(const QString& plan, int pocet) const {
    return {m_z.udalost, false, QStringLiteral("1. 200 VZ Kat "), plan, pocet, 1990, 0};
}

void TestOknoVysledku::otevri(const DisciplinaVysledku& u) {
    m_okno = new TZadavaniVysledku(d(), m_rodic.get());
    m_okno->NastavDisciplinu(u);
    m_okno->show();
    QVERIFY(QTest::qWaitForWindowActive(m_okno));
}

Lane TestOknoVysledku::lane(int id) const {
    Dotaz q(m_z.adresar, "SELECT VyslCas, RozplPoradi, Mezicasy, WP FROM Prihlasky WHERE ID = :id");
    q("id", id).otevri();
    return {id, q.desetinne("VyslCas"), q.cislo("RozplPoradi"), q.text("Mezicasy"),
            q.desetinne("WP")};
}

void TestOknoVysledku::otevreni() {
    pridejRozplavby({3, 2});
    otevri(udalost());
    QCOMPARE(m_okno->windowTitle(), QStringLiteral("1. 200 VZ Kat "));
    QAbstractItemModelTester tester(mrizka()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList titulky;
    for (int i = 0; i < mrizka()->model()->columnCount(); ++i)
        titulky << mrizka()->model()->headerData(i, Qt::Horizontal).toString();
    QCOMPARE(titulky, (QStringList{"Rozpl.", "Dráha", "Příjmení", "Jméno", "Klub", "Ročník", "Čas",
                                   "Poř. roz.", "Poř. dis.", "WP", "Mezičasy"}));
    QCOMPARE(mrizka()->model()->rowCount(), 5);
    QCOMPARE(zalozky()->count(), 3);
    QCOMPARE(zalozky()->tabText(0), QStringLiteral("<Všichni>"));
    QCOMPARE(zalozky()->tabText(2), QStringLiteral("2. rozplavba"));
    QCOMPARE(zalozky()->currentIndex(), 0);
    // The names line of the first lane; the place box takes every place of a 10-lane pool.
    QVERIFY(prvek<QLabel>("lJmena")->text().endsWith(QStringLiteral(" Jan, KOM")));
    QCOMPARE(prvek<QSpinBox>("eRozplPoradi")->maximum(), 10);
}

void TestOknoVysledku::triRozplavbyKlavesnici() {
    // Heats of 8, 8 and 5; three splits of 50, 100 and 150 m. Lane 6 of heat 2 is disqualified
    // for the second reason.
    ZachytZpravy zpravy;
    pridejRozplavby({8, 8, 5});
    otevri(udalost(QStringLiteral("50;100;150"), 3));
    QCOMPARE(prvek<QWidget>("eMezicas3")->isVisible(), true);
    QCOMPARE(prvek<QWidget>("eMezicas4")->isVisible(), false);

    struct Zapis {
        int poradi;
        QString cas;
        QStringList mezicasy; // typed, empty = left as it is
        bool dq = false;
    };
    // Lane by lane; a heat's places from its times.
    const QList<QList<Zapis>> heats = {
        {{5, "205,12", {"28,10", "59,01", "132,20"}},
         {3, "203,12", {"27,90", "58,50"}},
         {1, "159,98", {"27,01", "57,90", "131,01"}},
         {2, "200,11", {}},
         {4, "204", {"28", "", "133,3"}},
         {6, "209,99", {}},
         {7, "212", {}},
         {8, "215", {}}},
        {{2, "201", {}},
         {4, "204", {}},
         {1, "159,95", {"26,99"}},
         {3, "202", {}},
         {5, "205", {}},
         {0, "", {}, true},
         {6, "210", {}},
         {7, "220", {}}},
        {{1, "200", {}}, {2, "201", {}}, {3, "202", {}}, {4, "203", {}}, {5, "204", {}}},
    };

    // Heat 1 by the keyboard from the grid: the focus lands in the place box of lane 1.
    QTRY_COMPARE(QApplication::focusWidget(), mrizka());
    QTest::keyClick(mrizka(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(zalozky()->currentIndex(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), prvek<QWidget>("eRozplPoradi"));
    for (int h = 0; h < heats.size(); ++h) {
        QCOMPARE(zalozky()->currentIndex(), h + 1);
        for (int l = 0; l < heats[h].size(); ++l) {
            const Zapis& z = heats[h][l];
            QCOMPARE(QApplication::focusWidget(), prvek<QWidget>("eRozplPoradi"));
            QCOMPARE(m_okno->jadro().radky().aktualniId(), m_id[h][l]);
            if (z.dq) {
                enter(); // place stays 0
                enter(); // time stays 0,00
                QCOMPARE(QApplication::focusWidget(), prvek<QWidget>("cbDiskvalifikace"));
                klavesa(Qt::Key_Space);
                enter();
                QCOMPARE(QApplication::focusWidget(), prvek<QWidget>("cbDuvod"));
                klavesa(Qt::Key_Down);
                enter();
            } else {
                pis(QString::number(z.poradi));
                enter();
                pis(z.cas);
                enter();
                enter(); // past the disqualification box
            }
            for (int s = 0; s < 3; ++s) {
                QCOMPARE(QApplication::focusWidget(),
                         prvek<QWidget>(qPrintable(QStringLiteral("eMezicas%1").arg(s + 1))));
                if (s < z.mezicasy.size() && !z.mezicasy[s].isEmpty())
                    pis(z.mezicasy[s]);
                enter();
            }
            QCOMPARE(QApplication::focusWidget(), prvek<QWidget>("bUlozDalsi"));
            enter();
            QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
        }
    }
    // The last heat done, nothing lacks a result: the evaluation and the print are offered.
    QCOMPARE(zalozky()->currentIndex(), 3);
    QVERIFY(prvek<QPushButton>("bVyhodnoceni")->isEnabled());
    QVERIFY(prvek<QPushButton>("bTisk")->isEnabled());

    const Lane prvni = lane(m_id[0][0]);
    QCOMPARE(prvni.cas, 205.12);
    QCOMPARE(prvni.poradi, 5);
    QCOMPARE(prvni.mezicasy, QStringLiteral("28,10; 59,01; 1:32,20"));
    QVERIFY(prvni.wp > 0);
    QCOMPARE(lane(m_id[0][1]).mezicasy, QStringLiteral("27,90; 58,50"));
    QCOMPARE(lane(m_id[0][2]).cas, 159.98);
    QCOMPARE(lane(m_id[0][3]).mezicasy, QString());
    QCOMPARE(lane(m_id[0][4]).mezicasy, QStringLiteral("28,00; 0,00; 1:33,30"));
    QCOMPARE(lane(m_id[1][2]).mezicasy, QStringLiteral("26,99"));
    const Lane dq = lane(m_id[1][5]);
    QCOMPARE(dq.cas, -2.0);
    QCOMPARE(dq.poradi, 0);
    QCOMPARE(dq.wp, 0.0);
    for (int h = 0; h < heats.size(); ++h)
        for (int l = 0; l < heats[h].size(); ++l) {
            if (heats[h][l].dq)
                continue;
            const Lane s = lane(m_id[h][l]);
            QCOMPARE(s.poradi, heats[h][l].poradi);
            QCOMPARE(s.cas, CtiCas(heats[h][l].cas));
        }
    QCOMPARE(bunka(mrizka(), 4, 6), QStringLiteral("2:04,00"));

    // The evaluation ranks the event; the grid shows the places.
    zalozky()->setCurrentIndex(0);
    QSignalSpy vyhodnoceno(m_okno, &TZadavaniVysledku::udalostVyhodnocena);
    klikni("bVyhodnoceni");
    QCOMPARE(vyhodnoceno.count(), 1);
    QCOMPARE(prvek<QLabel>("lStav")->text(),
             QStringLiteral("Vyhodnoceno: 20 výsledků, 1 diskvalifikace, 0 bez výsledku"));
    QCOMPARE(Dotaz::hodnota(m_z.adresar, "SELECT DiscPoradi FROM Prihlasky WHERE ID = :id",
                            {{"id", m_id[1][2]}})
                 .toInt(),
             1);
    QCOMPARE(bunka(mrizka(), 8 + 2, 8), QStringLiteral("1"));
    QVERIFY(zpravy.zaznamy.isEmpty());

    // "Tisk": the results list of this event, its winner first and the disqualification
    // with its reason; afterwards the program's directory is the current one again.
    QDir::setCurrent(QDir::tempPath());
    bool ukazan = false;
    NaModalniOkno([&](QWidget* okno) {
        auto* nahled = qobject_cast<TNahled*>(okno);
        QVERIFY(nahled);
        ukazan = true;
        QCOMPARE(nahled->windowTitle(), QStringLiteral("Náhled - Výsledková listina"));
        const QStringList texty = nahled->dokument().texty();
        const qsizetype vitez = texty.indexOf(QStringLiteral("1:59,95"));
        QVERIFY(vitez >= 0);
        QVERIFY(vitez < texty.indexOf(QStringLiteral("1:59,98")));
        QVERIFY(texty.contains(QStringLiteral("Nedohmátnutí obrátky")));
        QVERIFY(texty.contains(QStringLiteral("(Mezičasy: 28,10; 59,01; 1:32,20)")));
        nahled->reject();
    });
    klikni("bTisk");
    QVERIFY(ukazan);
    QCOMPARE(QDir(QDir::currentPath()), QDir(m_program->cesta()));
}

void TestOknoVysledku::zalozkyAPanel() {
    pridejRozplavby({3, 3});
    otevri(udalost());
    // "<Všichni>": nothing can be saved.
    QVERIFY(!prvek<QWidget>("pDetail")->isEnabled());
    QVERIFY(!prvek<QPushButton>("bUlozDalsi")->isEnabled());
    QVERIFY(!prvek<QPushButton>("bUloz")->isEnabled());
    QVERIFY(!prvek<QPushButton>("bNactiZOmegy")->isEnabled());
    QVERIFY(!prvek<QPushButton>("bVyhodnoceni")->isEnabled());

    // A heat tab: its rows only, the panel open.
    vyberRadek(mrizka(), 4);
    zalozky()->setCurrentIndex(2);
    QCOMPARE(mrizka()->model()->rowCount(), 3);
    QVERIFY(prvek<QWidget>("pDetail")->isEnabled());
    QVERIFY(prvek<QPushButton>("bNactiZOmegy")->isEnabled());
    Dotaz::proved(m_z.adresar, "UPDATE Prihlasky SET VyslCas = 61, RozplPoradi = 1 WHERE ID = :id",
                  {{"id", m_id[0][0]}});
    m_okno->ObnovVysledky();
    QCOMPARE(zalozky()->currentIndex(), 0);
    // Back on "<Všichni>" the cursor stays on the entry it was on in the heat.
    vyberRadek(mrizka(), 4);
    zalozky()->setCurrentIndex(2);
    vyberRadek(mrizka(), 2);
    zalozky()->setCurrentIndex(0);
    QCOMPARE(m_okno->jadro().radky().aktualniId(), m_id[1][2]);
}

// However a heat is entered, the panel is on the heat's first lane without a result (its
// first lane when all have one), whatever swimmer was selected before, the place box ready
// for typing and the lane named in the names line: results typed in lane order never land
// on another swimmer. Heat 1 lacks lanes 2 and 3, heat 2 lanes 2 and 3, heat 3 is complete.
void TestOknoVysledku::vstupDoRozplavby_data() {
    QTest::addColumn<QString>("cesta");
    QTest::addColumn<int>("vybranyRadek"); // selected on "<Všichni>" first
    QTest::addColumn<int>("rozplavba");
    QTest::addColumn<int>("draha");
    QTest::newRow("Ctrl+PgDown z <Všichni>") << "klavesnice" << 2 << 1 << 2;
    QTest::newRow("klepnutí na záložku") << "klepnuti" << 5 << 2 << 2;
    QTest::newRow("rozplavba bez chybějících") << "klepnuti" << 7 << 3 << 1;
    QTest::newRow("Ulož a další poslední dráhy") << "ulozADalsi" << 2 << 2 << 2;
}

void TestOknoVysledku::vstupDoRozplavby() {
    QFETCH(QString, cesta);
    QFETCH(int, vybranyRadek);
    QFETCH(int, rozplavba);
    QFETCH(int, draha);
    ZachytZpravy zpravy;
    pridejRozplavby({3, 3, 3});
    for (const int id : {m_id[0][0], m_id[1][0], m_id[2][0], m_id[2][1], m_id[2][2]})
        Dotaz::proved(m_z.adresar,
                      "UPDATE Prihlasky SET VyslCas = 50 + Draha, RozplPoradi = Draha "
                      "WHERE ID = :id",
                      {{"id", id}});
    otevri(udalost());
    vyberRadek(mrizka(), vybranyRadek);
    QCOMPARE(m_okno->jadro().radky().aktualniId(), m_id[vybranyRadek / 3][vybranyRadek % 3]);
    if (cesta == "klavesnice") {
        QTest::keyClick(m_okno, Qt::Key_PageDown, Qt::ControlModifier);
    } else if (cesta == "klepnuti") {
        QTest::mouseClick(zalozky(), Qt::LeftButton, {}, zalozky()->tabRect(rozplavba).center());
    } else {
        zalozky()->setCurrentIndex(1);
        for (int poradi : {2, 3}) {
            prvek<QSpinBox>("eRozplPoradi")->setValue(poradi);
            prvek<TCasovyBox>("eVyslCas")->setText(QString::number(50 + poradi));
            klikni("bUlozDalsi");
        }
    }
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    QCOMPARE(zalozky()->currentIndex(), rozplavba);
    QCOMPARE(m_okno->jadro().radky().aktualniId(), m_id[rozplavba - 1][draha - 1]);
    QCOMPARE(aktualniRadek(mrizka()), draha - 1);
    QTRY_COMPARE(QApplication::focusWidget(), prvek<QWidget>("eRozplPoradi"));
    QVERIFY2(prvek<QLabel>("lJmena")->text().startsWith(QStringLiteral("Dráha %1: ").arg(draha)),
             qPrintable(prvek<QLabel>("lJmena")->text()));
}

void TestOknoVysledku::konfliktNedovoliOpustitRozplavbu() {
    // Places 1 and 2 in 59,05 and 59,00 without the adjustment: the heat cannot be left.
    ZachytZpravy zpravy;
    pridejRozplavby({2, 1});
    otevri(udalost());
    zalozky()->setCurrentIndex(1);
    auto* poradi = prvek<QSpinBox>("eRozplPoradi");
    auto* cas = prvek<TCasovyBox>("eVyslCas");
    poradi->setValue(1);
    cas->setText(QStringLiteral("59,05"));
    klikni("bUlozDalsi");
    poradi->setValue(2);
    cas->setText(QStringLiteral("59,00"));
    klikni("bUlozDalsi");
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Varovani);
    QCOMPARE(zpravy.zaznamy[0].text, TextKonfliktu(1, 2));
    QCOMPARE(zalozky()->currentIndex(), 1);

    // Left from the keyboard, from the place box: checked the same way.
    zpravy.vymaz();
    QCOMPARE(QApplication::focusWidget(), poradi);
    QTest::keyClick(poradi, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(zpravy.texty(), QStringList{TextKonfliktu(1, 2)});
    QCOMPARE(zalozky()->currentIndex(), 1);
    QCOMPARE(mrizka()->model()->rowCount(), 2);
    QCOMPARE(poradi->value(), 2);

    // Corrected, the heat may be left.
    vyberRadek(mrizka(), 1);
    poradi->setValue(2);
    cas->setText(QStringLiteral("59,10"));
    zpravy.vymaz();
    klikni("bUloz");
    QVERIFY(zpravy.zaznamy.isEmpty());
    zalozky()->setCurrentIndex(2);
    QCOMPARE(zalozky()->currentIndex(), 2);
    QVERIFY(zpravy.zaznamy.isEmpty());
}

void TestOknoVysledku::vyhodnoceniKontrolujeRozplavbu() {
    // The one heat complete but its places contradict its times: the evaluation would rank
    // by times the official has not accepted, so the heat is checked first.
    ZachytZpravy zpravy;
    pridejRozplavby({2});
    otevri(udalost());
    zalozky()->setCurrentIndex(1);
    auto* poradi = prvek<QSpinBox>("eRozplPoradi");
    auto* cas = prvek<TCasovyBox>("eVyslCas");
    poradi->setValue(1);
    cas->setText(QStringLiteral("59,05"));
    klikni("bUlozDalsi");
    poradi->setValue(2);
    cas->setText(QStringLiteral("59,00"));
    klikni("bUlozDalsi");
    QVERIFY(prvek<QPushButton>("bVyhodnoceni")->isEnabled());
    zpravy.vymaz();
    klikni("bVyhodnoceni");
    QCOMPARE(zpravy.texty(), QStringList{TextKonfliktu(1, 2)});
    const QString poradiUdalosti = QStringLiteral("SELECT SUM(DiscPoradi) FROM Prihlasky");
    QCOMPARE(Dotaz::hodnota(m_z.adresar, poradiUdalosti).toInt(), 0);

    // Corrected: evaluated, the grid shows the places.
    vyberRadek(mrizka(), 1);
    cas->setText(QStringLiteral("59,10"));
    klikni("bUloz");
    zpravy.vymaz();
    klikni("bVyhodnoceni");
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    QCOMPARE(Dotaz::hodnota(m_z.adresar, poradiUdalosti).toInt(), 3);
    QCOMPARE(bunka(mrizka(), 0, 8), QStringLiteral("1"));
    QCOMPARE(bunka(mrizka(), 1, 8), QStringLiteral("2"));

    // A failing evaluation says so and leaves the places it had.
    Dotaz::proved(m_z.adresar, "DROP TABLE UmisteniBody");
    klikni("bVyhodnoceni");
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QVERIFY(zpravy.posledni().startsWith(QString::fromUtf8(ZpravaChybyVyhodnoceni)));
    QVERIFY(zpravy.posledni().endsWith(QString::fromUtf8(ZaverChybyVyhodnoceni)));
    QCOMPARE(Dotaz::hodnota(m_z.adresar, poradiUdalosti).toInt(), 3);
}

void TestOknoVysledku::automatickaUpravaPriDokonceni() {
    // With the adjustment on, completing the heat evens out the times and moves on.
    ZachytZpravy zpravy;
    d().nastavAutomUpravuCasu(true);
    pridejRozplavby({2, 1});
    otevri(udalost());
    zalozky()->setCurrentIndex(1);
    auto* poradi = prvek<QSpinBox>("eRozplPoradi");
    auto* cas = prvek<TCasovyBox>("eVyslCas");
    poradi->setValue(1);
    cas->setText(QStringLiteral("59,05"));
    klikni("bUlozDalsi");
    poradi->setValue(2);
    cas->setText(QStringLiteral("59,00"));
    klikni("bUlozDalsi");
    QCOMPARE(lane(m_id[0][0]).cas, 59.02);
    QCOMPARE(lane(m_id[0][1]).cas, 59.02);
    QCOMPARE(zalozky()->currentIndex(), 2);
    // Said, lane by lane, typed and stored.
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Zprava);
    QCOMPARE(zpravy.zaznamy[0].text, QStringLiteral("Automatická úprava časů změnila časy v "
                                                    "rozplavbě:\nDráha 1: 59,05 → 59,02\n"
                                                    "Dráha 2: 59,00 → 59,02"));

    // The grid marks the adjusted times with the time typed, until the evaluation.
    const auto znacka = [this](int radek, int role) {
        return mrizka()->model()->index(radek, 6).data(role);
    };
    zalozky()->setCurrentIndex(0);
    QCOMPARE(bunka(mrizka(), 0, 6), QStringLiteral("59,02"));
    QCOMPARE(znacka(0, Qt::ToolTipRole).toString(), QStringLiteral("upraveno z 59,05"));
    QCOMPARE(znacka(1, Qt::ToolTipRole).toString(), QStringLiteral("upraveno z 59,00"));
    QVERIFY(znacka(0, Qt::FontRole).value<QFont>().bold());
    QVERIFY(znacka(0, Qt::ForegroundRole).isValid());
    QVERIFY(!znacka(2, Qt::ToolTipRole).isValid());
    QVERIFY(!znacka(2, Qt::FontRole).isValid());

    zalozky()->setCurrentIndex(2);
    poradi->setValue(1);
    cas->setText(QStringLiteral("58"));
    klikni("bUlozDalsi");
    zpravy.vymaz();
    klikni("bVyhodnoceni");
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    QCOMPARE(prvek<QLabel>("lStav")->text(),
             QStringLiteral("Vyhodnoceno: 3 výsledky, 0 diskvalifikací, 0 bez výsledku"));
    zalozky()->setCurrentIndex(0);
    for (int r = 0; r < 3; ++r) {
        QVERIFY(!znacka(r, Qt::ToolTipRole).isValid());
        QVERIFY(!znacka(r, Qt::FontRole).isValid());
    }
}

// "Tisk" of an event not evaluated, or whose evaluation a later save cleared, asks first:
// No prints nothing, Yes evaluates (the shown heat checked first) and then prints.
void TestOknoVysledku::tiskNevyhodnocene_data() {
    QTest::addColumn<bool>("vyhodnotit");    // evaluated before "Tisk"
    QTest::addColumn<bool>("ulozitPozdeji"); // and a lane saved again after
    QTest::addColumn<bool>("odpoved");
    QTest::addColumn<bool>("otazka"); // asked
    QTest::addColumn<bool>("tisk");   // the report shown
    QTest::newRow("nevyhodnocena, ne") << false << false << false << true << false;
    QTest::newRow("nevyhodnocena, ano") << false << false << true << true << true;
    QTest::newRow("vyhodnocena") << true << false << false << false << true;
    QTest::newRow("uložena po vyhodnocení, ne") << true << true << false << true << false;
    QTest::newRow("uložena po vyhodnocení, ano") << true << true << true << true << true;
}

void TestOknoVysledku::tiskNevyhodnocene() {
    QFETCH(bool, vyhodnotit);
    QFETCH(bool, ulozitPozdeji);
    QFETCH(bool, odpoved);
    QFETCH(bool, otazka);
    QFETCH(bool, tisk);
    ZachytZpravy zpravy;
    zpravy.odpovedi = {odpoved};
    pridejRozplavby({2});
    Dotaz::proved(m_z.adresar, "UPDATE Prihlasky SET VyslCas = 50 + Draha, RozplPoradi = Draha");
    if (vyhodnotit)
        QVERIFY(VyhodnotUdalost(m_z.adresar, udalost()).uspech);
    otevri(udalost());
    if (ulozitPozdeji) {
        zalozky()->setCurrentIndex(1);
        vyberRadek(mrizka(), 1);
        prvek<TCasovyBox>("eVyslCas")->setText(QStringLiteral("53"));
        klikni("bUloz");
    }
    const QString poradi = QStringLiteral("SELECT GROUP_CONCAT(DiscPoradi, ' ') FROM (SELECT "
                                          "DiscPoradi FROM Prihlasky ORDER BY Draha)");
    // The preview, if one is shown, is read and closed; the watch ends with this test, so that
    // it never answers a dialog of another.
    QStringList poradiPriTisku;
    bool ukazano = false;
    QTimer hlidac;
    hlidac.setInterval(5);
    connect(&hlidac, &QTimer::timeout, this, [&] {
        auto* nahled = qobject_cast<TNahled*>(QApplication::activeModalWidget());
        if (!nahled)
            return;
        hlidac.stop();
        ukazano = true;
        // Evaluated before the report was made: the list holds its places.
        poradiPriTisku << Dotaz::hodnota(m_z.adresar, poradi).toString();
        const bool cas = nahled->dokument().texty().contains(QStringLiteral("51,00"));
        nahled->reject();
        QVERIFY(cas);
    });
    hlidac.start();
    QVERIFY(prvek<QPushButton>("bTisk")->isEnabled());
    zpravy.vymaz();
    klikni("bTisk");
    if (otazka) {
        QCOMPARE(zpravy.zaznamy.size(), 1);
        QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
        QCOMPARE(zpravy.zaznamy[0].text,
                 QStringLiteral("Disciplína není vyhodnocena. Vyhodnotit ji nyní?"));
    } else {
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    }
    hlidac.stop();
    QCOMPARE(ukazano, tisk);
    if (tisk) {
        QCOMPARE(poradiPriTisku, QStringList{"1 2"});
    } else {
        QCOMPARE(Dotaz::hodnota(m_z.adresar, poradi).toString(), QStringLiteral("0 0"));
    }
}

void TestOknoVysledku::stejnePoradiSeOveri() {
    // Two lanes placed 1st in one time: no conflict, but the heat is left only when the user
    // confirms the equal places.
    ZachytZpravy zpravy;
    zpravy.odpovedi = {false};
    pridejRozplavby({2, 1});
    otevri(udalost());
    zalozky()->setCurrentIndex(1);
    for (int i = 0; i < 2; ++i) {
        prvek<QSpinBox>("eRozplPoradi")->setValue(1);
        prvek<TCasovyBox>("eVyslCas")->setText(QStringLiteral("59"));
        klikni("bUlozDalsi");
    }
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
    QCOMPARE(zpravy.zaznamy[0].text, QString::fromUtf8(OtazkaStejnePoradi));
    QCOMPARE(zalozky()->currentIndex(), 1);
    // Yes on leaving the tab.
    zalozky()->setCurrentIndex(2);
    QCOMPARE(zpravy.zaznamy.size(), 2);
    QCOMPARE(zalozky()->currentIndex(), 2);
    QCOMPARE(lane(m_id[0][0]).cas, 59.0);
    QCOMPARE(lane(m_id[0][1]).cas, 59.0);
}

void TestOknoVysledku::diskvalifikaceNeniVKontrole() {
    // A disqualified lane (stored -2) between valid places: no conflict, no averaging.
    ZachytZpravy zpravy;
    d().nastavAutomUpravuCasu(true);
    pridejRozplavby({3});
    otevri(udalost());
    zalozky()->setCurrentIndex(1);
    auto* poradi = prvek<QSpinBox>("eRozplPoradi");
    auto* cas = prvek<TCasovyBox>("eVyslCas");
    poradi->setValue(1);
    cas->setText(QStringLiteral("59,00"));
    klikni("bUlozDalsi");
    // Place 2 typed, then the box ticked: the place does not stay.
    poradi->setValue(2);
    prvek<QCheckBox>("cbDiskvalifikace")->click();
    QVERIFY(prvek<QComboBox>("cbDuvod")->isEnabled());
    QCOMPARE(poradi->value(), 0);
    prvek<QComboBox>("cbDuvod")->setCurrentIndex(1);
    klikni("bUlozDalsi");
    poradi->setValue(2);
    cas->setText(QStringLiteral("100"));
    klikni("bUlozDalsi");
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    QCOMPARE(lane(m_id[0][0]).cas, 59.0);
    QCOMPARE(lane(m_id[0][1]).cas, -2.0);
    QCOMPARE(lane(m_id[0][1]).poradi, 0);
    QCOMPARE(lane(m_id[0][2]).cas, 100.0);
    QCOMPARE(bunka(mrizka(), 1, 6), QStringLiteral("Diskval."));
    // Shown again: ticked, the reason, no place or time to type. The place box had the
    // focus: disabled under it, nothing complains about the "Diskval." text.
    QCOMPARE(QApplication::focusWidget(), poradi);
    vyberRadek(mrizka(), 1);
    QCoreApplication::processEvents();
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    QVERIFY(prvek<QCheckBox>("cbDiskvalifikace")->isChecked());
    QCOMPARE(prvek<QComboBox>("cbDuvod")->currentIndex(), 1);
    QCOMPARE(cas->text(), QStringLiteral("Diskval."));
    QVERIFY(!cas->isEnabled());
    // Back on the complete heat: its first lane, the place box ready.
    zalozky()->setCurrentIndex(0);
    zalozky()->setCurrentIndex(1);
    QCOMPARE(m_okno->jadro().radky().aktualniId(), m_id[0][0]);
    QCOMPARE(QApplication::focusWidget(), poradi);
    // A disqualified first lane: the keyboard is in the box that can change it. Untick, and
    // the place and time can be typed.
    Dotaz::proved(m_z.adresar, "UPDATE Prihlasky SET VyslCas = -1, RozplPoradi = 0 WHERE ID = :id",
                  {{"id", m_id[0][0]}});
    m_okno->ObnovVysledky();
    zalozky()->setCurrentIndex(1);
    QCOMPARE(m_okno->jadro().radky().aktualniId(), m_id[0][0]);
    QCOMPARE(QApplication::focusWidget(), prvek<QWidget>("cbDiskvalifikace"));
    klavesa(Qt::Key_Space);
    QVERIFY(poradi->isEnabled());
    QCOMPARE(cas->text(), QStringLiteral("0,00"));
}

void TestOknoVysledku::nenastoupilNedokoncilKlavesnici() {
    // Lane 1 swims; lane 2 did not start (Alt+N), lane 3 did not finish (Alt+K, after trying
    // Alt+N: one of the boxes at a time). Enter goes on from the ticked box to the save.
    ZachytZpravy zpravy;
    pridejRozplavby({3});
    otevri(udalost());
    zalozky()->setCurrentIndex(1);
    auto* poradi = prvek<QSpinBox>("eRozplPoradi");
    auto* cas = prvek<TCasovyBox>("eVyslCas");
    auto* dns = prvek<QCheckBox>("cbNenastoupil");
    auto* dnf = prvek<QCheckBox>("cbNedokoncil");
    // The box's mnemonic clicks it as a click animated for a moment: wait for the result.
    const auto alt = [](Qt::Key k, QCheckBox* box, bool zaskrtnuto) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTRY_COMPARE(box->isChecked(), zaskrtnuto);
        QTRY_VERIFY(!box->isDown());
    };
    const auto ulozEnterem = [] {
        for (int i = 0; i < 8 && QApplication::focusWidget()->objectName() != "bUlozDalsi"; ++i) {
            // No other button on the way: Enter would press it.
            QVERIFY(!qobject_cast<QPushButton*>(QApplication::focusWidget()));
            enter();
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("bUlozDalsi"));
        enter();
    };
    poradi->setValue(1);
    cas->setText(QStringLiteral("59,00"));
    klikni("bUlozDalsi");

    QTRY_COMPARE(QApplication::focusWidget(), poradi);
    QCOMPARE(m_okno->jadro().radky().aktualniId(), m_id[0][1]);
    pis(QStringLiteral("2"));
    alt(Qt::Key_N, dns, true);
    QVERIFY(!poradi->isEnabled());
    QVERIFY(!cas->isEnabled());
    QCOMPARE(poradi->value(), 0);
    QCOMPARE(QApplication::focusWidget(), dns);
    ulozEnterem();

    QTRY_COMPARE(m_okno->jadro().radky().aktualniId(), m_id[0][2]);
    alt(Qt::Key_K, dnf, true);
    alt(Qt::Key_N, dns, true);
    QVERIFY(!dnf->isChecked());
    alt(Qt::Key_K, dnf, true);
    QVERIFY(!dns->isChecked());
    QVERIFY(!prvek<QCheckBox>("cbDiskvalifikace")->isChecked());
    ulozEnterem();
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));

    QCOMPARE(lane(m_id[0][0]).cas, 59.0);
    QCOMPARE(lane(m_id[0][1]).cas, VyslNenastoupil);
    QCOMPARE(lane(m_id[0][1]).poradi, 0);
    QCOMPARE(lane(m_id[0][2]).cas, VyslNedokoncil);
    QCOMPARE(bunka(mrizka(), 1, 6), QStringLiteral("Nenastoupil"));
    QCOMPARE(bunka(mrizka(), 2, 6), QStringLiteral("Nedokončil"));
    // Nobody lacks a result: the evaluation is offered.
    QVERIFY(prvek<QPushButton>("bVyhodnoceni")->isEnabled());

    // Shown again: ticked, no place or time; Alt+N clears it and the place can be typed.
    vyberRadek(mrizka(), 1);
    QCoreApplication::processEvents();
    QVERIFY(dns->isChecked());
    QVERIFY(!dnf->isChecked());
    QCOMPARE(cas->text(), QStringLiteral("Nenastoupil"));
    QVERIFY(!poradi->isEnabled());
    alt(Qt::Key_N, dns, false);
    QVERIFY(poradi->isEnabled());
    QCOMPARE(cas->text(), QStringLiteral("0,00"));
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
}

void TestOknoVysledku::tlacitkaPoKazdemUlozeni() {
    // One heat of two, both with results: evaluation offered. Clearing one with "Ulož" (place
    // and time 0) takes it away again.
    ZachytZpravy zpravy;
    pridejRozplavby({2});
    Dotaz::proved(m_z.adresar, "UPDATE Prihlasky SET VyslCas = 60 + Draha, RozplPoradi = Draha");
    otevri(udalost());
    QVERIFY(prvek<QPushButton>("bVyhodnoceni")->isEnabled());
    zalozky()->setCurrentIndex(1);
    vyberRadek(mrizka(), 1);
    prvek<QSpinBox>("eRozplPoradi")->setValue(0);
    prvek<TCasovyBox>("eVyslCas")->setText(QStringLiteral("0"));
    klikni("bUloz");
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    QCOMPARE(lane(m_id[0][1]).cas, 0.0);
    QVERIFY(!prvek<QPushButton>("bVyhodnoceni")->isEnabled());
    QVERIFY(!prvek<QPushButton>("bTisk")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), mrizka());
    QCOMPARE(aktualniRadek(mrizka()), 1);

    // The two warnings, nothing stored.
    prvek<TCasovyBox>("eVyslCas")->setText(QStringLiteral("101,30"));
    klikni("bUloz");
    QCOMPARE(zpravy.posledni(), QString::fromUtf8(ZpravaNeniPoradi));
    QCOMPARE(zpravy.zaznamy.last().druh, Zpravy::Druh::Varovani);
    prvek<TCasovyBox>("eVyslCas")->setText(QStringLiteral("0"));
    prvek<QSpinBox>("eRozplPoradi")->setValue(2);
    klikni("bUloz");
    QCOMPARE(zpravy.posledni(), QString::fromUtf8(ZpravaNeniCas));
    QCOMPARE(lane(m_id[0][1]).cas, 0.0);
}

void TestOknoVysledku::sestMezicasu() {
    ZachytZpravy zpravy;
    pridejRozplavby({1});
    otevri(udalost(QStringLiteral("50;100;150;200;250;300"), 6));
    QVERIFY(prvek<QWidget>("eMezicas3")->isVisible());
    QVERIFY(!prvek<QWidget>("eMezicas4")->isVisible());
    QVERIFY(prvek<QWidget>("bDalsiMezicasy")->isVisible());
    QCOMPARE(prvek<QLabel>("lMezicas1")->text(), QStringLiteral("50m :"));
    auto* dialog = m_okno->findChild<TDalsiMezicasy*>();
    QVERIFY(dialog);
    QCOMPARE(dialog->pocet(), 3);
    QCOMPARE(dialog->size(), QSize(200, 140));
    QCOMPARE(::prvek<QLabel>(*dialog, "lMezicas6")->text(), QStringLiteral("300m :"));

    zalozky()->setCurrentIndex(1);
    prvek<QSpinBox>("eRozplPoradi")->setValue(1);
    prvek<TCasovyBox>("eVyslCas")->setText(QStringLiteral("330"));
    prvek<TCasovyBox>("eMezicas1")->setText(QStringLiteral("29"));
    prvek<TCasovyBox>("eMezicas2")->setText(QStringLiteral("101"));
    // The fourth split typed in the dialog and kept with "Uložit".
    NaModalniOkno([](QWidget* w) {
        auto* box = ::prvek<TCasovyBox>(*w, "eMezicas4");
        box->setText(QStringLiteral("216"));
        QTest::mouseClick(::prvek<QPushButton>(*w, "bUlozit"), Qt::LeftButton);
    });
    klikni("bDalsiMezicasy");
    // Typed again and dropped with "Zrušit".
    NaModalniOkno([](QWidget* w) {
        ::prvek<TCasovyBox>(*w, "eMezicas5")->setText(QStringLiteral("244"));
        QTest::mouseClick(::prvek<QPushButton>(*w, "bZrusit"), Qt::LeftButton);
    });
    klikni("bDalsiMezicasy");
    // A split of the dialog that is no time: the dialog says so and stays open.
    bool otevreny = false;
    NaModalniOkno([&otevreny](QWidget* w) {
        ::prvek<TCasovyBox>(*w, "eMezicas5")->setText(QStringLiteral("2975"));
        QTest::mouseClick(::prvek<QPushButton>(*w, "bUlozit"), Qt::LeftButton);
        otevreny = w->isVisible();
        QTest::mouseClick(::prvek<QPushButton>(*w, "bZrusit"), Qt::LeftButton);
    });
    klikni("bDalsiMezicasy");
    QVERIFY(otevreny);
    // Leaving the faulty box for "Zrušit" does not repeat the box's own check.
    QCOMPARE(zpravy.texty(), QStringList{QStringLiteral("Chybně zadaný čas!")});
    zpravy.vymaz();
    klikni("bUloz");
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    QCOMPARE(lane(m_id[0][0]).mezicasy, QStringLiteral("29,00; 1:01,00; 0,00; 2:16,00"));
    // Shown again from what is stored.
    m_okno->ObnovVysledky();
    QCOMPARE(prvek<TCasovyBox>("eMezicas2")->text(), QStringLiteral("1:01,00"));
    QCOMPARE(::prvek<TCasovyBox>(*dialog, "eMezicas4")->text(), QStringLiteral("2:16,00"));
    QCOMPARE(::prvek<TCasovyBox>(*dialog, "eMezicas5")->text(), QStringLiteral("0,00"));

    // A plan that does not hold the event's splits: said once, the labels show no distance.
    zpravy.vymaz();
    m_okno->NastavDisciplinu(udalost(QStringLiteral("50;100"), 4));
    QCOMPARE(zpravy.texty(), QStringList{QString::fromUtf8(ZpravaChybyPlanuMezicasu)});
    QVERIFY(prvek<QWidget>("eMezicas4")->isVisible());
    QVERIFY(!prvek<QWidget>("bDalsiMezicasy")->isVisible());
    QCOMPARE(prvek<QLabel>("lMezicas3")->text(), QStringLiteral("????m :"));
}

void TestOknoVysledku::chybejiciDuvodyDiskvalifikace_data() {
    QTest::addColumn<QByteArray>("obsah"); // null: no file at all
    QTest::newRow("chybí") << QByteArray();
    QTest::newRow("prázdný") << QByteArray("");
    QTest::newRow("prázdné řádky") << QByteArray("\r\n  \r\n\r\n");
}

void TestOknoVysledku::chybejiciDuvodyDiskvalifikace() {
    // No reason to store: the box cannot be ticked and the hint says why.
    QFETCH(QByteArray, obsah);
    const QString soubor = m_program->cesta() + QStringLiteral("diskvalifikace.dat");
    QFile::remove(soubor);
    if (!obsah.isNull()) {
        QFile f(soubor);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    pridejRozplavby({1});
    otevri(udalost());
    zalozky()->setCurrentIndex(1);
    QVERIFY(prvek<QWidget>("pDetail")->isEnabled());
    QVERIFY(!prvek<QCheckBox>("cbDiskvalifikace")->isEnabled());
    QVERIFY(prvek<QCheckBox>("cbDiskvalifikace")->toolTip().contains("diskvalifikace.dat"));
}

void TestOknoVysledku::odhlasenyMezitim() {
    ZachytZpravy zpravy;
    pridejRozplavby({3});
    otevri(udalost());
    zalozky()->setCurrentIndex(1);
    Dotaz::proved(m_z.adresar, "UPDATE Prihlasky SET VyslRozlos = 'O' WHERE ID = :id",
                  {{"id", m_id[0][0]}});
    prvek<QSpinBox>("eRozplPoradi")->setValue(1);
    prvek<TCasovyBox>("eVyslCas")->setText(QStringLiteral("101,00"));
    klikni("bUlozDalsi");
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QVERIFY(zpravy.posledni().contains(QStringLiteral("nebyl uložen")));
    QCOMPARE(mrizka()->model()->rowCount(), 2);
    QCOMPARE(m_okno->jadro().radky().aktualniId(), m_id[0][1]);
    QCOMPARE(lane(m_id[0][0]).cas, 0.0);
}

void TestOknoVysledku::chybnyCasSeNeulozi() {
    // Saved by the button without leaving the box: the text is checked first.
    ZachytZpravy zpravy;
    pridejRozplavby({1});
    otevri(udalost(QStringLiteral("50"), 1));
    zalozky()->setCurrentIndex(1);
    prvek<QSpinBox>("eRozplPoradi")->setValue(1);
    prvek<TCasovyBox>("eVyslCas")->setText(QStringLiteral("101,00"));
    prvek<TCasovyBox>("eMezicas1")->setText(QStringLiteral("2975"));
    prvek<QPushButton>("bUloz")->click();
    QCOMPARE(zpravy.texty(), QStringList{ChybaZadaniCasu});
    QTRY_COMPARE(QApplication::focusWidget(), prvek<QWidget>("eMezicas1"));
    QCOMPARE(lane(m_id[0][0]).cas, 0.0);
}

void TestOknoVysledku::nactiZCasomiry() {
    // Heat 1 of four; the file counts lanes from 0. Lane 1 has only a back-up time, lanes 2 and
    // 3 the same time, lane 4 no time, and lane 5 a time but no swimmer.
    ZachytZpravy zpravy;
    Okna::nastavHodnotu(QStringLiteral("TZadavaniVysledku"), QStringLiteral("SlozkaCasomiry"),
                        QString());
    pridejRozplavby({4});
    otevri(udalost(QStringLiteral("50;100;150"), 3));
    QVERIFY(!prvek<QPushButton>("bNactiZOmegy")->isEnabled());
    zalozky()->setCurrentIndex(1);
    QVERIFY(prvek<QPushButton>("bNactiZOmegy")->isEnabled());
    QTemporaryDir casomira;
    QFile f(casomira.filePath(QStringLiteral("Session1-Event%1-Heat1.txt").arg(m_z.udalost)));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("LANE;TIME50;TIME100;TIME150;TIME200;BACKUP1\r\n"
            "0;;;;;2:05.00\r\n"
            "1;27.50;58.00;1:29.00;2:00.10;\r\n"
            "2;27.40;57.90;1:28.80;2:00.10;\r\n"
            "4;28.00;;;2:10.00;\r\n");
    f.close();

    // The folder is asked for once; the preview cancelled stores nothing. The meet has not
    // said how the timing numbers its lanes: the file's lane 0 decides, and the preview says so.
    zpravy.soubory = {casomira.path()};
    bool otevreno = false;
    NaModalniOkno([&](QWidget* okno) {
        otevreno = true;
        QCOMPARE(okno->metaObject()->className(), "TNahledCasomiry");
        QCOMPARE(::prvek<QComboBox>(*okno, "cbCislovaniDrah")->currentData().toInt(),
                 int(CislovaniDrah::OdNuly));
        const QString cislovani = ::prvek<QLabel>(*okno, "lCislovani")->text();
        QVERIFY2(cislovani.contains(QStringLiteral("od 0: dráha 0 v souboru je dráha 1 bazénu "
                                                   "(soubor má dráhu 0)")),
                 qPrintable(cislovani));
        const QStringList prvni = radekNahledu(*okno, 1);
        QCOMPARE(prvni.mid(3), (QStringList{"2:05,00", "3.", "", "čas ze záložních stopek"}));
        QCOMPARE(prvni[1], QStringLiteral("0"));
        QCOMPARE(radekNahledu(*okno, 2)[1], QStringLiteral("1"));
        QCOMPARE(radekNahledu(*okno, 2).mid(3),
                 (QStringList{"2:00,10", "1.", "27,50; 58,00; 1:29,00", ""}));
        QCOMPARE(radekNahledu(*okno, 3).mid(3, 2), (QStringList{"2:00,10", "1."}));
        QCOMPARE(radekNahledu(*okno, 4)[1], QStringLiteral("–"));
        QCOMPARE(radekNahledu(*okno, 4)[6], QStringLiteral("plavec bez času, zadejte ručně"));
        QCOMPARE(radekNahledu(*okno, 5), (QStringList{"5", "4", "(bez plavce)", "2:10,00", "", "",
                                                      "čas bez plavce, neuloží se"}));
        QVERIFY(::prvek<QPushButton>(*okno, "bUlozit")->isEnabled());
        if (qEnvironmentVariableIsSet("ZELVON_SNIMKY"))
            okno->grab().save(qEnvironmentVariable("ZELVON_SNIMKY") + "/TNahledCasomiry.png");
        ::prvek<QPushButton>(*okno, "bZrusit")->click();
    });
    klikni("bNactiZOmegy");
    QVERIFY(otevreno);
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Slozka);
    QCOMPARE(zpravy.zaznamy[0].souboru, Zpravy::DruhSouboru::Casomira);
    for (const int id : m_id[0])
        QCOMPARE(lane(id).cas, 0.0);
    QCOMPARE(NactiCislovaniDrah(d().cestaZavody(), d().zavod().id), CislovaniDrah::Nezadano);

    // Confirmed: the heat holds what typing the same results would have stored, and the meet
    // keeps the numbering.
    zpravy.vymaz();
    NaModalniOkno([](QWidget* okno) { ::prvek<QPushButton>(*okno, "bUlozit")->click(); });
    klikni("bNactiZOmegy");
    QCOMPARE(zpravy.zaznamy.size(), 0);
    const QList<Lane> ocekavane = {
        {m_id[0][0], 205.0, 3, QString(), 0},
        {m_id[0][1], 200.1, 1, QStringLiteral("27,50; 58,00; 1:29,00"), 0},
        {m_id[0][2], 200.1, 1, QStringLiteral("27,40; 57,90; 1:28,80"), 0},
        {m_id[0][3], 0.0, 0, QString(), 0}};
    for (const Lane& o : ocekavane) {
        const Lane l = lane(o.id);
        QCOMPARE(l.cas, o.cas);
        QCOMPARE(l.poradi, o.poradi);
        QCOMPARE(l.mezicasy, o.mezicasy);
    }
    QCOMPARE(lane(m_id[0][1]).wp, lane(m_id[0][2]).wp);
    QVERIFY(lane(m_id[0][1]).wp > lane(m_id[0][0]).wp);
    QCOMPARE(NactiCislovaniDrah(d().cestaZavody(), d().zavod().id), CislovaniDrah::OdNuly);

    // A missing file names the file looked for; declining another folder changes nothing.
    QVERIFY(QFile::remove(f.fileName()));
    zpravy.vymaz();
    zpravy.odpovedi = {false};
    klikni("bNactiZOmegy");
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
    QVERIFY(zpravy.zaznamy[0].text.contains(QStringLiteral("Event%1-Heat1.txt").arg(m_z.udalost)));
    QCOMPARE(lane(m_id[0][1]).cas, 200.1);

    // A file that is not of this format: a warning naming its line, nothing stored.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("LANE;TIME200\n1;2:0x.00\n");
    f.close();
    zpravy.vymaz();
    klikni("bNactiZOmegy");
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Varovani);
    QVERIFY(zpravy.zaznamy[0].text.contains(QStringLiteral("řádek 2")));
    QCOMPARE(lane(m_id[0][0]).cas, 205.0);
}

// A timing that numbers its lanes from 0 writes only the occupied lanes: without lane 0 the
// file reads one lane off until the preview is told; told once, the meet remembers it.
void TestOknoVysledku::casomiraCislujeOdNuly() {
    ZachytZpravy zpravy;
    pridejRozplavby({4});
    otevri(udalost());
    zalozky()->setCurrentIndex(1);
    QTemporaryDir casomira;
    QFile f(casomira.filePath(QStringLiteral("Event%1-Heat1.txt").arg(m_z.udalost)));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("LANE;TIME200\n1;2:01.00\n2;2:02.00\n3;2:03.00\n");
    f.close();
    Okna::nastavHodnotu(QStringLiteral("TZadavaniVysledku"), QStringLiteral("SlozkaCasomiry"),
                        casomira.path());

    NaModalniOkno([&](QWidget* okno) {
        auto* cislovani = ::prvek<QComboBox>(*okno, "cbCislovaniDrah");
        // Not said, no lane 0: read from 1, and the preview says why.
        QCOMPARE(cislovani->currentData().toInt(), int(CislovaniDrah::OdJedne));
        QVERIFY2(::prvek<QLabel>(*okno, "lCislovani")->text().contains("(soubor nemá dráhu 0)"),
                 qPrintable(::prvek<QLabel>(*okno, "lCislovani")->text()));
        QCOMPARE(radekNahledu(*okno, 1).mid(1, 1), QStringList{"1"});
        QCOMPARE(radekNahledu(*okno, 1)[3], QStringLiteral("2:01,00"));
        QCOMPARE(radekNahledu(*okno, 4)[6], QStringLiteral("plavec bez času, zadejte ručně"));

        // From 0: the same file, every time one lane further.
        cislovani->setCurrentIndex(cislovani->findData(int(CislovaniDrah::OdNuly)));
        QVERIFY(!::prvek<QLabel>(*okno, "lCislovani")->text().contains("(soubor"));
        QCOMPARE(radekNahledu(*okno, 1)[1], QStringLiteral("–"));
        QCOMPARE(radekNahledu(*okno, 1)[6], QStringLiteral("plavec bez času, zadejte ručně"));
        for (int draha = 2; draha <= 4; ++draha) {
            QCOMPARE(radekNahledu(*okno, draha)[1], QString::number(draha - 1));
            QCOMPARE(radekNahledu(*okno, draha)[3], QStringLiteral("2:0%1,00").arg(draha - 1));
        }
        ::prvek<QPushButton>(*okno, "bUlozit")->click();
    });
    klikni("bNactiZOmegy");
    QCOMPARE(zpravy.zaznamy.size(), 0);
    QCOMPARE(lane(m_id[0][0]).cas, 0.0);
    QCOMPARE(lane(m_id[0][1]).cas, 201.0);
    QCOMPARE(lane(m_id[0][3]).cas, 203.0);
    QCOMPARE(NactiCislovaniDrah(d().cestaZavody(), d().zavod().id), CislovaniDrah::OdNuly);

    // The next file of the meet is read from 0 at once.
    bool otevreno = false;
    NaModalniOkno([&](QWidget* okno) {
        otevreno = true;
        QCOMPARE(::prvek<QComboBox>(*okno, "cbCislovaniDrah")->currentData().toInt(),
                 int(CislovaniDrah::OdNuly));
        QCOMPARE(radekNahledu(*okno, 2)[3], QStringLiteral("2:01,00"));
        ::prvek<QPushButton>(*okno, "bZrusit")->click();
    });
    klikni("bNactiZOmegy");
    QVERIFY(otevreno);
    QCOMPARE(lane(m_id[0][1]).cas, 201.0);
}

ZELVON_TEST_MAIN(TestOknoVysledku)
#include "test_okno_vysledku.moc"
