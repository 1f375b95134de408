import QtQuick

// Spaces a column otherwise on screens above (`higher`) or below a threshold aspect.
AspectFitter {
    id: root

    required property Item verticalGroup
    required property real spacingOnAspect
    required property int bottomPaddingOnAspect
    required property real threshold
    property bool higher: false

    onFit: {
        if (aspect === 0 || (higher ? aspect > threshold : aspect < threshold)) {
            verticalGroup.spacing = spacingOnAspect
            verticalGroup.bottomPadding = bottomPaddingOnAspect
        }
    }
}
