import QtQuick
import engine.kit

// One of a player's scores on their profile, under its caption.
Well {
    id: score

    property string caption
    property string sprite
    property int value

    width: 192
    height: 96

    Label { y: 8; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: score.caption; size: Theme.fontSmall; color: Theme.textMuted }
    Amount { anchors.horizontalCenter: parent.horizontalCenter; y: 38; sprite: score.sprite; text: score.value; size: Theme.fontHeading + 4; color: Theme.textGold }
}
