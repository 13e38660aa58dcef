#include "TestProstredi.h"
#include "help/Napoveda.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

using namespace Napoveda;

namespace {

// A chapter laid out as a text document, as the help window's browser lays it out.
std::unique_ptr<QTextDocument> dokument(const Kapitola& k) {
    auto d = std::make_unique<QTextDocument>();
    d->setHtml(html(k.soubor));
    return d;
}

QStringList nazvyKotev(const QTextDocument& d) {
    QStringList nazvy;
    for (const KotvaDokumentu& k : kotvyDokumentu(d))
        nazvy.append(k.nazev);
    return nazvy;
}

// The document's characters from `od`, `delka` of them.
QString znaky(const QTextDocument& d, int od, int delka) {
    QString text;
    for (int i = od; i < od + delka; ++i)
        text.append(d.characterAt(i));
    return text;
}

} // namespace

// The help's chapters, their contents and links, the windows it describes, and the search.
class TestNapoveda : public QObject {
    Q_OBJECT

private slots:
    void kapitolyMajiNazevKotvuAOddily() {
        const QList<Kapitola>& k = kapitoly();
        QCOMPARE(k.size(), 8);
        QCOMPARE(k.first().kotva, KotvaUvodu);
        for (const Kapitola& kapitola : k) {
            QVERIFY2(!html(kapitola.soubor).isEmpty(), qPrintable(kapitola.soubor));
            QVERIFY2(!kapitola.kotva.isEmpty(), qPrintable(kapitola.soubor));
            QVERIFY2(!kapitola.nazev.isEmpty(), qPrintable(kapitola.soubor));
            QVERIFY2(kapitola.oddily.size() >= 3, qPrintable(kapitola.soubor));
            for (const Oddil& o : kapitola.oddily)
                QVERIFY2(!o.nazev.isEmpty() && !o.nazev.contains(u'<'), qPrintable(o.kotva));
        }
        // Titles are read as text: entities and Czech letters as the reader sees them.
        QCOMPARE(k[kapitolaKotvy(QStringLiteral("rizeni"))].nazev, QString("Řízení závodů"));
    }

    // Every entry of the contents is an anchor its chapter's document really has, at the
    // place the contents says, and no anchor is in two chapters.
    void obsahVedeNaExistujiciKotvy() {
        QSet<QString> vsechny;
        for (int c = 0; c < kapitoly().size(); ++c) {
            const Kapitola& k = kapitoly()[c];
            const auto d = dokument(k);
            const QList<KotvaDokumentu> kotvy = kotvyDokumentu(*d);
            const QStringList nazvy = nazvyKotev(*d);
            QVERIFY2(nazvy.contains(k.kotva), qPrintable(k.soubor + '#' + k.kotva));
            QCOMPARE(kapitolaKotvy(k.kotva), c);
            QCOMPARE(adresa(k.kotva).fileName(), k.soubor);
            QVERIFY2(!vsechny.contains(k.kotva), qPrintable(k.kotva));
            vsechny.insert(k.kotva);
            int predchozi = -1;
            for (const Oddil& o : k.oddily) {
                const qsizetype i = nazvy.indexOf(o.kotva);
                QVERIFY2(i >= 0, qPrintable(k.soubor + '#' + o.kotva));
                QCOMPARE(o.pozice, kotvy[i].pozice);
                QVERIFY2(o.pozice > predchozi, qPrintable(o.kotva)); // in reading order
                predchozi = o.pozice;
                // The section's heading text starts where its anchor is.
                QCOMPARE(proHledani(znaky(*d, o.pozice, int(o.nazev.size()))), proHledani(o.nazev));
                QCOMPARE(adresa(o.kotva), k.adresa(o.kotva));
                QVERIFY2(!vsechny.contains(o.kotva), qPrintable(o.kotva));
                vsechny.insert(o.kotva);
            }
        }
        QVERIFY(adresa(QStringLiteral("neni-takova")).isEmpty());
        QCOMPARE(kapitolaKotvy({}), -1);
    }

    // Every link inside the chapters leads to a chapter and an anchor that exist.
    void odkazyVKapitolachVedouNaKotvy() {
        int odkazu = 0;
        for (const Kapitola& k : kapitoly()) {
            const auto d = dokument(k);
            for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
                for (auto i = b.begin(); !i.atEnd(); ++i) {
                    const QString href = i.fragment().charFormat().anchorHref();
                    if (href.isEmpty())
                        continue;
                    ++odkazu;
                    const QUrl cil = k.adresa().resolved(QUrl(href));
                    QVERIFY2(cil.scheme() == QLatin1String("qrc") && !cil.fragment().isEmpty(),
                             qPrintable(k.soubor + ": " + href));
                    const int kapitola = kapitolaKotvy(cil.fragment());
                    QVERIFY2(kapitola >= 0, qPrintable(k.soubor + ": " + href));
                    QCOMPARE(kapitoly()[kapitola].soubor, cil.fileName());
                }
            }
        }
        QVERIFY(odkazu > 30);
    }

    // Each window the help describes leads to an anchor of the contents.
    void oknaMajiKotvy() {
        QVERIFY(oknaNapovedy().size() >= 25);
        for (const OknoNapovedy& o : oknaNapovedy())
            QVERIFY2(kapitolaKotvy(o.kotva) >= 0, qPrintable(o.okno + " → " + o.kotva));
        QCOMPARE(kotvaOkna(QStringLiteral("TZadavaniVysledku")), QString("zadavani-vysledku"));
        QVERIFY(kotvaOkna(QStringLiteral("NeznameOkno")).isEmpty());
    }

    // The help speaks of the program as it is: no copy in the data folder, the data beside
    // the user, the exact captions of the commands it describes.
    void textOdpovidaProgramu() {
        QString vse;
        for (const Kapitola& k : kapitoly())
            vse += html(k.soubor);
        for (const char* text :
             {"~/.local/share/Zelvon", "--data", "zelvon.lock", "man zelvon", "Načti z Omegy",
              "Import přihlášek (Lenex)…", "Export výsledků (Lenex)…", "Výsledky na web…",
              "Celkové pořadí", "Vyšší kola", "Automatická úprava časů", "Uložit PDF..."})
            QVERIFY2(vse.contains(QString::fromUtf8(text)), text);
        QVERIFY(!vse.contains(QStringLiteral("vedle programu")));
    }

    void textProHledani_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ocekavany");
        QTest::newRow("háčky a čárky") << "Přihláška"
                                       << "prihlaska";
        QTest::newRow("velká písmena") << "ŽLUŤOUČKÝ KŮŇ"
                                       << "zlutoucky kun";
        QTest::newRow("ď ť ň ě") << "Ďábelská šťáva"
                                 << "dabelska stava";
        QTest::newRow("konce řádků a odstavců")
            << QString("a\nb") + QChar(QChar::ParagraphSeparator) + "c" + QChar(QChar::Nbsp) + "d"
            << "a b c d";
        QTest::newRow("značky tabulky") << QString("x") + QChar(0xfdd0) + "y"
                                        << "x y";
        QTest::newRow("čísla a znaky") << "1:12,23 → 50m"
                                       << "1:12,23 → 50m";
    }
    void textProHledani() {
        QFETCH(QString, text);
        QFETCH(QString, ocekavany);
        QCOMPARE(Napoveda::proHledani(text), ocekavany);
        QCOMPARE(Napoveda::proHledani(text).size(), text.size()); // positions stay
    }

    // Hits are where the searched word is in the document a browser shows, whatever the
    // accents and letter case of the search.
    void hledani_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kapitola"); // a chapter with a hit
        QTest::newRow("s diakritikou") << "časomíry"
                                       << "rizeni";
        QTest::newRow("bez diakritiky") << "casomiry"
                                        << "vymena";
        QTest::newRow("velkými") << "ČASOMÍRY"
                                 << "rizeni";
        QTest::newRow("víc slov") << "jak se   zadávají  časy"
                                  << "uvod";
        QTest::newRow("část slova") << "odhláš"
                                    << "prihlasky";
        QTest::newRow("soubor") << "zelvon.lock"
                                << "data";
    }
    void hledani() {
        QFETCH(QString, text);
        QFETCH(QString, kapitola);
        const QList<Nalez> nalezy = Napoveda::hledej(text);
        QVERIFY(!nalezy.isEmpty());
        bool vKapitole = false;
        int predchozi = -1;
        const QString hledany = Napoveda::proHledani(text).simplified();
        for (const Nalez& n : nalezy) {
            const Kapitola& k = kapitoly()[n.kapitola];
            vKapitole = vKapitole || k.kotva == kapitola;
            const auto d = dokument(k);
            QCOMPARE(Napoveda::proHledani(znaky(*d, n.pozice, n.delka)).simplified(), hledany);
            QVERIFY(n.ukazka.size() > n.delka);
            QVERIFY2(Napoveda::proHledani(n.ukazka).contains(hledany), qPrintable(n.ukazka));
            QVERIFY(kapitolaKotvy(n.kotvaOddilu) == n.kapitola);
            // In the order of the contents.
            const int poradi = n.kapitola * 1000000 + n.pozice;
            QVERIFY(poradi > predchozi);
            predchozi = poradi;
        }
        QVERIFY2(vKapitole, qPrintable(kapitola));
        QCOMPARE(Napoveda::hledej(text.toUpper()).size(), nalezy.size());
    }

    // The section of a hit is the one whose heading comes before it.
    void nalezVOddilu() {
        const QList<Nalez> nalezy = Napoveda::hledej(QStringLiteral("Ctrl"));
        QVERIFY(!nalezy.isEmpty());
        const Nalez& n = nalezy.first();
        QCOMPARE(kapitoly()[n.kapitola].kotva, QString("rizeni"));
        QCOMPARE(n.kotvaOddilu, QString("zadavani-vysledku"));
        QCOMPARE(n.nazevOddilu, QString("Zadávání výsledků"));
    }

    void nicNenajde_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("prázdné") << "";
        QTest::newRow("mezery") << "   ";
        QTest::newRow("jeden znak") << "a";
        QTest::newRow("neznámé slovo") << "qqxqqz";
        QTest::newRow("regulární výraz jako text") << ".*";
    }
    void nicNenajde() {
        QFETCH(QString, text);
        QVERIFY(Napoveda::hledej(text).isEmpty());
    }
};

ZELVON_TEST_MAIN(TestNapoveda)
#include "test_napoveda.moc"
