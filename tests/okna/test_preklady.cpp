// The toolkit's own texts and the locale are Czech once the program sets itself up in Czech.
#include "TestProstredi.h"
#include "okna/Aplikace.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

class TestPreklady : public QObject {
    Q_OBJECT
private slots:
    void tlacitkaDialoguCesky();
};

void TestPreklady::tlacitkaDialoguCesky() {
    QDialogButtonBox predtim(QDialogButtonBox::Cancel);
    QCOMPARE(predtim.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));

    QVERIFY(TAplikace::nactiCeskePreklady(*QCoreApplication::instance()));
    // Czech dates and numbers as the program's locale, whatever the system's.
    QCOMPARE(QLocale().name(), QStringLiteral("cs_CZ"));
    QCOMPARE(QLocale().dayName(1), QStringLiteral("pondělí"));
    QCOMPARE(QLocale().toString(1.5), QStringLiteral("1,5"));
    QDialogButtonBox potom(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    QCOMPARE(potom.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Zrušit"));
    QCOMPARE(potom.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')),
             QStringLiteral("Ano"));
}

ZELVON_TEST_MAIN(TestPreklady)
#include "test_preklady.moc"
