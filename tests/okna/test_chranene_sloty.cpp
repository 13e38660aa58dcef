// An engine error inside a slot connected through the window kit is shown as an error
// message and goes no further; the signal's arguments reach the slot.
#include "TestProstredi.h"
#include "okna/Okna.h"
#include "store/Databaze.h"

#include <QTest>

namespace {

class Prijemce : public QObject {
    Q_OBJECT
public:
    QList<int> prijate;
    int volani = 0;

    // Fails for negative numbers as a statement would.
    void prijmi(int cislo) {
        prijate.append(cislo);
        if (cislo < 0)
            throw ChybaDb(QStringLiteral("Tabulka je zamčena"));
    }
    void bezArgumentu() {
        ++volani;
        throw ChybaDb(QStringLiteral("Disk je plný"));
    }

signals:
    void cislo(int cislo);
    void udalost();
};

} // namespace

class TestChraneneSloty : public QObject {
    Q_OBJECT
private slots:
    void chybaSeUkazeAArgumentDojde() {
        ZachytZpravy zpravy;
        Prijemce p;
        connect(&p, &Prijemce::cislo, &p, Okna::chranenySlot(&p, &Prijemce::prijmi));
        emit p.cislo(7);
        QCOMPARE(p.prijate, QList<int>{7});
        QVERIFY(zpravy.zaznamy.isEmpty());

        emit p.cislo(-3);
        QCOMPARE(p.prijate, (QList<int>{7, -3}));
        QCOMPARE(zpravy.zaznamy.size(), 1);
        QVERIFY(zpravy.posledni().contains(QStringLiteral("Tabulka je zamčena")));
    }

    void slotBezArgumentu() {
        ZachytZpravy zpravy;
        Prijemce p;
        connect(&p, &Prijemce::udalost, &p, Okna::chranenySlot(&p, &Prijemce::bezArgumentu));
        emit p.udalost();
        emit p.udalost();
        QCOMPARE(p.volani, 2);
        QCOMPARE(zpravy.zaznamy.size(), 2);
        QVERIFY(zpravy.posledni().contains(QStringLiteral("Disk je plný")));
    }

    // chranene tells whether the work ran to its end; the error goes to the standard error
    // box, or with a sentence before it to a warning. An error of another kind is not its.
    void chraneneVratiVysledek_data() {
        QTest::addColumn<bool>("selze");
        QTest::addColumn<QString>("veta");
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("text");
        const QString zaver = QStringLiteral("Pokud se bude problém opakovat, kontaktujte "
                                             "autory programu!");
        QTest::newRow("bez chyby") << false << QString() << -1 << QString();
        QTest::newRow("bez chyby s vetou")
            << false << QStringLiteral("Při čtení") << -1 << QString();
        QTest::newRow("chyba") << true << QString() << int(Zpravy::Druh::Chyba)
                               << QStringLiteral("Disk je plný");
        QTest::newRow("chyba s vetou")
            << true << QStringLiteral("Při čtení rozpisu se objevila chyba")
            << int(Zpravy::Druh::Varovani)
            << QStringLiteral("Při čtení rozpisu se objevila chyba (Disk je plný). \n") + zaver;
    }
    void chraneneVratiVysledek() {
        QFETCH(bool, selze);
        QFETCH(QString, veta);
        QFETCH(int, druh);
        QFETCH(QString, text);
        ZachytZpravy zpravy;
        int krok = 0;
        const auto prace = [&] {
            ++krok;
            if (selze)
                throw ChybaDb(QStringLiteral("Disk je plný"));
            ++krok;
        };
        const bool dobehla = veta.isNull() ? Okna::chranene(prace) : Okna::chranene(veta, prace);
        QCOMPARE(dobehla, !selze);
        QCOMPARE(krok, selze ? 1 : 2);
        if (druh < 0) {
            QVERIFY(zpravy.zaznamy.isEmpty());
            return;
        }
        QCOMPARE(zpravy.zaznamy.size(), 1);
        QCOMPARE(int(zpravy.zaznamy.first().druh), druh);
        QCOMPARE(zpravy.posledni(), text);
    }

    void jinaChybaProjde() {
        ZachytZpravy zpravy;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 Okna::chranene([] { throw std::runtime_error("jiná"); }));
        QVERIFY(zpravy.zaznamy.isEmpty());
    }
};

ZELVON_TEST_MAIN(TestChraneneSloty)
#include "test_chranene_sloty.moc"
