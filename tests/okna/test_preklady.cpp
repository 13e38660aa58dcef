// The toolkit's own texts are Czech once the program loads the system's Qt translation.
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
    QDialogButtonBox potom(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    QCOMPARE(potom.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Zrušit"));
    QCOMPARE(potom.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')),
             QStringLiteral("Ano"));
}

ZELVON_TEST_MAIN(TestPreklady)
#include "test_preklady.moc"
