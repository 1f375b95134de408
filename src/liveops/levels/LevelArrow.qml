pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Turns the reward track to the next or the earlier ten levels; marked when those hold a reward to claim.
ArrowButton {
    id: arrow

    property bool leadsToReward: false

    width: 88

    Badge { x: parent.width - 20; y: -6; visible: arrow.leadsToReward; text: "!" }
}
