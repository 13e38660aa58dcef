#pragma once

#include "okna/TEditor.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class SeznamPlavcu;
class TData;

// "Plavci": the swimmers of the register, of one club or of all (the editor pattern of
// TEditor). The list is searched as the user types (eHledat) and ordered by a click on a
// column title. Removing is refused while entries of any meet name the swimmer; a swimmer
// who no longer swims is marked inactive instead (bNeaktivni) and hidden unless the inactive
// ones are shown (cbNeaktivni). "Sloučit…" merges another record of the same swimmer into
// the current one. "Výsledky" previews the current swimmer's results in the open meet,
// "Tisk" the register of the listed club.
class TPlavci : public TEditor {
    Q_OBJECT
public:
    explicit TPlavci(TData& data, QWidget* parent = nullptr);

    // Lists the club's swimmers (0: every club), as choosing it in the club box does.
    void nastavKlub(int klubId);

public slots:
    void bNeaktivniClick();
    void bSloucitClick();
    void bVysledkyClick();
    void bTiskClick();

protected:
    bool UlozZaznam() override;
    void ZobrazZaznam() override;
    QWidget* prvniPolePanelu() const override;
    QWidget* poleProDalsi() const override;
    void PripravDalsi() override;
    void Pridat() override;
    void Preumisti(bool pridano, int radek) override;
    bool OdstranZaznam() override;
    void ZmenaRadku() override;
    void NastavEditaci(bool zapnout) override;

private:
    void vytvorPanel();
    void filtrZmenen();
    // Empties the boxes of one person; the club, gender and nation stay for the next one.
    void vyprazdniOsobu();
    void nastavKlubPlavce(int klubId, const QString& zkratka);

    TData& m_data;
    SeznamPlavcu* m_plavci = nullptr;
    int m_ulozeny = 0; // the swimmer the last save stored

    QComboBox* cbKlub = nullptr;
    QCheckBox* cbNeaktivni = nullptr;

    QComboBox* cbKlubPlavce = nullptr;
    QLineEdit* ePrijmeni = nullptr;
    QLineEdit* eJmeno = nullptr;
    QLineEdit* eNarozeni = nullptr;
    QComboBox* cbPohlavi = nullptr;
    QLineEdit* eRegCislo = nullptr;
    QLineEdit* eNarodnost = nullptr;
    QLineEdit* ePoznamka = nullptr;

    QPushButton* bNeaktivni = nullptr;
    QPushButton* bSloucit = nullptr;
    QPushButton* bVysledky = nullptr;
    QPushButton* bTisk = nullptr;
};
