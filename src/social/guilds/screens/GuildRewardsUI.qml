pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import rewards.tile
import social.widgets

// The next reward and its bar on the left, the unclaimed ones on the right.
Item {
    id: root

    property var next: ({})

    anchors.fill: parent

    Well {
        width: 360
        height: parent.height

        Column {
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: Theme.margin

            Heading { anchors.horizontalCenter: parent.horizontalCenter; text: "Next Reward"; size: Theme.fontHeading + 2 }
            LootItemUI { anchors.horizontalCenter: parent.horizontalCenter; width: 148; enabled: false; reward: root.next }
            Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: root.next.name ?? ""; rich: true; size: Theme.fontBody + 4 }
            Bar { objectName: "progress"; width: parent.width; height: 32; ramp: "violet" }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "The guild gains a share of the experience that its members earn."
                wrap: true
                size: Theme.fontSmall + 1
                color: Theme.textMuted
            }
        }
    }
    Item {
        anchors { fill: parent; leftMargin: 376 }

        ScrollList {
            id: unclaimed
            objectName: "unclaimed"

            signal claimed(int index)

            anchors.fill: parent
            delegate: Panel {
                id: entry

                required property var row
                required property int index

                width: unclaimed.width - Theme.gap
                height: 92

                LootItemUI { x: 10; anchors.verticalCenter: parent.verticalCenter; width: 76; enabled: false; reward: entry.row }
                Label { anchors { fill: parent; leftMargin: 100; rightMargin: 190 } text: entry.row.name; rich: true; size: Theme.fontBody + 4 }
                GameButton {
                    objectName: "claimGuildReward" + entry.index
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                    width: 160
                    text: "Claim"
                    ramp: "gold"
                    onTapped: unclaimed.claimed(entry.index)
                }
            }
        }
        ListStatus { text: unclaimed.count === 0 ? "No rewards to claim" : ""; glyph: "present" }
    }
}
