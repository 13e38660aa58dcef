/*
 * Shows a check list as a grid of columns. The widest item's width is tracked whenever items are
 * added or the font or style changes. upravMrizku turns that width and the viewport's width into
 * the grid cell size, and runs after construction, each addition, each resize and each font or
 * style change.
 */
#include "reports/okna/SeznamZaskrtavaci.h"

#include <QResizeEvent>
#include <QScrollBar>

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
    // The first item of a list just cleared starts the measure anew.
    const int sirka = sizeHintForIndex(indexFromItem(polozka)).width();
    m_sirkaPolozky = count() == 1 ? sirka : qMax(m_sirkaPolozky, sirka);
    upravMrizku();
}

void SeznamZaskrtavaci::changeEvent(QEvent* e) {
    QListWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        // A new font or style changes every item's size hint, so the widest item is measured again
        // over all of them.
        m_sirkaPolozky = 0;
        for (int i = 0; i < count(); ++i)
            m_sirkaPolozky = qMax(m_sirkaPolozky, sizeHintForIndex(indexFromItem(item(i))).width());
        upravMrizku();
    }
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

int SeznamZaskrtavaci::sirkaSloupce() const {
    // A little air between the columns.
    return qMax(40, m_sirkaPolozky + 8);
}

int SeznamZaskrtavaci::sirkaVsechSloupcu() const {
    // Adds the columns, the 4 px upravMrizku keeps aside, both frame edges and the vertical scroll
    // bar's hint width.
    return m_sloupcu * sirkaSloupce() + 4 + 2 * frameWidth() +
           verticalScrollBar()->sizeHint().width();
}

void SeznamZaskrtavaci::upravMrizku() {
    // Columns widen to share the viewport evenly but never drop below sirkaSloupce. For example, a
    // 604 px viewport with 3 columns gives 200 px each, unless the widest item needs more.
    const int sirka = qMax(sirkaSloupce(), (viewport()->width() - 4) / m_sloupcu);
    // Row height is the font height plus 6 px.
    setGridSize(QSize(sirka, fontMetrics().height() + 6));
}
