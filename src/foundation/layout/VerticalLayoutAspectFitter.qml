import QtQuick

// Spaces a column anew on a screen of the chosen shape, each time it is shown. A screen of another shape leaves the
// column's own spacing and padding, and nothing brings them back once they are set.
AspectRule {
    id: root

    required property Column column
    required property real spacingOnAspect
    required property int bottomPaddingOnAspect

    function fit() {
        if (!matches())
            return
        column.spacing = spacingOnAspect
        column.bottomPadding = bottomPaddingOnAspect
    }

    Component.onCompleted: if (enabled) fit()
    onEnabledChanged: if (enabled) fit()

    Connections {
        target: root.column
        function onVisibleChanged() { if (root.enabled && root.column.visible) root.fit() }
    }
}
