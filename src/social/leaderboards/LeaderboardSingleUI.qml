import QtQuick
import engine.kit

// One leaderboard in a dialog.
Dialog {
    panelWidth: 760
    panelHeight: 600

    LeaderboardList { objectName: "entries"; anchors.fill: parent }
}
