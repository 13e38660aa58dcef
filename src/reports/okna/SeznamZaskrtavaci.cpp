#include "reports/okna/SeznamZaskrtavaci.h"

#include <QResizeEvent>

SeznamZaskrtavaci::SeznamZaskrtavaci(int sloupcu, QWidget* parent)
    : QListWidget(parent), m_sloupcu(qMax(1, sloupcu)) {
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    upravMrizku();
}

void SeznamZaskrtavaci::pridej(const QString& text, int klic) {
    auto* polozka = new QListWidgetItem(text, this);
    polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    polozka->setCheckState(Qt::Unchecked);
    polozka->setData(Qt::UserRole, klic);
    polozka->setToolTip(text);
}

QList<int> SeznamZaskrtavaci::zaskrtnuteKlice() const {
    QList<int> klice;
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            klice << item(i)->data(Qt::UserRole).toInt();
    return klice;
}

bool SeznamZaskrtavaci::nektereZaskrtnute() const {
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            return true;
    return false;
}

void SeznamZaskrtavaci::zaskrtniVse() {
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(Qt::Checked);
}

void SeznamZaskrtavaci::resizeEvent(QResizeEvent* e) {
    QListWidget::resizeEvent(e);
    upravMrizku();
}

void SeznamZaskrtavaci::upravMrizku() {
    const int sirka = qMax(40, (viewport()->width() - 4) / m_sloupcu);
    setGridSize(QSize(sirka, fontMetrics().height() + 6));
}
