#pragma once

#include <QDialog>

class Dotaz;
class QLineEdit;
class QPushButton;
class QTableView;
class TData;

// "Body za umístění": the open meet's points for places. Every change is stored as it is
// made: the number of scored places when its box is left, the points when their box is
// left. The shift button walks down to the last place and back up.
class TBodovani : public QDialog {
    Q_OBJECT
public:
    explicit TBodovani(TData& data, QWidget* parent = nullptr);

public slots:
    void bPosunClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ZobrazRadek();
    void ZmenPocet();
    void UlozBody(bool subkategorie);
    void PrejdiNaMisto();
    // Reads the table again and shows the row (from 0), or none.
    void znovuNaRadek(int radek);
    void nastavPovoleni();

    TData& m_data;
    QString m_adresar;
    bool m_vpred = true;
    bool m_pracuji = false;
    bool m_nacitam = false;

    QLineEdit* ePocetMist = nullptr;
    QTableView* dbgUmisteniBody = nullptr;
    QLineEdit* eUmisteni = nullptr;
    QLineEdit* eBodyKategorie = nullptr;
    QLineEdit* eBodySubkategorie = nullptr;
    QPushButton* bPosun = nullptr;
    QPushButton* bZavrit = nullptr;

    Dotaz* qUmisteniBody = nullptr;
};
