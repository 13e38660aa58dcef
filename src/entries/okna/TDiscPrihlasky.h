#pragma once

#include <QDialog>

class DotazModel;
class PrihlaskyDiscipliny;
class QPushButton;
class QTableView;
class TData;
class TRadioSkupina;

// The entries of the meet control window's current event: filtered by status, sorted by a
// click on a column title, with withdrawing (and in later rounds removing) an entry.
// Modeless, owned by the meet control window, which keeps it on its current event.
class TDiscPrihlasky : public QDialog {
    Q_OBJECT
public:
    explicit TDiscPrihlasky(TData& data, QWidget* parent = nullptr);

    // Shows the event: its text as the caption, "Od&stranit" only in later rounds (round
    // type above 1). Filter and order stay as they are.
    void ZobrazDisciplinu(int rozpDiscId, int typDiscipliny, const QString& text);
    // Re-reads the entries and returns to the entry it was on.
    void ObnovPrihlasky();

    const PrihlaskyDiscipliny& seznam() const { return *m_seznam; }

    QSize sizeHint() const override { return {700, 460}; }

signals:
    // An entry was withdrawn or removed: the meet control window refreshes its counts.
    void prihlaskyZmeneny();

public slots:
    void rgFilterClick(int volba);
    void dbgPrihlaskyTitleBtnClick(int sloupec);
    void bOdhlasitClick();
    void bOdstranitClick();

protected:
    // Closing destroys the window; the meet control window creates a new one when needed.
    void reject() override;

private:
    void NastavTlacitka();
    // Runs a change of the entries, shows an engine failure in the standard error box.
    template <class F> void proved(F&& akce);

    TData& m_data;
    PrihlaskyDiscipliny* m_seznam = nullptr;
    DotazModel* m_model = nullptr;
    TRadioSkupina* rgFilter = nullptr;
    QTableView* dbgPrihlasky = nullptr;
    QPushButton* bOdhlasit = nullptr;
    QPushButton* bOdstranit = nullptr;
    QPushButton* bZavrit = nullptr;
};
