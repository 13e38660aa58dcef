// Rules of the import that need no meet: matching clubs to the register and proposing
// abbreviations, and recognising names damaged by a wrong code page.
#include "common/TestProstredi.h"
#include "exchange/LenexData.h"
#include "exchange/PoskozenyText.h"
#include "exchange/PrirazeniKlubu.h"

#include <QtTest>

// Registering the enum as a metatype lets QTest keep it in a data column and compare it with
// QCOMPARE; without it, addColumn below would not compile.
Q_DECLARE_METATYPE(KlubPrirazeni::Zpusob)

class TestPravidlaImportu : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls each _data slot first and then runs the slot of the same name once for each row
    // it added, fetching that row's values with QFETCH.
    void prirazeniKlubu_data();
    void prirazeniKlubu();
    void volbyKlubu();
    void chybaZkratky_data();
    void chybaZkratky();
    void poskozenyText_data();
    void poskozenyText();
};

// Every row is matched against the two-club register set up in prirazeniKlubu. Rows expecting
// Zkratkou or Nazvem found a register club, and the result is that club's abbreviation. Rows
// expecting Novy show the abbreviation proposed for a club the register lacks.
void TestPravidlaImportu::prirazeniKlubu_data() {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("zkratka");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<KlubPrirazeni::Zpusob>("zpusob");
    QTest::addColumn<QString>("vysledek"); // the abbreviation matched or proposed
    using Z = KlubPrirazeni::Zpusob;

    // The code is compared with register abbreviations regardless of case, so "čkp" finds ČKP even
    // though the name differs.
    QTest::newRow("kód je zkratka") << "čkp"
                                    << ""
                                    << "Jiný název" << Z::Zkratkou << "ČKP";
    // The name matches "Český klub plavání" despite missing diacritics, different case and a
    // doubled space.
    QTest::newRow("název bez háčků") << ""
                                     << ""
                                     << "cesky klub  PLAVANI" << Z::Nazvem << "ČKP";
    QTest::newRow("krátký název souboru je zkratka") << ""
                                                     << "ckp"
                                                     << "Jiný" << Z::Zkratkou << "ČKP";
    QTest::newRow("krátký název") << ""
                                  << ""
                                  << "TJ Bohemka" << Z::Novy << "TJBohemka";
    // The expected proposal keeps the initials of the leading words and the last word whole: P, K,
    // K and then Brno.
    QTest::newRow("dlouhý název") << ""
                                  << ""
                                  << "Plavecký klub Kometa Brno" << Z::Novy << "PKKBrno";
    // "Stary" as a proposal collides with the register's STARY regardless of case, so the number 2
    // is appended.
    QTest::newRow("obsazená zkratka") << ""
                                      << ""
                                      << "Stary" << Z::Novy << "Stary2";
    QTest::newRow("krátký název souboru") << "4711"
                                          << "Vodníci"
                                          << "Klub vodníků" << Z::Novy << "Vodníci";
    // A new club takes the federation's code rather than a name cut into letters.
    QTest::newRow("kód nového klubu") << "5621"
                                      << ""
                                      << "SG Neukölln e.V. Berlin" << Z::Novy << "5621";
    QTest::newRow("kód bez mezer") << "SV 01"
                                   << ""
                                   << "Mainzer SV 01" << Z::Novy << "SV01";
    // The short name is longer than ten characters, the limit checked in chybaZkratky, so the code
    // is proposed instead.
    QTest::newRow("dlouhý krátký název, kód") << "WAED"
                                              << "Schwimmverein W"
                                              << "Schwimmverein Wädenswil" << Z::Novy << "WAED";
    // An all-zero code is not taken as a code, so the proposal falls back to the name's initials
    // and last word.
    QTest::newRow("nulový kód není kód")
        << "0000"
        << ""
        << "Plavecký klub Vodní stavby Praha" << Z::Novy << "PKVSPraha";
    // This code exceeds the ten-character limit, so the name is used, joined without its space.
    QTest::newRow("kód delší než zkratka") << "CZE-PRAHA-0001"
                                           << ""
                                           << "Klub Praha" << Z::Novy << "KlubPraha";
}

void TestPravidlaImportu::prirazeniKlubu() {
    QFETCH(QString, kod);
    QFETCH(QString, zkratka);
    QFETCH(QString, nazev);
    QFETCH(KlubPrirazeni::Zpusob, zpusob);
    QFETCH(QString, vysledek);
    // The register is built afresh for each row, so abbreviations proposed in one row cannot
    // occupy a proposal in another.
    PrirazovacKlubu p({{1, "ČKP", "Český klub plavání"}, {2, "STARY", "Starý klub"}});
    LenexKlub k;
    k.kod = kod;
    k.zkratka = zkratka;
    k.nazev = nazev;
    const KlubPrirazeni r = p.prirad(k);
    QCOMPARE(r.zpusob, zpusob);
    QCOMPARE(r.zkratka, vysledek);
    // The same new club twice in one file is one club.
    if (zpusob == KlubPrirazeni::Zpusob::Novy)
        QCOMPARE(p.prirad(k).zkratka, vysledek);
}

// The user's word on a club the register lacks: a club of the register to store it under, or
// the abbreviation to create it with, which the proposals for the other new clubs avoid.
void TestPravidlaImportu::volbyKlubu() {
    const QList<KlubCile> registr{{1, "ČKP", "Český klub plavání"}, {2, "STARY", "Starý klub"}};
    LenexKlub vodnici;
    vodnici.nazev = "Klub vodníků";
    vodnici.zkratka = "Vodníci";
    LenexKlub delfin;
    delfin.nazev = "Delfín";
    // The key that user choices are stored under is the comparison form of the file's club name,
    // not its abbreviation.
    const QString klic = PrirazovacKlubu(registr).prirad(vodnici).klic;
    QCOMPARE(klic, ProPorovnani("Klub vodníků"));

    VolbyKlubu podKlubem;
    // This choice maps the key to register club 2, so matching reports Volbou with that club's id
    // and abbreviation.
    podKlubem.klubRegistru.insert(klic, 2);
    const KlubPrirazeni pod = PrirazovacKlubu(registr, podKlubem).prirad(vodnici);
    QCOMPARE(pod.zpusob, KlubPrirazeni::Zpusob::Volbou);
    QCOMPARE(pod.klubId, 2);
    QCOMPARE(pod.zkratka, QStringLiteral("STARY"));
    QCOMPARE(pod.klic, klic);

    VolbyKlubu zkratkou;
    // An abbreviation chosen for one new club is taken by the same matcher. The next proposal that
    // would equal it, Delfín's own name, gets the suffix 2.
    zkratkou.zkratky.insert(klic, "Delfín");
    PrirazovacKlubu p(registr, zkratkou);
    const KlubPrirazeni novy = p.prirad(vodnici);
    QCOMPARE(novy.zpusob, KlubPrirazeni::Zpusob::Novy);
    QCOMPARE(novy.klubId, 0);
    QCOMPARE(novy.zkratka, QStringLiteral("Delfín"));
    QCOMPARE(p.prirad(delfin).zkratka, QStringLiteral("Delfín2"));

    // A club of the register that no longer exists is no choice.
    VolbyKlubu zmizely;
    // Id 99 is not in the register, so the choice is ignored and the club is proposed as new.
    zmizely.klubRegistru.insert(klic, 99);
    QCOMPARE(PrirazovacKlubu(registr, zmizely).prirad(vodnici).zpusob, KlubPrirazeni::Zpusob::Novy);
}

// The boundary rows show ten characters accepted and eleven rejected.
void TestPravidlaImportu::chybaZkratky_data() {
    QTest::addColumn<QString>("zkratka");
    QTest::addColumn<QString>("chyba"); // a part of the message; empty: accepted

    QTest::newRow("volná") << "TJB"
                           << "";
    QTest::newRow("deset znaků") << "ABCDEFGHIJ"
                                 << "";
    QTest::newRow("prázdná") << ""
                             << "Není zadána zkratka klubu";
    QTest::newRow("s mezerou") << "T J"
                               << "„T J“ nesmí obsahovat mezery";
    QTest::newRow("dlouhá") << "ABCDEFGHIJK"
                            << "je delší než 10 znaků";
    QTest::newRow("v registru, malými") << "čkp"
                                        << "Zkratku „čkp“ už v registru má klub „Český klub "
                                           "plavání“";
    QTest::newRow("jiný nový klub") << "pkb2"
                                    << "už má jiný nový klub tohoto importu („Nový klub“)";
}

void TestPravidlaImportu::chybaZkratky() {
    QFETCH(QString, zkratka);
    QFETCH(QString, chyba);
    // The entry with id 0 stands for a new club of the same import. Its abbreviation is refused
    // with a different message from a register club's.
    const QString zprava =
        ChybaZkratky(zkratka, {{1, "ČKP", "Český klub plavání"}, {0, "PKB2", "Nový klub"}});
    if (chyba.isEmpty())
        QCOMPARE(zprava, QString());
    else
        QVERIFY2(zprava.contains(chyba), qPrintable(zprava));
}

// Each row gives a name, whether a Czech context is assumed, and whether the name should be
// flagged. The Danish and French rows make sure genuine accented letters outside Czech are not
// reported.
void TestPravidlaImportu::poskozenyText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cesky");
    QTest::addColumn<bool>("poskozeny");

    QTest::newRow("1250 jako Latin-1") << "PLAVCÙ" << true << true;
    QTest::newRow("è v českém jméně") << "Èerný" << true << true;
    QTest::newRow("8859-2 jako Latin-1") << "Kri¾an" << true << true;
    // Damage of this kind is expected to be flagged even when no Czech context is assumed.
    QTest::newRow("UTF-8 jako Latin-1") << "DvoÅ™Ã¡k" << false << true;
    QTest::newRow("správná čeština") << "Dvořák Řehoř Ťuhýček" << true << false;
    QTest::newRow("dánské jméno") << "Søren Ærø" << false << false;
    QTest::newRow("francouzské jméno") << "Hélène Michèle" << false << false;
}

void TestPravidlaImportu::poskozenyText() {
    QFETCH(QString, text);
    QFETCH(bool, cesky);
    QFETCH(bool, poskozeny);
    QCOMPARE(VypadaPoskozene(text, cesky), poskozeny);
}

ZELVON_TEST_MAIN(TestPravidlaImportu)
#include "test_pravidla_importu.moc"
