#pragma once

#include "reports/NabidkaVyberu.h"
#include "reports/PodminkaVyberu.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;
class SeznamZaskrtavaci;

// The common body of the choice dialogs: the prompt `lPopis`, the check list in three
// columns and "&Označit vše", "V&ybrat" (default) and "&Zrušit" (also Escape).
class VyberZeSeznamu : public QDialog {
    Q_OBJECT
public:
    QLabel* lPopis = nullptr;
    // 500 × 250, wider when the list needs it to show its columns whole (at most nine
    // tenths of the screen).
    QSize sizeHint() const override;

public slots:
    void bOznacitVseClick();
    void bVybratClick();

protected:
    VyberZeSeznamu(SeznamVyberu& vyber, const QString& titulek, const char* jmenoSeznamu,
                   QWidget* parent);
    void naplnit(const QList<PolozkaVyberu>& polozky);
    // Where a dialog adds its own controls, between the list and the buttons.
    QVBoxLayout* rozvrzeni() const { return m_rozvrzeni; }

private:
    void nastavVybrat();

    SeznamVyberu& m_vyber;
    SeznamZaskrtavaci* m_seznam = nullptr;
    QPushButton* m_bOznacitVse = nullptr;
    QPushButton* m_bVybrat = nullptr;
    QVBoxLayout* m_rozvrzeni = nullptr;
};
