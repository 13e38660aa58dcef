#pragma once

#include <QListWidget>

// A check-list box whose items run top to bottom in a fixed number of columns.
class SeznamZaskrtavaci : public QListWidget {
    Q_OBJECT
public:
    explicit SeznamZaskrtavaci(int sloupcu, QWidget* parent = nullptr);

    void pridej(const QString& text, int klic);
    QList<int> zaskrtnuteKlice() const;
    bool nektereZaskrtnute() const;
    void zaskrtniVse();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void upravMrizku();
    int m_sloupcu;
};
