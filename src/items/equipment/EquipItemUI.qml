import QtQuick
import engine.kit
import foundation.cards
import items.cells

// A reward of the match just won, with a button that takes it along at once.
Dialog {
    id: root

    property var header: ({})
    property bool showsSkill: false

    panelWidth: 470
    panelHeight: showsSkill ? 590 : Math.max(340, 250 + stats.height)

    ItemHeader { width: parent.width - 48; visible: !root.showsSkill; header: root.header }
    StatLines { id: stats; objectName: "stats"; y: 124; width: parent.width; visible: !root.showsSkill }
    Item {
        anchors { fill: parent; bottomMargin: 76 }
        visible: root.showsSkill

        SkillCard {
            objectName: "wonSkill"
            anchors.centerIn: parent
            scale: Math.min(1, parent.height / height)
        }
    }
    GameButton {
        id: dismantle
        objectName: "dismantle"
        anchors.bottom: parent.bottom
        width: (parent.width - Theme.gap) / 2
        text: "Dismantle"
    }
    ChoiceButton {
        objectName: "equip"
        anchors { right: parent.right; bottom: parent.bottom }
        width: dismantle.visible ? dismantle.width : parent.width
        sound: chosen ? "unequip" : "equip"

        Pulse { objectName: "equipHighlight" }
    }
}
