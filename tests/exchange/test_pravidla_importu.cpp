// Rules of the import that need no meet: matching clubs to the register and proposing
// abbreviations, and recognising names damaged by a wrong code page.
#include "common/TestProstredi.h"
#include "exchange/LenexData.h"
#include "exchange/PoskozenyText.h"
#include "exchange/PrirazeniKlubu.h"

#include <QtTest>

Q_DECLARE_METATYPE(KlubPrirazeni::Zpusob)

class TestPravidlaImportu : public QObject {
    Q_OBJECT
private slots:
    void prirazeniKlubu_data();
    void prirazeniKlubu();
    void poskozenyText_data();
    void poskozenyText();
};

void TestPravidlaImportu::prirazeniKlubu_data() {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("zkratka");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<KlubPrirazeni::Zpusob>("zpusob");
    QTest::addColumn<QString>("vysledek"); // the abbreviation matched or proposed
    using Z = KlubPrirazeni::Zpusob;

    QTest::newRow("kód je zkratka") << "čkp"
                                    << ""
                                    << "Jiný název" << Z::Zkratkou << "ČKP";
    QTest::newRow("název bez háčků") << ""
                                     << ""
                                     << "cesky klub  PLAVANI" << Z::Nazvem << "ČKP";
    QTest::newRow("krátký název souboru je zkratka") << ""
                                                     << "ckp"
                                                     << "Jiný" << Z::Zkratkou << "ČKP";
    QTest::newRow("krátký název") << ""
                                  << ""
                                  << "TJ Bohemka" << Z::Novy << "TJBohemka";
    QTest::newRow("dlouhý název") << ""
                                  << ""
                                  << "Plavecký klub Kometa Brno" << Z::Novy << "PKKBrno";
    QTest::newRow("obsazená zkratka") << ""
                                      << ""
                                      << "Stary" << Z::Novy << "Stary2";
    QTest::newRow("krátký název souboru") << "4711"
                                          << "Vodníci"
                                          << "Klub vodníků" << Z::Novy << "Vodníci";
}

void TestPravidlaImportu::prirazeniKlubu() {
    QFETCH(QString, kod);
    QFETCH(QString, zkratka);
    QFETCH(QString, nazev);
    QFETCH(KlubPrirazeni::Zpusob, zpusob);
    QFETCH(QString, vysledek);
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

void TestPravidlaImportu::poskozenyText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cesky");
    QTest::addColumn<bool>("poskozeny");

    QTest::newRow("1250 jako Latin-1") << "PLAVCÙ" << true << true;
    QTest::newRow("è v českém jméně") << "Èerný" << true << true;
    QTest::newRow("8859-2 jako Latin-1") << "Kri¾an" << true << true;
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
