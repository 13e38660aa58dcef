/*
 * Declares the schedule editor window built on TEditor, which owns the Rozpis behind the table and
 * keeps every panel widget as a member. The integer members hold what the boxes only show: the
 * chosen discipline and category IDs and the category's type and year value. ZobrazZaznam, the
 * pick dialogs and typed choices set them together. TEditor's overridden hooks connect the panel
 * to showing, saving, removing and repositioning rows.
 */
#pragma once

#include "okna/TEditor.h"

#include <memory>

class Dotaz;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class Rozpis;
class TCasovyBox;
class TData;
class TVyberovyBox;
class VyberPsanim;
struct PanelUdalosti;

// "Rozpis disciplín": the editor of a schedule table, the open meet's (empty path and
// table) or a template's (DiscList and its FileName).
class TRozpisDisciplin : public TEditor {
    Q_OBJECT
public:
    // Throws ChybaDb when the table cannot be reached.
    TRozpisDisciplin(TData& data, const QString& cesta = {}, const QString& tabulka = {},
                     QWidget* parent = nullptr);
    // Defined in the source file, where Rozpis is a complete type, as std::unique_ptr needs for
    // deletion.
    ~TRozpisDisciplin() override;

    // The path falls back to data.cestaZavodu() when the constructor gets an empty one, and the
    // table name is read back from the Rozpis.
    QString CestaRozpisu;
    QString TabulkaRozpisu;

    // A template's editor neither stores into nor fills from templates.
    void skryjVzory();

public slots:
    void bbNahoruClick();
    void bbDoluClick();
    void bVynechatClick();
    void bDoVzoruClick();
    void bZeVzoruClick();
    void ceDisciplinaClick();
    void ceKategorieClick();
    // A discipline or category chosen by typing its name.
    void nastavDisciplinu(int id);
    void nastavKategorii(int id);

protected:
    bool UlozZaznam() override;
    void ZobrazZaznam() override;
    QWidget* prvniPolePanelu() const override;
    void Preumisti(bool pridano, int radek) override;
    bool OdstranZaznam() override;
    void NastavEditaci(bool zapnout) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavPanel();
    void ZobrazRocniky();
    void reakceRozlosovani();
    void reakceLimitu();
    void reakcePoctuMezicasu();
    void posun(int smer);
    PanelUdalosti panel() const;

    TData& m_data;
    std::unique_ptr<Rozpis> m_rozpis;
    // The grid's query, obtained from EditorRozpisu::seznam for m_rozpis.
    Dotaz* qRozpisDisciplin = nullptr;

    int m_disciplinaId = 0;
    int m_kategorieId = 0;
    // m_katTyp and m_katRocnik come from the chosen category and decide how many year columns
    // ZobrazRocniky shows and how they are labelled.
    int m_katTyp = 0;
    int m_katRocnik = 0;

    QToolButton* bbNahoru = nullptr;
    QToolButton* bbDolu = nullptr;
    QPushButton* bVynechat = nullptr;
    QPushButton* bDoVzoru = nullptr;
    QPushButton* bZeVzoru = nullptr;

    TVyberovyBox* ceDisciplina = nullptr;
    TVyberovyBox* ceKategorie = nullptr;
    VyberPsanim* m_psaniDiscipliny = nullptr;
    VyberPsanim* m_psaniKategorie = nullptr;
    QComboBox* cbTypDiscipliny = nullptr;
    QRadioButton* rbStandardniRozlos = nullptr;
    QRadioButton* rbDruzstvaRozlos = nullptr;
    QRadioButton* rbOlympijskeRozlos = nullptr;
    QLabel* lRozplavby = nullptr;
    QLineEdit* ePocOlympRozpl = nullptr;
    QLabel* lRozplavbyKonec = nullptr;
    QRadioButton* rbCas = nullptr;
    TCasovyBox* eCasLimit = nullptr;
    QRadioButton* rbPocet = nullptr;
    QLabel* lZavodniku = nullptr;
    QLabel* lNahradniku = nullptr;
    // One per year column; ZobrazRocniky hides the unused ones and zeroes their counts.
    QLabel* lRocnik[3] = {};
    QLineEdit* ePocetZav[3] = {};
    QLineEdit* ePocetNahr[3] = {};
    QLineEdit* ePocetMezicasu = nullptr;
    QLabel* lPocetBodovanych = nullptr;
    QLineEdit* ePocetBodovanych = nullptr;
    QLabel* lMezicasy = nullptr;
    QLineEdit* eMezicasy = nullptr;
};
