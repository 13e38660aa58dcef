#pragma once

#include <QDialog>
#include <QString>
#include <QVariant>

class Dotaz;
class DotazModel;
class QPushButton;
class QTableView;

// A single-pick dialog: a read-only whole-row grid over a list opened when the dialog is
// created, "&Vybrat" (the default button; closes with OK, as does a double click) and
// "&Zavřít" (Cancel, also Escape). On OK the caller reads the fields of the chosen row;
// the dialog writes nothing. On an empty list "&Vybrat" is disabled, so OK always means a
// row was chosen.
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

protected:
    explicit TVyber(QWidget* parent = nullptr);
    // The list and its columns; opens the list. Call from the constructor after setting
    // the objectName of the dialog and its grid.
    void nastavSeznam(Dotaz* seznam, DotazModel* model);

    QTableView* mrizka = nullptr;
    QPushButton* bVybrat = nullptr;
    QPushButton* bZavrit = nullptr;

private:
    Dotaz* m_seznam = nullptr;
};
