pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import social.widgets

// The ranked rows of one leaderboard, or the `status` that says why there are none.
Item {
    id: root

    property alias rows: list.rows
    property string status

    signal chosen(int index)

    function startAt(index: int) {
        list.forceLayout()
        list.positionViewAtIndex(index, ListView.Beginning)
    }

    function scrollToPosition(position: real) {
        list.scrollToPosition(position)
    }

    ScrollList {
        id: list

        anchors.fill: parent
        delegate: ListRow {
            id: entry

            objectName: "rank" + row.rank
            onTapped: root.chosen(index)

            Placement { x: 12; anchors.verticalCenter: parent.verticalCenter; rank: entry.row.rank }
            Portrait { x: 80; anchors.verticalCenter: parent.verticalCenter; width: 62; avatar: entry.row }
            Label { anchors { fill: parent; leftMargin: 156; rightMargin: 228 } text: entry.row.name; size: Theme.fontBody + 4; outline: 2 }
            Glyph {
                objectName: "previousWinner"
                anchors { right: result.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                width: 44
                visible: entry.row.previousWinner
                name: "crown"
                ramp: "gold"
            }
            Well {
                id: result

                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                width: 156
                height: 52

                Art { x: 6; anchors.verticalCenter: parent.verticalCenter; width: 44; sprite: entry.row.resultIcon }
                Label {
                    anchors { fill: parent; leftMargin: 54; rightMargin: 14 }
                    horizontalAlignment: Text.AlignRight
                    text: entry.row.score
                    size: Theme.fontHeading - 2
                    color: Theme.textGold
                }
            }
        }
    }
    ListStatus { text: root.status; glyph: "podium" }
}
