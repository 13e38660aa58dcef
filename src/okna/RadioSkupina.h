#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons laid out in columns, read and set by the index of the
// chosen item (-1 when none is chosen).
class TRadioSkupina : public QGroupBox {
    Q_OBJECT
public:
    TRadioSkupina(const QString& titulek, const QStringList& polozky, int sloupcu,
                  QWidget* parent = nullptr);

    int index() const;
    void nastavIndex(int index);
    int pocet() const { return m_tlacitka.size(); }
    QRadioButton* tlacitko(int index) const { return m_tlacitka.value(index); }

signals:
    // The user or the program chose another item.
    void zmeneno(int index);

private:
    QButtonGroup* m_skupina = nullptr;
    QList<QRadioButton*> m_tlacitka;
};
