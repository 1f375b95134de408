import QtQuick

// Gives a grid fewer columns on a narrow screen.
AspectFitter {
    id: root

    required property Item grid
    property int constraintsOnDefault: 5
    property int constraintOnLowAspect: 4
    property real lowAspect: 1.35

    onFit: {
        const narrow = aspect < lowAspect
        console.log("Low Aspect Ratio: " + (narrow ? "True" : "False"))
        grid.columns = narrow ? constraintOnLowAspect : constraintsOnDefault
    }
}
