import QtQuick
import foundation.layout

// A grid that has fewer columns on a narrow screen.
Grid {
    id: grid

    objectName: "fittedGrid"
    columns: 5

    GridLayoutAspectFitter { grid: grid }
}
