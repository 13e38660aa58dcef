#pragma once

#include <QDialog>

class Dotaz;
class DotazModel;
class QPushButton;
class QTableView;
class TData;

// The withdrawn entries of the open meet; a withdrawal is cancelled one entry at a time.
class TOdhlaseni : public QDialog {
    Q_OBJECT
public:
    explicit TOdhlaseni(TData& data, QWidget* parent = nullptr);

public slots:
    void bZrusitOdhlClick();

private:
    void NastavTlacitka();

    TData& m_data;
    Dotaz* qOdhlaseni = nullptr;
    DotazModel* m_model = nullptr;
    QTableView* dbgOdhlaseni = nullptr;
    QPushButton* bZrusitOdhl = nullptr;
    QPushButton* bZavrit = nullptr;
};
