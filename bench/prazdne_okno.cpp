// The start-up baseline: a plain Qt Widgets program showing a main window of the same size
// with a menu bar of as many menus and commands as the program's and a painted client area,
// ending at its first paint as the program does with ZELVON_KONEC_PO_VYKRESLENI.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

namespace {

class Plocha : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {660, 396}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x2a, 0x8f, 0xc4));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow okno;
    for (int m = 0; m < 8; ++m) {
        QMenu* menu = okno.menuBar()->addMenu(QStringLiteral("Nabídka %1").arg(m));
        for (int i = 0; i < 8; ++i)
            menu->addAction(QStringLiteral("Příkaz %1").arg(i));
    }
    okno.setCentralWidget(new Plocha(&okno));
    okno.show();
    return QApplication::exec();
}
