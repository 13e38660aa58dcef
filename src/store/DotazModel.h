#pragma once

#include "store/Dotaz.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <functional>

// Shows a query's rows in a read-only grid. The owning window lists the columns: a field,
// a title, an alignment and optionally its own display text (times, codes).
class DotazModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Text = std::function<QString(const Dotaz& dotaz, int radek)>;
    // A column's other roles (font, colour, tool tip) for a row; an invalid QVariant for none.
    using Vzhled = std::function<QVariant(const Dotaz& dotaz, int radek, int role)>;

    explicit DotazModel(Dotaz* dotaz, QObject* parent = nullptr);

    void pridejSloupec(const QString& pole, const QString& titulek,
                       Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignVCenter, Text text = {});
    // The look of the column of the field, beyond its text and alignment.
    void nastavVzhled(const QString& pole, Vzhled vzhled);
    Dotaz* dotaz() const { return m_dotaz; }
    QString poleSloupce(int sloupec) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Sloupec {
        QString pole;
        QString titulek;
        Qt::Alignment zarovnani;
        Text text;
        Vzhled vzhled;
    };
    QPointer<Dotaz> m_dotaz;
    QList<Sloupec> m_sloupce;
};
