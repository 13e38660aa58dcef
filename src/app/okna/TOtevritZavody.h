#pragma once

#include <QDialog>

class DotazModel;
class QPushButton;
class QTableView;
class TData;

// The list of all meets (the data module's register): one is chosen to be opened, its ID
// given by vybraneId() when the dialog ends with OK, or deleted with its directory.
class TOtevritZavody : public QDialog {
    Q_OBJECT
public:
    explicit TOtevritZavody(TData& data, QWidget* parent = nullptr);

    // ID of the chosen meet; 0 until one is chosen.
    int vybraneId() const { return m_vybraneId; }

public slots:
    void bVybratClick();
    void bOdstranitClick();
    void dbgZavodyDblClick();

private:
    void nastavTlacitka();

    TData& m_data;
    DotazModel* m_model = nullptr;
    QTableView* m_mrizka = nullptr;
    QPushButton* m_vybrat = nullptr;
    QPushButton* m_odstranit = nullptr;
    int m_vybraneId = 0;
};
