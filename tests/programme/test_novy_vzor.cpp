// The name dialog of a new template: asked again after a taken name, cancelled at any time.
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "programme/Vzory.h"
#include "programme/okna/NovyVzor.h"
#include "store/Dotaz.h"

#include <QtTest>

namespace {

// Answers the name dialog with the prepared names in turn, recording what it was shown;
// cancels when they run out.
struct Jmena {
    QStringList odpovedi;
    QStringList zobrazeno;
    Vzory::ZadejJmeno zadej() {
        return [this](QString& jmeno) {
            zobrazeno << jmeno;
            if (odpovedi.isEmpty())
                return false;
            jmeno = odpovedi.takeFirst();
            return true;
        };
    }
};

} // namespace

class TestNovyVzor : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    TData& data() { return m_program->data(); }

    int novy(Jmena& j) {
        return Vzory::NovyVzor(data(), data().cestaEmpty(), "RozpisDisciplin", j.zadej());
    }

private slots:
    void init() { m_program = std::make_unique<DocasnyProgram>(); }
    void cleanup() { m_program.reset(); }

    void zruseni() {
        ZachytZpravy zpravy;
        Jmena j;
        QCOMPARE(novy(j), 0);
        QCOMPARE(j.zobrazeno, QStringList{""});
        QVERIFY(Fixture::seznamVzoru(data()).isEmpty());
    }

    void stejneJmeno_data() {
        QTest::addColumn<QString>("jmeno");
        QTest::newRow("stejné") << "Přebor kraje";
        QTest::newRow("malá písmena") << "přebor kraje";
        QTest::newRow("velká písmena i česká") << "PŘEBOR KRAJE";
    }
    void stejneJmeno() {
        QFETCH(QString, jmeno);
        ZachytZpravy zpravy;
        Jmena prvni{{"Přebor kraje"}, {}};
        QCOMPARE(novy(prvni), 1);
        Jmena j{{jmeno, "Zimní pohár"}, {}};
        QCOMPARE(novy(j), 2);
        QCOMPARE(zpravy.texty(), QStringList{Vzory::Texty::StejneJmeno});
        QCOMPARE(zpravy.zaznamy.first().druh, Zpravy::Druh::Varovani);
        // The dialog came back with the refused name.
        QCOMPARE(j.zobrazeno, (QStringList{"", jmeno}));
        QCOMPARE(Fixture::seznamVzoru(data()),
                 (QStringList{"1|Přebor kraje|RD001", "2|Zimní pohár|RD002"}));
    }

    void stejneJmenoAZruseni() {
        ZachytZpravy zpravy;
        Jmena prvni{{"Jaro"}, {}};
        novy(prvni);
        Jmena j{{"JARO"}, {}};
        QCOMPARE(novy(j), 0);
        QCOMPARE(Fixture::seznamVzoru(data()).size(), 1);
    }

    // A failure to store is shown once and ends the dialog.
    void chybejiciZdroj() {
        ZachytZpravy zpravy;
        Jmena j{{"Nic"}, {}};
        QCOMPARE(Vzory::NovyVzor(data(), data().cestaEmpty(), "NeniTakova", j.zadej()), 0);
        QCOMPARE(zpravy.texty(), QStringList{Vzory::Texty::NevytvorenaTabulka});
        QCOMPARE(zpravy.zaznamy.first().druh, Zpravy::Druh::Varovani);
        QCOMPARE(j.zobrazeno, QStringList{""});
        QVERIFY(Fixture::seznamVzoru(data()).isEmpty());
    }
};

ZELVON_TEST_MAIN(TestNovyVzor)
#include "test_novy_vzor.moc"
