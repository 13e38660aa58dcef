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
