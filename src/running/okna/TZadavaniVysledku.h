#pragma once

#include "running/ZadavaniVysledku.h"

#include <QDialog>
#include <QList>

class DotazModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTableView;
class QWidget;
class TCasovyBox;
class TDalsiMezicasy;
class TData;

// "Zadávání výsledků": the results of the meet control window's current event, typed heat
// by heat and lane by lane: place in the heat, final time, splits or a disqualification.
// Modeless; owned by the meet control window, which hands it the event.
class TZadavaniVysledku : public QDialog {
    Q_OBJECT
public:
    explicit TZadavaniVysledku(TData& data, QWidget* parent = nullptr);

    // Takes the meet control window's current event.
    void NastavDisciplinu(const DisciplinaVysledku& d);
    // Re-reads the lanes after a draw operation and returns to the same entry.
    void ObnovVysledky();
    // Rebuilds the heat tabs and shows "<Všichni>".
    void NastavRozplavby();

    const ZadavaniVysledku& jadro() const { return *m_jadro; }
    QSize sizeHint() const override { return {900, 600}; }

signals:
    // A result was stored, times were adjusted or the event evaluated: the meet control window
    // refreshes its counts and buttons.
    void vysledkyZmeneny();
    // The event was evaluated: what follows results elsewhere (the web pages) is made again.
    void udalostVyhodnocena();

public slots:
    void bUlozDalsiClick();
    void bUlozClick();
    void bVyhodnoceniClick();
    void bTiskClick();
    void bNactiZOmegyClick();
    void bDalsiMezicasyClick();

private:
    void postavOkno();
    void tcRozplavbyChange(int index);
    void ZmenaZalozky();
    bool OpustitRozplavbu();
    // The one call of the heat check: asks about equal places, shows a conflict; true when
    // the heat may be left.
    bool KontrolaRozplavby();
    bool UlozVysledek();
    // The evaluation of "Vyhodnocení", the shown heat checked first; said in the status line.
    // Whether the event was evaluated.
    bool Vyhodnot();
    void ZobrazRadek();
    void cbDiskvalifikaceClick(bool zaskrtnuto);
    // One of "Diskvalifikace", "Nenastoupil", "Nedokončil" was ticked or cleared: the others
    // are cleared, the place and the time wait while any is ticked.
    void neumistenyClick(QCheckBox* box, bool zaskrtnuto);
    // The ticked one of the three, nullptr when none is.
    QCheckBox* zaskrtnutyDruh() const;
    void NastavTlacitka();
    void NastavMezicasy();
    void obnovRadky(int id);
    void nastavZalozku(int index);
    void fokusNaPoradi();
    // The timing system's folder, chosen with the folder dialog and kept in the settings;
    // empty when the dialog is cancelled.
    QString vyberSlozkuCasomiry();
    QStringList textyMezicasu() const;

    TData& m_data;
    ZadavaniVysledku* m_jadro;
    DotazModel* m_model = nullptr;
    int m_zalozka = 0;             // the heat shown: its tab, 0 = "<Všichni>"
    QStringList m_ulozeneMezicasy; // the current lane's stored splits

    QTabBar* tcRozplavby = nullptr;
    QTableView* dbgVysledky = nullptr;
    QWidget* pDetail = nullptr;
    QLabel* lJmena = nullptr;
    QSpinBox* eRozplPoradi = nullptr;
    TCasovyBox* eVyslCas = nullptr;
    QCheckBox* cbDiskvalifikace = nullptr;
    QComboBox* cbDuvod = nullptr;
    QCheckBox* cbNenastoupil = nullptr;
    QCheckBox* cbNedokoncil = nullptr;
    QList<QLabel*> lMezicasy;
    QList<TCasovyBox*> eMezicasy;
    QPushButton* bDalsiMezicasy = nullptr;
    QPushButton* bUlozDalsi = nullptr;
    QPushButton* bUloz = nullptr;
    QPushButton* bNactiZOmegy = nullptr;
    QPushButton* bVyhodnoceni = nullptr;
    QPushButton* bTisk = nullptr;
    QPushButton* bZavrit = nullptr;
    QLabel* lStav = nullptr; // what the last command did
    TDalsiMezicasy* m_dalsi = nullptr;
};
