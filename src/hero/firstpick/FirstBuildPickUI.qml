pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import entities.figure
import foundation.cards
import rewards.tile

// Four heroes on their plinths. Picking one draws the view back, and lays their skills over it.
Item {
    id: root

    property int picked: -1
    // How far the view stands back, as a camera's size against its own: the scene shrinks by as much.
    property real zoom: 1
    property bool confirmed: false
    property string infoTitle
    readonly property bool showingInfo: picked >= 0 && !confirmed

    signal flourished

    function flourish() { flourished(); }

    anchors.fill: parent

    Blocker {}
    Art { anchors.fill: parent; sprite: "backdrops/hall"; cover: true }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        visible: root.picked < 0
        text: "Choose your path"
        size: 48
        outline: 3
    }
    Row {
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        scale: 1 / root.zoom

        Rows {
            id: classes
            objectName: "classes"

            signal picked(int index)

            Tappable {
                id: hero

                required property var row
                required property int index

                objectName: "pick" + row.name
                width: 300
                height: 430
                opacity: root.confirmed && root.picked !== index ? 0 : 1
                onTapped: classes.picked(index)

                Art { x: 10; y: 20; width: 280; sprite: "ui/glow-white"; tint: Theme.ramps[hero.row.ramp][1] }
                Art { x: 20; y: 236; width: 260; height: 104; sprite: "props/plinth" }
                Figure { id: figure; y: 4; width: 300; sprite: hero.row.sprite }
                Sparks { id: sparks; x: 150; y: 160; color: Theme.ramps[hero.row.ramp][0] }
                Ribbon { x: 10; y: 338; text: hero.row.name; ramp: hero.row.ramp }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 396
                    text: hero.row.motto
                    size: Theme.fontSmall + 2
                    outline: 2
                }
                Connections {
                    target: root
                    enabled: root.picked === hero.index

                    function onFlourished() {
                        figure.play("cheer");
                        sparks.burst();
                    }
                }
            }
        }
    }
    Item {
        anchors.fill: parent
        visible: root.showingInfo
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InCubic } }

        Scrim { opacity: 0.75 }
        Blocker {}
        Column {
            anchors.centerIn: parent
            spacing: 12

            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.infoTitle
                size: Theme.fontTitle
                outline: 3
            }
            Row {
                spacing: Theme.gap

                Rows {
                    objectName: "classSkills"

                    SkillCard {
                        required property var row

                        card: row
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.margin

                GameButton { objectName: "cancelClass"; width: 200; text: "Back" }
                GameButton { objectName: "confirmClass"; width: 260; text: "Select"; ramp: "green" }
            }
        }
    }
}
