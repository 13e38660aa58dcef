/*
 * Data-driven test of UmisteniDat::urci, which picks the data directory from the command line, the
 * program directory and the user's directory. Each row builds a layout under a temporary directory
 * and may add a --data target. The program folder in that layout is writable, read-only, or
 * installed as usr/bin beside a desktop file. The test then checks the error text, ok(), and the
 * chosen directory, which always ends in a slash. It also checks that nothing appeared elsewhere
 * and that TData set up its register only in the chosen directory.
 */
#include "TestProstredi.h"
#include "zavod/TData.h"
#include "zavod/UmisteniDat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Instalovany means the program sits in usr/bin with usr/share/applications/zelvon.desktop beside
// it.
enum class Program { Zapisovatelny, JenProCteni, Instalovany };
// How --data is given: not at all, as an existing folder, as --data=PATH, relative to the working
// directory, missing, read-only, or naming a plain file.
enum class Data { Zadna, Existujici, Rovnitko, Relativni, Chybejici, JenProCteni, Soubor };
// Which directory the row expects, where Nikde means an error and no directory.
enum class Kde { Program, Uzivatel, Data, Nikde };

// Rada ends errors about the --data folder itself; Pouziti ends errors about the arguments' form.
const QString Rada =
    QStringLiteral("\nZadejte za --data existující adresář, do kterého lze zapisovat.");
const QString Pouziti = QStringLiteral("\nPoužití: zelvon [--data ADRESÁŘ]");

// Adds exactly one trailing slash, because urci's result is compared in that form; "a/" stays
// "a/".
QString sLomitkem(const QString& a) {
    return a.endsWith(u'/') ? a : a + u'/';
}

// A directory that takes no files. Its mode makes it read-only; where the mode does not
// bind (a test run by root), a directory of the process file system stands in.
QString jenProCteni(const QString& cesta) {
    QDir().mkpath(cesta);
    QFile::setPermissions(cesta, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // Callers must go on with the returned path, not the one passed in.
    return QFileInfo(cesta).isWritable() ? QStringLiteral("/proc/self") : cesta;
}

// Whether the data module has laid out its register under the directory; it is used to show that
// only the chosen directory was set up.
bool zalozeno(const QString& adresar) {
    return QFileInfo::exists(QDir(adresar).filePath(QStringLiteral("Obecne/zelvon.db")));
}

} // namespace

class TestUmisteniDat : public QObject {
    Q_OBJECT
private slots:
    void pravidlo_data() {
        QTest::addColumn<Program>("program");
        QTest::addColumn<Data>("data");
        QTest::addColumn<QString>("volba"); // the one argument that is not --data
        QTest::addColumn<bool>("uzivatelskyLzeZalozit");
        QTest::addColumn<Kde>("kde");
        QTest::addColumn<QString>("chyba"); // %1: the --data or user directory

        const bool ano = true;
        QTest::newRow("zapisovatelný program: data u programu")
            << Program::Zapisovatelny << Data::Zadna << QString() << ano << Kde::Program
            << QString();
        QTest::newRow("program jen pro čtení: data uživatele")
            << Program::JenProCteni << Data::Zadna << QString() << ano << Kde::Uzivatel
            << QString();
        // Installed, even where its bin folder is writable (root, group staff).
        QTest::newRow("instalovaný program: data uživatele")
            << Program::Instalovany << Data::Zadna << QString() << ano << Kde::Uzivatel
            << QString();
        // The row is made unwritable by putting a plain file named domov where the user path's
        // first folder must go.
        QTest::newRow("uživatelská data nelze založit")
            << Program::JenProCteni << Data::Zadna << QString() << false << Kde::Nikde
            << QStringLiteral("Adresář dat „%1“ nelze založit nebo do něj nelze zapisovat.\n"
                              "Zvolte jiný adresář dat: zelvon --data ADRESÁŘ");
        QTest::newRow("--data přednost před programem")
            << Program::Zapisovatelny << Data::Existujici << QString() << ano << Kde::Data
            << QString();
        QTest::newRow("--data=ADRESÁŘ u instalovaného")
            << Program::Instalovany << Data::Rovnitko << QString() << ano << Kde::Data << QString();
        QTest::newRow("--data relativní k pracovnímu adresáři")
            << Program::Instalovany << Data::Relativni << QString() << ano << Kde::Data
            << QString();
        // Besides the error, the missing folder must not be created, which is checked after the
        // call.
        QTest::newRow("--data chybí")
            << Program::Zapisovatelny << Data::Chybejici << QString() << ano << Kde::Nikde
            << QStringLiteral("Adresář dat „%1“ neexistuje.") + Rada;
        QTest::newRow("--data jen pro čtení")
            << Program::Zapisovatelny << Data::JenProCteni << QString() << ano << Kde::Nikde
            << QStringLiteral("Do adresáře dat „%1“ nelze zapisovat.") + Rada;
        QTest::newRow("--data je soubor")
            << Program::Instalovany << Data::Soubor << QString() << ano << Kde::Nikde
            << QStringLiteral("„%1“ není adresář.") + Rada;
        // --data as the last argument, with nothing after it, gets the same message as an empty
        // --data=.
        QTest::newRow("--data bez adresáře")
            << Program::Zapisovatelny << Data::Zadna << QStringLiteral("--data") << ano
            << Kde::Nikde << QStringLiteral("Za volbou --data chybí adresář dat.") + Pouziti;
        QTest::newRow("--data= prázdné")
            << Program::Zapisovatelny << Data::Zadna << QStringLiteral("--data=") << ano
            << Kde::Nikde << QStringLiteral("Za volbou --data chybí adresář dat.") + Pouziti;
        // A shortened option is not taken for --data.
        QTest::newRow("neznámá volba")
            << Program::Zapisovatelny << Data::Zadna << QStringLiteral("--dat") << ano << Kde::Nikde
            << QStringLiteral("Neznámá volba „--dat“.") + Pouziti;
    }

    void pravidlo() {
        QFETCH(Program, program);
        QFETCH(Data, data);
        QFETCH(QString, volba);
        QFETCH(bool, uzivatelskyLzeZalozit);
        QFETCH(Kde, kde);
        QFETCH(QString, chyba);

        QTemporaryDir tmp;
        const QDir koren(tmp.path());
        // The folder name holds a space, an apostrophe and non-ASCII letters, so every expected
        // path and message carries them.
        QString prog = koren.filePath(QStringLiteral("Plavání 'Č'/zelvon"));
        if (program == Program::Instalovany) {
            // Installed: the program directory is usr/bin, and the desktop file marks the install
            // even where usr/bin can be written.
            prog = koren.filePath(QStringLiteral("usr/bin"));
            QDir().mkpath(koren.filePath(QStringLiteral("usr/share/applications")));
            QFile desktop(koren.filePath(QStringLiteral("usr/share/applications/zelvon.desktop")));
            QVERIFY(desktop.open(QIODevice::WriteOnly));
        }
        QDir().mkpath(prog);
        if (program == Program::JenProCteni)
            prog = jenProCteni(prog);

        QString uzivatel = koren.filePath(QStringLiteral("domov/.local/share/Zelvon"));
        if (!uzivatelskyLzeZalozit) {
            QFile soubor(koren.filePath(QStringLiteral("domov")));
            QVERIFY(soubor.open(QIODevice::WriteOnly));
        }

        QString zadany = koren.filePath(QStringLiteral("USB disk/Závod"));
        QStringList argumenty{prog + QStringLiteral("/zelvon")};
        const QString puvodni = QDir::currentPath();
        // Relative --data resolves against the working directory, so it is set to the temporary
        // root. "USB disk/Závod" then lands on zadany, and the working directory is restored right
        // after urci.
        QDir::setCurrent(koren.path());
        switch (data) {
        case Data::Zadna:
            break;
        case Data::Existujici:
            QDir().mkpath(zadany);
            argumenty << QStringLiteral("--data") << zadany;
            break;
        case Data::Rovnitko:
            QDir().mkpath(zadany);
            argumenty << QStringLiteral("--data=") + zadany;
            break;
        case Data::Relativni:
            QDir().mkpath(zadany);
            argumenty << QStringLiteral("--data") << QStringLiteral("USB disk/Závod");
            break;
        case Data::Chybejici:
            argumenty << QStringLiteral("--data") << zadany;
            break;
        case Data::JenProCteni:
            zadany = jenProCteni(zadany);
            argumenty << QStringLiteral("--data") << zadany;
            break;
        case Data::Soubor: {
            QDir().mkpath(koren.filePath(QStringLiteral("USB disk")));
            QFile soubor(zadany);
            QVERIFY(soubor.open(QIODevice::WriteOnly));
            argumenty << QStringLiteral("--data") << zadany;
            break;
        }
        }
        if (!volba.isEmpty())
            argumenty << volba;

        const UmisteniDat::Vysledek v = UmisteniDat::urci(argumenty, prog, uzivatel);
        QDir::setCurrent(puvodni);

        // Messages use native separators. With no --data, the only message with %1 is about the
        // user directory; other texts are compared as written.
        const QString uzivatelVeZprave = QDir::toNativeSeparators(uzivatel);
        const QString vZprave =
            data == Data::Zadna ? uzivatelVeZprave : QDir::toNativeSeparators(zadany);
        QCOMPARE(v.chyba, chyba.contains(u'%') ? chyba.arg(vZprave) : chyba);
        QCOMPARE(v.ok(), kde != Kde::Nikde);
        const QString ocekavany = kde == Kde::Program    ? sLomitkem(prog)
                                  : kde == Kde::Uzivatel ? sLomitkem(uzivatel)
                                  : kde == Kde::Data     ? sLomitkem(zadany)
                                                         : QString();
        QCOMPARE(v.adresar, ocekavany);

        // Nothing is created where the data does not go: not the user's folder, not a
        // missing --data folder, no probe file left in the program directory.
        QCOMPARE(QFileInfo::exists(uzivatel), kde == Kde::Uzivatel);
        if (data == Data::Chybejici)
            QVERIFY(!QFileInfo::exists(zadany));
        // No probe file may stay in the program folder. A read-only program folder is skipped, as
        // it may be /proc/self.
        if (program != Program::JenProCteni)
            QVERIFY(QDir(prog)
                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                        .isEmpty());

        if (v.ok()) {
            // The data module lays out its directories there and nowhere else.
            {
                // The inner block destroys d before the files on disk are checked.
                TData d(v.adresar);
                QCOMPARE(d.cestaObecne(), v.adresar + QStringLiteral("Obecne/"));
            }
            QVERIFY(zalozeno(v.adresar));
            // Every other candidate directory must stay without a register; the one equal to the
            // chosen directory is skipped.
            for (const QString& jiny : {sLomitkem(prog), sLomitkem(uzivatel), sLomitkem(zadany)})
                if (jiny != v.adresar)
                    QVERIFY2(!zalozeno(jiny), qPrintable(jiny));
        }

        // Write permission is given back to folders made read-only so QTemporaryDir can remove
        // them; /proc/self fails startsWith and is left alone.
        for (const QString& a : {prog, zadany})
            if (a.startsWith(tmp.path()))
                QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

ZELVON_TEST_MAIN(TestUmisteniDat)
#include "test_umisteni_dat.moc"
