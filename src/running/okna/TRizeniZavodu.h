#pragma once

#include "running/StatistikaDiscipliny.h"

#include <QDialog>

class Dotaz;
class DotazModel;
class QLabel;
class QPushButton;
class QTableView;
class TData;
class TDiscPrihlasky;
class TZadavaniVysledku;

// The meet control window: the schedule of the open meet, the counts of the current event
// and its commands (its entries, its results, its draw, filling up and cancelling the draw,
// its start cards). Modeless, owned by the main window; closing it only hides it. It owns
// at most one entries view and one results entry window and keeps them on its current event.
class TRizeniZavodu : public QDialog {
    Q_OBJECT
public:
    explicit TRizeniZavodu(TData& data, QWidget* parent = nullptr);
    ~TRizeniZavodu() override;

    // The entries view it owns, or null.
    TDiscPrihlasky* discPrihlasky() const;
    // The results entry window it owns, or null.
    TZadavaniVysledku* zadavaniVysledku() const;

    QSize sizeHint() const override { return {600, 460}; }

signals:
    // An event was evaluated in the results window.
    void udalostVyhodnocena();

public slots:
    // Re-reads the schedule and returns to the event it was on.
    void ObnovRozpis();
    // Re-counts the current event, sets the buttons and keeps the child windows on it.
    void ObnovStatistiku();

    void bPrihlaskyClick();
    void bVyssiKolaClick();
    void bVysledkyClick();
    void bRozlosovatClick();
    void bDoplnitClick();
    void bZrusitRozlClick();
    void bStartovniListkyClick();
    void bVyhodnotitVseClick();

protected:
    // "&Zavřít", the Cancel key and the title bar: hides the window and releases its
    // child windows.
    void reject() override;

private:
    enum class Operace { Rozlosovat, Doplnit, Zrusit };
    void proved(Operace operace);
    void zmenaRadku();
    void NastavTlacitka();
    // Hands the current event to the open child windows when it is not the one they show.
    void predejDisciplinu();
    void obnovDetskaOkna();
    int idDiscipliny() const;

    // The results entry window: "&Výsledky" finds or creates it and hands it the current
    // event; while it is open it follows the current event and re-reads its lanes after a
    // draw operation; closing this window destroys it.
    void otevriVysledky();
    void predejVysledkum();
    void obnovVysledky();
    void uvolniVysledky();

    TData& m_data;
    Dotaz* qRozpisDisciplin = nullptr;
    DotazModel* m_model = nullptr;
    StatistikaDiscipliny m_statistika;
    int m_predanaDisciplina = 0;
    // While the schedule is re-read its passing rows are not current events.
    bool m_obnova = false;

    QTableView* dbgRozpisDisciplin = nullptr;
    QLabel* lPrihlaseno = nullptr;
    QLabel* lOdhlaseno = nullptr;
    QLabel* lPrijato = nullptr;
    QLabel* lNahradniku = nullptr;
    QPushButton* bPrihlasky = nullptr;
    QPushButton* bVyssiKola = nullptr;
    QPushButton* bVysledky = nullptr;
    QPushButton* bRozlosovat = nullptr;
    QPushButton* bDoplnit = nullptr;
    QPushButton* bZrusitRozl = nullptr;
    QPushButton* bStartovniListky = nullptr;
    QPushButton* bVyhodnotitVse = nullptr;
    QPushButton* bZavrit = nullptr;
};
