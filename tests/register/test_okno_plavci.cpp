// The swimmers' window TPlavci driven by its controls: adding with the checks, editing, the
// club filter, search as the user types, ordering by a column title, marking inactive,
// removing refused while entries name the swimmer, merging two records, and its reports.
#include "Fixture.h"
#include "OvladaniOken.h"
#include "TestProstredi.h"
#include "app/okna/TMainForm.h"
#include "entries/RepozitarPrihlasek.h"
#include "entries/okna/TRegistrZPrihlasek.h"
#include "register/RepozitarPlavcu.h"
#include "register/okna/TPlavci.h"
#include "register/okna/TVyberKlubu.h"
#include "register/okna/TVyberPlavce.h"
#include "reports/okna/TNahled.h"
#include "store/Databaze.h"
#include "zavod/TData.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

Plavec plavec(int klub, const QString& prijmeni, const QString& jmeno, int rocnik,
              Pohlavi pohlavi = Pohlavi::Muz) {
    Plavec p;
    p.klubId = klub;
    p.prijmeni = prijmeni;
    p.jmeno = jmeno;
    p.rocnik = rocnik;
    p.pohlavi = pohlavi;
    return p;
}

void klik(QWidget& okno, const char* tlacitko) {
    QPushButton* b = prvek<QPushButton>(okno, tlacitko);
    QVERIFY2(b->isEnabled(), tlacitko);
    b->click();
}

} // namespace

class TestOknoPlavci : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void seznamAModel();
    void pridaniSKontrolou();
    void pridaniDoJinehoKlubu();
    void oprava();
    void filtrKlubu();
    void hledaniARazeni();
    void neaktivni();
    void odstraneni();
    void slouceni();
    void sestavy();
    void prikazyMenu();
    void registrZPrihlasek();

private:
    TData& d() { return m_program->data(); }
    int vloz(const Plavec& p) {
        RepozitarPlavcu r(d().cestaObecne());
        return r.vloz(p);
    }
    QTableView* mrizka(TPlavci& okno) { return prvek<QTableView>(okno, "dbgPlavci"); }

    std::unique_ptr<DocasnyProgram> m_program;
    std::unique_ptr<PevneHodiny> m_hodiny;
    int m_kom = 0;
    int m_sla = 0;
};

void TestOknoPlavci::init() {
    m_hodiny = std::make_unique<PevneHodiny>(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    m_program = std::make_unique<DocasnyProgram>();
    QSettings("Zelvon", "Zelvon").remove("TPlavci");
    Fixture::malyZavod(d());
    m_kom = 1;
    m_sla = 2;
    vloz(plavec(m_kom, "Novák", "Jan", 1985));
    vloz(plavec(m_kom, "Horák", "Martin", 1989));
    vloz(plavec(m_sla, "Chalupa", "Karel", 1984));
    vloz(plavec(m_sla, "Čermáková", "Lucie", 1990, Pohlavi::Zena));
}

void TestOknoPlavci::cleanup() {
    m_program.reset();
    m_hodiny.reset();
}

void TestOknoPlavci::seznamAModel() {
    TPlavci okno(d());
    QAbstractItemModelTester tester(mrizka(okno)->model());
    QCOMPARE(okno.windowTitle(), QString("Plavci"));
    QCOMPARE(sloupec(mrizka(okno), 0), (QStringList{"Čermáková", "Horák", "Chalupa", "Novák"}));
    QCOMPARE(bunka(mrizka(okno), 0, 2), QString("1990"));
    QCOMPARE(bunka(mrizka(okno), 0, 3), QString("žena"));
    QCOMPARE(bunka(mrizka(okno), 0, 4), QString("SLA"));
    QCOMPARE(prvek<QComboBox>(okno, "cbKlub")->currentText(), QString("(všechny kluby)"));
    // With a meet open the swimmer's results are offered.
    QVERIFY(prvek<QPushButton>(okno, "bVysledky")->isVisibleTo(&okno));
}

// A new swimmer starts with the listed club and the meet's nation; a missing gender is
// refused with its warning and the focus on the box; the date typed is stored with its year.
void TestOknoPlavci::pridaniSKontrolou() {
    ZachytZpravy zpravy;
    TPlavci okno(d());
    okno.show();
    okno.nastavKlub(m_kom);
    klik(okno, "bPridat");
    QCOMPARE(prvek<QComboBox>(okno, "cbKlubPlavce")->currentData().toInt(), m_kom);
    QVERIFY(prvek<QLineEdit>(okno, "ePrijmeni")->text().isEmpty());
    QCOMPARE(prvek<QLineEdit>(okno, "eNarodnost")->text(), QString("CZE"));
    napis(prvek<QLineEdit>(okno, "ePrijmeni"), "Beneš");
    napis(prvek<QLineEdit>(okno, "eJmeno"), "Pavel");
    napis(prvek<QLineEdit>(okno, "eNarozeni"), "7.9.2012");
    klik(okno, "bUlozKonec");
    QCOMPARE(zpravy.texty(), QStringList{TextyPlavce::ChybiPohlavi});
    QCOMPARE(zpravy.zaznamy.first().druh, Zpravy::Druh::Varovani);
    QCOMPARE(okno.rezim(), int(Editace::Pridavani));
    QCOMPARE(okno.focusWidget(), prvek<QWidget>(okno, "cbPohlavi"));

    prvek<QComboBox>(okno, "cbPohlavi")->setCurrentIndex(1);
    napis(prvek<QLineEdit>(okno, "eRegCislo"), "120907");
    klik(okno, "bUlozKonec");
    QCOMPARE(zpravy.texty().size(), 1);
    QCOMPARE(okno.rezim(), int(Editace::Prohlizeni));
    QCOMPARE(sloupec(mrizka(okno), 0), (QStringList{"Beneš", "Horák", "Novák"}));
    QCOMPARE(aktualniRadek(mrizka(okno)), 0);
    QCOMPARE(bunka(mrizka(okno), 0, 2), QString("07.09.2012"));
    const Plavec ulozeny = RepozitarPlavcu(d().cestaObecne()).podleRegCisla("120907").value();
    QCOMPARE(ulozeny.datumNarozeni, QDate(2012, 9, 7));
    QCOMPARE(ulozeny.rocnik, 2012);
    QCOMPARE(ulozeny.klubId, m_kom);

    // "Ulož a nová" keeps the club and gender for the next one of the club.
    klik(okno, "bPridat");
    prvek<QComboBox>(okno, "cbPohlavi")->setCurrentIndex(2);
    napis(prvek<QLineEdit>(okno, "ePrijmeni"), "Malá");
    napis(prvek<QLineEdit>(okno, "eJmeno"), "Jana");
    napis(prvek<QLineEdit>(okno, "eNarozeni"), "2011");
    klik(okno, "bUlozNova");
    QCOMPARE(okno.rezim(), int(Editace::Pridavani));
    QVERIFY(prvek<QLineEdit>(okno, "ePrijmeni")->text().isEmpty());
    QCOMPARE(prvek<QComboBox>(okno, "cbPohlavi")->currentIndex(), 2);
    QCOMPARE(okno.focusWidget(), prvek<QWidget>(okno, "ePrijmeni"));
    // The same licence for another swimmer is refused, naming its holder.
    napis(prvek<QLineEdit>(okno, "ePrijmeni"), "Malá");
    napis(prvek<QLineEdit>(okno, "eJmeno"), "Eva");
    napis(prvek<QLineEdit>(okno, "eNarozeni"), "2013");
    napis(prvek<QLineEdit>(okno, "eRegCislo"), "120907");
    klik(okno, "bUlozKonec");
    QVERIFY(zpravy.posledni().startsWith("Registrační číslo 120907 už má v registru plavec Beneš "
                                         "Pavel (07.09.2012)."));
    QCOMPARE(okno.focusWidget(), prvek<QWidget>(okno, "eRegCislo"));
    klik(okno, "bZrusit");
    QCOMPARE(RepozitarPlavcu(d().cestaObecne()).klubu(m_kom).size(), 4);
}

// A swimmer saved into a club other than the listed one is shown among that club's.
void TestOknoPlavci::pridaniDoJinehoKlubu() {
    ZachytZpravy zpravy;
    TPlavci okno(d());
    okno.show();
    okno.nastavKlub(m_kom);
    klik(okno, "bPridat");
    auto* klub = prvek<QComboBox>(okno, "cbKlubPlavce");
    klub->setCurrentIndex(klub->findData(m_sla));
    napis(prvek<QLineEdit>(okno, "ePrijmeni"), "Fiala");
    napis(prvek<QLineEdit>(okno, "eJmeno"), "Ondřej");
    napis(prvek<QLineEdit>(okno, "eNarozeni"), "1985");
    prvek<QComboBox>(okno, "cbPohlavi")->setCurrentIndex(1);
    klik(okno, "bUlozKonec");
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    QCOMPARE(prvek<QComboBox>(okno, "cbKlub")->currentData().toInt(), m_sla);
    QCOMPARE(sloupec(mrizka(okno), 0), (QStringList{"Čermáková", "Fiala", "Chalupa"}));
    QCOMPARE(aktualniRadek(mrizka(okno)), 1);
}

// Editing shows the current row, stores over it and the list keeps the row where its new
// name puts it.
void TestOknoPlavci::oprava() {
    ZachytZpravy zpravy;
    TPlavci okno(d());
    okno.show();
    vyberRadek(mrizka(okno), 3);
    QCOMPARE(prvek<QLineEdit>(okno, "ePrijmeni")->text(), QString("Novák"));
    QCOMPARE(prvek<QComboBox>(okno, "cbPohlavi")->currentIndex(), 1);
    QCOMPARE(prvek<QComboBox>(okno, "cbKlubPlavce")->currentData().toInt(), m_kom);
    klik(okno, "bOpravit");
    QVERIFY(!prvek<QComboBox>(okno, "cbKlub")->isEnabled());
    napis(prvek<QLineEdit>(okno, "ePrijmeni"), "Adámek");
    napis(prvek<QLineEdit>(okno, "eNarozeni"), "1985-04-17");
    klik(okno, "bUlozKonec");
    QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
    QCOMPARE(sloupec(mrizka(okno), 0), (QStringList{"Adámek", "Čermáková", "Horák", "Chalupa"}));
    QCOMPARE(aktualniRadek(mrizka(okno)), 0);
    QCOMPARE(bunka(mrizka(okno), 0, 2), QString("17.04.1985"));
    QCOMPARE(RepozitarPlavcu(d().cestaObecne()).klubu(0).size(), 4);
}

void TestOknoPlavci::filtrKlubu() {
    TPlavci okno(d());
    auto* klub = prvek<QComboBox>(okno, "cbKlub");
    QCOMPARE(klub->count(), 4);
    klub->setCurrentIndex(klub->findData(m_sla));
    QCOMPARE(sloupec(mrizka(okno), 0), (QStringList{"Čermáková", "Chalupa"}));
    klub->setCurrentIndex(klub->findData(3));
    QCOMPARE(mrizka(okno)->model()->rowCount(), 0);
    QVERIFY(!prvek<QPushButton>(okno, "bOpravit")->isEnabled());
    QVERIFY(!prvek<QPushButton>(okno, "bSloucit")->isEnabled());
    QVERIFY(prvek<QPushButton>(okno, "bPridat")->isEnabled());
    okno.nastavKlub(0);
    QCOMPARE(mrizka(okno)->model()->rowCount(), 4);
}

// Typing part of a name jumps to the first row that begins with it (letter case ignored),
// else to one that contains it; a column title orders by it, again the other way round.
void TestOknoPlavci::hledaniARazeni() {
    TPlavci okno(d());
    okno.show();
    auto* hledat = prvek<QLineEdit>(okno, "eHledat");
    napis(hledat, "cha");
    QCOMPARE(aktualniRadek(mrizka(okno)), 2);
    napis(hledat, "luc");
    QCOMPARE(aktualniRadek(mrizka(okno)), 0);
    napis(hledat, "ovák");
    QCOMPARE(aktualniRadek(mrizka(okno)), 3);

    QHeaderView* zahlavi = mrizka(okno)->horizontalHeader();
    const QPoint narozen(zahlavi->sectionViewportPosition(2) + 5, 5);
    QTest::mouseClick(zahlavi->viewport(), Qt::LeftButton, {}, narozen);
    QCOMPARE(sloupec(mrizka(okno), 2), (QStringList{"1984", "1985", "1989", "1990"}));
    // The current swimmer stays current.
    QCOMPARE(bunka(mrizka(okno), aktualniRadek(mrizka(okno)), 0), QString("Novák"));
    QTest::mouseClick(zahlavi->viewport(), Qt::LeftButton, {}, narozen);
    QCOMPARE(sloupec(mrizka(okno), 2), (QStringList{"1990", "1989", "1985", "1984"}));
    const QPoint klub(zahlavi->sectionViewportPosition(4) + 5, 5);
    QTest::mouseClick(zahlavi->viewport(), Qt::LeftButton, {}, klub);
    QCOMPARE(sloupec(mrizka(okno), 4), (QStringList{"KOM", "KOM", "SLA", "SLA"}));
}

// Marking inactive hides the swimmer unless the inactive ones are shown; the button then
// makes the swimmer active again.
void TestOknoPlavci::neaktivni() {
    ZachytZpravy zpravy;
    TPlavci okno(d());
    okno.show();
    vyberRadek(mrizka(okno), 1);
    QCOMPARE(prvek<QPushButton>(okno, "bNeaktivni")->text(), QString("Neak&tivní"));
    klik(okno, "bNeaktivni");
    QCOMPARE(sloupec(mrizka(okno), 0), (QStringList{"Čermáková", "Chalupa", "Novák"}));
    QCOMPARE(aktualniRadek(mrizka(okno)), 1);
    prvek<QCheckBox>(okno, "cbNeaktivni")->setChecked(true);
    QCOMPARE(mrizka(okno)->model()->rowCount(), 4);
    QCOMPARE(bunka(mrizka(okno), 1, 7), QString("ano"));
    vyberRadek(mrizka(okno), 1);
    QCOMPARE(prvek<QPushButton>(okno, "bNeaktivni")->text(), QString("Ak&tivní"));
    klik(okno, "bNeaktivni");
    QCOMPARE(bunka(mrizka(okno), 1, 7), QString());
    QCOMPARE(bunka(mrizka(okno), aktualniRadek(mrizka(okno)), 0), QString("Horák"));
    QVERIFY(zpravy.zaznamy.isEmpty());
}

// Removing asks first; a swimmer named by an entry stays with the warning that says where;
// one without entries goes.
void TestOknoPlavci::odstraneni() {
    const int novak =
        RepozitarPlavcu(d().cestaObecne()).podleJmena("Novák", "Jan", 1985).first().id;
    {
        RepozitarPrihlasek r(d().cestaZavodu());
        QVERIFY(r.nastavPlavce(9, {0, 0, 0, novak}));
    }
    ZachytZpravy zpravy;
    TPlavci okno(d());
    okno.show();
    vyberRadek(mrizka(okno), 3);
    klik(okno, "bOdstranit");
    QCOMPARE(zpravy.zaznamy.size(), 2);
    QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
    QCOMPARE(zpravy.zaznamy[0].text,
             QString("Opravdu chcete odstranit vybraného plavce z registru?"));
    QCOMPARE(zpravy.zaznamy[1].druh, Zpravy::Druh::Varovani);
    QVERIFY(zpravy.zaznamy[1].text.contains("– Velká cena 17.09. - 19.09.2002: 3. 4x100 VZ Muži"));
    QCOMPARE(mrizka(okno)->model()->rowCount(), 4);

    zpravy.vymaz();
    zpravy.odpovedi = {false};
    vyberRadek(mrizka(okno), 1);
    klik(okno, "bOdstranit");
    QCOMPARE(mrizka(okno)->model()->rowCount(), 4);
    vyberRadek(mrizka(okno), 1);
    klik(okno, "bOdstranit");
    QCOMPARE(sloupec(mrizka(okno), 0), (QStringList{"Čermáková", "Chalupa", "Novák"}));
    QCOMPARE(aktualniRadek(mrizka(okno)), 1);
    QCOMPARE(zpravy.zaznamy.size(), 2);
}

// "Sloučit…" offers the other record of the same swimmer first, asks with both records
// named, and leaves one swimmer with the entries of both.
void TestOknoPlavci::slouceni() {
    const int druhy = vloz(plavec(m_sla, "Novák", "Jan", 1985));
    {
        RepozitarPrihlasek r(d().cestaZavodu());
        QVERIFY(r.nastavPlavce(1, {druhy}));
    }
    ZachytZpravy zpravy;
    TPlavci okno(d());
    okno.show();
    vyberRadek(mrizka(okno), 3);
    QCOMPARE(bunka(mrizka(okno), 3, 4), QString("KOM"));
    const int zustava =
        RepozitarPlavcu(d().cestaObecne()).podleJmena("Novák", "Jan", 1985, m_kom).first().id;
    int nabidnuty = 0;
    auto probehlo = priModalnim<TVyberPlavce>([&](TVyberPlavce* vyber) {
        nabidnuty = vyber->ID();
        vyber->bVybratClick();
    });
    klik(okno, "bSloucit");
    QVERIFY(*probehlo);
    QCOMPARE(nabidnuty, druhy);
    QCOMPARE(zpravy.zaznamy.size(), 2);
    QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Otazka);
    QVERIFY(zpravy.zaznamy[0].text.startsWith("Sloučit záznam\nNovák Jan (1985), SLA\ndo záznamu\n"
                                              "Novák Jan (1985), KOM?"));
    QVERIFY(zpravy.zaznamy[0].text.endsWith("Záznamy se liší: klub. Jde opravdu o téhož plavce?"));
    QCOMPARE(zpravy.zaznamy[1].druh, Zpravy::Druh::Zprava);
    QCOMPARE(mrizka(okno)->model()->rowCount(), 4);
    QCOMPARE(bunka(mrizka(okno), aktualniRadek(mrizka(okno)), 4), QString("KOM"));
    QCOMPARE(RepozitarPrihlasek(d().cestaZavodu()).podleId(1)->plavci, QList<int>{zustava});
}

// "Výsledky" previews the current swimmer's results, "Tisk" the register of the listed club.
void TestOknoPlavci::sestavy() {
    ZachytZpravy zpravy;
    TPlavci okno(d());
    okno.show();
    okno.nastavKlub(m_sla);
    QStringList texty;
    auto nahled = priModalnim<TNahled>([&](TNahled* n) { texty = n->dokument().texty(); });
    klik(okno, "bTisk");
    QVERIFY(*nahled);
    QVERIFY(texty.contains("Registr plavců"));
    QVERIFY(texty.contains("SLA - Slavia Praha"));
    QVERIFY(!texty.contains("KOM - Kometa Brno"));

    vyberRadek(mrizka(okno), 1);
    nahled = priModalnim<TNahled>([&](TNahled* n) { texty = n->dokument().texty(); });
    klik(okno, "bVysledky");
    QVERIFY(*nahled);
    QVERIFY(texty.contains("Výsledky plavce"));
    QVERIFY(texty.contains("Chalupa Karel (1984), SLA"));
    QVERIFY(texty.contains("1. 100 VZ Muži"));
    QVERIFY(zpravy.zaznamy.isEmpty());
}

// "Databáze" opens the window; "Sestavy" offers a club's swimmers' results after the club's
// choice, and the register list.
void TestOknoPlavci::prikazyMenu() {
    ZachytZpravy zpravy;
    TMainForm hlavni(d());
    QVERIFY(hlavni.otevriZavod(d().idZavodu()));
    const auto akce = [&](const char* jmeno) {
        auto* a = hlavni.findChild<QAction*>(jmeno);
        if (!a)
            qFatal("chybí %s", jmeno);
        return a;
    };
    QString titulek;
    auto okno = priModalnim<TPlavci>([&](TPlavci* p) { titulek = p->windowTitle(); });
    akce("miPlavci")->trigger();
    QVERIFY(*okno);
    QCOMPARE(titulek, QString("Plavci"));

    auto vyber = priModalnim<TVyberKlubu>([&](TVyberKlubu* v) {
        QVERIFY(v->nastavID(m_sla));
        v->bVybratClick();
    });
    QStringList texty;
    auto nahled = priModalnim<TNahled>([&](TNahled* n) { texty = n->dokument().texty(); });
    akce("miVysledkyPlavcu")->trigger();
    QVERIFY(*vyber);
    QVERIFY(*nahled);
    QVERIFY(texty.contains("Výsledky plavců klubu SLA"));
    QVERIFY(texty.contains("Chalupa Karel (1984), SLA"));
    QVERIFY(!texty.contains("Novák Jan (1985), KOM"));

    nahled = priModalnim<TNahled>([&](TNahled* n) { texty = n->dokument().texty(); });
    akce("miRegistrPlavcu")->trigger();
    QVERIFY(*nahled);
    QVERIFY(texty.contains("KOM - Kometa Brno"));
    QVERIFY(texty.contains("SLA - Slavia Praha"));
    QVERIFY(zpravy.zaznamy.isEmpty());
}

// The command's preview lists the swimmers it will make (those already in the register are
// linked, not listed); "Vytvořit" makes them and says so; a second run has nothing to do.
void TestOknoPlavci::registrZPrihlasek() {
    ZachytZpravy zpravy;
    {
        TRegistrZPrihlasek dialog(d());
        auto* seznam = prvek<QListWidget>(dialog, "lbPlavci");
        QCOMPARE(seznam->count(), 8);
        QCOMPARE(seznam->item(0)->text(), QString("ČBU  Černý Tomáš (1986), muž, 1 start"));
        QVERIFY(
            prvek<QLabel>(dialog, "lSouhrn")->text().startsWith("Nových plavců v registru: 8."));
        klik(dialog, "bVytvorit");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(zpravy.zaznamy.size(), 1);
    QCOMPARE(zpravy.zaznamy.first().druh, Zpravy::Druh::Zprava);
    QCOMPARE(RepozitarPlavcu(d().cestaObecne()).klubu(0).size(), 12);
    TRegistrZPrihlasek znovu(d());
    QCOMPARE(prvek<QListWidget>(znovu, "lbPlavci")->count(), 0);
    QVERIFY(!prvek<QPushButton>(znovu, "bVytvorit")->isEnabled());

    // The main menu's command opens the preview on the open meet.
    TMainForm hlavni(d());
    QVERIFY(hlavni.otevriZavod(d().idZavodu()));
    QString titulek;
    auto okno =
        priModalnim<TRegistrZPrihlasek>([&](TRegistrZPrihlasek* r) { titulek = r->windowTitle(); });
    hlavni.findChild<QAction*>("miRegistrZPrihlasek")->trigger();
    QVERIFY(*okno);
    QCOMPARE(titulek, QString("Vytvořit registr plavců z přihlášek"));
}

ZELVON_TEST_MAIN(TestOknoPlavci)
#include "test_okno_plavci.moc"
