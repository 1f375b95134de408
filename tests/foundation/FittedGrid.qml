import QtQuick
import foundation.layout

// A grid that has fewer columns on a narrow screen, and a mark that is smaller there.
Item {
    Grid {
        id: grid

        objectName: "fittedGrid"
        columns: 5

        GridLayoutAspectFitter { grid: grid }
    }
    Item {
        objectName: "fittedMark"

        AspectRatioScaler { scaleOnAspect: 0.5; threshold: 1.5 }
    }
}
