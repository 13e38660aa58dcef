/*
 * Drives the report choice dialogs, the preview window and the report commands through their
 * widgets, checking texts, enabled states, chosen keys and the documents produced. Commands open
 * modal windows and block in them, so each test queues NaOkno callbacks first; each callback waits
 * for the modal window of its own name and clicks through it. All slots share the data built in
 * initTestCase, and run in declaration order: prazdnyVyber relies on no results being saved yet,
 * and upozorneniPredNahledem must stay last because it adds a relay entry to event 1. Most command
 * tests make the temp directory current first, then check that the command left the program
 * directory current.
 */
#include "Fixture.h"
#include "PomocSestav.h"
#include "TestProstredi.h"
#include "reports/Sestava.h"
#include "reports/TQRKonecRozl.h"
#include "reports/Vykresleni.h"
#include "reports/okna/PrikazySestav.h"
#include "reports/okna/TNahled.h"
#include "reports/okna/TVyberDisciplin.h"
#include "reports/okna/TVyberKategorii.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace PomocSestav;

namespace {
// Runs `akce` on the modal window of that name as soon as it is shown.
void NaOkno(const QString& jmeno, std::function<void(QWidget*)> akce) {
    // The timer has no parent and polls every 5 ms until a visible modal window with the given
    // object name appears. A window of another name is skipped, so several timers can wait at
    // once, each for a different window.
    auto* cekani = new QTimer;
    cekani->setInterval(5);
    QObject::connect(cekani, &QTimer::timeout, [cekani, jmeno, akce] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno || !okno->isVisible() || okno->objectName() != jmeno)
            return;
        // Stopping before running the callback matters when the callback opens a nested modal
        // loop, as clicking bNahled in TDiplomy does: timers keep firing there, and when the inner
        // window closes the outer one would match again and be clicked a second time. deleteLater
        // is used because the timer is still inside its own timeout handler.
        cekani->stop();
        cekani->deleteLater();
        akce(okno);
    });
    cekani->start();
}

using Prikaz = void (*)(TData&, QWidget*);

// Returns nullptr when no item has exactly this text; the callers dereference the result directly,
// so the text must be in the list.
QListWidgetItem* polozka(QListWidget* seznam, const QString& text) {
    const auto nalezene = seznam->findItems(text, Qt::MatchExactly);
    return nalezene.isEmpty() ? nullptr : nalezene.first();
}
} // namespace

// Registering the function pointer type lets QTest::addColumn and QFETCH carry a report command in
// the data-driven tests.
Q_DECLARE_METATYPE(Prikaz)

// The choice dialogs, the preview and the report commands, driven through their controls.
class TestOknaSestav : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;
    TData* d = nullptr;
    // Keys of Žáci, Dorost and Muži in that order, so the chosen keys can be compared later
    // without knowing their values.
    int m_kategorie[3] = {0, 0, 0};

private slots:
    // Events 1-3 drawn, 4 only entered; categories named Žáci (1), Dorost (2), Muži (3).
    void initTestCase() {
        m_program = std::make_unique<DocasnyProgram>();
        d = &m_program->data();
        // Event i gets category m_kategorie[i % 3]: events 1 to 4 are Žáci, Dorost, Muži and Žáci
        // again; only the first three entries get a draw, so event 4 stays undrawn.
        const int klub = Fixture::pridejKlub(*d, "KOM");
        m_kategorie[0] = Fixture::pridejKategorii(*d, "Žáci", 1, 2010);
        m_kategorie[1] = Fixture::pridejKategorii(*d, "Dorost", 1, 2005);
        m_kategorie[2] = Fixture::pridejKategorii(*d, "Muži", 1, 1990);
        const int vz = Fixture::pridejDisciplinu(*d, 100, 1);
        Fixture::zalozZavod(*d, "Velká cena");
        for (int i = 0; i < 4; ++i) {
            Fixture::pridejUdalost(*d, vz, m_kategorie[i % 3]);
            const int p = Fixture::pridejPrihlasku(*d, i + 1, klub, "Novák", "Jan", "1990", 60);
            if (i < 3)
                nastavLos(*d, p, "Z", 1, 4);
        }
    }
    void cleanupTestCase() { m_program.reset(); }

    void vyberDisciplin() {
        // The selection starts holding 99; the dialog's constructor empties it, as the next checks
        // show.
        SeznamVyberu vyber{99};
        TVyberDisciplin dialog(*d, vyber, DruhDisciplin::Rozlosovane);
        QCOMPARE(dialog.windowTitle(), QString("Výběr disciplín"));
        QVERIFY(vyber.isEmpty());
        auto* seznam = dialog.findChild<QListWidget*>("clbDiscipliny");
        auto* vse = dialog.findChild<QPushButton*>("bOznacitVse");
        auto* vybrat = dialog.findChild<QPushButton*>("bVybrat");
        QVERIFY(seznam && vse && vybrat && dialog.findChild<QLabel*>("lPopis"));
        // Only the three drawn events are listed for DruhDisciplin::Rozlosovane; event 4 is
        // missing.
        QCOMPARE(seznam->count(), 3);
        QCOMPARE(seznam->item(0)->text(), QString("1. 100 VZ Žáci"));
        QVERIFY(vse->isEnabled());
        QVERIFY(!vybrat->isEnabled());
        // bVybrat is the default button even while disabled, so Enter accepts once something is
        // checked.
        QVERIFY(vybrat->isDefault());

        // bVybrat enables as soon as any item is checked and disables again once every item is
        // unchecked.
        polozka(seznam, "3. 100 VZ Muži")->setCheckState(Qt::Checked);
        polozka(seznam, "1. 100 VZ Žáci")->setCheckState(Qt::Checked);
        QVERIFY(vybrat->isEnabled());
        polozka(seznam, "3. 100 VZ Muži")->setCheckState(Qt::Unchecked);
        polozka(seznam, "1. 100 VZ Žáci")->setCheckState(Qt::Unchecked);
        QVERIFY(!vybrat->isEnabled());

        // Checked as 3 then 1, yet the selection comes out {1, 3}: the order of clicks does not
        // matter.
        polozka(seznam, "3. 100 VZ Muži")->setCheckState(Qt::Checked);
        polozka(seznam, "1. 100 VZ Žáci")->setCheckState(Qt::Checked);
        vybrat->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(vyber, (SeznamVyberu{1, 3}));
    }

    // Zrušit rejects and leaves the selection empty even after every item was checked.
    void oznacitVseAZrusit() {
        SeznamVyberu vyber;
        TVyberDisciplin dialog(*d, vyber, DruhDisciplin::Rozlosovane);
        dialog.findChild<QPushButton*>("bOznacitVse")->click();
        QVERIFY(dialog.findChild<QPushButton*>("bVybrat")->isEnabled());
        dialog.findChild<QPushButton*>("bZrusit")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(vyber.isEmpty());

        TVyberDisciplin dialog2(*d, vyber, DruhDisciplin::Rozlosovane);
        // The second dialog is shown so that the Escape key press reaches it; Escape hides it and
        // the selection stays empty.
        dialog2.show();
        dialog2.findChild<QPushButton*>("bOznacitVse")->click();
        QTest::keyClick(&dialog2, Qt::Key_Escape);
        QVERIFY(!dialog2.isVisible());
        QVERIFY(vyber.isEmpty());
    }

    // Nothing swum yet: an empty list, only "&Zrušit" ends it.
    void prazdnyVyber() {
        SeznamVyberu vyber;
        // Empty only because no test before this one has saved a result; prikazyVysledku later
        // records results for event 2.
        TVyberDisciplin dialog(*d, vyber, DruhDisciplin::Odplavane);
        QCOMPARE(dialog.findChild<QListWidget*>("clbDiscipliny")->count(), 0);
        QVERIFY(!dialog.findChild<QPushButton*>("bOznacitVse")->isEnabled());
        QVERIFY(!dialog.findChild<QPushButton*>("bVybrat")->isEnabled());
    }

    // Listed by name, chosen keys ascending.
    void vyberKategorii() {
        SeznamVyberu vyber;
        TVyberKategorii dialog(*d, vyber);
        QCOMPARE(dialog.windowTitle(), QString("Výběr kategorií"));
        auto* seznam = dialog.findChild<QListWidget*>("clbKategorie");
        auto* zvlast = dialog.findChild<QCheckBox*>("cbKategorieZvlast");
        QVERIFY(seznam && zvlast);
        QCOMPARE(zvlast->text(), QString("Každou kategorii zvlášť"));
        QVERIFY(!zvlast->isChecked());
        QStringList texty;
        for (int i = 0; i < seznam->count(); ++i)
            texty << seznam->item(i)->text();
        // Listed by name, so index 2 is Žáci (m_kategorie[0]) and index 1 is Muži
        // (m_kategorie[2]); the selection is those two keys in ascending order.
        QCOMPARE(texty, (QStringList{"Dorost 2005", "Muži 1990", "Žáci 2010"}));
        seznam->item(2)->setCheckState(Qt::Checked); // Žáci, key 1
        seznam->item(1)->setCheckState(Qt::Checked); // Muži, key 3
        zvlast->setChecked(true);
        dialog.findChild<QPushButton*>("bVybrat")->click();
        QCOMPARE(vyber, (SeznamVyberu{m_kategorie[0], m_kategorie[2]}));
        QVERIFY(dialog.kazdaZvlast());
    }

    void nahled() {
        // Three pages, each with one text item "Strana n", opened at zoom 0.8, which the combo
        // shows as "80 %".
        Dokument dok;
        dok.nazev = "Startovní lístky";
        dok.zoom = 0.8;
        for (int i = 0; i < 3; ++i) {
            Strana s;
            Polozka p;
            p.obdelnik = QRectF(10, 10, 100, 10);
            p.text = QString("Strana %1").arg(i + 1);
            s.polozky << p;
            dok.strany << s;
        }
        TNahled n(dok);
        QCOMPARE(n.findChild<QComboBox*>("cbZoom")->currentText(), QString("80 %"));
        QCOMPARE(n.zoom(), 0.8);
        auto* strana = n.findChild<QLabel*>("lStrana");
        QCOMPARE(strana->text(), QString("Strana 1 z 3"));
        // strana() counts from zero while the label counts from one: the last of three pages is 2
        // and reads "Strana 3 z 3"; bPredchozi is off on the first page and bDalsi on the last.
        QVERIFY(!n.findChild<QPushButton*>("bPredchozi")->isEnabled());
        n.findChild<QPushButton*>("bDalsi")->click();
        QCOMPARE(strana->text(), QString("Strana 2 z 3"));
        n.findChild<QPushButton*>("bPosledni")->click();
        QCOMPARE(n.strana(), 2);
        QVERIFY(!n.findChild<QPushButton*>("bDalsi")->isEnabled());
        n.findChild<QPushButton*>("bPrvni")->click();
        QCOMPARE(n.strana(), 0);
        // The page image grows with the zoom.
        auto* obraz = n.findChild<QLabel*>("lObrazStrany");
        const int sirka = obraz->width();
        auto* zoom = n.findChild<QComboBox*>("cbZoom");
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to make
        // the preview apply the new zoom.
        zoom->setCurrentIndex(zoom->findText("200 %"));
        emit zoom->activated(zoom->currentIndex());
        QCOMPARE(n.zoom(), 2.0);
        // Going from 0.8 to 2.0 scales the image by 2.0 / 0.8 = 2.5; two pixels are allowed for
        // rounding.
        QVERIFY(qAbs(obraz->width() - sirka * 2.5) <= 2);
        // No text export for this report.
        QVERIFY(!n.findChild<QPushButton*>("bUlozitText")->isVisibleTo(&n));

        // Saving as PDF: the name without a suffix gets ".pdf".
        QTemporaryDir tmp;
        // Names queued in soubory are given as the answers to the save prompts, and every message
        // is recorded in zaznamy; the first record holds the name offered, built from the document
        // title.
        ZachytZpravy zpravy;
        zpravy.soubory << tmp.filePath("listky");
        n.findChild<QPushButton*>("bUlozitPdf")->click();
        QCOMPARE(zpravy.zaznamy.size(), 1);
        QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Ulozit);
        QCOMPARE(zpravy.zaznamy[0].souboru, Zpravy::DruhSouboru::Sestava);
        QVERIFY(zpravy.zaznamy[0].adresar.endsWith("Startovní lístky.pdf"));
        // The answer "listky" had no suffix, so the file is written as listky.pdf.
        QVERIFY(QFileInfo(tmp.filePath("listky.pdf")).size() > 0);
        // A file that cannot be written is reported.
        zpravy.soubory << tmp.filePath("chybi/listky.pdf");
        n.findChild<QPushButton*>("bUlozitPdf")->click();
        // Offered in the folder of the last report saved.
        QCOMPARE(zpravy.zaznamy[1].adresar, tmp.filePath("Startovní lístky.pdf"));
        QCOMPARE(zpravy.zaznamy.last().druh, Zpravy::Druh::Varovani);

        // With textovyExport set, bUlozitText is shown, and the saved text holds the third page's
        // text, so every page is exported, not just the current one.
        dok.textovyExport = true;
        TNahled t(dok);
        QVERIFY(t.findChild<QPushButton*>("bUlozitText")->isVisibleTo(&t));
        zpravy.soubory << tmp.filePath("listky.txt");
        t.findChild<QPushButton*>("bUlozitText")->click();
        QFile f(tmp.filePath("listky.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(f.readAll()).contains("Strana 3"));
    }

    // The command: choice, preview, and the program directory current again afterwards.
    void prikazKonecneListiny() {
        // The temp directory is made current first so that the later check really proves the
        // command switched back to the program directory.
        QDir::setCurrent(QDir::tempPath());
        bool nahledUkazan = false;
        // Both callbacks are queued before the command, because the command blocks in the choice
        // dialog and then in the preview; item 1 is event 2, Dorost.
        NaOkno("TVyberDisciplin", [](QWidget* okno) {
            QCOMPARE(okno->findChild<QLabel*>("lPopis")->text(),
                     QString("Vyberte disciplíny pro konečnou startovní listinu :"));
            okno->findChild<QListWidget*>("clbDiscipliny")->item(1)->setCheckState(Qt::Checked);
            okno->findChild<QPushButton*>("bVybrat")->click();
        });
        NaOkno("TNahled", [&](QWidget* okno) {
            nahledUkazan = true;
            auto* n = qobject_cast<TNahled*>(okno);
            QVERIFY(n);
            QCOMPARE(n->windowTitle(), QString("Náhled - Rozlosování"));
            n->findChild<QPushButton*>("bZavrit")->click();
        });
        PrikazySestav::konecnaStartovniListina(*d, nullptr);
        QVERIFY(nahledUkazan);
        QCOMPARE(QDir(QDir::currentPath()), QDir(d->cestaProgramu()));
    }

    void zrusenyVyberNeukazeSestavu() {
        QDir::setCurrent(QDir::tempPath());
        NaOkno("TVyberDisciplin",
               [](QWidget* okno) { okno->findChild<QPushButton*>("bZrusit")->click(); });
        PrikazySestav::startovniListky(*d, nullptr);
        // Cancelling the choice leaves no modal window open, so no preview was shown.
        QVERIFY(!QApplication::activeModalWidget());
        // The start cards' choice makes the program directory current whatever its end.
        QCOMPARE(QDir(QDir::currentPath()), QDir(d->cestaProgramu()));
    }

    void prikazyBezVyberu() {
        // These commands open the preview with no choice dialog first; with this data each gives a
        // single page.
        for (Prikaz p :
             {&PrikazySestav::adresarKlubu, &PrikazySestav::zucastneneKluby,
              &PrikazySestav::prijatiPodleKlubu, &PrikazySestav::statistikaPodleKlubu,
              &PrikazySestav::prihlaskyPodleDisciplin, &PrikazySestav::predbeznaStartovniListina,
              &PrikazySestav::rozpisDisciplin}) {
            QDir::setCurrent(QDir::tempPath());
            bool ukazan = false;
            NaOkno("TNahled", [&](QWidget* okno) {
                ukazan = true;
                QCOMPARE(qobject_cast<TNahled*>(okno)->pocetStran(), 1);
                okno->findChild<QPushButton*>("bZavrit")->click();
            });
            p(*d, nullptr);
            QVERIFY(ukazan);
            QCOMPARE(QDir(QDir::currentPath()), QDir(d->cestaProgramu()));
        }
    }

    // The results commands offer the swum events only; the report runs for the chosen ones.
    void prikazyVysledku_data() {
        QTest::addColumn<Prikaz>("prikaz");
        QTest::addColumn<QString>("titul");
        QTest::newRow("Celkové") << &PrikazySestav::vysledkyCelkove
                                 << "Náhled - Výsledková listina";
        QTest::newRow("Podle ročníků")
            << &PrikazySestav::vysledkyPodleRocniku << "Náhled - Výsledková listina podle ročníků";
    }
    void prikazyVysledku() {
        QFETCH(Prikaz, prikaz);
        QFETCH(QString, titul);
        // Saves a time of 101.5 s for event 2, which the report shows as "1:01,50"; repeating the
        // same update for the second data row changes nothing.
        Dotaz::proved(d->cestaZavodu(),
                      "UPDATE Prihlasky SET VyslCas = 101.5, WP = 512.3 WHERE RozpDiscID = 2");
        QDir::setCurrent(QDir::tempPath());
        NaOkno("TVyberDisciplin", [](QWidget* okno) {
            QCOMPARE(okno->findChild<QLabel*>("lPopis")->text(),
                     QString("Vyberte disciplíny, pro které chcete zobrazit výsledky :"));
            auto* seznam = okno->findChild<QListWidget*>("clbDiscipliny");
            // Only event 2 has results, so it is the one event offered.
            QCOMPARE(seznam->count(), 1);
            QCOMPARE(seznam->item(0)->text(), QString("2. 100 VZ Dorost"));
            okno->findChild<QPushButton*>("bOznacitVse")->click();
            okno->findChild<QPushButton*>("bVybrat")->click();
        });
        bool ukazan = false;
        NaOkno("TNahled", [&](QWidget* okno) {
            ukazan = true;
            auto* n = qobject_cast<TNahled*>(okno);
            QCOMPARE(n->windowTitle(), titul);
            QVERIFY(n->dokument().texty().contains("1:01,50"));
            // Unlike the start cards in nahled, results reports offer text export.
            QVERIFY(n->findChild<QPushButton*>("bUlozitText")->isVisibleTo(n));
            n->findChild<QPushButton*>("bZavrit")->click();
        });
        prikaz(*d, nullptr);
        QVERIFY(ukazan);
        QCOMPARE(QDir(QDir::currentPath()), QDir(d->cestaProgramu()));
    }

    // The results entry window's "Tisk": one event's results without a choice.
    void vysledkyUdalosti() {
        // Opens one event's results directly by its number, 2, with no choice dialog.
        Dotaz::proved(d->cestaZavodu(),
                      "UPDATE Prihlasky SET VyslCas = 101.5, WP = 512.3 WHERE RozpDiscID = 2");
        QDir::setCurrent(QDir::tempPath());
        bool ukazan = false;
        NaOkno("TNahled", [&](QWidget* okno) {
            ukazan = true;
            auto* n = qobject_cast<TNahled*>(okno);
            QCOMPARE(n->windowTitle(), QString("Náhled - Výsledková listina"));
            // Results saved but not evaluated: the heading says so.
            QCOMPARE(textyPasu(n->dokument(), "Skupina"),
                     QStringList{"2. 100 VZ Dorost — nevyhodnoceno"});
            n->findChild<QPushButton*>("bZavrit")->click();
        });
        PrikazySestav::vysledkyUdalosti(*d, 2, nullptr);
        QVERIFY(ukazan);
        QCOMPARE(QDir(QDir::currentPath()), QDir(d->cestaProgramu()));
    }

    // The category commands: the prompt, and "Každou kategorii zvlášť" choosing the
    // variant with one section per category.
    void prikazyKategorii_data() {
        QTest::addColumn<Prikaz>("prikaz");
        QTest::addColumn<bool>("zvlast");
        QTest::addColumn<QString>("titul");
        // sekce expects a "Kategorie: Dorost 2005" heading; nalezato expects a landscape page.
        // Only the two team scoring reports by place and by FINA points turn landscape when each
        // category is separate, and the medal table ignores the checkbox, keeping one title and no
        // category headings.
        QTest::addColumn<bool>("sekce"); // "Kategorie: ..." headings
        QTest::addColumn<bool>("nalezato");
        const QString nej = "Nejlepší bodované výkony jednotlivců";
        const QString vse = "Bodované výkony jednotlivců";
        const QString umisteni = "Bodové hodnocení družstev podle umístění v disciplínách";
        const QString fina = "Bodové hodnocení družstev podle FINA bodů";
        QTest::newRow("nejlepší") << &PrikazySestav::nejlepsiVykony << false << nej << false
                                  << false;
        QTest::newRow("nejlepší zvlášť")
            << &PrikazySestav::nejlepsiVykony << true << nej << true << false;
        QTest::newRow("všechny") << &PrikazySestav::vsechnyVykony << false << vse << false << false;
        QTest::newRow("všechny zvlášť")
            << &PrikazySestav::vsechnyVykony << true << vse + " podle kategorií" << true << false;
        QTest::newRow("umístění") << &PrikazySestav::druzstvaPodleUmisteni << false << umisteni
                                  << false << false;
        QTest::newRow("umístění zvlášť")
            << &PrikazySestav::druzstvaPodleUmisteni << true << umisteni << true << true;
        QTest::newRow("FINA") << &PrikazySestav::druzstvaPodleFinaBodu << false << fina << false
                              << false;
        QTest::newRow("FINA zvlášť")
            << &PrikazySestav::druzstvaPodleFinaBodu << true << fina << true << true;
        QTest::newRow("medaile") << &PrikazySestav::medailovePoradi << false
                                 << "Medailové pořadí klubů" << false << false;
        QTest::newRow("medaile zvlášť") << &PrikazySestav::medailovePoradi << true
                                        << "Medailové pořadí klubů" << false << false;
        QTest::newRow("ročníky") << &PrikazySestav::druzstvaPodleRocniku << false
                                 << "Bodové hodnocení družstev podle ročníků" << false << false;
        QTest::newRow("ročníky zvlášť")
            << &PrikazySestav::druzstvaPodleRocniku << true
            << "Bodové hodnocení družstev podle kategorií a ročníků" << true << false;
    }
    void prikazyKategorii() {
        QFETCH(Prikaz, prikaz);
        QFETCH(bool, zvlast);
        QFETCH(QString, titul);
        QFETCH(bool, sekce);
        QFETCH(bool, nalezato);
        QDir::setCurrent(QDir::tempPath());
        // zvlast is captured by value, since the callback runs later from the timer; only Dorost
        // 2005 is chosen.
        NaOkno("TVyberKategorii", [zvlast](QWidget* okno) {
            QCOMPARE(okno->findChild<QLabel*>("lPopis")->text(),
                     QString("Vyberte kategorie, pro které chcete zobrazit výsledky :"));
            polozka(okno->findChild<QListWidget*>("clbKategorie"), "Dorost 2005")
                ->setCheckState(Qt::Checked);
            okno->findChild<QCheckBox*>("cbKategorieZvlast")->setChecked(zvlast);
            okno->findChild<QPushButton*>("bVybrat")->click();
        });
        bool ukazan = false;
        NaOkno("TNahled", [&](QWidget* okno) {
            ukazan = true;
            auto* n = qobject_cast<TNahled*>(okno);
            QCOMPARE(n->windowTitle(), "Náhled - " + titul);
            const Dokument& dok = n->dokument();
            QCOMPARE(dok.texty().contains("Kategorie: Dorost 2005"), sekce);
            QCOMPARE(dok.orientace == QPageLayout::Landscape, nalezato);
            // Every category report allows text export.
            QVERIFY(dok.textovyExport);
            n->findChild<QPushButton*>("bZavrit")->click();
        });
        prikaz(*d, nullptr);
        QVERIFY(ukazan);
        QCOMPARE(QDir(QDir::currentPath()), QDir(d->cestaProgramu()));
    }

    // "Diplomy…": the swum events, then the settings, then the preview; the settings are
    // remembered for the next run.
    void diplomy() {
        // Setting DiscPoradi = 1 gives event 2 a first place, so one diploma page with "1. místo"
        // is produced.
        Dotaz::proved(d->cestaZavodu(), "UPDATE Prihlasky SET VyslCas = 101.5, WP = 512.3, "
                                        "DiscPoradi = 1 WHERE RozpDiscID = 2");
        auto vyber = [](QWidget* okno) {
            QCOMPARE(okno->findChild<QLabel*>("lPopis")->text(),
                     QString("Vyberte disciplíny, pro které chcete vytisknout diplomy :"));
            okno->findChild<QPushButton*>("bOznacitVse")->click();
            okno->findChild<QPushButton*>("bVybrat")->click();
        };
        // Three callbacks are queued in the order the windows appear: choice, settings, preview;
        // clicking bNahled opens the preview from inside the settings callback.
        NaOkno("TVyberDisciplin", vyber);
        NaOkno("TDiplomy", [](QWidget* okno) {
            // The places spin box starts at 3 on the first run.
            QCOMPARE(okno->findChild<QSpinBox*>("seMist")->value(), 3);
            okno->findChild<QComboBox*>("cbVelikost")->setCurrentIndex(1);
            okno->findChild<QComboBox*>("cbOrientace")->setCurrentIndex(1);
            okno->findChild<QPushButton*>("bNahled")->click();
        });
        bool ukazan = false;
        NaOkno("TNahled", [&](QWidget* okno) {
            ukazan = true;
            auto* n = qobject_cast<TNahled*>(okno);
            QCOMPARE(n->windowTitle(), QString("Náhled - Diplomy"));
            const Dokument& dok = n->dokument();
            QCOMPARE(dok.strany.size(), 1);
            // Index 1 of cbVelikost and of cbOrientace together give a page of 210 by 148.
            QCOMPARE(dok.rozmer(), QSizeF(210, 148));
            QVERIFY(dok.texty().contains("1. místo"));
            QVERIFY(dok.texty().contains("Jan Novák"));
            n->findChild<QPushButton*>("bZavrit")->click();
        });
        PrikazySestav::diplomy(*d, nullptr);
        QVERIFY(ukazan);

        // The second run checks that both combo indexes chosen before are restored, then cancels
        // the settings, which leaves no modal window open.
        bool znovu = false;
        NaOkno("TVyberDisciplin", vyber);
        NaOkno("TDiplomy", [&](QWidget* okno) {
            znovu = true;
            QCOMPARE(okno->findChild<QComboBox*>("cbVelikost")->currentIndex(), 1);
            QCOMPARE(okno->findChild<QComboBox*>("cbOrientace")->currentIndex(), 1);
            okno->findChild<QPushButton*>("bZrusit")->click();
        });
        PrikazySestav::diplomy(*d, nullptr);
        QVERIFY(znovu);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Cancelling the category choice shows nothing; this test does not check the current
    // directory.
    void zrusenyVyberKategorii() {
        NaOkno("TVyberKategorii",
               [](QWidget* okno) { okno->findChild<QPushButton*>("bZrusit")->click(); });
        PrikazySestav::druzstvaPodleRocniku(*d, nullptr);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A row whose swimmers cannot be composed: its warning comes once, before the preview.
    // Last: it adds a malformed relay to event 1.
    void upozorneniPredNahledem() {
        // The relay entry lists three surnames and three first names but four years, which gives
        // the swimmer names error.
        nastavLos(*d,
                  Fixture::pridejPrihlasku(*d, 1, Fixture::pridejKlub(*d, "SLA"),
                                           "Dvořák;Chalupa;Fiala", "Petr;Karel;Ondřej",
                                           "1987;1984;1985;1986", 338.75),
                  "Z", 1, 5);
        ZachytZpravy zpravy;
        QStringList predNahledem;
        NaOkno("TNahled", [&](QWidget* okno) {
            predNahledem = zpravy.texty();
            okno->findChild<QPushButton*>("bZavrit")->click();
        });
        // Builds the final draw report for event 1 and previews it directly, without a choice
        // dialog.
        TQRKonecRozl sestava(*d, {1});
        NahledSestavy(*d, sestava, nullptr);
        // predNahledem is captured inside the preview callback, proving the warning was already
        // given before the preview opened; the next check shows that nothing further was added
        // afterwards.
        QCOMPARE(predNahledem, QStringList{ChybaJmenPlavce});
        QCOMPARE(zpravy.texty(), QStringList{ChybaJmenPlavce});
        QCOMPARE(zpravy.zaznamy.first().druh, Zpravy::Druh::Varovani);
    }
};

ZELVON_TEST_MAIN(TestOknaSestav)
#include "test_okna_sestav.moc"
