#include "TestProstredi.h"
#include "ZavodKExportu.h"
#include "exchange/VysledkyZavodu.h"
#include "exchange/WebVysledky.h"
#include "programme/UlozeniCasti.h"
#include "store/Databaze.h"
#include "store/TextoveSoubory.h"
#include "zavod/TData.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// The static web results: the index and the event pages as text, written into a folder, and
// (where Chromium can run) the pages as a browser builds them.
class TestWebVysledku : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    QList<StrankaWebu> m_stranky;

    QString stranka(const QString& soubor) const {
        for (const StrankaWebu& s : m_stranky)
            if (s.soubor == soubor)
                return QString::fromUtf8(s.obsah);
        return {};
    }
    // Positions of the texts in the page, in order: -1 where one is missing or out of order.
    static bool poSobe(const QString& text, const QStringList& casti) {
        qsizetype od = 0;
        for (const QString& c : casti) {
            od = text.indexOf(c, od);
            if (od < 0) {
                qWarning("chybí nebo není v pořadí: %s", qPrintable(c));
                return false;
            }
        }
        return true;
    }

private slots:
    void initTestCase() {
        m_program = std::make_unique<DocasnyProgram>();
        TData& d = m_program->data();
        ZavodKExportu::zaloz(d);
        m_stranky = StrankyWebu(
            NactiVysledkyZavodu(d.cestaObecne(), d.zavod(), NactiDiskvalifikace(d.cestaProgramu())),
            QDateTime(QDate(2002, 9, 17), QTime(18, 5)));
    }
    void cleanupTestCase() { m_program.reset(); }

    void souboryStranek() {
        QStringList soubory;
        for (const StrankaWebu& s : m_stranky)
            soubory << s.soubor;
        QCOMPARE(soubory,
                 (QStringList{"styl.css", "index.html", "disciplina-1.html", "disciplina-2.html",
                              "disciplina-3.html", "disciplina-4.html"}));
    }

    // Plain pages: no scripts, nothing from elsewhere, a viewport for phones, Czech.
    void bezSkriptuACizichZdroju() {
        for (const StrankaWebu& s : m_stranky) {
            const QString text = QString::fromUtf8(s.obsah);
            QVERIFY2(!text.contains("<script", Qt::CaseInsensitive), qPrintable(s.soubor));
            QVERIFY2(!text.contains("http:") && !text.contains("https:") && !text.contains("//"),
                     qPrintable(s.soubor));
            QVERIFY2(!text.contains("@import") && !text.contains("url("), qPrintable(s.soubor));
            if (s.soubor.endsWith(".html")) {
                QVERIFY(text.startsWith("<!DOCTYPE html>\n<html lang=\"cs\">"));
                QVERIFY(text.contains("<meta charset=\"utf-8\">"));
                QVERIFY(text.contains("name=\"viewport\" content=\"width=device-width"));
                QVERIFY(text.contains("<link rel=\"stylesheet\" href=\"styl.css\">"));
            }
        }
        QVERIFY(stranka("styl.css").contains("@media (max-width"));
    }

    void uvodniStranka() {
        const QString index = stranka("index.html");
        QVERIFY(index.contains("<h1>Velká cena</h1>"));
        QVERIFY(index.contains("Brno, 17.09. - 19.09.2002, bazén 25 m"));
        QVERIFY(poSobe(index, {"<a href=\"disciplina-1.html\">1. 100 VZ Žáci</a>", "výsledky",
                               "<a href=\"disciplina-2.html\">2. 100 Z Ženy</a>",
                               "startovní listina", "<a href=\"disciplina-3.html\">", "výsledky",
                               "<a href=\"disciplina-4.html\">4. 100 VZ Žáci</a> – Finále A"}));
        QVERIFY(index.contains("Vytvořeno 17.09.2002 18:05"));
    }

    // Results by place with time, points and splits; the disqualified with the reason; names
    // escaped.
    void vysledkyDiscipliny() {
        const QString s = stranka("disciplina-1.html");
        QVERIFY(s.contains("<a href=\"index.html\">← Velká cena</a>"));
        QVERIFY(poSobe(s, {"<h2>Výsledky</h2>", ">1.<", "Novák Jan", "1990", "KOM", "1:04,12",
                           "512,60", "Mezičasy: 50 m 31,05", ">2.<",
                           "O'Brien &amp; &quot;Kid&quot; Šimon &lt;Š&gt;", "1:05,00", ">3.<",
                           "Beneš Karel", "<h2>Diskvalifikace</h2>", "Dvořák Petr",
                           "Nedohmátnutí obrátky", "<h2>Bez výsledku</h2>", "Černý Ota (SLA)"}));
        QVERIFY(!s.contains("Šimon <Š>"));
        // Withdrawn and reserves are no results.
        QVERIFY(!s.contains("Král"));
        QVERIFY(!s.contains("Malý"));
    }

    void stafety() {
        const QString s = stranka("disciplina-3.html");
        QVERIFY(poSobe(s, {">1.<",
                           "Novák Jan (1990), Dvořák Petr (1991), Beneš Karel (1991), "
                           "Král Adam (1990)",
                           "3:30,50", "Mezičasy: 50 m 30,10, 100 m 1:02,50, 150 m 1:35,70", ">2.<",
                           "Slavia Praha", "3:35,00"}));
    }

    // Not swum yet: the start list by heat and lane; not drawn: the entries.
    void startovniListina() {
        const QString s = stranka("disciplina-2.html");
        QVERIFY(poSobe(
            s, {"<h2>Startovní listina</h2>", "1. rozplavba", ">4<", "Svobodová Eva", "1:15,30"}));
        QVERIFY(!s.contains("Nová Lucie"));
        QVERIFY(!s.contains("<h2>Výsledky</h2>"));
    }

    // Event 2, drawn and not swum, opens the second session: its page shows the expected
    // start and its heat's; a page of results does not.
    void casyNaStartovniListine() {
        TData& d = m_program->data();
        Transakce t(d.cestaZavodu());
        NastaveniCasti n = NactiNastaveniCasti(d.zavod());
        n.casti.first().zacatek = QTime(9, 0);
        CastZavodu druha;
        druha.cislo = 2;
        druha.datum = QDate(2002, 9, 18);
        druha.zacatek = QTime(15, 30);
        n.casti.append(druha);
        n.castUdalosti[2] = 2;
        const VysledekOperace ulozeno = UlozCasti(d.zavod(), n);
        QVERIFY2(ulozeno.hotovo(), qPrintable(ulozeno.hlaseni().value(0).text));
        const QList<StrankaWebu> stranky = StrankyWebu(
            NactiVysledkyZavodu(d.cestaObecne(), d.zavod(), NactiDiskvalifikace(d.cestaProgramu())),
            QDateTime(QDate(2002, 9, 17), QTime(18, 5)));
        const auto text = [&](const QString& soubor) {
            for (const StrankaWebu& s : stranky)
                if (s.soubor == soubor)
                    return QString::fromUtf8(s.obsah);
            return QString();
        };
        QVERIFY(poSobe(text("disciplina-2.html"),
                       {"Předpokládaný začátek: cca 15:30", "<h2>Startovní listina</h2>",
                        "<h2>1. rozplavba — cca 15:30</h2>", "Svobodová Eva"}));
        QVERIFY(poSobe(text("disciplina-4.html"), {"Předpokládaný začátek: cca ", "Novák"}));
        QVERIFY(!text("disciplina-1.html").contains("Předpokládaný začátek"));
        QVERIFY(text("disciplina-1.html").contains("<h2>Výsledky</h2>"));
    }

    // A meet without a race swum in rounds gets the very pages it always got, byte for byte
    // (event 4, a final A with no other round of its race, is a race of its own). The pages
    // kept beside the test were made before races in rounds had a final ranking.
    void bezKolBezeZmeny() {
        const QDir ulozene(QStringLiteral(ZELVON_STRANKY_BEZ_KOL));
        QCOMPARE(ulozene.entryList(QDir::Files).size(), m_stranky.size());
        for (const StrankaWebu& s : m_stranky) {
            QFile f(ulozene.filePath(s.soubor));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(s.soubor));
            QVERIFY2(f.readAll() == s.obsah, qPrintable(s.soubor));
        }
    }

    void zapisDoSlozky() {
        QTemporaryDir tmp;
        QCOMPARE(UlozWeb(tmp.path(), m_stranky), QString());
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files).size(), m_stranky.size());
        QFile f(tmp.filePath("disciplina-1.html"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), m_stranky[2].obsah);
        QVERIFY(UlozWeb(tmp.filePath("chybí"), m_stranky).contains("„chybí“"));
        if (qEnvironmentVariableIsSet("ZELVON_SNIMKY"))
            UlozWeb(qEnvironmentVariable("ZELVON_SNIMKY"), m_stranky);
    }

    // The pages as a real browser builds them: Debian's Chromium, headless, where it can run.
    void vProhlizeci_data() {
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<QStringList>("texty");
        QTest::newRow("index") << "index.html"
                               << QStringList{"Velká cena", "1. 100 VZ Žáci", "výsledky"};
        QTest::newRow("disciplína")
            << "disciplina-1.html"
            << QStringList{"Novák Jan", "1:04,12", "O'Brien &amp; \"Kid\" Šimon &lt;Š&gt;",
                           "Nedohmátnutí obrátky"};
    }
    void vProhlizeci() {
        QFETCH(QString, soubor);
        QFETCH(QStringList, texty);
        QString prohlizec = QStandardPaths::findExecutable("chromium");
        if (prohlizec.isEmpty())
            QSKIP("Chromium (balíček chromium) není nainstalován: stránky se v prohlížeči "
                  "nekontrolují.");
        QTemporaryDir tmp;
        QCOMPARE(UlozWeb(tmp.path(), m_stranky), QString());
        QTemporaryDir profil;
        QProcess p;
        p.start(prohlizec, {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                            "--user-data-dir=" + profil.path(), "--dump-dom",
                            QUrl::fromLocalFile(tmp.filePath(soubor)).toString()});
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            p.kill();
            QSKIP(qPrintable("Chromium se nepodařilo spustit: " +
                             QString::fromLocal8Bit(p.readAllStandardError()).left(300)));
        }
        const QString dom = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(dom.contains("</html>"), qPrintable(dom.left(300)));
        for (const QString& t : texty)
            QVERIFY2(dom.contains(t), qPrintable(t));
    }
};

ZELVON_TEST_MAIN(TestWebVysledku)
#include "test_web_vysledku.moc"
