#include "Fixture.h"
#include "Modalni.h"
#include "OvladaniOken.h"
#include "TestProstredi.h"
#include "app/okna/TAbout.h"
#include "app/okna/TMainForm.h"
#include "app/okna/TOtevritZavody.h"
#include "app/okna/TParametry.h"
#include "draw/okna/TProgressDlg.h"
#include "entries/okna/TDiscPrihlasky.h"
#include "entries/okna/TOdhlaseni.h"
#include "entries/okna/TOdhlasky.h"
#include "entries/okna/TPrihlasky.h"
#include "exchange/ImportPrihlasek.h"
#include "exchange/okna/TImportLenex.h"
#include "help/Napoveda.h"
#include "help/okna/KlavesaF1.h"
#include "help/okna/TNapoveda.h"
#include "programme/okna/TCastiZavodu.h"
#include "programme/okna/TInputForm.h"
#include "programme/okna/TOtevritRD.h"
#include "programme/okna/TRozpisDisciplin.h"
#include "register/okna/TDisciplinyForm.h"
#include "register/okna/TKategorie.h"
#include "register/okna/TKluby.h"
#include "register/okna/TKlubyDetail.h"
#include "register/okna/TPlavci.h"
#include "register/okna/TVyberDiscipliny.h"
#include "register/okna/TVyberKategorie.h"
#include "register/okna/TVyberKlubu.h"
#include "reports/Dokument.h"
#include "reports/okna/TDiplomy.h"
#include "reports/okna/TNahled.h"
#include "reports/okna/TVyberDisciplin.h"
#include "reports/okna/TVyberKategorii.h"
#include "running/okna/TDalsiMezicasy.h"
#include "running/okna/TRizeniZavodu.h"
#include "running/okna/TVyssiKola.h"
#include "running/okna/TZadavaniVysledku.h"
#include "scoring/okna/TBodovani.h"
#include "zavod/TData.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

namespace {

QTextBrowser* prohlizec(TNapoveda* h) {
    return prvek<QTextBrowser>(*h, "tbText");
}

QString vybranyText(TNapoveda* h) {
    return Napoveda::proHledani(prohlizec(h)->textCursor().selectedText());
}

QStringList kotvyProhlizece(TNapoveda* h) {
    QStringList nazvy;
    for (const Napoveda::KotvaDokumentu& k : Napoveda::kotvyDokumentu(*prohlizec(h)->document()))
        nazvy.append(k.nazev);
    return nazvy;
}

// The first control of the window that takes the keyboard: F1 comes from where the user
// types, not from the window's frame.
QWidget* ovladac(QWidget* okno) {
    for (QWidget* w : okno->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && w->isVisible() && w->window() == okno)
            return w;
    return okno;
}

// Where F1 in each window opens the help.
const struct {
    const char* okno;
    const char* kotva;
    const char* kapitola;
} RadkyF1[] = {
    {"TMainForm", "hlavni-okno", "uvod"},
    {"TAbout", "umisteni-dat", "data"},
    {"TParametry", "novy-zavod", "priprava"},
    {"TOtevritZavody", "otevreni", "priprava"},
    {"TKluby", "kluby", "priprava"},
    {"TKlubyDetail", "kluby", "priprava"},
    {"TVyberKlubu", "kluby", "priprava"},
    {"TDisciplinyForm", "discipliny", "priprava"},
    {"TVyberDiscipliny", "discipliny", "priprava"},
    {"TKategorie", "kategorie", "priprava"},
    {"TVyberKategorie", "kategorie", "priprava"},
    {"TPlavci", "plavci", "priprava"},
    {"TRozpisDisciplin", "rozpis", "priprava"},
    {"TCastiZavodu", "casti-zavodu", "priprava"},
    {"TOtevritRD", "vzory", "priprava"},
    {"TInputForm", "vzory", "priprava"},
    {"TBodovani", "body-za-umisteni", "priprava"},
    {"TPrihlasky", "zadavani-prihlasek", "prihlasky"},
    {"TOdhlasky", "odhlasky", "prihlasky"},
    {"TOdhlaseni", "odhlasky", "prihlasky"},
    {"TDiscPrihlasky", "prihlasky-discipliny", "prihlasky"},
    {"TImportLenex", "import-lenex", "vymena"},
    {"TProgressDlg", "losovani-zavodu", "losovani"},
    {"TRizeniZavodu", "okno-rizeni", "rizeni"},
    {"TZadavaniVysledku", "zadavani-vysledku", "rizeni"},
    {"TDalsiMezicasy", "mezicasy", "rizeni"},
    {"TVyssiKola", "vyssi-kola", "rizeni"},
    {"TNahled", "nahled", "sestavy"},
    {"TVyberDisciplin", "vyber-sestavy", "sestavy"},
    {"TVyberKategorii", "vyber-sestavy", "sestavy"},
    {"TDiplomy", "diplomy", "sestavy"},
};

} // namespace

// The help window: F1 from every main window opens it at the window's section, its
// contents lead to anchors that exist, the search finds and shows words, and it lives on
// beside the window it was opened from.
class TestOknoNapovedy : public QObject {
    Q_OBJECT

    std::unique_ptr<DocasnyProgram> m_program;

    TData& data() { return m_program->data(); }

    // The window with this objectName over the small open meet.
    std::unique_ptr<QWidget> vytvor(const QString& jmeno) {
        TData& d = data();
        static SeznamVyberu vyber;
        static std::unique_ptr<ImportPrihlasek> import;
        const QHash<QString, std::function<QWidget*()>> okna = {
            {"TMainForm", [&] { return new TMainForm(d); }},
            {"TAbout", [&] { return new TAbout(d.cestaProgramu()); }},
            {"TParametry", [&] { return new TParametry(d, TParametry::Editace); }},
            {"TOtevritZavody", [&] { return new TOtevritZavody(d); }},
            {"TKluby", [&] { return new TKluby(d); }},
            {"TKlubyDetail", [&] { return new TKlubyDetail(d); }},
            {"TVyberKlubu", [&] { return new TVyberKlubu(d); }},
            {"TDisciplinyForm", [&] { return new TDisciplinyForm(d); }},
            {"TVyberDiscipliny", [&] { return new TVyberDiscipliny(d); }},
            {"TKategorie", [&] { return new TKategorie(d); }},
            {"TVyberKategorie", [&] { return new TVyberKategorie(d); }},
            {"TPlavci", [&] { return new TPlavci(d); }},
            {"TRozpisDisciplin", [&] { return new TRozpisDisciplin(d); }},
            {"TCastiZavodu", [&] { return new TCastiZavodu(d); }},
            {"TOtevritRD", [&] { return new TOtevritRD(d); }},
            {"TInputForm", [&] { return new TInputForm; }},
            {"TBodovani", [&] { return new TBodovani(d); }},
            {"TPrihlasky", [&] { return new TPrihlasky(d); }},
            {"TOdhlasky", [&] { return new TOdhlasky(d); }},
            {"TOdhlaseni", [&] { return new TOdhlaseni(d); }},
            {"TDiscPrihlasky", [&] { return new TDiscPrihlasky(d); }},
            {"TImportLenex",
             [&] {
                 import = std::make_unique<ImportPrihlasek>(d.cestaObecne(), d.cestaZavodu());
                 return new TImportLenex(*import);
             }},
            {"TProgressDlg", [&] { return new TProgressDlg; }},
            {"TRizeniZavodu", [&] { return new TRizeniZavodu(d); }},
            {"TZadavaniVysledku", [&] { return new TZadavaniVysledku(d); }},
            {"TDalsiMezicasy", [&] { return new TDalsiMezicasy; }},
            {"TVyssiKola",
             [&] {
                 return new TVyssiKola(d, 1, QStringLiteral("1. 100 VZ"),
                                       {PostupDoKola::DalsiKolo{2, 15, 8, 2}});
             }},
            {"TNahled", [&] { return new TNahled(Dokument{}); }},
            {"TVyberDisciplin",
             [&] { return new TVyberDisciplin(d, vyber, DruhDisciplin::Rozlosovane); }},
            {"TVyberKategorii", [&] { return new TVyberKategorii(d, vyber); }},
            {"TDiplomy", [&] { return new TDiplomy(NastaveniDiplomu()); }},
        };
        if (!okna.contains(jmeno))
            qFatal("Test neumí vytvořit okno %s", qPrintable(jmeno));
        return std::unique_ptr<QWidget>(okna.value(jmeno)());
    }

private slots:
    void initTestCase() { KlavesaF1::instaluj(); }

    void init() {
        m_program = std::make_unique<DocasnyProgram>();
        Fixture::malyZavod(data());
    }

    void cleanup() {
        delete TNapoveda::existujici();
        m_program.reset();
    }

    // F1 in a window opens the help at the section that describes it, beside that window.
    void f1ZKazdehoOkna_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("kotva");
        QTest::addColumn<QString>("kapitola");
        for (const auto& r : RadkyF1)
            QTest::newRow(r.okno) << r.okno << r.kotva << r.kapitola;
    }
    void f1ZKazdehoOkna() {
        QFETCH(QString, okno);
        QFETCH(QString, kotva);
        QFETCH(QString, kapitola);
        ZachytZpravy zpravy;
        zpravy.vychoziOdpoved = false;
        const std::unique_ptr<QWidget> w = vytvor(okno);
        QCOMPARE(w->objectName(), okno);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::keyClick(ovladac(w.get()), Qt::Key_F1);

        TNapoveda* h = TNapoveda::existujici();
        QVERIFY(h);
        QVERIFY(h->isVisible());
        QCOMPARE(h->kotva(), kotva);
        QCOMPARE(h->kapitola(), kapitola);
        QCOMPARE(h->parentWidget(), w.get());
        const QUrl zdroj = prohlizec(h)->source();
        QCOMPARE(zdroj.fileName(), Napoveda::kapitoly()[Napoveda::kapitolaKotvy(kapitola)].soubor);
        QCOMPARE(zdroj.fragment(), kotva);
        QVERIFY(kotvyProhlizece(h).contains(kotva));
        // The contents show where the reader is.
        QCOMPARE(prvek<QTreeWidget>(*h, "twObsah")->currentItem()->data(0, Qt::UserRole).toString(),
                 kotva);
    }

    // Every window the help describes is tried above (the help window itself aside).
    void kazdeOknoNapovedyJeVyzkouseno() {
        QStringList vyzkousena, popsana;
        for (const auto& r : RadkyF1)
            vyzkousena.append(QString::fromLatin1(r.okno));
        for (const Napoveda::OknoNapovedy& o : Napoveda::oknaNapovedy())
            if (o.okno != QLatin1String("TNapoveda"))
                popsana.append(o.okno);
        vyzkousena.sort();
        popsana.sort();
        QCOMPARE(vyzkousena, popsana);
    }

    // F1 in a dialog the main menu runs modally: the help belongs to the dialog (so it can be
    // used while the dialog waits) and stays open beside the main window when it closes.
    void f1VModalnimDialogu() {
        TMainForm hlavni(data());
        hlavni.show();
        QPointer<TNapoveda> h;
        QWidget* rodicVDialogu = nullptr;
        QString kotvaVDialogu;
        NaModalniOkno([&](QWidget* dialog) {
            QTest::keyClick(ovladac(dialog), Qt::Key_F1);
            h = TNapoveda::existujici();
            if (h) {
                rodicVDialogu = h->parentWidget();
                kotvaVDialogu = h->kotva();
            }
            QVERIFY(rodicVDialogu == dialog);
        });
        hlavni.findChild<QAction*>("miKategorie")->trigger();
        QVERIFY(h);
        QCOMPARE(kotvaVDialogu, QString("kategorie"));
        QVERIFY(h->isVisible());
        QCOMPARE(h->parentWidget(), &hlavni);
        QCOMPARE(h->kotva(), QString("kategorie"));

        // F1 in the main window moves it on; closing the main window closes the help.
        QTest::keyClick(&hlavni, Qt::Key_F1);
        QCOMPARE(h->kotva(), QString("hlavni-okno"));
        hlavni.close();
        QTRY_VERIFY(!h);
    }

    // "Nápověda" → "Nápověda" opens the help at its start, from the program itself: the data
    // folder holds no help file and none is needed.
    void napovedaZMenu() {
        TMainForm hlavni(data());
        QVERIFY(!QFile::exists(data().cestaProgramu() + "help.htm"));
        ZachytZpravy zpravy;
        hlavni.findChild<QAction*>("miNapovedaNapoveda")->trigger();
        QVERIFY2(zpravy.zaznamy.isEmpty(), qPrintable(zpravy.texty().join('|')));
        TNapoveda* h = TNapoveda::existujici();
        QVERIFY(h);
        QCOMPARE(h->kotva(), Napoveda::KotvaUvodu);
        QCOMPARE(h->parentWidget(), &hlavni);
        QVERIFY(prohlizec(h)->toPlainText().contains(QStringLiteral("Úvod a ovládání")));
        // Again: the same window, not a second one.
        hlavni.findChild<QAction*>("miNapovedaNapoveda")->trigger();
        QCOMPARE(TNapoveda::existujici(), h);
        QCOMPARE(hlavni.findChildren<TNapoveda*>().size(), 1);
    }

    // Each entry of the contents shows its chapter at an anchor the shown document has;
    // "Zpět" and "Vpřed" walk the places shown.
    void obsahVedeNaKotvy() {
        TNapoveda* h = TNapoveda::otevri(nullptr, Napoveda::KotvaUvodu);
        auto* obsah = prvek<QTreeWidget>(*h, "twObsah");
        int polozek = 0, oddilu = 0;
        for (const Napoveda::Kapitola& k : Napoveda::kapitoly())
            oddilu += int(k.oddily.size());
        for (QTreeWidgetItemIterator i(obsah); *i; ++i) {
            ++polozek;
            const QString kotva = (*i)->data(0, Qt::UserRole).toString();
            obsah->setCurrentItem(*i);
            QCOMPARE(h->kotva(), kotva);
            QCOMPARE(prohlizec(h)->source().fragment(), kotva);
            QVERIFY2(kotvyProhlizece(h).contains(kotva), qPrintable(kotva));
            const int kapitola = Napoveda::kapitolaKotvy(kotva);
            QCOMPARE(prohlizec(h)->source().fileName(), Napoveda::kapitoly()[kapitola].soubor);
        }
        QCOMPARE(polozek, int(Napoveda::kapitoly().size()) + oddilu);

        QVERIFY(h->ukaz(QStringLiteral("kluby")));
        QVERIFY(h->ukaz(QStringLiteral("zaloha")));
        QVERIFY(!h->ukaz(QStringLiteral("neni-takova")));
        QCOMPARE(h->kotva(), QString("zaloha"));
        prvek<QToolButton>(*h, "bZpet")->click();
        QCOMPARE(h->kotva(), QString("kluby"));
        QCOMPARE(h->kapitola(), QString("priprava"));
        prvek<QToolButton>(*h, "bVpred")->click();
        QCOMPARE(h->kotva(), QString("zaloha"));
        prvek<QToolButton>(*h, "bUvod")->click();
        QCOMPARE(h->kotva(), Napoveda::KotvaUvodu);
        // A link inside a chapter.
        QVERIFY(h->ukaz(QStringLiteral("okno-rizeni")));
        prohlizec(h)->setSource(
            prohlizec(h)->source().resolved(QUrl("losovani.html#losovani-discipliny")));
        QCOMPARE(h->kotva(), QString("losovani-discipliny"));
        QCOMPARE(h->kapitola(), QString("losovani"));
        // F1 in the help itself explains the help.
        QTest::keyClick(prohlizec(h), Qt::Key_F1);
        QCOMPARE(h->kotva(), QString("pouziti-napovedy"));
        QCOMPARE(TNapoveda::existujici(), h);
    }

    // A word typed in the search box is found in every chapter, without its accents too;
    // Enter and the list of hits show each hit selected in its chapter.
    void hledaniNajdeAUkaze() {
        TNapoveda* h = TNapoveda::otevri(nullptr, Napoveda::KotvaUvodu);
        auto* hledat = prvek<QLineEdit>(*h, "eHledat");
        auto* nalezy = prvek<QListWidget>(*h, "lbNalezy");
        napis(hledat, QStringLiteral("casomiry"));
        const QList<Napoveda::Nalez> ocekavane = Napoveda::hledej(QStringLiteral("časomíry"));
        QVERIFY(ocekavane.size() >= 3);
        QCOMPARE(nalezy->count(), ocekavane.size());
        QVERIFY(prvek<QLabel>(*h, "lNalezu")->text().contains(QString::number(ocekavane.size())));
        QCOMPARE(h->kotva(), Napoveda::KotvaUvodu); // typing alone does not move

        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(hledat, Qt::Key_Return);
            const Napoveda::Nalez& n = ocekavane[i];
            QCOMPARE(nalezy->currentRow(), i);
            QCOMPARE(prohlizec(h)->source().fileName(), Napoveda::kapitoly()[n.kapitola].soubor);
            QCOMPARE(vybranyText(h), QString("casomiry"));
            QCOMPARE(prohlizec(h)->textCursor().selectionStart(), n.pozice);
            QCOMPARE(h->kotva(), n.kotvaOddilu);
            QVERIFY(!prohlizec(h)->extraSelections().isEmpty());
        }

        // A hit of another chapter, chosen in the list.
        const int posledni = int(ocekavane.size()) - 1;
        QVERIFY(ocekavane[posledni].kapitola != ocekavane[0].kapitola);
        nalezy->setCurrentRow(posledni);
        QCOMPARE(prohlizec(h)->source().fileName(),
                 Napoveda::kapitoly()[ocekavane[posledni].kapitola].soubor);
        QCOMPARE(vybranyText(h), QString("casomiry"));
        QCOMPARE(h->kapitola(), Napoveda::kapitoly()[ocekavane[posledni].kapitola].kotva);
        // After the last hit Enter goes round to the first.
        QTest::keyClick(hledat, Qt::Key_Return);
        QCOMPARE(nalezy->currentRow(), 0);

        napis(hledat, QStringLiteral("qqxqqz"));
        QCOMPARE(nalezy->count(), 0);
        QCOMPARE(prvek<QLabel>(*h, "lNalezu")->text(), QString("Nic nenalezeno."));
        QVERIFY(!h->dalsiNalez());
    }

    // A help window opened from a window that then hides (the meet control window) moves to
    // the window behind it.
    void zustaneUOknaZaNim() {
        TMainForm hlavni(data());
        hlavni.show();
        hlavni.findChild<QAction*>("miZavodyMain")->trigger();
        TRizeniZavodu* rizeni = hlavni.rizeniZavodu();
        QVERIFY(rizeni);
        QTest::keyClick(ovladac(rizeni), Qt::Key_F1);
        QPointer<TNapoveda> h = TNapoveda::existujici();
        QVERIFY(h);
        QCOMPARE(h->parentWidget(), rizeni);
        prvek<QPushButton>(*rizeni, "bZavrit")->click();
        QVERIFY(h);
        QVERIFY(h->isVisible());
        QCOMPARE(h->parentWidget(), &hlavni);
        QCOMPARE(h->kotva(), QString("okno-rizeni"));
    }
};

ZELVON_TEST_MAIN(TestOknoNapovedy)
#include "test_okno_napovedy.moc"
