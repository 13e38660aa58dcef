#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Nový rozpis disciplín": asks for the name of a new schedule template.
class TInputForm : public QDialog {
    Q_OBJECT
public:
    explicit TInputForm(QWidget* parent = nullptr);

    QString jmeno() const;
    void nastavJmeno(const QString& jmeno);

private:
    QLineEdit* eJmeno = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bZrusit = nullptr;
};

// Shows the name dialog holding `jmeno`; on OK `jmeno` gets the typed name.
bool ZadejJmenoVzoru(QWidget* parent, QString& jmeno);
