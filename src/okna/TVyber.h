#pragma once

#include <QDialog>
#include <QString>
#include <QVariant>

class Dotaz;
class DotazModel;
class QHBoxLayout;
class QPushButton;
class QTableView;
class QVBoxLayout;

// A single-pick dialog: a read-only whole-row grid over a list (opened when the dialog is
// created unless it is open already), "&Vybrat" (the default button; closes with OK, as
// does a double click) and "&Zavřít" (Cancel, also Escape). On OK the caller reads the
// fields of the chosen row. The buttons are enabled only while the list has rows, so OK
// always means a row was chosen. A dialog may add a heading above the grid and
// "&Odstranit", which asks first and then calls odstranVybrany().
//
//     TVyberKategorie vyber(data, this);
//     vyber.nastavID(zvolenaKategorie);   // optional: start on the current choice
//     if (vyber.exec() == QDialog::Accepted)
//         zvolenaKategorie = vyber.ID();
class TVyber : public QDialog {
    Q_OBJECT
public:
    // The chosen row's key, or 0 when the list is empty.
    int ID() const;
    // A field of the chosen row (invalid, 0 or empty when the list is empty).
    QVariant hodnota(const QString& pole) const;
    QString text(const QString& pole) const { return hodnota(pole).toString(); }
    int cislo(const QString& pole) const { return hodnota(pole).toInt(); }
    // Moves to the row with the ID; false (and the row unchanged) when it is not listed.
    bool nastavID(int id);
    // Number of rows offered.
    int pocet() const;

public slots:
    void bVybratClick();
    // Asks, removes the chosen row and reads the list again, staying on the row that
    // followed the removed one (or the new last row).
    void bOdstranitClick();

protected:
    explicit TVyber(QWidget* parent = nullptr);
    // The list and its columns; opens the list. Call from the constructor after setting
    // the objectName of the dialog and its grid.
    void nastavSeznam(Dotaz* seznam, DotazModel* model);
    // A line above the grid saying what to choose.
    void nastavNadpis(const QString& text);
    // Offers "&Odstranit" (left of the other buttons), asking `otazka` before removing.
    void pridejOdstranit(const QString& otazka);
    // Removes the chosen row, showing its own errors; true when the list is to be read
    // again.
    virtual bool odstranVybrany() { return false; }

    QTableView* mrizka = nullptr;
    QPushButton* bVybrat = nullptr;
    QPushButton* bZavrit = nullptr;
    QPushButton* bOdstranit = nullptr;

private:
    void nastavTlacitka();
    void obnovSeznam(int radek);

    Dotaz* m_seznam = nullptr;
    QVBoxLayout* m_hlavni = nullptr;
    QHBoxLayout* m_tlacitka = nullptr;
    QString m_otazkaOdstranit;
};
