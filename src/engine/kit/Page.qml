import QtQuick

// A full screen of the menus: backdrop, the button "back" and a title. Children fill the room below the header,
// and `corner` holds what stands at its right, such as counters.
Item {
    id: root

    property string title
    property string backdrop: "backdrops/hall"
    property alias corner: cornerRow.data
    default property alias content: body.data
    property bool counted: false

    function count(shown: bool) {
        Pages.open += Number(shown) - Number(counted)
        counted = shown
    }

    anchors.fill: parent
    onVisibleChanged: count(visible)
    Component.onCompleted: count(visible)
    Component.onDestruction: count(false)

    Blocker {}
    Art {
        anchors.fill: parent
        sprite: root.backdrop
        cover: true
    }
    Item {
        id: body

        anchors { fill: parent; margins: Theme.margin; topMargin: 88 }
    }
    ArrowButton { objectName: "back"; x: Theme.margin; y: 12 }
    Label {
        x: 104
        y: 12
        height: 60
        text: root.title
        title: true
        size: Theme.fontTitle
        outline: 3
    }
    Row {
        id: cornerRow

        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 16 }
        spacing: Theme.margin
    }
}
