pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import hero.builds

// The barber's: the bare hero, beside a row for each piece of the look and, at first, a field for their name.
Page {
    id: root

    property string hero
    property bool naming: false

    title: naming ? "Who are you, hero?" : "Barber"

    HeroStand {
        anchors { centerIn: parent; horizontalCenterOffset: -300 }
        scale: 1.15
        hero: root.hero
    }
    Panel {
        anchors { centerIn: parent; horizontalCenterOffset: 240; verticalCenterOffset: -16 }
        width: 540
        height: column.height + 48
        ornate: true

        Column {
            id: column

            x: 24
            y: 24
            width: parent.width - 48
            spacing: 14

            Item {
                width: parent.width
                height: 96
                visible: root.naming

                Label { text: "Name"; color: Theme.textGold }
                Label { objectName: "nameError"; anchors.right: parent.right; color: Theme.textBad }
                TextField {
                    objectName: "nameInput"
                    y: 30
                    width: parent.width
                    height: 64
                    maximumLength: 25
                    placeholder: "Type your name"
                    autoFocus: true
                }
            }
            Rows {
                id: pieces
                objectName: "lookPieces"

                signal next(int piece)
                signal previous(int piece)

                Well {
                    id: piece

                    required property var row
                    required property int index

                    width: column.width
                    height: 88

                    LookArrow { objectName: "previous" + piece.row.piece; x: 12; onTapped: pieces.previous(piece.index) }
                    LookArrow {
                        objectName: "next" + piece.row.piece
                        x: parent.width - width - 12
                        forwards: true
                        onTapped: pieces.next(piece.index)
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 6
                        text: piece.row.piece
                        size: Theme.fontSmall
                        color: Theme.textMuted
                    }
                    Label { anchors.centerIn: parent; text: piece.row.name; title: true; size: Theme.fontHeading }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                        spacing: 6

                        Repeater {
                            model: piece.row.count

                            Rectangle {
                                required property int index

                                width: 10
                                height: 10
                                radius: 5
                                color: index === piece.row.position ? Theme.textGold : Theme.line
                            }
                        }
                    }
                }
            }
            Row {
                spacing: Theme.margin

                GameButton {
                    objectName: "randomize"
                    width: 220
                    height: 72
                    text: "Random"
                    glyph: "rolling-dices"
                    ramp: "blue"
                }
                GameButton { objectName: "confirmLook"; width: 256; height: 72; text: "Confirm"; ramp: "green" }
            }
        }
    }
}
