#pragma once

#include "reports/Dokument.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

// The modal preview of a laid-out report: pages through it, zooms, prints through the
// system's print dialog, saves it as PDF and, where the report offers it, as plain text.
class TNahled : public QDialog {
    Q_OBJECT
public:
    explicit TNahled(const Dokument& dokument, QWidget* parent = nullptr);

    int strana() const { return m_strana; }
    int pocetStran() const { return int(m_dokument.strany.size()); }
    const Dokument& dokument() const { return m_dokument; }
    double zoom() const { return m_zoom; }
    void nastavStranu(int strana);
    void nastavZoom(double zoom);
    QSize sizeHint() const override { return QSize(900, 760); }

public slots:
    void bTiskClick();
    void bUlozitPdfClick();
    void bUlozitTextClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void vykresli();
    QString souborKUlozeni(const QString& titulek, const QString& pripona, const QString& filtr);

    Dokument m_dokument;
    int m_strana = 0;
    double m_zoom = 1.0;
    QScrollArea* m_plocha = nullptr;
    QLabel* m_obraz = nullptr;
    QLabel* m_lStrana = nullptr;
    QComboBox* m_cbZoom = nullptr;
    QPushButton* m_bPrvni = nullptr;
    QPushButton* m_bPredchozi = nullptr;
    QPushButton* m_bDalsi = nullptr;
    QPushButton* m_bPosledni = nullptr;
};
