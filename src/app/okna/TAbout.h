#pragma once

#include <QDialog>
#include <QLabel>

// A label that behaves as a web link: blue and underlined under the mouse, opens its text
// with the system's handler when clicked.
class TOdkaz : public QLabel {
    Q_OBJECT
public:
    explicit TOdkaz(const QString& text, QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void zvyrazni(bool ano);
};

// "O programu": version, picture, authors and their contacts, and where the data lives
// (a link that opens the folder, for a backup).
class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(const QString& adresarDat, QWidget* parent = nullptr);
};
