/*
 * These tests cover the time helpers from store/Casy.h. They format a packed time as text and read
 * text back, check what a user types into a time box, and convert between the packed form and
 * plain seconds. The rows show the packed form as hours*10000 + minutes*100 + seconds, so 10512.23
 * is "1:05:12,23". The rows also treat 1000000 and above, negative values and non-finite values as
 * having no time, which shows as zero. Every slot stands alone: formatuj, ctiCas and kontroluj are
 * table-driven, and sekundyInverzni ties the conversions to the formatting.
 */
#include "TestProstredi.h"
#include "store/Casy.h"

#include <QTest>
#include <cmath>
#include <limits>

class TestCasy : public QObject {
    Q_OBJECT
private slots:
    // n is the number of decimal places, and -1 means as many as the value needs, from 1 up to 3.
    // The output uses a decimal comma, minutes appear only from 100 up and hours only from 10000
    // up. Rounding is not carried into the next unit: 59.999 to 2 places gives "60,00", not
    // "1:00,00". A request for 9 places is held to 3.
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
        // Whatever a damaged table holds shows as a time or as none, never as garbage.
        QTest::newRow("nad bez casu") << 2 << 1000000.5 << "0,00";
        QTest::newRow("obri") << 2 << 1e19 << "0,00";
        QTest::newRow("nekonecno") << 0 << std::numeric_limits<double>::infinity() << "0";
        QTest::newRow("nan") << 2 << std::numeric_limits<double>::quiet_NaN() << "0,00";
        QTest::newRow("zaporne nekonecno")
            << 2 << -std::numeric_limits<double>::infinity() << "0,00";
        QTest::newRow("prilis mist") << 9 << 112.23456 << "1:12,235";
        QTest::newRow("tesne pod bez casu") << 2 << 995959.99 << "99:59:59,99";
    }
    // Each row's expected text is compared with FormatujCas for that row's places and value.
    void formatuj() {
        QFETCH(int, n);
        QFETCH(double, v);
        QFETCH(QString, text);
        QCOMPARE(FormatujCas(n, v), text);
    }

    // CtiCas accepts both the colon form and the plain digit form, with a comma or a dot. Text it
    // cannot read gives 0.0 with the flag false. Parts after a colon are whole minutes and
    // seconds, so "1:5,3" is 1 minute 5.3 seconds, packed as 105.3. Three digits of seconds, an
    // empty seconds part or more parts than hours:minutes:seconds are refused.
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
        // A clock as the user types it: the minutes and seconds after a colon are read as
        // such, not glued to the digits before them.
        QTest::newRow("jednociferne sekundy") << "1:5,3" << true << 105.3;
        QTest::newRow("jednociferne minuty") << "1:2:03,45" << true << 10203.45;
        QTest::newRow("prazdne sekundy") << "1:,5" << false << 0.0;
        QTest::newRow("tri cifry sekund") << "1:123" << false << 0.0;
        QTest::newRow("ctyri dvojtecky") << "1:02:03:04" << false << 0.0;
    }
    void ctiCas() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, v);
        // The flag starts as the opposite of the expected result, so the check proves that CtiCas
        // writes it on success and on failure alike.
        bool precteno = !ok;
        QCOMPARE(CtiCas(text, &precteno), v);
        QCOMPARE(precteno, ok);
    }

    // KontrolujCas checks the text as a clock time and returns the shown form with n decimal
    // places. In the digit form the last two whole digits are seconds and the two before them are
    // minutes. Each may be at most 60, so "160,00" passes as "1:60,00" while "161,00" fails. The
    // hours are not limited, but the whole value must stay below 1000000. Negative text and text
    // that is not a number fail.
    void kontroluj_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("zobrazeni");
        QTest::newRow("60 sekund projde") << "160,00" << 2 << true << "1:60,00";
        QTest::newRow("61 sekund") << "161,00" << 2 << false << "";
        QTest::newRow("61 minut") << "6100,00" << 2 << false << "";
        QTest::newRow("60 minut") << "6000" << 2 << true << "60:00,00";
        // The shown form is accepted as well as the digits.
        QTest::newRow("zobrazeny tvar") << "1:16,45" << 2 << true << "1:16,45";
        QTest::newRow("zobrazeny s teckou") << "1:16.45" << 2 << true << "1:16,45";
        QTest::newRow("sekundy") << "16,45" << 2 << true << "16,45";
        QTest::newRow("hodiny") << "1:02:03,45" << 2 << true << "1:02:03,45";
        QTest::newRow("bez desetin") << "1:16" << 2 << true << "1:16,00";
        QTest::newRow("jednociferne sekundy") << "1:5,3" << 2 << true << "1:05,30";
        QTest::newRow("s mezerami okolo") << " 1:16,45 " << 2 << true << "1:16,45";
        QTest::newRow("volny tvar s dvojteckou") << "1:16,4" << -1 << true << "1:16,4";
        QTest::newRow("61 sekund za dvojteckou") << "1:61,00" << 2 << false << "";
        QTest::newRow("61 minut za dvojteckou") << "61:00,00" << 2 << false << "";
        QTest::newRow("sto minut") << "100:00" << 2 << false << "";
        QTest::newRow("tri cifry sekund") << "1:160" << 2 << false << "";
        QTest::newRow("minuty bez sekund") << "1:" << 2 << false << "";
        QTest::newRow("jen dvojtecka") << ":16,45" << 2 << false << "";
        QTest::newRow("desetiny pred dvojteckou") << "1,5:16" << 2 << false << "";
        QTest::newRow("zaporny se zobrazenim") << "-1:16,45" << 2 << false << "";
        QTest::newRow("pismena za dvojteckou") << "1:1a,45" << 2 << false << "";
        QTest::newRow("dve carky") << "1:16,4,5" << 2 << false << "";
        QTest::newRow("neni cislo") << "x" << 2 << false << "";
        QTest::newRow("bezny") << "112,23" << 2 << true << "1:12,23";
        QTest::newRow("volny tvar") << "112,2" << -1 << true << "1:12,2";
        QTest::newRow("hodiny se nekontroluji") << "995959" << 0 << true << "99:59:59";
        // 1000000 and above mean "no time": refused, not stored as one.
        QTest::newRow("mnoho hodin") << "99995959" << 0 << false << "";
        QTest::newRow("bez casu") << "1000000" << 2 << false << "";
        QTest::newRow("zaokrouhleno na bez casu") << "999999,6" << 0 << false << "";
        QTest::newRow("nad bez casu bez desetin") << "1000000,2" << 0 << false << "";
        QTest::newRow("nejvyssi cas") << "995959,99" << 2 << true << "99:59:59,99";
        // The check applies to the rounded time, the one shown and stored.
        QTest::newRow("60,999 na dve") << "60,999" << 2 << false << "";
        QTest::newRow("60,9 bez desetin") << "60,9" << 0 << false << "";
        QTest::newRow("160,6 na nula") << "160,6" << 0 << false << "";
        QTest::newRow("59,999 na dve") << "59,999" << 2 << true << "60,00";
        QTest::newRow("60,994 na dve") << "60,994" << 2 << true << "60,99";
        QTest::newRow("60,9994 volne") << "60,9994" << -1 << true << "60,999";
        QTest::newRow("60,9996 volne") << "60,9996" << -1 << false << "";
        // To 0 places "6060,6" rounds to 6061, which is 60 minutes and 61 seconds, so it is
        // refused even though the text before rounding has 60 seconds.
        QTest::newRow("61 sekund po zaokrouhleni") << "6060,6" << 0 << false << "";
        QTest::newRow("cislo mimo hodiny") << "99999999999999999999" << 2 << false << "";
        QTest::newRow("zaporne mimo hodiny") << "-99999999999999999999" << 2 << false << "";
        QTest::newRow("zaporny cas") << "-59,5" << 2 << false << "";
        QTest::newRow("zaporny volny tvar") << "-0,01" << -1 << false << "";
        QTest::newRow("nula projde") << "0" << 2 << true << "0,00";
    }
    void kontroluj() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(bool, ok);
        QFETCH(QString, zobrazeni);
        QString vysledek;
        // The shown form is compared only when the check passes, because the rows give no expected
        // text for a failure.
        QCOMPARE(KontrolujCas(text, n, &vysledek), ok);
        if (ok)
            QCOMPARE(vysledek, zobrazeni);
    }

    // 10512.23 is 1 hour, 5 minutes and 12.23 seconds, which is 3600 + 300 + 12.23 = 3912.23
    // seconds. 112.23 is 60 + 12.23 = 72.23.
    void sekundy() {
        QCOMPARE(NaSekundy(10512.23), 3912.23);
        QCOMPARE(ZeSekund(3912.23), 10512.23);
        QCOMPARE(NaSekundy(112.23), 72.23);
    }

    // Values beyond any clock (a damaged table) pass through unchanged instead of overflowing.
    void sekundyMimoHodiny_data() {
        QTest::addColumn<double>("v");
        QTest::newRow("1e19") << 1e19;
        QTest::newRow("-1e300") << -1e300;
        QTest::newRow("nekonecno") << std::numeric_limits<double>::infinity();
    }
    void sekundyMimoHodiny() {
        QFETCH(double, v);
        QCOMPARE(NaSekundy(v), v);
        QCOMPARE(ZeSekund(v), v);
        // NaN cannot equal itself, so it is checked with std::isnan instead of QCOMPARE.
        QVERIFY(std::isnan(NaSekundy(std::numeric_limits<double>::quiet_NaN())));
    }

    // Every valid packed time with hundredths survives the round trip to seconds.
    void sekundyInverzni() {
        int pocet = 0;
        for (int h = 0; h < 3; ++h)
            for (int m = 0; m < 60; m += 7)
                for (int s = 0; s < 60; s += 3)
                    for (int f = 0; f < 100; f += 13) {
                        // The loops cover 3 hours, 9 minute values, 20 second values and 8
                        // hundredths, 4320 values in all. The final count guards against loop
                        // bounds that silently shrink the test.
                        const double v = h * 10000 + m * 100 + s + f / 100.0;
                        // The 1e-6 tolerance absorbs floating-point error. The next line also
                        // compares the formatted text, so no error may shift a shown hundredth.
                        QVERIFY2(qAbs(ZeSekund(NaSekundy(v)) - v) < 1e-6,
                                 qPrintable(QString::number(v, 'f', 2)));
                        QCOMPARE(FormatujCas(2, ZeSekund(NaSekundy(v))), FormatujCas(2, v));
                        ++pocet;
                    }
        QVERIFY(pocet > 1000);
    }

    // TypovaciTvar gives the digit form without colons, with no decimals for a whole value, and
    // CtiCas reads that form back to the same packed value.
    void typovaciTvar() {
        QCOMPARE(TypovaciTvar(112.23), QString("112,23"));
        QCOMPARE(TypovaciTvar(60), QString("60"));
        QCOMPARE(CtiCas(TypovaciTvar(10512.23)), 10512.23);
    }
};

ZELVON_TEST_MAIN(TestCasy)
#include "test_casy.moc"
