pragma Singleton
import QtQuick
import engine.quick

// Colours, type, sizes and timings. Lengths are pixels of the 1280x640 design canvas.
QtObject {
    readonly property color ink: "#150f26"
    readonly property color well: "#141631"
    readonly property color panelTop: "#30366c"
    readonly property color panelBottom: "#1d2046"
    readonly property color line: "#4a5190"
    readonly property color brass: "#c9a05a"
    readonly property color text: "#fff6e2"
    readonly property color textMuted: "#b4b9e2"
    readonly property color textGold: "#ffd86b"
    readonly property color textGood: "#9df07a"
    readonly property color textBad: "#ff8f85"

    // A ramp is [light, base, shade]; art/ramps.json lists them.
    readonly property var ramps: Ramps.all

    // Both are indexed by a Rarity's value.
    readonly property var rarityNames: ["common", "rare", "epic", "heroic"]
    readonly property var rarityColors: ["#c5cddd", "#6dbcff", "#d296ff", "#ffc247"]

    readonly property string titleFont: "Vollkorn"
    readonly property string bodyFont: "Lato"
    readonly property int fontSmall: 16
    readonly property int fontBody: 20
    readonly property int fontHeading: 26
    readonly property int fontTitle: 34

    readonly property int touchTarget: 72
    readonly property int margin: 16
    readonly property int gap: 8
    readonly property int radius: 14

    readonly property int pressMs: 80
    readonly property int holdMs: 500
    readonly property int changeMs: 220
    readonly property real pressedScale: 0.95
}
