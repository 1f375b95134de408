import QtQuick
import engine.kit

// The checklist in the right margin, where it covers no tile.
Panel {
    x: parent.width - width - 6
    y: 230
    z: -1
    width: 180
    height: tasks.height + 12
    solid: false

    Column {
        id: tasks
        x: 10
        y: 6

        Rows {
            objectName: "tasks"

            delegate: Item {
                id: task

                required property var row

                width: 164
                height: 44

                Well { y: 8; width: 28; height: 28; radius: 6; border { width: 2; color: Theme.line } }
                Glyph {
                    y: 4
                    name: "check-mark"
                    ramp: "green"
                    scale: task.row.done ? 1 : 0

                    Behavior on scale { NumberAnimation { duration: 350; easing.type: Easing.OutBack; easing.overshoot: 4 } }
                }
                Label { x: 38; y: 2; width: 126; text: task.row.text; rich: true; wrap: true; size: Theme.fontSmall; opacity: task.row.done ? 0.5 : 1 }
            }
        }
    }
}
