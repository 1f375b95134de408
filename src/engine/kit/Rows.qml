import QtQuick
import engine.quick

// A few `rows`, each made by the delegate, for a Row, Column or Flow around it to place.
Repeater {
    property alias rows: rowModel.rows

    model: RowModel { id: rowModel }
}
