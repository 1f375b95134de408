import QtQuick
import engine.kit
import foundation.layout

// The display switches, each named after its preference.
Dialog {
    title: "Advanced"
    panelHeight: toggles.height + 150

    Column {
        id: toggles

        x: 24
        spacing: 10

        // A tall screen has room to spare between the switches.
        VerticalLayoutAspectFitter { column: toggles; aspect: 1.5; spacingOnAspect: 22; bottomPaddingOnAspect: 24 }

        Toggle { objectName: "disable_auto_target"; text: "Keep a skill selected after casting" }
        Toggle { objectName: "disable_tile_effects"; text: "Tile effects" }
        Toggle { objectName: "disable_death_effects"; text: "Impact and death effects" }
        Toggle { objectName: "disable_status_list"; text: "Status list" }
        Toggle { objectName: "disable_character_names"; text: "Character names" }
    }
    Label {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        text: "Changes take effect in the next battle."
        size: Theme.fontSmall
        color: Theme.textMuted
    }
}
