/*
 * Qt Test cases that drive the TParametry meet dialog through its child widgets, found by object
 * name, in both the NovyZavod and Editace modes. Each case builds a temporary program with
 * DocasnyProgram and often a ZachytZpravy message catcher. It then fills widgets, clicks bOk or
 * bZavrit, and checks the dialog result, the captured messages and the rows of the Zavody table
 * read back through Dotaz. The static helpers are shared by all cases: prvek looks up a widget,
 * opust simulates leaving a box, and pocetZavodu and vlozZavod count and seed meets directly in
 * the register.
 */
#include "TestProstredi.h"
#include "app/okna/TParametry.h"
#include "store/Adresare.h"
#include "store/Dotaz.h"
#include "zavod/TData.h"
#include "zavod/Zavody.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

// The helpers are static, and every test slot creates its own program, so no state is carried from
// one case or data row to the next.
class TestParametry : public QObject {
    Q_OBJECT

    template <class T> static T* prvek(QWidget* okno, const char* jmeno) {
        // findChild searches recursively by objectName, so a widget nested in layouts or group
        // boxes is still found.
        T* w = okno->findChild<T*>(jmeno);
        // qFatal stops the whole run instead of failing one check, so a renamed widget is reported
        // by name rather than as a null dereference further on.
        if (!w)
            qFatal("chybí prvek %s", jmeno);
        return w;
    }
    static void opust(QWidget* w) {
        // A TabFocusReason focus-out imitates the user tabbing away without needing a shown,
        // active window; sendEvent delivers it synchronously, so the dialog's leave handling has
        // finished when this returns.
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }
    static int pocetZavodu(TData& d) {
        // Counts every row of the register, so a rejected save is proven by the count staying
        // where it was.
        return Dotaz::hodnota(d.cestaZavody(), "SELECT COUNT(*) FROM Zavody").toInt();
    }
    static int vlozZavod(TData& d, const QString& nazev, QDate od, QDate doDne) {
        ParametryZavodu p;
        p.nazev = nazev;
        p.datumOd = od;
        p.datumDo = doDne;
        // The meet is written straight to the register, bypassing the dialog and its checks, and
        // qZavody().znovu() is called on the data only after the insert.
        const int id = ZalozZavod(d, p);
        d.qZavody().znovu();
        return id;
    }

private slots:
    void novyZavodMaVychoziHodnoty() {
        DocasnyProgram prog;
        // Pins the clock to 14 March 2026, 10:00, before the dialog is built, so both default
        // dates come out as that day.
        PevneHodiny hodiny(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
        TParametry dlg(prog.data(), TParametry::NovyZavod);
        QCOMPARE(dlg.windowTitle(), QString("Parametry závodů"));
        QCOMPARE(prvek<QLineEdit>(&dlg, "eNazevZavodu")->text(), QString("Nové závody"));
        QCOMPARE(prvek<QLineEdit>(&dlg, "eNazevZavodu")->maxLength(), 50);
        QCOMPARE(prvek<QDateEdit>(&dlg, "dtDatumOd")->date(), QDate(2026, 3, 14));
        QCOMPARE(prvek<QDateEdit>(&dlg, "dtDatumDo")->date(), QDate(2026, 3, 14));
        QVERIFY(prvek<QRadioButton>(&dlg, "rb25m")->isChecked());
        QCOMPARE(prvek<QSpinBox>(&dlg, "ePocetDrah")->value(), 6);
        QCOMPARE(prvek<QSpinBox>(&dlg, "ePocetDesMist")->value(), 2);
        QVERIFY(prvek<QRadioButton>(&dlg, "rgPreference0")->isChecked());
        QCOMPARE(prvek<QLineEdit>(&dlg, "eMisto")->text(), QString());
        QCOMPARE(prvek<QLineEdit>(&dlg, "eMisto")->maxLength(), 50);
        QCOMPARE(prvek<QLineEdit>(&dlg, "eStat")->text(), QString("CZE"));
        QCOMPARE(prvek<QSpinBox>(&dlg, "ePocetDrah")->minimum(), 2);
        QCOMPARE(prvek<QSpinBox>(&dlg, "ePocetDrah")->maximum(), 100);
        QCOMPARE(prvek<QSpinBox>(&dlg, "ePocetDesMist")->minimum(), 0);
        QCOMPARE(prvek<QSpinBox>(&dlg, "ePocetDesMist")->maximum(), 3);
    }

    void ulozeniNovehoZavodu() {
        DocasnyProgram prog;
        // Created before the dialog so that every message it shows is recorded; an empty record
        // means no warning appeared.
        ZachytZpravy zpravy;
        TParametry dlg(prog.data(), TParametry::NovyZavod);
        prvek<QLineEdit>(&dlg, "eNazevZavodu")->setText("Velká cena");
        prvek<QDateEdit>(&dlg, "dtDatumOd")->setDate(QDate(2002, 9, 17));
        prvek<QDateEdit>(&dlg, "dtDatumDo")->setDate(QDate(2002, 9, 19));
        prvek<QRadioButton>(&dlg, "rb50m")->setChecked(true);
        prvek<QSpinBox>(&dlg, "ePocetDrah")->setValue(10);
        prvek<QSpinBox>(&dlg, "ePocetDesMist")->setValue(3);
        prvek<QRadioButton>(&dlg, "rgPreference1")->setChecked(true);
        // The surrounding spaces and the lower-case nation check normalisation on save: " Brno "
        // is stored as "Brno" and "svk" as "SVK".
        prvek<QLineEdit>(&dlg, "eMisto")->setText(" Brno ");
        prvek<QLineEdit>(&dlg, "eStat")->setText("svk");
        prvek<QPushButton>(&dlg, "bOk")->click();
        // On failure the captured texts are joined with '|' into the report, showing which warning
        // blocked the save.
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(dlg.idNovehoZavodu() > 0);
        Dotaz q(prog.data().cestaZavody(), "SELECT * FROM Zavody WHERE ID = :id");
        q("id", dlg.idNovehoZavodu()).otevri();
        QCOMPARE(q.text("NazevZavodu"), QString("Velká cena"));
        QCOMPARE(q.datum("DatumOd"), QDate(2002, 9, 17));
        QCOMPARE(q.datum("DatumDo"), QDate(2002, 9, 19));
        // rb50m maps to DelkaBazenu 50, and rgPreference1 below maps to TypDoplNahr 1.
        QCOMPARE(q.cislo("DelkaBazenu"), 50);
        QCOMPARE(q.cislo("PocetDrah"), 10);
        QCOMPARE(q.cislo("PocetDesMist"), 3);
        QCOMPARE(q.cislo("TypDoplNahr"), 1);
        // The Adresar column must hold the name derived from the new id, so it can only be filled
        // once the id is known.
        QCOMPARE(q.text("Adresar"), NazevAdresareZavodu(dlg.idNovehoZavodu()));
        QCOMPARE(q.text("Misto"), QString("Brno"));
        QCOMPARE(q.text("Stat"), QString("SVK"));
    }

    // The nation must be a three-letter code; the box takes letters only.
    void neplatnyStatJeOdmitnut_data() {
        QTest::addColumn<QString>("stat");
        QTest::newRow("prázdný") << "";
        QTest::newRow("dvě písmena") << "CZ";
    }
    // Each data row checks that an invalid nation blocks the save with exactly one warning and no
    // new row.
    void neplatnyStatJeOdmitnut() {
        QFETCH(QString, stat);
        DocasnyProgram prog;
        ZachytZpravy zpravy;
        TParametry dlg(prog.data(), TParametry::NovyZavod);
        auto* box = prvek<QLineEdit>(&dlg, "eStat");
        box->clear();
        // Typing a digit before and a hyphen after checks the letters-only filter: for "CZ" the
        // keys "1CZ-" leave just "CZ" in the box.
        QTest::keyClicks(box, "1" + stat + "-");
        QCOMPARE(box->text(), stat);
        prvek<QPushButton>(&dlg, "bOk")->click();
        QCOMPARE(zpravy.zaznamy.size(), 1);
        QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Varovani);
        QCOMPARE(zpravy.posledni(), QString("Stát zadejte třípísmenným kódem, např. CZE!"));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(pocetZavodu(prog.data()), 0);
    }

    void prazdnyNazevJeOdmitnut() {
        DocasnyProgram prog;
        ZachytZpravy zpravy;
        TParametry dlg(prog.data(), TParametry::NovyZavod);
        prvek<QLineEdit>(&dlg, "eNazevZavodu")->clear();
        prvek<QPushButton>(&dlg, "bOk")->click();
        QCOMPARE(zpravy.zaznamy.size(), 1);
        QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Varovani);
        QCOMPARE(zpravy.posledni(), QString("Není zadán název závodu!"));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(pocetZavodu(prog.data()), 0);
    }

    // The seeded meet is "Plavecké ZÁVODY", held 17 to 19 September 2002; the flag says whether a
    // second meet with these values must be refused.
    void duplicita_data() {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QDate>("od");
        QTest::addColumn<QDate>("doDne");
        QTest::addColumn<bool>("odmitnut");
        const QDate od(2002, 9, 17), doDne(2002, 9, 19);
        QTest::newRow("stejne") << "Plavecké závody" << od << doDne << true;
        // Case is ignored for accented letters too: É and Á match é and á.
        QTest::newRow("velka pismena vcetne cestiny") << "PLAVECKÉ ZÁVODY" << od << doDne << true;
        QTest::newRow("mala pismena") << "plavecké závody" << od << doDne << true;
        // Only an exact match of both dates counts, so starting one day earlier, on the 16th, is
        // accepted.
        QTest::newRow("jiny zacatek") << "plavecké závody" << od.addDays(-1) << doDne << false;
        QTest::newRow("jiny konec") << "plavecké závody" << od << doDne.addDays(1) << false;
        QTest::newRow("jiny nazev") << "Plavecké závody II" << od << doDne << false;
        // Diacritics are not folded, so "Plavecke zavody" is a different name.
        QTest::newRow("bez diakritiky neni totez") << "Plavecke zavody" << od << doDne << false;
    }
    void duplicita() {
        QFETCH(QString, nazev);
        QFETCH(QDate, od);
        QFETCH(QDate, doDne);
        QFETCH(bool, odmitnut);
        DocasnyProgram prog;
        // The stored name mixes cases, so both the all-upper and the all-lower variants differ
        // from it only in case.
        vlozZavod(prog.data(), "Plavecké ZÁVODY", QDate(2002, 9, 17), QDate(2002, 9, 19));
        ZachytZpravy zpravy;
        TParametry dlg(prog.data(), TParametry::NovyZavod);
        prvek<QLineEdit>(&dlg, "eNazevZavodu")->setText(nazev);
        prvek<QDateEdit>(&dlg, "dtDatumOd")->setDate(od);
        prvek<QDateEdit>(&dlg, "dtDatumDo")->setDate(doDne);
        prvek<QPushButton>(&dlg, "bOk")->click();
        if (odmitnut) {
            QCOMPARE(
                zpravy.texty(),
                QStringList{"Závody se stejným názvem a konající se ve stejnou dobu už existují."});
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            QCOMPARE(pocetZavodu(prog.data()), 1);
        } else {
            QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            // An accepted row adds a meet beside the seeded one, giving two.
            QCOMPARE(pocetZavodu(prog.data()), 2);
        }
    }

    void editaceNactiAUlozZavod() {
        DocasnyProgram prog;
        TData& d = prog.data();
        vlozZavod(d, "Jiné závody", QDate(2002, 9, 17), QDate(2002, 9, 19));
        ParametryZavodu p;
        p.nazev = "Velká cena";
        p.datumOd = QDate(2002, 9, 17);
        p.datumDo = QDate(2002, 9, 19);
        p.delkaBazenu = 50;
        p.pocetDrah = 10;
        p.pocetDesMist = 1;
        p.prednostRocniku = 1;
        p.misto = "Ostrava";
        p.stat = "POL";
        const int id = ZalozZavod(d, p);
        // Opening this meet makes it the one that the Editace dialog loads and saves.
        QVERIFY(d.otevriZavod(id));

        ZachytZpravy zpravy;
        TParametry dlg(d, TParametry::Editace);
        QCOMPARE(prvek<QLineEdit>(&dlg, "eNazevZavodu")->text(), p.nazev);
        QCOMPARE(prvek<QDateEdit>(&dlg, "dtDatumOd")->date(), p.datumOd);
        QCOMPARE(prvek<QDateEdit>(&dlg, "dtDatumDo")->date(), p.datumDo);
        // delkaBazenu 50 shows as rb50m, and prednostRocniku 1 shows as rgPreference1.
        QVERIFY(prvek<QRadioButton>(&dlg, "rb50m")->isChecked());
        QCOMPARE(prvek<QSpinBox>(&dlg, "ePocetDrah")->value(), 10);
        QCOMPARE(prvek<QSpinBox>(&dlg, "ePocetDesMist")->value(), 1);
        QVERIFY(prvek<QRadioButton>(&dlg, "rgPreference1")->isChecked());
        QCOMPARE(prvek<QLineEdit>(&dlg, "eMisto")->text(), QString("Ostrava"));
        QCOMPARE(prvek<QLineEdit>(&dlg, "eStat")->text(), QString("POL"));
        // When ZELVON_SNIMKY names a directory, a screenshot of the filled dialog is saved there;
        // otherwise this step is skipped.
        if (qEnvironmentVariableIsSet("ZELVON_SNIMKY"))
            dlg.grab().save(qEnvironmentVariable("ZELVON_SNIMKY") + "/TParametry.png");

        // Its own row does not count as a duplicate; the other meet's does.
        prvek<QSpinBox>(&dlg, "ePocetDesMist")->setValue(3);
        prvek<QLineEdit>(&dlg, "eMisto")->setText("Opava");
        // The meet keeps its own name and dates, so this save checks that its own row is not
        // counted as a duplicate.
        prvek<QPushButton>(&dlg, "bOk")->click();
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(Dotaz::hodnota(d.cestaZavody(), "SELECT PocetDesMist FROM Zavody WHERE ID = :id",
                                {{"id", id}})
                     .toInt(),
                 3);
        // Concatenating both columns shows in one value that Misto changed while Stat kept "POL".
        QCOMPARE(Dotaz::hodnota(d.cestaZavody(), "SELECT Misto || Stat FROM Zavody WHERE ID = :id",
                                {{"id", id}})
                     .toString(),
                 QString("OpavaPOL"));
        // Still two rows, so the edit updated the meet in place instead of inserting one.
        QCOMPARE(pocetZavodu(d), 2);

        TParametry dlg2(d, TParametry::Editace);
        // Renaming to the other meet's name in different case, with the same dates, must be
        // refused even while editing.
        prvek<QLineEdit>(&dlg2, "eNazevZavodu")->setText("JINÉ ZÁVODY");
        prvek<QPushButton>(&dlg2, "bOk")->click();
        QCOMPARE(zpravy.posledni(),
                 QString("Závody se stejným názvem a konající se ve stejnou dobu už existují."));
        QCOMPARE(dlg2.result(), int(QDialog::Rejected));
    }

    // A failing storage step keeps the dialog open with its own message and leaves the
    // register as it was.
    void selhaniUlozeni_data() {
        // rezim picks the dialog mode, spoustec is the timing clause of an SQLite trigger, and
        // zacatek and konec are the expected start and end of the warning.
        QTest::addColumn<int>("rezim");
        QTest::addColumn<QString>("spoustec");
        QTest::addColumn<QString>("zacatek");
        QTest::addColumn<QString>("konec");
        // Every expected warning ends with this sentence, directly or through konec.
        const QString zaver = "Pokud se bude problém opakovat, kontaktujte autory programu!";
        QTest::newRow("novy radek") << int(TParametry::NovyZavod) << "BEFORE INSERT ON Zavody"
                                    << "Při ukládání nového záznamu se objevila chyba ("
                                    << "). \n" + zaver;
        // Here the insert succeeds but the following update that fills Adresar fails; this message
        // carries no database text, so konec is empty and the endsWith check passes trivially.
        QTest::newRow("adresar noveho")
            << int(TParametry::NovyZavod) << "BEFORE UPDATE OF Adresar ON Zavody"
            << "Ukládání nového záznamu neproběhlo správně. " + zaver << "";
        QTest::newRow("zmena") << int(TParametry::Editace) << "BEFORE UPDATE ON Zavody"
                               << "Při změně záznamu se objevila chyba ("
                               << "). \n" + zaver;
    }
    // Each row makes one storage statement fail and checks that exactly one warning is shown, the
    // dialog stays open with its input, and the register is unchanged.
    void selhaniUlozeni() {
        QFETCH(int, rezim);
        QFETCH(QString, spoustec);
        QFETCH(QString, zacatek);
        QFETCH(QString, konec);
        DocasnyProgram prog;
        TData& d = prog.data();
        const int id = vlozZavod(d, "Jiné závody", QDate(2002, 9, 17), QDate(2002, 9, 19));
        // The meet is opened so that Editace mode has a current meet to change.
        QVERIFY(d.otevriZavod(id));
        // group_concat of ID, name and Adresar over all rows gives one value that differs if any
        // row is added, removed or altered.
        const QString stav = "SELECT group_concat(ID || NazevZavodu || Adresar) FROM Zavody";
        const QVariant predtim = Dotaz::hodnota(d.cestaZavody(), stav);
        // RAISE(ABORT) makes the matching statement fail with the text 'zápis odmítnut'.
        Dotaz::proved(d.cestaZavody(), "CREATE TRIGGER selhani " + spoustec +
                                           " BEGIN SELECT RAISE(ABORT, 'zápis odmítnut'); END");
        ZachytZpravy zpravy;
        TParametry dlg(d, TParametry::Rezim(rezim));
        prvek<QLineEdit>(&dlg, "eNazevZavodu")->setText("Velká cena");
        prvek<QPushButton>(&dlg, "bOk")->click();
        QCOMPARE(zpravy.zaznamy.size(), 1);
        QCOMPARE(zpravy.zaznamy[0].druh, Zpravy::Druh::Varovani);
        QVERIFY2(zpravy.posledni().startsWith(zacatek), qPrintable(zpravy.posledni()));
        QVERIFY2(zpravy.posledni().endsWith(konec), qPrintable(zpravy.posledni()));
        // Only the messages that wrap the database error, with konec non-empty, must quote the
        // trigger's text.
        if (!konec.isEmpty())
            QVERIFY(zpravy.posledni().contains("zápis odmítnut"));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // The typed name survives the failure, so the user can try again without retyping.
        QCOMPARE(prvek<QLineEdit>(&dlg, "eNazevZavodu")->text(), QString("Velká cena"));
        // In the Adresar case this means the already inserted row must not remain.
        QCOMPARE(Dotaz::hodnota(d.cestaZavody(), stav), predtim);
    }

    // Leaving the start date when it lies after the end moves the end up to it (19, 19); leaving
    // the end date when it lies before the start moves the start down to it (17, 17); ordered
    // dates stay as entered.
    void datumyZustavajiVPoradi_data() {
        QTest::addColumn<QString>("opusteny");
        QTest::addColumn<QDate>("od");
        QTest::addColumn<QDate>("doDne");
        QTest::addColumn<QDate>("ocekavaneOd");
        QTest::addColumn<QDate>("ocekavaneDo");
        const QDate a(2002, 9, 17), b(2002, 9, 19);
        QTest::newRow("zacatek po konci") << "dtDatumOd" << b << a << b << b;
        QTest::newRow("konec pred zacatkem") << "dtDatumDo" << b << a << a << a;
        QTest::newRow("v poradi") << "dtDatumOd" << a << b << a << b;
    }
    void datumyZustavajiVPoradi() {
        QFETCH(QString, opusteny);
        QFETCH(QDate, od);
        QFETCH(QDate, doDne);
        QFETCH(QDate, ocekavaneOd);
        QFETCH(QDate, ocekavaneDo);
        DocasnyProgram prog;
        TParametry dlg(prog.data(), TParametry::NovyZavod);
        prvek<QDateEdit>(&dlg, "dtDatumOd")->setDate(od);
        prvek<QDateEdit>(&dlg, "dtDatumDo")->setDate(doDne);
        // Only the focus-out of the named box is sent, so this case checks which box was left, not
        // just the values.
        opust(prvek<QDateEdit>(&dlg, qPrintable(opusteny)));
        QCOMPARE(prvek<QDateEdit>(&dlg, "dtDatumOd")->date(), ocekavaneOd);
        QCOMPARE(prvek<QDateEdit>(&dlg, "dtDatumDo")->date(), ocekavaneDo);
    }

    void prazdneCisloDostaneMinimum_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("minimum");
        QTest::newRow("drahy") << "ePocetDrah" << 2;
        QTest::newRow("desetinna mista") << "ePocetDesMist" << 0;
    }
    // A spin box emptied by the user takes its minimum when left: 2 lanes or 0 decimal places.
    void prazdneCisloDostaneMinimum() {
        QFETCH(QString, box);
        QFETCH(int, minimum);
        DocasnyProgram prog;
        TParametry dlg(prog.data(), TParametry::NovyZavod);
        auto* spin = prvek<QSpinBox>(&dlg, qPrintable(box));
        // The spin box's inner QLineEdit is cleared directly, because the empty text cannot be
        // reached through setValue.
        auto* edit = spin->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->clear();
        QVERIFY(spin->text().isEmpty());
        opust(spin);
        QCOMPARE(spin->value(), minimum);
        QCOMPARE(spin->text(), QString::number(minimum));
    }

    // Enter moves to the next box and never presses "&Ok" from a box.
    void enterPosouvaFokus() {
        DocasnyProgram prog;
        TParametry dlg(prog.data(), TParametry::NovyZavod);
        // Focus needs a shown and activated window, so the test waits for activation and uses
        // QTRY_VERIFY until focus arrives.
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto* nazev = prvek<QLineEdit>(&dlg, "eNazevZavodu");
        nazev->setFocus();
        QTRY_VERIFY(nazev->hasFocus());
        QTest::keyClick(nazev, Qt::Key_Return);
        QVERIFY(prvek<QDateEdit>(&dlg, "dtDatumOd")->hasFocus());
        // Keypad Enter is sent with KeypadModifier, as a real keypad sends it, and it must behave
        // like Return.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(prvek<QDateEdit>(&dlg, "dtDatumDo")->hasFocus());
        auto* drahy = prvek<QSpinBox>(&dlg, "ePocetDrah");
        drahy->setFocus();
        QTRY_VERIFY(drahy->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!drahy->hasFocus());
        // The dialog is still visible and no meet id was assigned, so Enter in the spin box did
        // not trigger the default button.
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.idNovehoZavodu(), 0);
    }

    // The organiser and the timing go to the exchange files: stored with a new meet, shown
    // and changed when it is edited; an older meets register gets them with their defaults.
    void poradatelACasomira() {
        DocasnyProgram prog;
        TData& d = prog.data();
        // Starting from the defaults for 4 May 2024 fills every field, so only the name, organiser
        // and timing are set here.
        ParametryZavodu p = VychoziParametryZavodu(QDate(2024, 5, 4));
        p.nazev = "Jarní pohár";
        p.poradatel = "  Plavecký klub Zelvon  ";
        p.casomira = "MANUAL3";
        const int id = ZalozZavod(d, p);
        // The organiser is stored trimmed of the surrounding spaces.
        QCOMPARE(NactiPoradaniZavodu(d.cestaZavody(), id).poradatel,
                 QString("Plavecký klub Zelvon"));
        QCOMPARE(NactiPoradaniZavodu(d.cestaZavody(), id).casomira, QString("MANUAL3"));
        QVERIFY(d.otevriZavod(id));

        ZachytZpravy zpravy;
        TParametry dlg(d, TParametry::Editace);
        QCOMPARE(prvek<QLineEdit>(&dlg, "ePoradatel")->text(), QString("Plavecký klub Zelvon"));
        auto* casomira = prvek<QComboBox>(&dlg, "cbCasomira");
        QCOMPARE(casomira->currentText(), QString("ruční, 3 stopky na dráhu"));
        prvek<QLineEdit>(&dlg, "ePoradatel")->setText("TJ Zelvon");
        // findData selects the combo item by its stored code, not by its shown text.
        casomira->setCurrentIndex(casomira->findData("SEMIAUTOMATIC"));
        prvek<QPushButton>(&dlg, "bOk")->click();
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
        const PoradaniZavodu ulozene = NactiPoradaniZavodu(d.cestaZavody(), id);
        QCOMPARE(ulozene.poradatel, QString("TJ Zelvon"));
        QCOMPARE(ulozene.casomira, QString("SEMIAUTOMATIC"));

        // A code that is no kind of timing is stored as the automatic one.
        p.casomira = "SUNDIAL";
        // The same parameters are stored again with only the timing code replaced, through
        // UpravZavod and without the dialog.
        UpravZavod(d, id, p);
        QCOMPARE(NactiPoradaniZavodu(d.cestaZavody(), id).casomira, QString("AUTOMATIC"));
    }

    void zavritNicNeulozi() {
        DocasnyProgram prog;
        TParametry dlg(prog.data(), TParametry::NovyZavod);
        // bZavrit rejects the dialog, and the zero count shows that nothing was written.
        prvek<QPushButton>(&dlg, "bZavrit")->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(pocetZavodu(prog.data()), 0);
    }
};

// The class uses Q_OBJECT inside a .cpp file, which is why the generated test_parametry.moc is
// included below.
ZELVON_TEST_MAIN(TestParametry)
#include "test_parametry.moc"
