import QtQuick
import engine.kit
import hero.roster
import rewards.presentation
import rewards.tile

// The hatchery: the player's eggs, one kind at a time in the nest, and what came out of them.
Page {
    id: root

    // "Nest", "Hatching" or "Result".
    property string phase: "Nest"
    property var kind: ({})
    property var result: ({})
    property int total
    property string hatchSeveralText

    title: "Hatchery"
    backdrop: "backdrops/hatchery"
    corner: Amount { height: 56; sprite: "rewards/egg-common"; text: "×" + root.total; size: Theme.fontHeading }
    onPhaseChanged: if (phase === "Result") revealing.restart()

    Rectangle {
        anchors { fill: parent; margins: -Theme.margin; topMargin: -88 }
        color: Theme.ink
        opacity: root.phase === "Nest" ? 0 : 0.66
        Behavior on opacity { NumberAnimation { duration: 400 } }
    }
    Item {
        id: prize

        anchors { centerIn: parent; verticalCenterOffset: -100 }
        visible: root.phase === "Result"

        Shine { anchors.centerIn: parent; width: 620; color: root.result.color ?? "white" }
        Art { anchors.centerIn: parent; width: root.result.isPet ? 300 : 200; sprite: root.result.sprite ?? "" }
        Sparks { id: sparks; color: root.result.color ?? "white"; reach: 340 }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -212
            text: root.result.info ?? ""
            size: Theme.fontTitle
            outline: 3
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 136
            width: 460
            height: 70
            text: root.result.name ?? ""
        }
        LevelBar {
            readonly property int generation: root.result.generation ?? 1

            anchors.horizontalCenter: parent.horizontalCenter
            y: 214
            width: 260
            height: 32
            visible: root.result.isPet ?? false
            stepPerFrame: 0.03
            start: generation - 1
            lowest: generation === 1 ? 0 : 1
            climbsForNewOwner: true
            shows: ({owner: root.phase === "Result" ? root.result.name ?? "" : "", level: generation})
            text: root.result.generationText ?? ""
        }
        TrackerUI { objectName: "shardsTracker"; anchors.horizontalCenter: parent.horizontalCenter; y: 208 }
    }
    Nest {
        objectName: "nest"
        anchors { centerIn: parent; verticalCenterOffset: -112 }
        enabled: root.phase === "Nest"
        cracking: root.phase === "Hatching"
        showsNest: root.phase !== "Result"
        shell: root.kind.shell ?? ""
        color: root.kind.color ?? "white"
    }
    Item {
        anchors.fill: parent
        visible: root.phase === "Nest"

        StockList { objectName: "eggKind"; height: parent.height }
        OddsPanel {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -44 }
            name: root.kind.name ?? ""
            description: root.kind.description ?? ""
            odds: root.kind.odds ?? ""
        }
        Label {
            anchors { centerIn: parent; verticalCenterOffset: -272 }
            text: "Press to Hatch"
            size: Theme.fontHeading
            outline: 3
        }
    }
    Row {
        anchors { centerIn: parent; verticalCenterOffset: 216 }
        spacing: Theme.margin

        HatchAction { objectName: "hatch"; visible: root.phase === "Nest"; text: "Hatch"; ramp: "gold" }
        HatchAction {
            objectName: "hatchSeveral"
            visible: root.phase === "Nest" && text !== ""
            text: root.hatchSeveralText
            ramp: "blue"
        }
        HatchAction {
            objectName: "showPet"
            visible: root.phase === "Result" && (root.result.isPet ?? false)
            text: "Show pet"
            ramp: "blue"
        }
        HatchAction { objectName: "continue"; visible: root.phase === "Result"; text: "Continue"; ramp: "green" }
    }
    SequentialAnimation {
        id: revealing

        ScriptAction { script: sparks.burst() }
        PopIn { target: prize; from: 0.2; duration: 520 }
    }
}
