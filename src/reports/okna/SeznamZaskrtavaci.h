#pragma once

#include <QListWidget>

// A check-list box whose items run top to bottom in a fixed number of columns. A column is
// never narrower than its widest item, so no text is cut off; when the columns do not fit
// the box, the list scrolls sideways.
class SeznamZaskrtavaci : public QListWidget {
    Q_OBJECT
public:
    explicit SeznamZaskrtavaci(int sloupcu, QWidget* parent = nullptr);

    void pridej(const QString& text, int klic);
    QList<int> zaskrtnuteKlice() const;
    bool nektereZaskrtnute() const;
    void zaskrtniVse();
    // Width of a column that holds the widest item whole, check box included.
    int sirkaSloupce() const;
    // Width of the box that shows all its columns side by side.
    int sirkaVsechSloupcu() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void upravMrizku();
    int m_sloupcu;
    int m_sirkaPolozky = 0;
};
