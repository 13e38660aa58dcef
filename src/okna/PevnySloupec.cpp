/*
 * Lays a second table view over a grid's first column so that column stays put when the grid
 * scrolls sideways. The overlay is a child of the grid and shares its model, selection model and
 * first-column delegate. It hides every other column, takes no focus and cannot edit, so keys and
 * editing stay with the grid. Signals copy the grid's first-column width and row heights, tie the
 * two vertical scroll bars together and pass a double click on as the grid's own. An event filter
 * on the grid recomputes the overlay's geometry.
 */
#include "okna/PevnySloupec.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace {

class TPevnySloupec : public QTableView {
public:
    explicit TPevnySloupec(QTableView* hlavni) : QTableView(hlavni), m_hlavni(hlavni) {
        setObjectName(hlavni->objectName() + QStringLiteral("Pevny"));
        setModel(hlavni->model());
        setSelectionModel(hlavni->selectionModel());
        setSelectionBehavior(hlavni->selectionBehavior());
        setSelectionMode(hlavni->selectionMode());
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setAlternatingRowColors(hlavni->alternatingRowColors());
        if (QAbstractItemDelegate* d = hlavni->itemDelegateForColumn(0))
            setItemDelegateForColumn(0, d);
        setFocusPolicy(Qt::NoFocus);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(hlavni->verticalHeader()->defaultSectionSize());
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setHighlightSections(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(hlavni->verticalScrollMode());
        setFrameShape(QFrame::NoFrame);
        // The grid's viewport is a sibling of the overlay under the same parent; putting it
        // beneath keeps the overlay drawn over the scrolled cells.
        hlavni->viewport()->stackUnder(this);
        skryjOstatni();

        connect(model(), &QAbstractItemModel::modelReset, this, [this] {
            skryjOstatni();
            srovnej();
        });
        connect(hlavni->horizontalHeader(), &QHeaderView::sectionResized, this,
                [this](int sloupec, int, int sirka) {
                    if (sloupec == 0) {
                        setColumnWidth(0, sirka);
                        srovnej();
                    }
                });
        connect(hlavni->verticalHeader(), &QHeaderView::sectionResized, this,
                [this](int radek, int, int vyska) { setRowHeight(radek, vyska); });
        // The two connections cannot loop: QAbstractSlider::setValue emits valueChanged only when
        // the value actually changes.
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, hlavni->verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(hlavni->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(this, &QAbstractItemView::doubleClicked, hlavni, &QAbstractItemView::doubleClicked);
        hlavni->installEventFilter(this);
        srovnej();
        show();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_hlavni && (e->type() == QEvent::Resize || e->type() == QEvent::Show ||
                              e->type() == QEvent::LayoutRequest))
            srovnej();
        return QTableView::eventFilter(o, e);
    }

private:
    void skryjOstatni() {
        for (int s = 1; s < model()->columnCount(); ++s)
            setColumnHidden(s, true);
        setColumnWidth(0, m_hlavni->columnWidth(0));
    }

    void srovnej() {
        const int ramecek = m_hlavni->frameWidth();
        // Example: frame width 1 and a visible 30 px row header put the overlay at x = 31, y = 1.
        // Its height adds the header's height to the viewport's, so its own title covers the
        // grid's first title.
        const int x =
            ramecek +
            (m_hlavni->verticalHeader()->isVisible() ? m_hlavni->verticalHeader()->width() : 0);
        setGeometry(x, ramecek, m_hlavni->columnWidth(0),
                    m_hlavni->viewport()->height() + m_hlavni->horizontalHeader()->height());
    }

    QTableView* m_hlavni;
};

} // namespace

void PevnySloupec(QTableView* mrizka) {
    // Without a grid or a model nothing is built; otherwise the grid owns the overlay, which is
    // deleted with it.
    if (mrizka && mrizka->model())
        new TPevnySloupec(mrizka);
}
