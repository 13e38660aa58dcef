#pragma once

#include "running/Mezicasy.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class TCasovyBox;

// "Další mezičasy": the split times from the fourth on, one label and one time box each,
// laid out in up to three columns. The texts stay in the boxes until the lane changes, so
// that the save of the lane takes them.
class TDalsiMezicasy : public QDialog {
    Q_OBJECT
public:
    explicit TDalsiMezicasy(QWidget* parent = nullptr);

    // Rebuilds the boxes for the splits of the plan from the fourth on (none for 4 or fewer).
    void postav(const PlanMezicasu& plan, int desetinnaMista);
    int pocet() const { return int(m_boxy.size()); }
    // Fills the boxes from the stored splits of a lane (the fourth on).
    void napln(const QStringList& ulozene);
    // The texts of the boxes.
    QStringList texty() const;
    // The dialog's part of the lane's split text.
    QString text() const { return TextDalsichMezicasu(texty()); }
    // The check before a save: the first box whose text is not a time, or null.
    TCasovyBox* chybnyBox() const;

    // Shown modally: "&Uložit" keeps what was typed (once every box holds a time), "&Zrušit"
    // and Escape put back what the boxes held before.
    int exec() override;

public slots:
    void bUlozitClick();

private:
    QList<TCasovyBox*> m_boxy;
    QList<QLabel*> m_popisky;
    QPushButton* bUlozit;
    QPushButton* bZrusit;
    int m_mista = 2;
};
