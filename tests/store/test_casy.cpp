#include "TestProstredi.h"
#include "store/Casy.h"

#include <QTest>

class TestCasy : public QObject {
    Q_OBJECT
private slots:
    void formatuj_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("text");
        QTest::newRow("nula 2") << 2 << 0.0 << "0,00";
        QTest::newRow("bez casu") << 2 << 1000000.0 << "0,00";
        QTest::newRow("nula volne") << -1 << 0.0 << "0,0";
        QTest::newRow("nula 0") << 0 << 0.0 << "0";
        QTest::newRow("nula 3") << 3 << 0.0 << "0,000";
        QTest::newRow("diskvalifikace") << 2 << -3.0 << "0,00";
        QTest::newRow("9,5 na 3") << 3 << 9.5 << "9,500";
        QTest::newRow("minuta") << 2 << 100.0 << "1:00,00";
        QTest::newRow("5,5") << 2 << 5.5 << "5,50";
        QTest::newRow("59,99") << 2 << 59.99 << "59,99";
        QTest::newRow("1:12,23") << 2 << 112.23 << "1:12,23";
        QTest::newRow("15:12,30") << 2 << 1512.3 << "15:12,30";
        QTest::newRow("hodina") << 2 << 10512.23 << "1:05:12,23";
        QTest::newRow("deset hodin") << 2 << 100512.23 << "10:05:12,23";
        QTest::newRow("volne jedna") << -1 << 112.2 << "1:12,2";
        QTest::newRow("volne tri") << -1 << 112.234 << "1:12,234";
        QTest::newRow("volne cele") << -1 << 58.0 << "58,0";
        QTest::newRow("bez desetin") << 0 << 112.23 << "1:12";
        QTest::newRow("jedna desetina") << 1 << 112.26 << "1:12,3";
        QTest::newRow("zaokrouhleni pres sekundu") << 2 << 59.999 << "60,00";
        QTest::newRow("male cislo") << 2 << 0.5 << "0,50";
        QTest::newRow("desetiny z plovouci") << 2 << 0.29 << "0,29";
    }
    void formatuj() {
        QFETCH(int, n);
        QFETCH(double, v);
        QFETCH(QString, text);
        QCOMPARE(FormatujCas(n, v), text);
    }

    void ctiCas_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("v");
        QTest::newRow("s dvojteckou") << "1:12,23" << true << 112.23;
        QTest::newRow("typovaci tvar") << "112,23" << true << 112.23;
        QTest::newRow("hodiny") << "1:05:12,23" << true << 10512.23;
        QTest::newRow("cele") << "58" << true << 58.0;
        QTest::newRow("tecka z klavesnice") << "58.5" << true << 58.5;
        QTest::newRow("pismena") << "abc" << false << 0.0;
        QTest::newRow("prazdny") << "" << false << 0.0;
        QTest::newRow("dve carky") << "1,2,3" << false << 0.0;
        QTest::newRow("exponent") << "1e3" << false << 0.0;
    }
    void ctiCas() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, v);
        bool precteno = !ok;
        QCOMPARE(CtiCas(text, &precteno), v);
        QCOMPARE(precteno, ok);
    }

    void kontroluj_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("zobrazeni");
        QTest::newRow("60 sekund projde") << "160,00" << 2 << true << "1:60,00";
        QTest::newRow("61 sekund") << "161,00" << 2 << false << "";
        QTest::newRow("61 minut") << "6100,00" << 2 << false << "";
        QTest::newRow("60 minut") << "6000" << 2 << true << "60:00,00";
        QTest::newRow("dvojtecka se nepise") << "1:12,23" << 2 << false << "";
        QTest::newRow("neni cislo") << "x" << 2 << false << "";
        QTest::newRow("bezny") << "112,23" << 2 << true << "1:12,23";
        QTest::newRow("volny tvar") << "112,2" << -1 << true << "1:12,2";
        QTest::newRow("hodiny se nekontroluji") << "995959" << 0 << true << "99:59:59";
        QTest::newRow("mnoho hodin") << "99995959" << 0 << true << "9999:59:59";
        QTest::newRow("cislo mimo hodiny") << "99999999999999999999" << 2 << false << "";
        QTest::newRow("zaporne mimo hodiny") << "-99999999999999999999" << 2 << false << "";
    }
    void kontroluj() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(bool, ok);
        QFETCH(QString, zobrazeni);
        QString vysledek;
        QCOMPARE(KontrolujCas(text, n, &vysledek), ok);
        if (ok)
            QCOMPARE(vysledek, zobrazeni);
    }

    void sekundy() {
        QCOMPARE(NaSekundy(10512.23), 3912.23);
        QCOMPARE(ZeSekund(3912.23), 10512.23);
        QCOMPARE(NaSekundy(112.23), 72.23);
    }

    // Every valid packed time with hundredths survives the round trip to seconds.
    void sekundyInverzni() {
        int pocet = 0;
        for (int h = 0; h < 3; ++h)
            for (int m = 0; m < 60; m += 7)
                for (int s = 0; s < 60; s += 3)
                    for (int f = 0; f < 100; f += 13) {
                        const double v = h * 10000 + m * 100 + s + f / 100.0;
                        QVERIFY2(qAbs(ZeSekund(NaSekundy(v)) - v) < 1e-6,
                                 qPrintable(QString::number(v, 'f', 2)));
                        QCOMPARE(FormatujCas(2, ZeSekund(NaSekundy(v))), FormatujCas(2, v));
                        ++pocet;
                    }
        QVERIFY(pocet > 1000);
    }

    void typovaciTvar() {
        QCOMPARE(TypovaciTvar(112.23), QString("112,23"));
        QCOMPARE(TypovaciTvar(60), QString("60"));
        QCOMPARE(CtiCas(TypovaciTvar(10512.23)), 10512.23);
    }
};

ZELVON_TEST_MAIN(TestCasy)
#include "test_casy.moc"
