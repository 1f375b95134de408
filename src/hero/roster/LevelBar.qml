import QtQuick
import engine.kit

// A generation or a level, on the way from 1 to 10.
Bar {
    property int level: 1

    maximum: 9
    value: Math.min(level, 10) - 1
    ramp: level < 10 ? "blue" : "gold"
}
