import QtQuick
import engine.kit

// Who made what the game is built from.
Dialog {
    title: "Credits"
    panelWidth: 860
    panelHeight: 560

    Label {
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        rich: true
        wrap: true
        text: "<color=yellow>Game, drawings and music</color>\nThe Hexbound team\n\n"
            + "<color=yellow>Icons</color>\ngame-icons.net, by Lorc, Delapouite and their fellow contributors (CC BY 3.0), recoloured\n\n"
            + "<color=yellow>Fonts</color>\nLato by Łukasz Dziedzic and Vollkorn by Friedrich Althausen (SIL Open Font License),\nand Symbola by George Douros for emoji\n\n"
            + "<color=yellow>Instruments</color>\nThe TimGM6mb sound font by Tim Brechbill and David Bolton (GPL 2)\n\n"
            + "<color=yellow>Built with</color>\nQt, OpenAL Soft, SQLite, FluidSynth, SoX, nlohmann/json and fmt"
    }
}
