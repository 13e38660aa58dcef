#pragma once

#include <QDialog>

class ImportPrihlasek;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTreeWidget;

// The preview of an import of club entries from a Lenex file: per club its match in the
// register and its entries, each with the event of the schedule it goes to or the reason it
// cannot; the choices where several events fit; the warnings. "Uložit" stores everything
// that matched in one step, "Zrušit" stores nothing.
class TImportLenex : public QDialog {
    Q_OBJECT
public:
    explicit TImportLenex(ImportPrihlasek& import, QWidget* parent = nullptr);

public slots:
    void bUlozitClick();

private:
    void naplnVolby();
    void zobrazNahled();

    ImportPrihlasek& m_import;
    QLabel* lSoubor = nullptr;
    QLabel* lSouhrn = nullptr;
    QCheckBox* cbJenNeulozene = nullptr;
    QTreeWidget* tvNahled = nullptr;
    QGroupBox* gbVolby = nullptr;
    QTableWidget* tblVolby = nullptr;
    QGroupBox* gbVarovani = nullptr;
    QListWidget* lbVarovani = nullptr;
    QPushButton* bUlozit = nullptr;
    QPushButton* bZrusit = nullptr;
};

// The command "Import přihlášek (Lenex)…": asks for the file, reads it (a refused file is
// named in a warning) and shows the preview over the open meet.
void ImportujPrihlaskyLenex(QWidget* rodic, const QString& adresarObecne,
                            const QString& adresarZavodu);
