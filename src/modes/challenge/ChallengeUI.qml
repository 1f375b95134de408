pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import modes.launch
import rewards.tile

// The page of opponents, which adds their quests and the choice of difficulty.
ModePage {
    backdrop: "backdrops/hall"
    options: DifficultySelector { objectName: "difficulty" }
    extras: Rows {
        objectName: "challengeQuests"

        Row {
            id: quest

            required property var row

            spacing: 12

            Item {
                width: 58
                height: 58

                LootItemUI { width: parent.width; visible: !quest.row.completed; reward: quest.row; enabled: false }
                Glyph { anchors.centerIn: parent; width: 44; visible: quest.row.completed; name: "check-mark"; ramp: "green" }
            }
            Label { height: 58; text: quest.row.description; color: quest.row.completed ? Theme.textGood : Theme.text; outline: 2 }
        }
    }
}
