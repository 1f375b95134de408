import QtQuick
import engine.quick

// Text in the game's fonts. Give it an `outline` wherever it stands on artwork, `rich` for mark-up, and `wrap` with a
// width for paragraphs. It shrinks rather than overflow its size. With a `shade` it fades from `color` to that.
TextItem {
    property bool title: false

    color: Theme.text
    outlineColor: Theme.ink
    family: title ? Theme.titleFont : Theme.bodyFont
    weight: wrap && !title ? Font.Bold : Font.Black
    size: Theme.fontBody
    verticalAlignment: wrap ? Text.AlignTop : Text.AlignVCenter
}
