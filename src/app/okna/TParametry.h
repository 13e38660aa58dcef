#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TData;

// Meet parameters: a new meet (its row of Zavody with its directory name) or the open
// meet's parameters changed. Ends with OK only when the row was stored.
class TParametry : public QDialog {
    Q_OBJECT
public:
    enum Rezim { Editace = 0, NovyZavod = 1 };

    TParametry(TData& data, Rezim rezim, QWidget* parent = nullptr);

    Rezim rezim() const { return m_rezim; }
    // ID of the stored new meet (0 until then).
    int idNovehoZavodu() const { return m_noveId; }

public slots:
    void bOkClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vytvorOvladace();
    void nastavVychozi();
    void nactiZavod();
    void opustenoDatum(QDateEdit* opusteny);
    void opustenoCislo(QSpinBox* box);

    TData& m_data;
    Rezim m_rezim;
    int m_noveId = 0;
    QLineEdit* m_nazev = nullptr;
    QDateEdit* m_od = nullptr;
    QDateEdit* m_do = nullptr;
    QLineEdit* m_misto = nullptr;
    QLineEdit* m_stat = nullptr;
    QLineEdit* m_poradatel = nullptr;
    QComboBox* m_casomira = nullptr;
    QRadioButton* m_25m = nullptr;
    QRadioButton* m_50m = nullptr;
    QSpinBox* m_drahy = nullptr;
    QSpinBox* m_desMista = nullptr;
    QButtonGroup* m_preference = nullptr;
};
