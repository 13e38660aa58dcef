#pragma once

#include "store/Editace.h"

#include <QDialog>

class Dotaz;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TData;

// The club detail dialog: creates a club (Editace::Pridavani) or edits one
// (Editace::Opravovani). Abbreviations are unique among the clubs in use, letter case
// ignored.
//
// To create clubs (several, with "&Ulož a nový"):
//     if (TKlubyDetail::zalozKlub(data, this)) ...   // OK: the last save closed it
// or by hand: TKlubyDetail d(data, this); d.nastavRezim(Editace::Pridavani);
//     d.setWindowTitle("Založení nového klubu"); d.exec();
// To edit the current club of a list with every field of Kluby (SeznamyRegistru::kluby):
//     TKlubyDetail d(data, this); d.nastavRezim(Editace::Opravovani); d.nactiKlub(*qKluby);
//     d.exec();
// OK means the last save succeeded and closed the dialog; Cancel ("&Zavřít", Escape) keeps
// what "&Ulož a nový" stored before. pocetUlozenych() tells how many saves succeeded.
class TKlubyDetail : public QDialog {
    Q_OBJECT
public:
    explicit TKlubyDetail(TData& data, QWidget* parent = nullptr);

    // Creating (Pridavani): empty boxes, numbers "0". Editing (Opravovani): "&Ulož a nový"
    // disabled.
    void nastavRezim(Editace::Rezim rezim);
    Editace::Rezim rezim() const { return Rezim; }
    // Fills every box from the current row of a query over all fields of Kluby.
    void nactiKlub(const Dotaz& kluby);

    // Checks the boxes and stores the club; returns whether it was stored.
    bool UlozZaznam();
    int pocetUlozenych() const { return m_ulozeno; }

    // The dialog creating clubs, with the caption "Založení nového klubu", shown modally.
    static bool zalozKlub(TData& data, QWidget* parent);

public slots:
    void bUlozNovyClick();
    void bUlozKonecClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vyprazdni();

    TData& m_data;
    Editace::Rezim Rezim = Editace::Prohlizeni;
    int m_ulozeno = 0;

    QLineEdit* eID = nullptr;
    QLineEdit* eZkratka = nullptr;
    QLineEdit* eNazev = nullptr;
    QLineEdit* eKod = nullptr;       // the federation's club code
    QLineEdit* eNarodnost = nullptr; // three letters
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
