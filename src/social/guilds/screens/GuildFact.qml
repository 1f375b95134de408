import QtQuick
import engine.kit

// One of a guild's facts: its picture, its caption and the fact itself.
Well {
    id: fact

    property string caption
    property string sprite
    property string text

    width: 220
    height: 84

    Art { x: 10; anchors.verticalCenter: parent.verticalCenter; width: 52; sprite: fact.sprite }
    Label { x: 70; y: 12; text: fact.caption; size: Theme.fontSmall; color: Theme.textMuted }
    Label { x: 70; y: 34; width: parent.width - 80; height: 36; text: fact.text; size: Theme.fontHeading - 2 }
}
