pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Everything about one skill. It is laid out for 300x420 and up; the description takes whatever height is left.
Item {
    id: root

    // What `SkillCardProps` gives.
    property var card: ({})
    // Rows of {title, content} under the description.
    property var infoItems: []
    // Shows the button that raises `zoomed`.
    property bool zoomable: false
    property int textSize: Theme.fontSmall + 2
    readonly property color rarityColor: card.color ?? Theme.line

    signal zoomed
    // It, or something that holds it, was hidden: its info rows are to go.
    signal hidden

    implicitWidth: 300
    implicitHeight: 420
    onVisibleChanged: if (!visible) hidden()

    Panel {
        anchors.fill: parent
        solid: false
        trim: root.rarityColor
        topColor: Qt.tint(Theme.panelTop, Qt.alpha(root.rarityColor, 0.16))
    }
    SkillIcon {
        id: icon

        x: 14
        y: 14
        width: 92
        card: root.card

        Badge {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -8 }
            ramp: "blue"
            text: `${root.card.cost ?? 0} AP`
        }
    }
    Column {
        anchors { left: icon.right; right: parent.right; top: icon.top; leftMargin: 10; rightMargin: 14 }

        Heading {
            width: parent.width
            height: 34
            text: root.card.name ?? ""
            outline: 2
        }
        Label {
            height: 20
            text: root.card.rarityName ?? ""
            size: Theme.fontSmall
            color: root.rarityColor
        }
        Repeater {
            model: root.card.banners ?? []

            Label {
                required property var modelData

                height: 22
                text: modelData.icon + modelData.name
                rich: true
                size: Theme.fontSmall
                color: Theme.textMuted
            }
        }
    }
    Row {
        id: figures

        x: 12
        y: 124
        width: root.width - 24
        spacing: 4

        Repeater {
            id: figureList

            model: root.card.figures ?? []

            Well {
                id: figure

                required property var modelData

                width: (figures.width + figures.spacing) / figureList.count - figures.spacing
                height: 54

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 4
                    spacing: 2

                    Art { width: 24; y: 1; sprite: figure.modelData.sprite }
                    Label { height: 26; text: figure.modelData.value; rich: true; size: Theme.fontSmall + 2 }
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 29
                    text: figure.modelData.name
                    size: Theme.fontSmall
                    weight: Font.Bold
                    color: Theme.textMuted
                }
            }
        }
    }
    Label {
        anchors { left: figures.left; right: figures.right; top: figures.bottom; bottom: footer.top; margins: 6; topMargin: 10 }
        text: root.card.description ?? ""
        rich: true
        wrap: true
        size: root.textSize
    }
    Column {
        id: footer

        anchors { left: figures.left; right: figures.right; bottom: parent.bottom; bottomMargin: 12 }
        anchors.rightMargin: root.zoomable ? 52 : 0
        spacing: 4

        Repeater {
            model: Array.from(root.infoItems).concat([{title: "Targets", content: root.card.targets ?? ""}])

            Well {
                id: info

                required property var modelData

                width: footer.width
                height: Math.max(30, infoText.implicitHeight + 10)

                Label {
                    id: infoText

                    anchors { left: parent.left; right: parent.right; margins: 10; verticalCenter: parent.verticalCenter }
                    text: `<color=grey>${info.modelData.title}</color>  ${info.modelData.content}`
                    rich: true
                    wrap: true
                    size: Theme.fontSmall
                }
            }
        }
    }
    Tappable {
        objectName: root.objectName + "Zoom"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 64
        height: 64
        visible: root.zoomable
        sound: ""
        onTapped: root.zoomed()

        Glyph { anchors.centerIn: parent; width: 38; name: "magnifying-glass"; ramp: "gold" }
    }
}
