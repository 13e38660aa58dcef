#pragma once

#include <QDialog>

class Dotaz;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TData;

// The club detail dialog: creates a club (mode 1) or edits one (mode 2). Abbreviations are
// unique among the clubs in use, letter case ignored.
//
// To create clubs (several, with "&Ulož a nový"):
//     if (TKlubyDetail::zalozKlub(data, this)) ...   // OK: the last save closed it
// or by hand: TKlubyDetail d(data, this); d.nastavRezim(1);
//     d.setWindowTitle("Založení nového klubu"); d.exec();
// To edit the current club of a list over Kluby (SELECT * ...):
//     TKlubyDetail d(data, this); d.nastavRezim(2); d.nactiKlub(*qKluby); d.exec();
// OK means the last save succeeded and closed the dialog; Cancel ("&Zavřít", Escape) keeps
// what "&Ulož a nový" stored before. pocetUlozenych() tells how many saves succeeded.
class TKlubyDetail : public QDialog {
    Q_OBJECT
public:
    explicit TKlubyDetail(TData& data, QWidget* parent = nullptr);

    // 1 creating: empty boxes, numbers "0". 2 editing: "&Ulož a nový" disabled.
    void nastavRezim(int rezim);
    int rezim() const { return Rezim; }
    // Fills every box from the current row of a query over all fields of Kluby.
    void nactiKlub(const Dotaz& kluby);

    // Checks the boxes and stores the club; returns whether it was stored.
    bool UlozZaznam();
    int pocetUlozenych() const { return m_ulozeno; }

    // The dialog in mode 1 with the caption "Založení nového klubu", shown modally.
    static bool zalozKlub(TData& data, QWidget* parent);

public slots:
    void bUlozNovyClick();
    void bUlozKonecClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vyprazdni();

    TData& m_data;
    int Rezim = 0;
    int m_ulozeno = 0;

    QLineEdit* eID = nullptr;
    QLineEdit* eZkratka = nullptr;
    QLineEdit* eNazev = nullptr;
    QLineEdit* eUlice = nullptr;
    QLineEdit* eCislo = nullptr;
    QLineEdit* eMesto = nullptr;
    QLineEdit* ePSC = nullptr;
    QLineEdit* eKontaktOsoba = nullptr;
    QLineEdit* eTelefon1 = nullptr;
    QLineEdit* eTelefon2 = nullptr;
    QLineEdit* eFax = nullptr;
    QLineEdit* eEmail = nullptr;
    QLineEdit* eWWW = nullptr;
    QPlainTextEdit* mPoznamka = nullptr;
    QPushButton* bUlozNovy = nullptr;
    QPushButton* bUlozKonec = nullptr;
    QPushButton* bZavrit = nullptr;
};
