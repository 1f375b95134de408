import QtQuick

// One tab in a row that sits behind the top edge of a Panel. With a glyph, only the current tab shows its text.
Tappable {
    id: root

    property string text
    property string glyph
    property string badge
    property bool current: false
    /// The colour of the current tab's glyph.
    property string currentRamp: "gold"
    /// The colour of the other tabs' glyphs.
    property string otherRamp: "stone"
    property bool alwaysNamed: glyph === ""

    implicitWidth: Math.max(Theme.touchTarget, content.width + 2 * Theme.margin)
    implicitHeight: 56
    pressedScale: 1
    Accessible.role: Accessible.PageTab
    Accessible.name: text

    Panel {
        y: root.current ? 0 : 6
        width: root.width
        height: root.height + Theme.radius - y
        trim: root.current ? Theme.textGold : Theme.line
        topColor: root.current ? Theme.ramps.slate[0] : Theme.panelBottom
        Behavior on y { NumberAnimation { duration: Theme.pressMs } }

        Row {
            id: content

            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            height: 36
            spacing: Theme.gap

            Glyph {
                visible: root.glyph !== ""
                width: 36
                name: root.glyph
                ramp: root.current ? root.currentRamp : root.otherRamp
            }
            Label {
                height: 36
                visible: root.current || root.alwaysNamed
                text: root.text
                color: root.current ? Theme.text : Theme.textMuted
                outline: 2
            }
        }
        Badge {
            x: parent.width - width + 4
            y: -6
            visible: root.badge !== ""
            text: root.badge
        }
    }
}
