// What the schedule editor gets from the core: its list with the register's texts, storing an
// event by the editor's mode with the outcome to show, and filling the schedule from a
// template with the outcome to show.
#include "common/Fixture.h"
#include "common/TestProstredi.h"
#include "entries/PrihlaskyRozpisu.h"
#include "programme/EditorRozpisu.h"
#include "programme/Rozpis.h"
#include "store/Databaze.h"
#include "store/Dotaz.h"
#include "store/Editace.h"
#include "store/Tabulky.h"

#include <QtTest>

namespace {

// Each event of the meet's schedule as "ID:discipline:category:limit:zav1:splits".
QStringList udalosti(TData& d) {
    Dotaz q(d.cestaZavodu(), "SELECT * FROM RozpisDisciplin ORDER BY ID");
    q.otevri();
    QStringList radky;
    for (bool je = q.prvni(); je; je = q.dalsi())
        radky.append(QStringLiteral("%1:%2:%3:%4:%5:%6")
                         .arg(q.cislo("ID"))
                         .arg(q.cislo("DisciplinaID"))
                         .arg(q.cislo("KategorieID"))
                         .arg(q.desetinne("CasLimit"))
                         .arg(q.cislo("PocetZav1"))
                         .arg(q.text("Mezicasy")));
    return radky;
}

} // namespace

class TestEditorRozpisu : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    int m_d100 = 0, m_d200 = 0, m_kat = 0;

    TData& data() { return m_program->data(); }

    UdalostRozpisu udalost(int disciplina, double limit, int zav1, const QString& mezicasy) {
        UdalostRozpisu u;
        u.disciplinaId = disciplina;
        u.kategorieId = m_kat;
        u.casLimit = limit;
        u.pocetZav[0] = zav1;
        u.mezicasy = mezicasy;
        return u;
    }

private slots:
    void init() {
        m_program = std::make_unique<DocasnyProgram>();
        m_d100 = Fixture::pridejDisciplinu(data(), 100, 1);
        m_d200 = Fixture::pridejDisciplinu(data(), 200, 3);
        m_kat = Fixture::pridejKategorii(data(), "Žáci", 4, 1998);
        Fixture::zalozZavod(data());
    }
    void cleanup() { m_program.reset(); }

    // The list reads the discipline and category texts from the register.
    void seznamSTextyRegistru() {
        Fixture::pridejUdalost(data(), m_d200, m_kat);
        Fixture::pridejUdalost(data(), m_d100, m_kat);
        Rozpis rozpis = RozpisSPrihlaskami(data().cestaZavodu());
        QObject vlastnik;
        Dotaz* q = EditorRozpisu::seznam(rozpis, data().cestaObecne(), &vlastnik);
        QCOMPARE(q->parent(), &vlastnik);
        q->otevri();
        QCOMPARE(q->pocet(), 2);
        QCOMPARE(q->hodnota(0, "DiscText").toString(), QStringLiteral("200 P"));
        QCOMPARE(q->hodnota(1, "DiscLText").toString(), QStringLiteral("100 volný způsob"));
        QCOMPARE(q->hodnota(0, "KategLText").toString(), QStringLiteral("Žáci  1998"));
        QCOMPARE(q->hodnota(1, "KatTyp").toInt(), 4);
    }

    // Adding appends the next number, editing overwrites the event it names; both done with
    // nothing to say.
    void ulozeniPodleRezimu() {
        ZachytZpravy zpravy;
        Rozpis rozpis = RozpisSPrihlaskami(data().cestaZavodu());
        VysledekOperace v =
            EditorRozpisu::uloz(rozpis, Editace::Pridavani, -1, udalost(m_d100, 65.5, 0, "50"));
        QVERIFY(v.hotovo());
        v = EditorRozpisu::uloz(rozpis, Editace::Pridavani, -1, udalost(m_d200, 0, 8, ""));
        QVERIFY(v.hotovo());
        QCOMPARE(udalosti(data()),
                 (QStringList{QStringLiteral("1:%1:%2:65.5:0:50").arg(m_d100).arg(m_kat),
                              QStringLiteral("2:%1:%2:0:8:").arg(m_d200).arg(m_kat)}));

        v = EditorRozpisu::uloz(rozpis, Editace::Opravovani, 1, udalost(m_d200, 70, 0, "100"));
        QVERIFY(v.hotovo());
        QVERIFY(v.hlaseni().isEmpty());
        QCOMPARE(udalosti(data()),
                 (QStringList{QStringLiteral("1:%1:%2:70:0:100").arg(m_d200).arg(m_kat),
                              QStringLiteral("2:%1:%2:0:8:").arg(m_d200).arg(m_kat)}));
        QVERIFY(zpravy.zaznamy.isEmpty());
    }

    // An edit the engine refuses comes back as the editor's warning; an insert whose next
    // number cannot be read throws.
    void chybaUlozeni() {
        Rozpis chybejici(data().cestaDiscList(), "RD099");
        const VysledekOperace v =
            EditorRozpisu::uloz(chybejici, Editace::Opravovani, 1, udalost(m_d100, 0, 0, ""));
        QVERIFY(v.selhalo());
        QCOMPARE(v.hlaseni().size(), 1);
        QCOMPARE(v.hlaseni().first().podani, VysledekOperace::Podani::Varovani);
        QVERIFY2(v.hlaseni().first().text.startsWith("Při ukládání změn se objevila chyba ("),
                 qPrintable(v.hlaseni().first().text));
        QVERIFY_THROWS_EXCEPTION(ChybaDb, (void)EditorRozpisu::uloz(chybejici, Editace::Pridavani,
                                                                    -1, udalost(m_d100, 0, 0, "")));
    }

    // A template replaces the schedule; a missing or broken template and a meet with entries
    // leave it as it was, each with its warning.
    void nahradZeVzoru() {
        const QString vzory = data().cestaDiscList();
        Fixture::pridejUdalost(data(), m_d200, m_kat);
        Fixture::pridejUdalost(data(), m_d100, m_kat);
        QVERIFY(KopirujTabulku(data().cestaZavodu(), "RozpisDisciplin", vzory, "RD001"));
        Dotaz::proved(vzory, "CREATE TABLE RD002 (X INTEGER)");
        Dotaz::proved(data().cestaZavodu(), "DELETE FROM RozpisDisciplin WHERE ID = 2");
        const QStringList jedna = udalosti(data());
        Rozpis rozpis = RozpisSPrihlaskami(data().cestaZavodu());

        const QString nelze = QStringLiteral("Nepodařilo se vytvořit rozpis disciplín ze vzoru!");
        for (const char* tabulka : {"RD099", "RD002"}) {
            const VysledekOperace v = EditorRozpisu::nahradZeVzoru(rozpis, vzory, tabulka);
            QVERIFY2(v.selhalo(), tabulka);
            QCOMPARE(v.texty(), QStringList{nelze});
            QCOMPARE(v.hlaseni().first().podani, VysledekOperace::Podani::Varovani);
            QCOMPARE(udalosti(data()), jedna);
        }

        QVERIFY(EditorRozpisu::nahradZeVzoru(rozpis, vzory, "RD001").hotovo());
        QCOMPARE(udalosti(data()).size(), 2);

        const int klub = Fixture::pridejKlub(data(), "KPS");
        Fixture::pridejPrihlasku(data(), 1, klub, "Novák", "Jan", "2000");
        const VysledekOperace v = EditorRozpisu::nahradZeVzoru(rozpis, vzory, "RD001");
        QVERIFY(v.selhalo());
        QCOMPARE(v.texty().size(), 1);
        QVERIFY(v.texty().first().contains("přihlášky (1)"));
    }
};

ZELVON_TEST_MAIN(TestEditorRozpisu)
#include "test_editor_rozpisu.moc"
