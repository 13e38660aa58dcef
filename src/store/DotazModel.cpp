/*
 * Shows a Dotaz in a read-only Qt table whose rows are the query's visible rows and whose columns
 * are those the window adds. The query's predZmenou and zmeneno become a model reset, so each
 * open, close, filter change or row refresh redraws the whole grid, while moving the current row
 * leaves the model alone.
 */
#include "store/DotazModel.h"

DotazModel::DotazModel(Dotaz* dotaz, QObject* parent)
    : QAbstractTableModel(parent), m_dotaz(dotaz) {
    // Through the QPointer, a destroyed query leaves the model with no rows.
    connect(dotaz, &Dotaz::predZmenou, this, [this] { beginResetModel(); });
    connect(dotaz, &Dotaz::zmeneno, this, [this] { endResetModel(); });
}

void DotazModel::pridejSloupec(const QString& pole, const QString& titulek, Qt::Alignment zarovnani,
                               Text text) {
    // Reset so views take the new column count.
    beginResetModel();
    m_sloupce.append({pole, titulek, zarovnani, std::move(text), {}});
    endResetModel();
}

// Every column showing the field gets the look, and its rows are reported changed for every role.
void DotazModel::nastavVzhled(const QString& pole, Vzhled vzhled) {
    for (int i = 0; i < m_sloupce.size(); ++i)
        if (m_sloupce.at(i).pole == pole) {
            m_sloupce[i].vzhled = vzhled;
            if (rowCount() > 0)
                emit dataChanged(index(0, i), index(rowCount() - 1, i));
        }
}

QString DotazModel::poleSloupce(int sloupec) const {
    return sloupec >= 0 && sloupec < m_sloupce.size() ? m_sloupce.at(sloupec).pole : QString();
}

int DotazModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_dotaz ? 0 : m_dotaz->pocet();
}

int DotazModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_sloupce.size());
}

QVariant DotazModel::data(const QModelIndex& index, int role) const {
    // Guards against views asking for rows past the query's current count.
    if (!index.isValid() || !m_dotaz || index.row() >= m_dotaz->pocet() ||
        index.column() >= m_sloupce.size())
        return {};
    const Sloupec& s = m_sloupce.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // The column's own text function wins over the field's text.
        if (s.text)
            return s.text(*m_dotaz, index.row());
        return m_dotaz->hodnota(index.row(), s.pole).toString();
    case Qt::TextAlignmentRole:
        return int(s.zarovnani);
    default:
        return s.vzhled ? s.vzhled(*m_dotaz, index.row(), role) : QVariant();
    }
}

QVariant DotazModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_sloupce.size())
        return m_sloupce.at(section).titulek;
    // Only horizontal display titles come from the columns; all else is the base default.
    return QAbstractTableModel::headerData(section, orientation, role);
}
