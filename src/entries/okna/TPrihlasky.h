#pragma once

#include "entries/KontrolaPrihlasky.h"
#include "okna/TEditor.h"

class EvidencePrihlasek;
class QComboBox;
class QLineEdit;
class QToolButton;
class TCasovyBox;
class TData;

// The entry editor: every entry of the open meet, and the panel in which entries of
// swimmers and relay teams are typed in, checked against the event and stored.
class TPrihlasky : public TEditor {
    Q_OBJECT
public:
    explicit TPrihlasky(TData& data, QWidget* parent = nullptr);

public slots:
    void bKontrolaClick();
    void bNovyKlubClick();
    void ceKlubButtonClick();
    void cbDisciplinaChange();

protected:
    bool UlozZaznam() override;
    void ZobrazZaznam() override;
    QWidget* prvniPolePanelu() const override;
    QWidget* poleProDalsi() const override;
    void Preumisti(bool pridano, int radek) override;
    void NastavEditaci(bool zapnout) override;
    void Pridat() override;
    bool OdstranZaznam() override;
    void PripravDalsi() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vytvorPanel();
    void NaplnDiscipliny();
    int zvolenaUdalost() const;
    void nastavUkladani();
    void nastavKlub(int id, const QString& text);
    void velkePrvniPismeno(QLineEdit* box);
    QWidget* pole(PolePrihlasky p) const;
    QList<int> rozlosovaneUdalosti(QList<int> udalosti) const;

    TData& m_data;
    EvidencePrihlasek* m_evidence = nullptr;

    QPushButton* bKontrola = nullptr;
    QLineEdit* ceKlub = nullptr; // the chosen club's ID in its property "tag"
    QToolButton* ceKlubButton = nullptr;
    QPushButton* bNovyKlub = nullptr;
    QLineEdit* ePrijmeni = nullptr;
    QLineEdit* eJmeno = nullptr;
    QLineEdit* eRocnik = nullptr;
    QComboBox* cbDisciplina = nullptr;
    TCasovyBox* eCas = nullptr;
};
