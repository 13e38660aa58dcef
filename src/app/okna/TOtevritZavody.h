#pragma once

#include <QDialog>

class DotazModel;
class QPushButton;
class QTableView;
class TData;

// The list of all meets: one is chosen to be opened (the current row of qZavody when the
// dialog ends with OK) or deleted with its directory.
class TOtevritZavody : public QDialog {
    Q_OBJECT
public:
    explicit TOtevritZavody(TData& data, QWidget* parent = nullptr);

public slots:
    void bOdstranitClick();
    void dbgZavodyDblClick();

private:
    void nastavTlacitka();

    TData& m_data;
    DotazModel* m_model = nullptr;
    QTableView* m_mrizka = nullptr;
    QPushButton* m_vybrat = nullptr;
    QPushButton* m_odstranit = nullptr;
};
