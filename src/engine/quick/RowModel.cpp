/*
 * Trims surplus rows, then updates those that differ in place, then appends the rest.
 */
#include "engine/quick/RowModel.h"

void RowModel::SetRows(const QVariantList& rows) {
    const auto count = static_cast<int>(rows.size());
    if (count < rowCount()) {
        beginRemoveRows({}, count, rowCount() - 1);
        m_Rows.resize(count);
        endRemoveRows();
    }
    for (int i = 0; i < rowCount(); ++i) {
        if (std::exchange(m_Rows[i], rows[i]) != rows[i])
            emit dataChanged(index(i), index(i));
    }
    if (count > rowCount()) {
        beginInsertRows({}, rowCount(), count - 1);
        // The kept rows already equal the new ones, so this only adds the tail: from 3 rows to 5,
        // rows 3 and 4.
        m_Rows = rows;
        endInsertRows();
    }
    emit rowsChanged();
}
