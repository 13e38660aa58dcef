#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `akce` on the next modal window as soon as it is shown (a modal dialog blocks the
// test in exec(), so the answer is prepared before the command that opens it). A dialog
// that `akce` leaves open (a failed check) is cancelled, so that the test goes on.
inline void NaModalniOkno(std::function<void(QWidget*)> akce) {
    auto* cekani = new QTimer;
    cekani->setInterval(5);
    QObject::connect(cekani, &QTimer::timeout, [cekani, akce] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno || !okno->isVisible())
            return;
        cekani->stop();
        cekani->deleteLater();
        akce(okno);
        if (auto* dialog = qobject_cast<QDialog*>(okno); dialog && dialog->isVisible())
            dialog->reject();
    });
    cekani->start();
}
