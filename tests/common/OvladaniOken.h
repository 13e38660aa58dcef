#pragma once

// Driving windows through their controls' objectNames.

#include <QAbstractItemModel>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

template <class T> T* prvek(QWidget& okno, const char* jmeno) {
    T* p = okno.findChild<T*>(QString::fromLatin1(jmeno));
    if (!p)
        qFatal("Okno %s nemá prvek %s", qPrintable(okno.objectName()), jmeno);
    return p;
}

// The control is left (as by Tab).
inline void opust(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

// Replaces the box's text by typing it, Czech letters too.
inline void napis(QWidget* box, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->clear();
    for (const QChar c : text) {
        QKeyEvent stisk(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &stisk);
        QKeyEvent uvolneni(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &uvolneni);
    }
}

// The i-th radio button of a radio group.
inline QRadioButton* volba(QWidget& okno, const char* skupina, int i) {
    const auto tlacitka = prvek<QWidget>(okno, skupina)->findChildren<QRadioButton*>();
    if (i < 0 || i >= tlacitka.size())
        qFatal("Skupina %s nemá volbu %d", skupina, i);
    return tlacitka.at(i);
}

inline QString bunka(QTableView* mrizka, int radek, int sloupec) {
    return mrizka->model()->index(radek, sloupec).data().toString();
}

inline QStringList sloupec(QTableView* mrizka, int s) {
    QStringList texty;
    for (int r = 0; r < mrizka->model()->rowCount(); ++r)
        texty.append(bunka(mrizka, r, s));
    return texty;
}

inline int aktualniRadek(QTableView* mrizka) {
    return mrizka->selectionModel()->currentIndex().row();
}

inline void vyberRadek(QTableView* mrizka, int radek) {
    mrizka->setCurrentIndex(mrizka->model()->index(radek, 0));
}

// A double click on a row of a shown grid. The first click of a test window does not start a
// double click in QTest, so the row is clicked once before.
inline void dvojklik(QTableView* mrizka, int radek) {
    const QPoint bod = mrizka->visualRect(mrizka->model()->index(radek, 0)).center();
    QTest::mouseClick(mrizka->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(mrizka->viewport(), Qt::LeftButton, {}, bod);
}

// Runs `akce` on the modal dialog of class T as soon as it is shown (by a command that is
// about to be started and blocks in exec()), then closes it with Cancel if it is still
// open. Returns a flag that tells whether it ran.
template <class T>
std::shared_ptr<bool> priModalnim(const std::function<void(T*)>& akce, int pokusu = 500) {
    auto probehlo = std::make_shared<bool>(false);
    auto* casovac = new QTimer;
    casovac->setInterval(10);
    auto zbyva = std::make_shared<int>(pokusu);
    QObject::connect(casovac, &QTimer::timeout, [casovac, akce, probehlo, zbyva] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog && --*zbyva > 0)
            return;
        casovac->stop();
        casovac->deleteLater();
        if (dialog) {
            *probehlo = true;
            akce(dialog);
            // A failed check inside must not leave the command blocked in exec().
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    casovac->start();
    return probehlo;
}
