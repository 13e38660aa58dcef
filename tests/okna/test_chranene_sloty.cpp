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
};

ZELVON_TEST_MAIN(TestChraneneSloty)
#include "test_chranene_sloty.moc"
