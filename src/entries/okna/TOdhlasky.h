/*
 * Declares a QDialog that works on a TData it holds by reference. Its widgets are a group box with
 * a button group for the kind of withdrawal, a selection panel with club and swimmer drop-downs
 * and a hint label, a tick list, and remove and close buttons. The widget pointers start as null.
 * The cached lists alongside them keep the records that match the positions shown in those
 * widgets.
 */
#pragma once

#include "entries/Odhlasky.h"

#include <QDialog>
#include <QList>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;
class TData;

// Withdrawals of whole clubs, whole swimmers or single starts of one swimmer, by ticking.
class TOdhlasky : public QDialog {
    Q_OBJECT
public:
    explicit TOdhlasky(TData& data, QWidget* parent = nullptr);

public slots:
    void bOdstranitClick();

private:
    Odhlasky::Druh druh() const;
    void ObnovKluby();
    void VyberKlub();
    void ObnovJednotlivce();
    void VyberJednotlivce();
    void NaplnSeznam();
    void rgOdhlasitClick();
    void clbDataClickCheck();
    QList<int> zaskrtnute() const;
    void pridejPolozku(const QString& text);

    // Held by reference, so the TData must outlive the dialog, and the dialog can never be
    // switched to another one.
    TData& m_data;
    // The rows behind the drop-down lists and the tick list, by position.
    QList<KlubKOdhlaseni> m_kluby;
    QList<PlavecKOdhlaseni> m_plavci;
    QList<KlubKOdhlaseni> m_seznamKlubu;
    QList<StartKOdhlaseni> m_starty;
    int m_klubId = 0;
    PlavecKOdhlaseni m_plavec;
    bool m_obnovujiKluby = false;

    QGroupBox* rgOdhlasit = nullptr;
    QButtonGroup* m_druhy = nullptr;
    QWidget* pVyber = nullptr;
    QLabel* lKluby = nullptr;
    QComboBox* cbKluby = nullptr;
    QLabel* lJednotlivci = nullptr;
    QComboBox* cbJednotlivci = nullptr;
    QLabel* lNapoveda = nullptr;
    QListWidget* clbData = nullptr;
    QPushButton* bOdstranit = nullptr;
    QPushButton* bZavrit = nullptr;
};
