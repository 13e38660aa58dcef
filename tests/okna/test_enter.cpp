// Enter in a data-entry window moves to the next control: past check boxes and radio buttons
// too, and through boxes built after the window was prepared. A push button keeps its Enter.
#include "TestProstredi.h"
#include "okna/Okna.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class TestEnter : public QObject {
    Q_OBJECT
private slots:
    void enterPosouva();
};

void TestEnter::enterPosouva() {
    QDialog okno;
    okno.setObjectName(QStringLiteral("TTestEnter"));
    auto* rozlozeni = new QVBoxLayout(&okno);
    auto* text = new QLineEdit(&okno);
    auto* zaskrtnuti = new QCheckBox(QStringLiteral("Diskvalifikace"), &okno);
    auto* volba = new QRadioButton(QStringLiteral("Volba"), &okno);
    auto* tlacitko = new QPushButton(QStringLiteral("Ulož"), &okno);
    for (QWidget* w : std::initializer_list<QWidget*>{text, zaskrtnuti, volba, tlacitko})
        rozlozeni->addWidget(w);
    Okna::priprav(&okno);
    // A box built at run time, placed before the button in the tab order.
    auto* pozdejsi = new QLineEdit(&okno);
    rozlozeni->insertWidget(3, pozdejsi);
    QWidget::setTabOrder(volba, pozdejsi);
    QWidget::setTabOrder(pozdejsi, tlacitko);
    Okna::posouvejEnterem(&okno);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));

    QSignalSpy stisk(tlacitko, &QPushButton::clicked);
    text->setFocus();
    QTRY_VERIFY(text->hasFocus());
    for (QWidget* dalsi : std::initializer_list<QWidget*>{zaskrtnuti, volba, pozdejsi, tlacitko}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dalsi);
    }
    QVERIFY(!zaskrtnuti->isChecked());
    QCOMPARE(stisk.count(), 0);
    QTest::keyClick(tlacitko, Qt::Key_Return);
    QCOMPARE(stisk.count(), 1);
}

ZELVON_TEST_MAIN(TestEnter)
#include "test_enter.moc"
