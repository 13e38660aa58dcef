#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class TData;

// "Vytvořit registr plavců z přihlášek": shows what the command will make of the open meet's
// entries (how many swimmers, which, how many entries get linked) and makes it on
// "&Vytvořit"; "&Zavřít" leaves everything as it was.
//
//     TRegistrZPrihlasek::spust(data, this);   // the preview, then the command
class TRegistrZPrihlasek : public QDialog {
    Q_OBJECT
public:
    // The preview of the open meet; an engine error while reading is shown and nothing opens.
    static void spust(TData& data, QWidget* parent);

    TRegistrZPrihlasek(TData& data, QWidget* parent = nullptr);

public slots:
    void bVytvoritClick();

private:
    TData& m_data;
    QLabel* lSouhrn = nullptr;
    QListWidget* lbPlavci = nullptr;
    QPushButton* bVytvorit = nullptr;
    QPushButton* bZavrit = nullptr;
};
