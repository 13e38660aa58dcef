#pragma once

#include <QDialog>

class Dotaz;
class QPushButton;
class QTableView;
class TData;

// "Otevřít rozpis disciplín": the list of schedule templates by name, with removal. On OK
// read Nazev() and FileName() of the chosen template.
class TOtevritRD : public QDialog {
    Q_OBJECT
public:
    explicit TOtevritRD(TData& data, QWidget* parent = nullptr);

    // The editor's "Ze vzorů" chooses without removing.
    void skryjOdstranit();

    int ID() const;
    QString Nazev() const;
    QString FileName() const;

public slots:
    void bVybratClick();
    void bOdstranitClick();

private:
    void nastavTlacitka();

    TData& m_data;
    Dotaz* qRDList = nullptr;
    QTableView* dbgRDList = nullptr;
    QPushButton* bVybrat = nullptr;
    QPushButton* bZavrit = nullptr;
    QPushButton* bOdstranit = nullptr;
};
