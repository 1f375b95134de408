import QtQuick
import foundation.layout

// A panel that shrinks on a narrow screen, over a column that closes up on a wide one.
Item {
    width: 400
    height: 300

    Item {
        objectName: "fittedPanel"

        AspectRatioScaler { scaleOnAspect: 0.8 }
    }
    Column {
        id: column

        objectName: "fittedColumn"
        spacing: 10

        VerticalLayoutAspectFitter { column: column; aspect: 2; higher: true; spacingOnAspect: 4; bottomPaddingOnAspect: 3 }
    }
}
