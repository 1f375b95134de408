import QtQuick

// Whether the window's shape is on the chosen side of an aspect ratio (width ÷ height); before the window has a size,
// every shape matches. The base of the fitters that change a value on matching screens only.
Item {
    property real aspect
    property bool higher: false

    function matches(): bool {
        if (!(Window.width > 0 && Window.height > 0))
            return true
        const ratio = Window.width / Window.height
        return higher ? ratio > aspect : ratio < aspect
    }

    visible: false
}
