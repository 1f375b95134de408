#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

/// The rows of a list. New rows are compared with the old, so cells and the scroll position stay where they are.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ Rows WRITE SetRows NOTIFY rowsChanged)

public:
    QVariantList Rows() const { return m_Rows; }
    void SetRows(const QVariantList& rows);

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_Rows.size()); }
    QVariant data(const QModelIndex& index, int) const override { return m_Rows.value(index.row()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

signals:
    void rowsChanged();

private:
    QVariantList m_Rows;
};
