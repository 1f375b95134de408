import QtQuick
import engine.kit

// The checklist along the top edge, beside the buttons of the match.
Panel {
    x: parent.width - width - 244
    y: 8
    z: -1
    width: tasks.width + 16
    height: 56
    solid: false

    Row {
        id: tasks
        x: 12
        y: 6

        Rows {
            objectName: "tasks"

            delegate: Item {
                id: task

                required property var row

                width: 180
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
