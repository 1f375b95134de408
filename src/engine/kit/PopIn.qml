import QtQuick

// Springs its `target` from the scale `from` to its full size.
NumberAnimation {
    property: "scale"
    to: 1
    duration: Theme.changeMs
    easing.type: Easing.OutBack
}
