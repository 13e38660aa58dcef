// The swimmers of the register against the entries of the meets: the links of entries and
// relay members, an older meet gaining them, removal refused while any meet names the
// swimmer, merging two records with the open meet's entries in the same transaction, and
// the register built from the open meet's entries.
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/RegistrZPrihlasek.h"
#include "entries/RepozitarPrihlasek.h"
#include "entries/VyskytyPlavcu.h"
#include "register/RepozitarPlavcu.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QtTest>
#include <memory>

namespace {

Plavec plavec(int klub, const QString& prijmeni, const QString& jmeno, int rocnik,
              const QString& regCislo = {}) {
    Plavec p;
    p.klubId = klub;
    p.prijmeni = prijmeni;
    p.jmeno = jmeno;
    p.rocnik = rocnik;
    p.pohlavi = Pohlavi::Muz;
    p.regCislo = regCislo;
    return p;
}

QList<int> odkazy(const QString& adresarZavodu, int prihlaska) {
    return RepozitarPrihlasek(adresarZavodu).podleId(prihlaska)->plavci;
}

// "Prijmeni Jmeno Rocnik KLUB" of every swimmer of the register, in the register's order.
QStringList registr(TData& d) {
    QStringList t;
    Dotaz kluby(d.cestaObecne(), "SELECT Zkratka FROM Kluby WHERE ID = :id");
    for (const Plavec& p : RepozitarPlavcu(d.cestaObecne()).klubu(0)) {
        kluby("id", p.klubId).otevri();
        t << QString("%1 %2 %3 %4")
                 .arg(p.prijmeni, p.jmeno)
                 .arg(p.rocnik)
                 .arg(kluby.text("Zkratka"));
    }
    return t;
}

} // namespace

class TestRegistrPlavcu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void odkazyTamAZpet();
    void starsiZavodDostaneOdkazy();
    void odstraneniOdmitnutoSOdkazy();
    void slouceniPrevedePrihlasky();
    void slouceniVJedneTransakci();
    void slouceniOdmitnuto();
    void registrZPrihlasek();
    void registrZPrihlasekPodruhe();
    void registrZPrihlasekVJedneTransakci();

private:
    TData& d() { return m_program->data(); }
    int vloz(const Plavec& p) {
        RepozitarPlavcu r(d().cestaObecne());
        Transakce t(d().cestaObecne());
        const int id = r.vloz(p);
        t.potvrd();
        return id;
    }
    void propoj(int prihlaska, const QList<int>& plavci) {
        RepozitarPrihlasek r(d().cestaZavodu());
        Transakce t(d().cestaZavodu());
        QVERIFY(r.nastavPlavce(prihlaska, plavci));
        t.potvrd();
    }

    std::unique_ptr<DocasnyProgram> m_program;
    std::unique_ptr<PevneHodiny> m_hodiny;
};

void TestRegistrPlavcu::init() {
    m_hodiny = std::make_unique<PevneHodiny>(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    m_program = std::make_unique<DocasnyProgram>();
}

void TestRegistrPlavcu::cleanup() {
    m_program.reset();
    m_hodiny.reset();
}

// An entry names its swimmer, a relay each member (0 for one without); the list is found by
// any of its swimmers and kept by a save of the entry.
void TestRegistrPlavcu::odkazyTamAZpet() {
    Fixture::malyZavod(d());
    const QString z = d().cestaZavodu();
    propoj(1, {21});
    propoj(9, {31, 0, 33, 4});
    RepozitarPrihlasek r(z);
    QCOMPARE(r.podleId(1)->plavci, QList<int>{21});
    QCOMPARE(r.podleId(9)->plavci, (QList<int>{31, 0, 33, 4}));
    QCOMPARE(Dotaz::hodnota(z, "SELECT PlavecID FROM Prihlasky WHERE ID = 9").toString(),
             QString("31;;33;4"));
    QVERIFY(r.podleId(2)->plavci.isEmpty());
    const QList<ClenPrihlasky> clenove = r.podleId(9)->clenove();
    QCOMPARE(clenove.size(), 4);
    QCOMPARE(clenove[0].plavecId, 31);
    QCOMPARE(clenove[1].plavecId, 0);
    QCOMPARE(clenove[3].plavecId, 4);
    QCOMPARE(clenove[3].prijmeni, QString("Král"));

    const auto idPrihlasek = [&](const QList<int>& plavci) {
        QList<int> id;
        for (const Prihlaska& p : r.sPlavci(plavci))
            id << p.id;
        return id;
    };
    QCOMPARE(idPrihlasek({33}), QList<int>{9});
    QCOMPARE(idPrihlasek({21, 4}), (QList<int>{1, 9}));
    // "3" is no item of "31;;33;4", nor "1" of "21".
    QVERIFY(idPrihlasek({3, 1, 0}).isEmpty());

    // A save of the whole entry keeps the links; no link at all is stored as none.
    Prihlaska p = *r.podleId(9);
    p.cas = 300;
    {
        Transakce t(z);
        QVERIFY(r.uloz(p));
        p.id = r.vloz(p);
        QVERIFY(r.nastavPlavce(1, {0}));
        t.potvrd();
    }
    QCOMPARE(r.podleId(9)->plavci, (QList<int>{31, 0, 33, 4}));
    QCOMPARE(r.podleId(p.id)->plavci, (QList<int>{31, 0, 33, 4}));
    QVERIFY(r.podleId(1)->plavci.isEmpty());
    QCOMPARE(Dotaz::hodnota(z, "SELECT PlavecID FROM Prihlasky WHERE ID = 1").toString(),
             QString(""));
}

// A meet (and the meet template) from before the links: opened, the entries gain the empty
// column and keep every row and value; until it is opened the meet names nobody.
void TestRegistrPlavcu::starsiZavodDostaneOdkazy() {
    Fixture::malyZavod(d());
    const int id = d().idZavodu();
    const QString zavod = d().cestaZavodu();
    const QString empty = d().cestaEmpty();
    d().zavriZavod();
    for (const QString& a : {zavod, empty})
        Dotaz::proved(a, "ALTER TABLE Prihlasky DROP COLUMN PlavecID");
    m_program->ukonci();

    TData& data = d();
    QVERIFY(RepozitarPrihlasek::znaPlavce(data.cestaEmpty()));
    QVERIFY(!RepozitarPrihlasek::znaPlavce(zavod));
    QVERIFY(data.otevriZavod(id));
    QVERIFY(RepozitarPrihlasek::znaPlavce(zavod));
    RepozitarPrihlasek r(zavod);
    QCOMPARE(r.vUdalosti(1).size(), 5);
    const Prihlaska stafeta = *r.podleId(9);
    QCOMPARE(stafeta.prijmeni, QString("Novák;Horák;Beneš;Král"));
    QCOMPARE(stafeta.cas, 341.20);
    QVERIFY(stafeta.plavci.isEmpty());
    data.zavriZavod();
    QVERIFY(data.otevriZavod(id));
    QCOMPARE(Dotaz::hodnota(zavod, "SELECT COUNT(*) FROM pragma_table_info('Prihlasky') "
                                   "WHERE name = 'PlavecID'")
                 .toInt(),
             1);
}

// A swimmer named by entries of the open meet and of another one, alone and in a relay,
// cannot be removed: the warning names both meets and the events; once no entry names the
// swimmer it goes.
void TestRegistrPlavcu::odstraneniOdmitnutoSOdkazy() {
    Fixture::malyZavod(d());
    const int kom = 1;
    const int novak = vloz(plavec(kom, "Novák", "Jan", 1985));
    const int volny = vloz(plavec(kom, "Volný", "Ivo", 1990));
    propoj(1, {novak});
    const int prvni = d().idZavodu();
    const QString prvniAdresar = d().cestaZavodu();
    // A second meet where he swims the relay only; it is closed when the removal is tried.
    const int druhy = Fixture::zalozZavod(d(), "Zimní pohár");
    QVERIFY(druhy > 0);
    const int stafeta = Fixture::pridejDisciplinu(d(), 200, 1, 4);
    const int udalost = Fixture::pridejUdalost(d(), stafeta, 1);
    const int prihlaska =
        Fixture::pridejPrihlasku(d(), udalost, kom, "Beneš;Novák", "Pavel;Jan", "1986;1985");
    propoj(prihlaska, {0, novak});
    d().zavriZavod();
    QVERIFY(d().otevriZavod(prvni));

    ZachytZpravy zpravy;
    const VysledekOperace odmitnuto = OdstranPlavce(d(), novak);
    QVERIFY(odmitnuto.selhalo());
    QCOMPARE(odmitnuto.texty(),
             QStringList{"Plavce Novák Jan (1985) nelze odstranit, protože je přihlášen:\n"
                         "– Velká cena 17.09. - 19.09.2002: 1. 100 VZ Muži\n"
                         "– Zimní pohár 17.09. - 19.09.2002: 1. 4x50 VZ Muži\n"
                         "Plavce, který už nezávodí, označte jako neaktivního."});
    QVERIFY(RepozitarPlavcu(d().cestaObecne()).podleId(novak));
    // The other meet is not left open.
    QCOMPARE(d().cestaZavodu(), prvniAdresar);

    QVERIFY(OdstranPlavce(d(), volny).hotovo());
    QVERIFY(!RepozitarPlavcu(d().cestaObecne()).podleId(volny));

    propoj(1, {});
    d().zavriZavod();
    QVERIFY(d().otevriZavod(druhy));
    propoj(prihlaska, {});
    QVERIFY(OdstranPlavce(d(), novak).hotovo());
    QVERIFY(!RepozitarPlavcu(d().cestaObecne()).podleId(novak));
    QVERIFY(zpravy.zaznamy.isEmpty());
}

// Merging B into A: the open meet's entries that named B (alone, in a relay, or a record
// merged into B before) name A; B leaves the lists and hands A its licence and date.
void TestRegistrPlavcu::slouceniPrevedePrihlasky() {
    Fixture::malyZavod(d());
    const QString z = d().cestaZavodu();
    const int a = vloz(plavec(1, "Novák", "Jan", 1985));
    Plavec sDatem = plavec(2, "Novák", "Jan", 1985, "850101");
    sDatem.datumNarozeni = QDate(1985, 1, 1);
    sDatem.pohlavi = Pohlavi::Neurceno;
    const int b = vloz(sDatem);
    const int c = vloz(plavec(1, "Novak", "Jan", 1985));
    const int jiny = vloz(plavec(1, "Horák", "Martin", 1989));
    {
        RepozitarPlavcu r(d().cestaObecne());
        Transakce t(d().cestaObecne());
        QVERIFY(r.sluc(b, c));
        t.potvrd();
    }
    propoj(1, {b});
    propoj(4, {c});
    propoj(9, {c, jiny, 0, 0});
    propoj(2, {jiny});

    const VysledekOperace v = SlucPlavce(d(), a, b);
    QVERIFY2(v.hotovo(), qPrintable(v.texty().join('|')));
    QCOMPARE(v.texty(), QStringList{"Plavci jsou sloučeni. Přihlášek otevřených závodů "
                                    "převedených na plavce Novák Jan (1985): 3."});
    QCOMPARE(odkazy(z, 1), QList<int>{a});
    QCOMPARE(odkazy(z, 4), QList<int>{a});
    QCOMPARE(odkazy(z, 9), (QList<int>{a, jiny, 0, 0}));
    QCOMPARE(odkazy(z, 2), QList<int>{jiny});

    RepozitarPlavcu r(d().cestaObecne());
    QCOMPARE(r.klubu(0).size(), 2);
    QCOMPARE(r.podleId(b)->id, a);
    QCOMPARE(r.totozni(a), (QList<int>{a, b, c}));
    const Plavec zustal = *r.podleId(a);
    QCOMPARE(zustal.klubId, 1);
    QCOMPARE(zustal.regCislo, QString("850101"));
    QCOMPARE(zustal.datumNarozeni, QDate(1985, 1, 1));
    QCOMPARE(zustal.pohlavi, Pohlavi::Muz);
    // The entries now name A: it cannot be removed.
    QVERIFY(OdstranPlavce(d(), a).selhalo());
}

// The open meet refuses the new links: nothing of the merge is stored, the register
// included.
void TestRegistrPlavcu::slouceniVJedneTransakci() {
    Fixture::malyZavod(d());
    const int a = vloz(plavec(1, "Novák", "Jan", 1985));
    const int b = vloz(plavec(1, "Novák", "Jan", 1985, "42"));
    propoj(1, {b});
    Dotaz::proved(d().cestaZavodu(),
                  "CREATE TRIGGER Porucha BEFORE UPDATE OF PlavecID ON Prihlasky "
                  "BEGIN SELECT RAISE(ABORT, 'disk plný'); END");
    const VysledekOperace v = SlucPlavce(d(), a, b);
    QVERIFY(v.selhalo());
    QVERIFY(v.texty().first().startsWith("Při slučování plavců se objevila chyba (disk plný"));
    RepozitarPlavcu r(d().cestaObecne());
    QCOMPARE(r.klubu(0).size(), 2);
    QCOMPARE(r.podleId(b)->id, b);
    QCOMPARE(r.podleId(b)->regCislo, QString("42"));
    QVERIFY(r.podleId(a)->regCislo.isEmpty());
    QCOMPARE(odkazy(d().cestaZavodu(), 1), QList<int>{b});
}

void TestRegistrPlavcu::slouceniOdmitnuto() {
    const int klub = Fixture::pridejKlub(d(), "KPS");
    const int a = vloz(plavec(klub, "Novák", "Jan", 1985, "1"));
    const int b = vloz(plavec(klub, "Novák", "Jan", 1985, "2"));
    const VysledekOperace ruzna = SlucPlavce(d(), a, b);
    QVERIFY(ruzna.selhalo());
    QVERIFY(ruzna.texty().first().startsWith("Plavce nelze sloučit: mají různá registrační "
                                             "čísla (1 a 2)"));
    QCOMPARE(SlucPlavce(d(), a, a).texty(),
             QStringList{"Vyberte jiný záznam: plavce nelze sloučit se sebou samým."});
    QCOMPARE(RepozitarPlavcu(d().cestaObecne()).klubu(0).size(), 2);
    // Without an open meet the register alone is merged.
    Plavec bezCisla = *RepozitarPlavcu(d().cestaObecne()).podleId(b);
    bezCisla.regCislo.clear();
    {
        RepozitarPlavcu r(d().cestaObecne());
        QVERIFY(r.uloz(bezCisla));
    }
    QVERIFY(SlucPlavce(d(), a, b).hotovo());
    QCOMPARE(RepozitarPlavcu(d().cestaObecne()).klubu(0).size(), 1);
}

// The little meet: namesakes of two clubs are two swimmers, a swimmer entered alone and in
// the relay is one, the relays' members all become swimmers, a swimmer already in the
// register is linked rather than made again, a relay entered by its name is left out.
void TestRegistrPlavcu::registrZPrihlasek() {
    Fixture::malyZavod(d());
    const QString z = d().cestaZavodu();
    // Novák Jan 1985 of SLA is a namesake of the one of KOM.
    const int jmenovec = Fixture::pridejPrihlasku(d(), 1, 2, "Novák", "Jan", "1985");
    // Malá Jana of ČBU is in the register already (other letter case, blanks).
    const int mala = vloz(plavec(3, "MALÁ", "jana", 1987));
    // A team without its members' names, and an entry with a faulty year.
    const int tym = Fixture::pridejPrihlasku(d(), 3, 3, "ČBU A", "", "");
    const int spatnyRok = Fixture::pridejPrihlasku(d(), 1, 3, "Lehký", "Ota", "85");
    const int mixKat = Fixture::pridejKategorii(d(), "Masters", 0, 0, "V");
    const int mix = Fixture::pridejUdalost(d(), 1, mixKat);
    // Svobodová swims among the women and a masters' event: still a woman. Horák swims
    // among the men and the women: unknown.
    Fixture::pridejPrihlasku(d(), mix, 1, "Svobodová", "Eva", "1988");
    Fixture::pridejPrihlasku(d(), 2, 1, "Horák", "Martin", "1989");

    const NavrhRegistru navrh = NavrhniRegistrZPrihlasek(d());
    QCOMPARE(
        navrh.radkyNovych(),
        (QStringList{
            "ČBU  Černý Tomáš (1986), muž, 1 start", "KOM  Beneš Pavel (1986), muž, 1 start",
            "KOM  Horák Martin (1989), 3 starty", "KOM  Král Jiří (1988), muž, 1 start",
            "KOM  Novák Jan (1985), muž, 2 starty", "KOM  Svobodová Eva (1988), žena, 2 starty",
            "SLA  Čermáková Lucie (1990), žena, 1 start", "SLA  Dvořák Petr (1987), muž, 2 starty",
            "SLA  Fiala Ondřej (1985), muž, 1 start", "SLA  Chalupa Karel (1984), muž, 2 starty",
            "SLA  Kříž Adam (1986), muž, 1 start", "SLA  Novák Jan (1985), muž, 1 start"}));
    // Entries 1-8 and the two relays, the namesake, Horák among the women, Svobodová among
    // the masters: the team and the faulty year are left out.
    QCOMPARE(navrh.prihlasek, 13);
    QCOMPARE(navrh.existujicich, 1);
    QCOMPARE(navrh.vynechanych, 2);
    QCOMPARE(navrh.souhrn(),
             QString("Nových plavců v registru: 12.\nPřihlášek, které se propojí s plavci "
                     "registru: 13.\nZ toho startů plavců, kteří už v registru jsou: 1.\nStartů, "
                     "které zůstanou bez plavce (chybí jméno nebo platný ročník, nebo je "
                     "štafeta zadána bez členů): 2."));
    // The preview writes nothing.
    QCOMPARE(RepozitarPlavcu(d().cestaObecne()).klubu(0).size(), 1);
    QVERIFY(odkazy(z, 1).isEmpty());

    const VysledekOperace v = VytvorRegistrZPrihlasek(d());
    QVERIFY2(v.hotovo(), qPrintable(v.texty().join('|')));
    QCOMPARE(v.texty(), QStringList{"Nových plavců v registru: 12. Přihlášek propojených s "
                                    "plavci registru: 13."});
    QCOMPARE(registr(d()).size(), 13);
    QVERIFY(registr(d()).contains("Novák Jan 1985 KOM"));
    QVERIFY(registr(d()).contains("Novák Jan 1985 SLA"));

    RepozitarPlavcu plavci(d().cestaObecne());
    const int novakKom = plavci.podleJmena("Novák", "Jan", 1985, 1).first().id;
    const int novakSla = plavci.podleJmena("Novák", "Jan", 1985, 2).first().id;
    QVERIFY(novakKom != novakSla);
    QCOMPARE(odkazy(z, 1), QList<int>{novakKom});
    QCOMPARE(odkazy(z, jmenovec), QList<int>{novakSla});
    // The relay of KOM: Novák, Horák, Beneš, Král, each the one swimmer of the register.
    const QList<int> stafeta = odkazy(z, 9);
    QCOMPARE(stafeta.size(), 4);
    QCOMPARE(stafeta[0], novakKom);
    QCOMPARE(stafeta[1], plavci.podleJmena("Horák", "Martin", 1989, 1).first().id);
    QCOMPARE(odkazy(z, 4), QList<int>{stafeta[1]});
    QCOMPARE(plavci.podleId(stafeta[2])->prijmeni, QString("Beneš"));
    QCOMPARE(odkazy(z, 8), QList<int>{mala});
    QVERIFY(odkazy(z, tym).isEmpty());
    QVERIFY(odkazy(z, spatnyRok).isEmpty());
    // The new swimmers are of the meet's nation, their names as entered.
    QCOMPARE(plavci.podleId(novakSla)->narodnost, QString("CZE"));
    QCOMPARE(plavci.podleId(stafeta[3])->jmeno, QString("Jiří"));
}

// Run again, the command finds everything linked and makes nothing; an entry added since is
// linked to the swimmer made before.
void TestRegistrPlavcu::registrZPrihlasekPodruhe() {
    Fixture::malyZavod(d());
    QVERIFY(VytvorRegistrZPrihlasek(d()).hotovo());
    const int pocet = RepozitarPlavcu(d().cestaObecne()).klubu(0).size();
    const NavrhRegistru znovu = NavrhniRegistrZPrihlasek(d());
    QVERIFY(znovu.novi.isEmpty());
    QCOMPARE(znovu.prihlasek, 0);
    QCOMPARE(znovu.souhrn(),
             QString("Všechny přihlášky jsou už propojeny s plavci registru; není co vytvořit."));

    const int nova = Fixture::pridejPrihlasku(d(), 2, 1, " svobodová", "Eva ", "1988");
    const NavrhRegistru doplneni = NavrhniRegistrZPrihlasek(d());
    QVERIFY(doplneni.novi.isEmpty());
    QCOMPARE(doplneni.prihlasek, 1);
    QCOMPARE(doplneni.existujicich, 1);
    QVERIFY(VytvorRegistrZPrihlasek(d()).hotovo());
    QCOMPARE(RepozitarPlavcu(d().cestaObecne()).klubu(0).size(), pocet);
    QCOMPARE(odkazy(d().cestaZavodu(), nova), odkazy(d().cestaZavodu(), 6));
}

// A link that cannot be stored leaves the register without the swimmers made before it.
void TestRegistrPlavcu::registrZPrihlasekVJedneTransakci() {
    Fixture::malyZavod(d());
    Dotaz::proved(d().cestaZavodu(),
                  "CREATE TRIGGER Porucha BEFORE UPDATE OF PlavecID ON Prihlasky "
                  "WHEN NEW.ID = 9 BEGIN SELECT RAISE(ABORT, 'disk plný'); END");
    const VysledekOperace v = VytvorRegistrZPrihlasek(d());
    QVERIFY(v.selhalo());
    QVERIFY(
        v.texty().first().startsWith("Při vytváření registru plavců se objevila chyba (disk plný"));
    QVERIFY(RepozitarPlavcu(d().cestaObecne()).klubu(0).isEmpty());
    QVERIFY(odkazy(d().cestaZavodu(), 1).isEmpty());
}

ZELVON_TEST_MAIN(TestRegistrPlavcu)
#include "test_registr_plavcu.moc"
