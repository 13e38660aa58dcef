#pragma once

#include <QDate>
#include <QDialog>
#include <QStringList>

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
// cannot; the choices where several events fit; each club the register lacks with the
// abbreviation it will be created with (editable) or the register's club to store it under;
// whether entries into drawn or swum events go in late; the file's athletes as swimmers of
// the register (new, found, found with differences the user may take over); the file's
// sessions with their events' times, taken over for a meet without sessions on request; the
// warnings. "Uložit" stores
// everything that matched in one step, "Zrušit" stores nothing and creates no club.
class TImportLenex : public QDialog {
    Q_OBJECT
public:
    explicit TImportLenex(ImportPrihlasek& import, QWidget* parent = nullptr);

public slots:
    void bUlozitClick();

private:
    void naplnVolby();
    void naplnKluby();
    void zobrazKluby();
    void zmenaZkratky(int radek);
    void zobrazNahled();
    void naplnPlavce();
    void naplnCasti();

    ImportPrihlasek& m_import;
    QLabel* lSoubor = nullptr;
    QLabel* lSouhrn = nullptr;
    QCheckBox* cbJenNeulozene = nullptr;
    QCheckBox* cbPozdni = nullptr;
    QTreeWidget* tvNahled = nullptr;
    QGroupBox* gbVolby = nullptr;
    QTableWidget* tblVolby = nullptr;
    // The clubs the register lacks: one row each, by KlubPrirazeni::klic.
    QGroupBox* gbKluby = nullptr;
    QTableWidget* tblKluby = nullptr;
    QStringList m_noveKluby;
    // The file's sessions and their events, and taking them over.
    QGroupBox* gbCasti = nullptr;
    QTreeWidget* tvCasti = nullptr;
    QCheckBox* cbPrevzitCasti = nullptr;
    // The file's athletes and their swimmers of the register.
    QGroupBox* gbPlavci = nullptr;
    QTableWidget* tblPlavci = nullptr;
    QGroupBox* gbVarovani = nullptr;
    QListWidget* lbVarovani = nullptr;
    QPushButton* bUlozit = nullptr;
    QPushButton* bZrusit = nullptr;
};

// The command "Import přihlášek (Lenex)…": asks for the file, reads it (a refused file is
// named in a warning, and so is a file without entries) and shows the preview over the open
// meet.
// The meet's days bound the sessions the file can give it.
void ImportujPrihlaskyLenex(QWidget* rodic, const QString& adresarObecne,
                            const QString& adresarZavodu, const QDate& prvniDen = {},
                            const QDate& posledniDen = {});
