import QtQuick

// Scales an item on screens above (`higher`) or below a threshold aspect, 1.33 unless told.
AspectFitter {
    id: root

    property Item target: parent
    property real scaleOnAspect: 1
    property real threshold: 1.33
    property bool higher: false

    onFit: {
        if (aspect === 0 || (higher ? aspect > threshold : aspect < threshold))
            target.scale = scaleOnAspect
    }
}
